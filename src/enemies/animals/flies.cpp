/*
 * A swarm makes eight flies, and each fly makes a target of its own, which wanders about unseen
 * while the fly glides after it. The swarm looks around on a timer and sends its flies off in a
 * dash when its visitor comes near or leaves. During a dash the fly ignores its target; when the
 * dash timer is due it stops, lets the target roam wider and follows it again.
 */
#include "enemies/animals/flies.h"

#include "art/core/markers.h"
#include "art/enemies/flies.h"
#include "core/hero/tovrik.h"

namespace sorvane {
namespace {

constexpr Motion wander_step{6, Ease::in_out_quad};
constexpr double look_period = 12;
constexpr double calming_time = 60;
constexpr double swarm_reach = 100;

} // namespace

void FlyTarget::on_create() {
    // Taken before the random offset, so the range is centred on where the target was made and not
    // on where it begins.
    start = position();
    x += looks_random().integer(-max_distance, max_distance);
    y += looks_random().integer(-max_distance, max_distance);
    wander_timer.arm(wander_step.frames);
}

void FlyTarget::run_timers() {
    if (!due(wander_timer)) return;
    wander_timer.arm(wander_step.frames);

    constexpr Vec2 ways[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    const Vec2 way = ways[looks_random().integer(0, 3)];
    const Vec2 strayed = position() - start;
    // The dot product tells how far it has already strayed in the chosen direction. At 50 to the
    // right with a range of 48, a step right gives 50 and is refused, while a step left gives -50
    // and is taken, so it can always come back.
    if (strayed.x * way.x + strayed.y * way.y <= max_distance) move_by(way * tile_size, wander_step);
}

Fly::Fly() : Actor(spr_fly_black) {}

void Fly::on_create() {
    target = create<FlyTarget>(position(), depth - 1);
    show(local_look());
}

const Sprite& Fly::local_look() const {
    if (in_room("MapDesert")) return spr_fly_black;
    if (game().stage_type == StageType::jungle || in_room("CutsceneJungle") || in_room("MapJungle"))
        return spr_firefly;
    const bool temple =
        game().stage_type == StageType::temple || in_room("CutsceneTemple") || in_room("World4Select");
    return temple ? spr_fly_white : spr_fly_black;
}

void Fly::run_timers() {
    if (!due(dash_timer)) return;
    set_velocity({});
    if (FlyTarget* aim = get(target)) aim->max_distance = range_after_dash;
}

void Fly::step() {
    const FlyTarget* aim = get(target);
    // A 32nd of the gap in each step makes the fly slow down as it closes in: 2 pixels from 64
    // away, 1 from 32 away.
    if (aim && !dash_timer.armed()) place_at(position() + (aim->position() - position()) / 32);
}

void Fly::dash(Vec2 away_from, double speed, double frames, int range) {
    // The negative speed that regroup passes turns the dash round, towards the point instead of
    // away from it.
    set_velocity(heading(direction_of(position() - away_from), speed));
    range_after_dash = range;
    dash_timer.arm(frames);
    if (FlyTarget* aim = get(target)) aim->move_to(position(), {});
}

Flies::Flies() : Actor(spr_marker) {
    visible = false;
}

void Flies::on_create() {
    for (Ref<Fly>& fly : fly_list) fly = create<Fly>(centre(), depth);
    // Later looks are armed by look_around itself, so without this first one the swarms on these
    // two maps never look around.
    if (!in_room("MapJungle") && !in_room("MapDesert")) look_timer.arm(look_period);
}

void Flies::run_timers() {
    if (due(look_timer)) look_around();
}

const Actor* Flies::watched() const {
    if (!in_room("CutsceneTemple")) return hero();
    for (const Actor& actor : all<Actor>()) {
        if (actor.kind_name() == "cutscene_tovrik") return &actor;
    }
    return nullptr;
}

void Flies::look_around() {
    look_timer.arm(look_period);
    const Actor* visitor = watched();
    if (!visitor) return;
    const Vec2 offset = visitor->position() - centre();
    const bool near = magnitude(offset.x) < swarm_reach && magnitude(offset.y) < swarm_reach;
    // Only a change matters. Without this the flies would be sent off again at every look while
    // the visitor stays.
    if (near == fly_away) return;

    fly_away = near;
    // Replaces the 12 frames set above, so the longer dash of 42 frames is over before the swarm
    // can change its mind.
    look_timer.arm(calming_time);
    for (const Ref<Fly> member : fly_list) {
        if (Fly* fly = get(member)) fly_away ? fly->scatter(centre()) : fly->regroup(centre());
    }
}

} // namespace sorvane
