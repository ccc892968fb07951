/*
 * Steers two kinds of fish that dart in random directions and slow down between darts. Both glide
 * first, then reverse at obstacles, and call keep_out_of_terrain last, because it corrects the
 * velocity the rebounds leave. The pizza fish draws from play_random, while the harmless one uses
 * looks_random and also flees from the hero.
 */
#include "enemies/swimmers/fish.h"

#include "art/enemies/fish.h"
#include "art/enemies/pizza.h"
#include "core/hero/tovrik.h"
#include "enemies/senses.h"
#include "enemies/swimmers/chase_hotdog.h"
#include "enemies/swimmers/swimming.h"

namespace sorvane {
namespace {

constexpr SpritePair pizza_fish{spr_pizza_fish_left, spr_pizza_fish_right};
constexpr SpritePair sea_fish{spr_fish_left, spr_fish_right};
constexpr SpritePair title_fish{spr_title_fish_left, spr_title_fish_right};

constexpr double shy_period = 12;

} // namespace

PizzaFish::PizzaFish() : Hazard(pizza_fish.left) {}

void PizzaFish::run_timers() {
    if (!due(dart_timer)) return;
    dart(*this, units(20), play_random());
    // The next try comes after 0.1 to 0.6 seconds. A try does nothing while the fish is still
    // quick, so darts can lie further apart than this.
    dart_timer.arm(seconds(play_random().integer(10, 60) * 0.01));
}

void PizzaFish::step() {
    glide(*this, pizza_fish);

    rebound_vertically(*this);
    if (meets_at<Wall>(next_up_or_down(*this), Wall::closed)) vspeed = -vspeed;
    if (meets_at<Platform>(next_up_or_down(*this))) vspeed = -vspeed;

    rebound_sideways(*this);
    if (meets_at<Wall>(next_across(*this), Wall::closed)) hspeed = -hspeed;
    if (meets_at<ChaseHotdogBlocker>(next_across(*this))) hspeed = -hspeed;
    keep_out_of_terrain(*this);
}

Fish::Fish() : Actor(sea_fish.left), poses(&sea_fish) {}

void Fish::on_create() {
    // poses points at constants that live for the whole program, so switching sets leaves nothing
    // to free.
    if (in_room("Title")) poses = &title_fish;
    show(poses->left);
    dart_timer.arm(seconds(1));
    // Only shy_away arms this timer again, so a fish in MapSea, where it is never started, doesn't
    // flee.
    if (!in_room("MapSea")) shy_timer.arm(shy_period);
}

void Fish::run_timers() {
    if (due(dart_timer)) {
        dart(*this, units(8), looks_random());
        dart_timer.arm(seconds(looks_random().integer(10, 100) * 0.01));
    }
    if (due(shy_timer)) shy_away();
}

void Fish::step() {
    glide(*this, *poses);
    rebound_vertically(*this);
    rebound_sideways(*this);
    keep_out_of_terrain(*this);
}

void Fish::shy_away() {
    shy_timer.arm(shy_period);
    if (gap_to_hero(*this) < 90)
        set_velocity(heading(direction_of(position() - hero()->position()), units(30)));
}

} // namespace sorvane
