#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/graphics/sprite.h"
#include "platform/numbers.h"
#include "platform/world/layers.h"
#include "platform/world/ref.h"
#include "platform/world/timer.h"
#include "platform/world/tunables.h"
#include "platform/world/tween.h"

namespace sorvane {

class Canvas;
class KindRegistry;
class World;
struct ClassInfo;
struct Look;

// One thing in a room. A kind is a copyable class derived from this, with a `name`.
class Instance {
public:
    virtual ~Instance() = default;

    // What a room may say about the kind. These run before the instance has a world.
    virtual void tunables(Tunables& /*list*/) {}
    virtual bool stretches() const { return false; }
    // What is wrong with the overridden values, if anything.
    virtual std::string fault(const KindRegistry& /*kinds*/) const { return {}; }

    // The events, in the order of a frame.
    virtual void on_create() {}
    virtual void run_timers() {}
    virtual void read_input() {}
    virtual void step() {}
    virtual void contacts() {}
    virtual void end_step() {}
    virtual void before_draw() {}
    virtual void draw(Canvas& canvas) const;
    virtual void draw_screen(Canvas& /*canvas*/) const {}
    virtual void on_remove() {} // not run at a room's end

    std::string_view kind_name() const { return kind_name_; }
    Handle handle() const { return handle_; }
    World& world() { return *world_; }
    const World& world() const { return *world_; }

    void remove();
    bool removed() const { return removed_; }
    bool active() const { return !removed_ && freezes_ == 0; }
    // Lets one instance run again while the room stays frozen.
    void wake() { freezes_ = 0; }

    // Counts a timer down, from `run_timers`: `if (due(crumble_timer)) crumble();`
    bool due(Timer& timer) const { return active() && timer.tick(); }

    Vec2 position() const { return {x, y}; }
    void place_at(Vec2 at) {
        x = at.x;
        y = at.y;
    }

    Vec2 velocity() const { return {hspeed, vspeed}; }
    void set_velocity(Vec2 velocity) {
        hspeed = velocity.x;
        vspeed = velocity.y;
    }

    // The collision box follows position, sprite (or mask) and scale, but not the angle.
    Box box_at(Vec2 at) const;
    Box box() const { return box_at(position()); }
    bool reaches(const Box& area) const;
    int bbox_left() const { return box().left; }
    int bbox_top() const { return box().top; }
    int bbox_right() const { return box().right; }
    int bbox_bottom() const { return box().bottom; }

    double sprite_width() const { return sprite_index ? sprite_index->width * xscale : 0; }
    double sprite_height() const { return sprite_index ? sprite_index->height * yscale : 0; }
    Vec2 sprite_size() const { return {sprite_width(), sprite_height()}; }
    void stretch_to(Vec2 size);

    bool shows(const Sprite& sprite) const { return sprite_index == &sprite; }
    // Changes the picture and lets the animation run on from the frame it has reached.
    void show(const Sprite& sprite) { sprite_index = &sprite; }
    // Changes the picture and plays it from its first frame; nothing happens if it is showing already.
    void switch_to(const Sprite& sprite);
    void replay(const Sprite& sprite);
    int image_frame() const;
    bool on_last_frame() const { return !sprite_index || image_index > sprite_index->frames - 1 - tolerance; }
    // Called every step, keeps an animation from starting over.
    void hold_last_frame();

    void tween(Property property, double to, Motion motion);
    void tween(Property property, double from, double to, Motion motion);
    void stop_tween(Property property);
    void move_to(Vec2 target, Motion motion);
    void move_by(Vec2 displacement, Motion motion) { move_to(position() + displacement, motion); }
    void scale(Vec2 from, Vec2 to, Motion motion);

    // The instance's scale, angle and alpha, for a `draw` that adds to them.
    Look look() const;

    double x = 0;
    double y = 0;
    double hspeed = 0;
    double vspeed = 0;
    double xscale = 1;
    double yscale = 1;
    const Sprite* sprite_index = nullptr;
    const Sprite* mask = nullptr; // whose box to use instead of the shown sprite's
    double image_index = 0;
    double image_speed = 1; // a factor on the sprite's own speed
    double angle = 0;
    double alpha = 1;
    int depth = layer::instances;
    bool visible = true;     // an invisible instance still collides
    bool persistent = false; // carried from room to room

protected:
    Instance() = default;
    explicit Instance(const Sprite& sprite) : sprite_index(&sprite) {}
    Instance(const Instance&) = default;
    Instance& operator=(const Instance&) = default;

private:
    friend struct ClassInfo;
    friend class Population;
    friend class Tweens;
    friend class World;

    void animate();
    void move_by_speed();

    bool removed_ = false;
    bool x_tweened_ = false; // a tween has placed it this frame, which wins over its speed
    bool y_tweened_ = false;
    std::uint8_t freezes_ = 0;
    Handle handle_;
    World* world_ = nullptr;
    const ClassInfo* class_ = nullptr;
    std::string_view kind_name_;
};

inline bool Instance::reaches(const Box& area) const {
    const Sprite* shape = mask ? mask : sprite_index;
    if (!shape) return false;

    // Nearly everything that is asked lies well to one side, which shows before any rounding.
    const double x1 = x + shape->box.left * xscale;
    const double x2 = x + (shape->box.right + 1) * xscale;
    const bool aside = (x1 < area.left && x2 < area.left) || (x1 > area.right + 1 && x2 > area.right + 1);
    return !aside && box().overlaps(area);
}

inline Box Instance::box_at(Vec2 at) const {
    const Sprite* shape = mask ? mask : sprite_index;
    if (!shape) return {to_pixel(at.x), to_pixel(at.y), to_pixel(at.x) - 1, to_pixel(at.y) - 1};

    const int x1 = to_pixel(at.x + shape->box.left * xscale);
    const int x2 = to_pixel(at.x + (shape->box.right + 1) * xscale);
    const int y1 = to_pixel(at.y + shape->box.top * yscale);
    const int y2 = to_pixel(at.y + (shape->box.bottom + 1) * yscale);
    return {x1 < x2 ? x1 : x2, y1 < y2 ? y1 : y2, (x1 < x2 ? x2 : x1) - 1, (y1 < y2 ? y2 : y1) - 1};
}

} // namespace sorvane
