/*
 * Draws the moves of one try at random, weighted by habits that are themselves drawn once, when
 * the try begins. Each call of choose first answers an open dialog, then sits out any wait, and
 * only then draws a way and, from that way, the jump key. The answer is kept as the last move and
 * steers the next call, so the calls must follow the order of play.
 */
#include "sim/solver/player.h"

#include "core/hero/tovrik.h"

namespace sorvane::sim {
namespace {

constexpr int longest_wait = 40; // moves
constexpr double jumps_at_a_brink = 0.7;
constexpr double holds_the_jump = 0.88;

bool carried(const Tovrik& hero) {
    return hero.on_platform() || hero.climbing() || hero.in_bubble;
}

// Whether running on for a move or so would take him over an edge, into a wall or into harm.
bool at_a_brink(const Tovrik& hero, int way) {
    const Vec2 ahead{hero.x + way * 24, hero.y};
    const Vec2 below = ahead + Vec2{0, 4};
    const bool floor = hero.solid(ahead.x, hero.bbox_bottom() + 4) || hero.meets_at<Platform>(below) ||
                       hero.meets_at<Wall>(below);
    return way != 0 &&
           (!floor || hero.solid(ahead.x, hero.y) || hero.meets_at<Hazard>(ahead + Vec2{way * 12.0, 0}));
}

} // namespace

Player::Player(Random& chance, Move last)
    : chance_(chance), last_(last), heeds_slope_(one_of({0.95, 0.95, 0.6, 0})),
      turns_(one_of({0.04, 0.15, 0.4})), jumps_(one_of({0.02, 0.15, 0.6})),
      jumps_again_(one_of({0.08, 0.35, 0.85})), stays_aboard_(one_of({0, 0.85, 0.99})) {
    // One try in four begins with a wait: half of these last up to 40 moves, the other half up to
    // 8.
    if (happens(0.25)) wait_left_ = chance_.integer(1, chance_.one_in(2) ? longest_wait : longest_wait / 5);
}

// Each entry is equally likely, so a value listed twice counts double: 0.95 comes up in two draws
// of four for heeds_slope_. The list must not be empty.
double Player::one_of(std::initializer_list<double> likelihoods) {
    return likelihoods.begin()[chance_.integer(0, static_cast<int>(likelihoods.size()) - 1)];
}

Move Player::choose(const Tovrik& hero, int slope) {
    const bool in_the_air =
        !hero.on_ground && !carried(hero) && !hero.in_cannon() && !hero.riding && hero.has_entered;
    // Only the first move can cancel the wait: a try that begins in mid-air has to steer at once.
    if (in_the_air && !started_) wait_left_ = 0;

    Move move;
    if (hero.game().dialog_box_open) {
        // Pressing and letting go in turn gives the dialog a fresh press every second move.
        move.jump = !last_.jump;
    } else if (wait_left_ > 0) {
        --wait_left_;
    } else if (!carried(hero) || !happens(stays_aboard_)) {
        move.way = choose_way(hero, slope);
        move.jump = choose_jump(hero, move.way);
    }
    started_ = true;
    return last_ = move;
}

std::int8_t Player::choose_way(const Tovrik& hero, int slope) {
    const bool standing = last_.way == 0 && (hero.on_ground || carried(hero));
    // A new draw may land on the old way again, so real turns are rarer than these odds.
    if (!happens(standing || !started_ ? 0.6 : turns_)) return last_.way;
    return static_cast<std::int8_t>(slope != 0 && happens(heeds_slope_) ? slope : chance_.integer(-1, 1));
}

bool Player::choose_jump(const Tovrik& hero, int way) {
    if (hero.riding) return false;
    // Letting go a little before the top costs no height, and frees the button for the second jump.
    if (last_.jump)
        return hero.vspeed < -feel::released_jump_speed && !hero.springing && happens(holds_the_jump);
    if (!hero.has_entered) return true;
    if (hero.in_cannon() || hero.in_quicksand()) return happens(jumps_again_);
    if (hero.on_ground || carried(hero))
        return happens(jumps_) || (at_a_brink(hero, way) && happens(jumps_at_a_brink));
    // By here the jump key is up, so pressing it counts as a new press in the air.
    return hero.can_double_jump && hero.vspeed > -2 && happens(jumps_again_);
}

} // namespace sorvane::sim
