/*
 * Moves and draws one slice on behalf of the actor that is passed in. Once hop_in has started it,
 * each landing arms the next hop, so the hopping keeps itself going. The outline and the leaping
 * hurt picture are actors of their own, brought into place in end_step after the slice has moved.
 * Sprites are picked by place in the loaf and by facing.
 */
#include "bosses/boss13/slice.h"

#include <algorithm>
#include <utility>

#include "art/bosses/boss13.h"
#include "baked/sounds.h"

namespace sorvane {

struct SliceLooks {
    SpritePair stand;
    SpritePair crouch;
    SpritePair hurt;
    SpritePair dead;
    SpritePair outline;
    SpritePair crouching_outline;
};

const PlainKind boss13_outline{"boss13_outline", spr_boss13_outline};
const PlainKind boss13_hurt{"boss13_hurt", spr_boss13_slice1_left_hurt};

namespace {

// One row for each place in the loaf. Since looks() reads row number - 1, a place has to be from 1
// to 3.
constexpr SliceLooks slice_looks[] = {
    {{spr_boss13_slice1_left, spr_boss13_slice1_right},
     {spr_boss13_slice1_left_crouch, spr_boss13_slice1_right_crouch},
     {spr_boss13_slice1_left_hurt, spr_boss13_slice1_right_hurt},
     {spr_boss13_slice1_left_dead, spr_boss13_slice1_right_dead},
     {spr_boss13_outline, spr_boss13_outline},
     {spr_boss13_outline_crouch, spr_boss13_outline_crouch}},
    {{spr_boss13_slice2_left, spr_boss13_slice2_right},
     {spr_boss13_slice2_left_crouch, spr_boss13_slice2_right_crouch},
     {spr_boss13_slice2_left_hurt, spr_boss13_slice2_right_hurt},
     {spr_boss13_slice2_left_dead, spr_boss13_slice2_right_dead},
     {spr_boss13_outline, spr_boss13_outline},
     {spr_boss13_outline_crouch, spr_boss13_outline_crouch}},
    {{spr_boss13_slice3_left, spr_boss13_slice3_right},
     {spr_boss13_slice3_left_crouch, spr_boss13_slice3_right_crouch},
     {spr_boss13_slice3_left_hurt, spr_boss13_slice3_right_hurt},
     {spr_boss13_slice3_left_dead, spr_boss13_slice3_right_dead},
     {spr_boss13_outline2_left, spr_boss13_outline2_right},
     {spr_boss13_outline2_left_crouch, spr_boss13_outline2_right_crouch}},
};

constexpr Vec2 hop_speed{units(17.6), units(90)};
constexpr int max_hops = 2;
constexpr double crouch_frames = 6;
constexpr double pause_between_hops = 108;
constexpr double pause_between_runs = 180;

// How far each slice moves in the new direction at a turn, which puts the first in front again.
constexpr double regroup_moves[] = {20, -4, -28};
constexpr Motion regrouping{24, Ease::out_quad};

// Bread floats down, and the more so under water.
void drift_down(Actor& slice) {
    if (slice.game().stage_type == StageType::sea)
        slice.fall(acceleration(0.9), standard_fall_limit / 4);
    else
        slice.fall(standard_gravity, standard_fall_limit / 2);
}

} // namespace

const SliceLooks& Slice::looks() const {
    return slice_looks[number - 1];
}

void Slice::set_down(Actor& self) {
    start_y = self.y;
    self.show(looks().stand[facing]);
    outline = self.create<Ornament>(self.position(), layer::back_instances, boss13_outline);
}

void Slice::run_timers(Actor& self) {
    if (self.due(hop_timer)) hop(self);
    if (self.due(stand_timer)) self.show(looks().stand[facing]);
    if (self.due(turn_timer)) turn(self);
}

void Slice::hop(Actor& self) {
    self.set_velocity({toward(facing, hop_speed.x), -hop_speed.y});
    self.replay(looks().stand[facing]);
    // Counts up on the way left and down on the way right: a run left goes 0, 1, 2 and the run
    // back 1, 0.
    hops += facing == Side::left ? 1 : -1;
}

bool Slice::step(Actor& self) {
    // The height tells whether it has landed: at or below start_y after being in the air is a
    // landing, and at rest nothing happens. The first step in the air only clears on_ground, so
    // the fall begins with the next one.
    if (self.y >= start_y) return !on_ground && land(self);
    if (!on_ground) drift_down(self);
    on_ground = false;
    return false;
}

bool Slice::land(Actor& self) {
    on_ground = true;
    self.y = start_y;
    self.set_velocity({});
    self.show(looks().crouch[facing]);
    stand_timer.arm(crouch_frames);
    self.play_on_screen(snd_thud);
    // The longer pause after a run leaves room for the turn. For the first slice the turn comes
    // 120 frames after landing and takes 24, so it is over at 144, ahead of the hop at 180.
    hop_in(stop ? pause_between_runs : pause_between_hops);
    // Reports the end of a run and clears the flag in one go, so that the next run does not stop
    // at its first landing.
    return std::exchange(stop, false);
}

bool Slice::on_last_hop() const {
    return !on_ground && (facing == Side::left ? hops >= max_hops : hops <= 0);
}

void Slice::turn(Actor& self) {
    facing = opposite(facing);
    self.show(looks().stand[facing]);
    // The moves differ by 24, twice the spacing, which reverses the file. Slices at 0, 12 and 24
    // that turn right go to 20, 8 and -4, so the first leads again with 12 between them. The next
    // turn takes them back.
    self.tween(Property::x, self.x + toward(facing, regroup_moves[number - 1]), regrouping);
}

void Slice::end_step(Actor& self, double hurt_lift) {
    // Keeps a fast fall from being drawn below the ground. A y equal to start_y still counts as a
    // landing in the next step.
    self.y = std::min(self.y, start_y);

    const Actor* shown = &self;
    if (Actor* leaper = self.get(hurt_actor)) {
        leaper->place_at({self.x, self.y + hurt_lift});
        leaper->flash_white = self.flash_white;
        shown = leaper;
    }
    if (Actor* crust = self.get(outline)) {
        // Judged by the picture on show, so during a hurt jump the outline stands upright and goes
        // with the leaper, even while the hidden slice crouches.
        const bool crouching = looks().crouch.has(shown->sprite_index);
        crust->place_at(shown->position());
        crust->show((crouching ? looks().crouching_outline : looks().outline)[facing]);
    }
}

void Slice::begin_hurt_jump(Actor& self) {
    auto& leaper = self.create<Ornament>(self.position(), self.depth, boss13_hurt);
    leaper.show(looks().hurt[facing]);
    hurt_actor = leaper;
    self.visible = false;
}

void Slice::end_hurt_jump(Actor& self) {
    // The reference has to be emptied as well, because in_hurt_jump() goes by it.
    self.discard(std::exchange(hurt_actor, {}));
    self.visible = true;
}

const Sprite& Slice::dead_picture() const {
    return looks().dead[facing];
}

void Slice::discard_parts(Actor& self) const {
    self.discard(outline);
    self.discard(hurt_actor);
}

} // namespace sorvane
