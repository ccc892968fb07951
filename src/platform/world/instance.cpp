/*
 * Carries out what an instance does to itself: showing and advancing its sprite, moving by its
 * speed and leaving its world. Tweens and removal are passed on to the world, so those calls need
 * an instance that has one.
 */
#include "platform/world/instance.h"

#include <cmath>

#include "platform/graphics/canvas.h"
#include "platform/world/world.h"

namespace sorvane {

void Instance::draw(Canvas& canvas) const {
    if (sprite_index) canvas.sprite(*sprite_index, image_frame(), position(), look());
}

Look Instance::look() const {
    return {.xscale = xscale, .yscale = yscale, .angle = angle, .alpha = alpha};
}

void Instance::remove() {
    if (removed_) return;
    // Set before the calls below, so an on_remove that leads back here returns at once and is not
    // run again.
    removed_ = true;
    world_->population_.note_removed(*this);
    on_remove();
}

void Instance::stretch_to(Vec2 size) {
    if (!sprite_index) return;
    xscale = size.x / sprite_index->width;
    yscale = size.y / sprite_index->height;
}

void Instance::switch_to(const Sprite& sprite) {
    if (!shows(sprite)) replay(sprite);
}

void Instance::replay(const Sprite& sprite) {
    show(sprite);
    image_index = 0;
}

int Instance::image_frame() const {
    return sprite_index ? round_down(image_index + tolerance) % sprite_index->frames : 0;
}

void Instance::hold_last_frame() {
    if (sprite_index && on_last_frame()) image_index = sprite_index->frames - 1;
}

void Instance::animate() {
    if (!sprite_index) return;
    const double frames = sprite_index->frames;
    image_index += sprite_index->speed * image_speed;
    if (image_index < 0 || image_index > frames - tolerance) {
        // Wraps either way: with 4 frames, 4.5 becomes 0.5 and -0.5 becomes 3.5. An index just
        // under 4 counts as 4 and would land a hair below zero, which max lifts to 0.
        image_index = std::max(0.0, image_index - frames * std::floor((image_index + tolerance) / frames));
    }
}

void Instance::move_by_speed() {
    if (!x_tweened_) x += hspeed;
    if (!y_tweened_) y += vspeed;
    // Cleared after use, so a tween has to claim the axis again for the next move.
    x_tweened_ = false;
    y_tweened_ = false;
}

void Instance::tween(Property property, double to, Motion motion) {
    world_->tweens_.start(*this, property, std::nullopt, to, motion);
}

void Instance::tween(Property property, double from, double to, Motion motion) {
    world_->tweens_.start(*this, property, from, to, motion);
}

void Instance::stop_tween(Property property) {
    world_->tweens_.stop(*this, property);
}

void Instance::move_to(Vec2 target, Motion motion) {
    tween(Property::x, target.x, motion);
    tween(Property::y, target.y, motion);
}

void Instance::scale(Vec2 from, Vec2 to, Motion motion) {
    tween(Property::xscale, from.x, to.x, motion);
    tween(Property::yscale, from.y, to.y, motion);
}

} // namespace sorvane
