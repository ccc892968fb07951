/*
 * Carries out the shared vocabulary of actors: drawing, terrain moves, sound, rumble, camera shake
 * and puffs. The hero, the camera and the `Global` instance are looked up afresh on each call, so
 * no pointer to them is kept that could outlive them. Sounds go to the audio service, and the
 * sound setting is checked only when one starts.
 */
#include "core/actor.h"

#include <algorithm>

#include "art/core/effects.h"
#include "art/core/markers.h"
#include "core/camera/shaking_camera.h"
#include "core/effects/puff.h"
#include "core/hero/tovrik.h"
#include "core/system/global.h"
#include "platform/graphics/canvas.h"
#include "platform/hash.h"

namespace sorvane {
namespace {

// Drawing has no random stream of its own, so the tremble is a function of the frame and the instance.
Vec2 tremble(int frame, Handle instance) {
    // Seeded afresh each time, so drawing the same frame again gives the same offset. Each axis
    // gets -1, 0 or 1, so some frames do not move at all.
    Random chance(Hash().add(frame).add(instance.id).value());
    return {static_cast<double>(chance.integer(-1, 1)), static_cast<double>(chance.integer(-1, 1))};
}

bool follows_sound_setting(const Sound& sound) {
    return sound.kind != SoundKind::theme && sound.kind != SoundKind::ambience;
}

// What a box moved along one axis covers that it did not before.
Box newly_covered(const Box& before, const Box& after) {
    // Edges are inclusive: a box over 10 to 19 moved to 13 to 22 newly covers 20 to 22. The `max`
    // and `min` matter when it moves further than its own size, and keep the result within the new
    // box. Only the first axis found to differ counts, so a diagonal move must not be passed in.
    Box fresh = after;
    if (after.right > before.right)
        fresh.left = std::max(after.left, before.right + 1);
    else if (after.left < before.left)
        fresh.right = std::min(after.right, before.left - 1);
    else if (after.bottom > before.bottom)
        fresh.top = std::max(after.top, before.bottom + 1);
    else if (after.top < before.top)
        fresh.bottom = std::min(after.bottom, before.top - 1);
    else
        return {};
    return fresh;
}

} // namespace

void Actor::draw(Canvas& canvas) const {
    if (!sprite_index) return;
    Look drawn = look();
    // Set on a copy, so the actor's own look is unchanged when the flash ends.
    if (flash_white) drawn.effect = Effect::white;
    // Shifts only the picture; the position and the collision box stay put.
    const Vec2 offset = trembling ? tremble(world().room_frame(), handle()) : Vec2{};
    canvas.sprite(*sprite_index, image_frame(), position() + offset, drawn);
}

Tovrik* Actor::hero() const {
    return first<Tovrik>();
}

Tovrik* Actor::hero_in_play() const {
    Tovrik* tovrik = hero();
    return tovrik && !tovrik->dead && !tovrik->exiting ? tovrik : nullptr;
}

bool Actor::floor_probe() const {
    const Box mine = box();
    // The extra 1 looks just under the feet, so a standing actor with no vertical speed still
    // finds its floor with the right corner.
    const int row = mine.bottom + round_up(vspeed) + 1;
    return (vspeed > 0 && solid(mine.left, row)) || solid(mine.right, row);
}

bool Actor::move_short_of_terrain(Vec2 to) {
    // Only what the box would newly cover counts, so that whatever is already in terrain can still leave it.
    const auto takes_in_terrain = [&](Vec2 at) {
        // Measured from wherever the box is now, so during the pixel steps below each test looks
        // only at the strip that the next pixel adds.
        return world().tiles().solid_in(newly_covered(box(), box_at(at)));
    };
    if (!takes_in_terrain(to)) {
        place_at(to);
        return true;
    }
    const Vec2 way = to - position();
    // One of the two parts is zero on a straight move, so their sum is the signed distance along
    // the other axis.
    close_in(is_zero(way.x) ? Vec2{0, 1} : Vec2{1, 0}, way.x + way.y, takes_in_terrain);
    return false;
}

void Actor::fall(double gravity, double limit) {
    // Only downward speed is limited. A speed already over the limit drops to it at once, and a
    // rise is slowed by gravity alone.
    vspeed = std::min(vspeed + gravity, limit);
}

Vec2 Actor::centre() const {
    if (!sprite_index) return position();
    // The origin is scaled as the picture is, so taking it off gives the picture's corner.
    // Unscaled, an origin of 16 in a picture 64 wide at x 100 gives 100 - 16 + 32 = 116.
    const Vec2 origin{sprite_index->origin_x * xscale, sprite_index->origin_y * yscale};
    return position() - origin + sprite_size() / 2;
}

bool Actor::on_screen() const {
    // Tests the position alone, not the box, and a point exactly on the edge of the view counts as
    // outside.
    const Vec2 within = position() - view_corner();
    return within.x > 0 && within.x < game().screen_width && within.y > 0 && within.y < game().screen_height;
}

bool Actor::far_outside_room() const {
    constexpr double margin = 640;
    return x < -margin || y < -margin || x > world().room_width() + margin ||
           y > world().room_height() + margin;
}

void Actor::set_view_corner(Vec2 corner) {
    // The corner is held twice, in the world and in the game state. `view_corner` and `on_screen`
    // read the second, so both are written together.
    world().set_view_corner(corner);
    game().camerax = corner.x;
    game().cameray = corner.y;
}

void Actor::play(const Sound& sound) const {
    if (!game().sound_disabled || !follows_sound_setting(sound)) world().services().audio->play(sound);
}

void Actor::play_on_screen(const Sound& sound) const {
    if (on_screen()) play(sound);
}

void Actor::loop(const Sound& sound) const {
    if (!game().sound_disabled || !follows_sound_setting(sound)) world().services().audio->loop(sound);
}

void Actor::stop(const Sound& sound) const {
    // Does not ask about the sound setting, so a sound that began before it was switched off can
    // still be stopped.
    world().services().audio->stop(sound);
}

void Actor::stop_all_sounds() const {
    world().services().audio->stop_all();
}

void Actor::set_gain(const Sound& sound, double gain) const {
    world().services().audio->set_gain(sound, gain);
}

void Actor::rumble(Rumble name) const {
    if (auto* global = first<Global>()) global->play_rumble(name);
}

void Actor::rumble_from_side(SidedRumble names) const {
    // Names the side the actor is on as seen from the hero: a hero further right feels it on the
    // left. Equal x gives right, and without a hero there is no rumble.
    if (const Tovrik* tovrik = hero()) rumble(tovrik->x > x ? names.left : names.right);
}

void Actor::shake_camera(double strength) const {
    // Replaces the current strength instead of adding to it, so a weak shake cuts a stronger one
    // short.
    if (auto* camera = first<ShakingCamera>()) camera->shakeValue = strength;
}

Actor& Actor::puff(const Sprite& picture, Vec2 at, Vec2 travel, int at_depth, Motion motion) {
    auto& made = create<Puff>(at, at_depth, picture);
    // With no travel the puff gets no motion and stays where it was made, as the middle one of
    // `puff_spread` does.
    if (travel != Vec2{}) made.move_by(travel, motion);
    return made;
}

void Actor::puff_burst(Vec2 from_centre, double distance) {
    puff_burst(spr_puff_small, from_centre, distance);
}

void Actor::puff_burst(const Sprite& picture, Vec2 from_centre, double distance) {
    // The distance applies to each axis, so 16 carries a puff about 22.6 pixels along its
    // diagonal.
    for (const Vec2 diagonal : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
        puff(picture, from_centre - Puff::half_size, diagonal * distance);
    }
}

void Actor::puff_fountain(const Sprite& picture, Vec2 at, int at_depth) {
    for (const double sideways : {0, -32, 32}) puff(picture, at, {sideways, -32}, at_depth);
}

void Actor::puff_spread(const Sprite& picture, Vec2 at) {
    for (const double sideways : {0, -16, 16}) puff(picture, at, {sideways, 0});
}

void Actor::request_save() const {
    if (auto* global = first<Global>()) global->request_save();
}

void Actor::grant(Achievement achievement) const {
    if (auto* global = first<Global>()) global->grant_achievement(achievement);
}

Marker::Marker() : Actor(spr_marker) {
    // The sprite stays set though it is never shown, so `centre` still has a picture to measure.
    visible = false;
}

} // namespace sorvane
