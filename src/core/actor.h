#pragma once

#include "core/achievement.h"
#include "core/game_state.h"
#include "core/rumble.h"
#include "core/side.h"
#include "core/units.h"
#include "platform/world/world.h"

namespace sorvane {

class Tovrik;

// How a puff, and much else, flies out from where it was made.
inline constexpr Motion puff_motion{18, Ease::out_back};

// The base of every kind in the game, and the vocabulary that kinds are written in.
// Whatever needs an instance that is not there (the hero, the camera) does nothing.
class Actor : public Instance {
public:
    void draw(Canvas& canvas) const override;

    GameState& game() { return static_cast<GameState&>(world().shared()); }
    const GameState& game() const { return static_cast<const GameState&>(world().shared()); }
    const Input& input() const { return world().input(); }
    bool in_room(std::string_view name) const { return world().room_name() == name; }
    int level_number() const { return level_number_of(world().room_name()); }

    // Other instances.
    template <class T, class... Args>
    T& create(Vec2 at, int at_depth = layer::instances, Args&&... args) {
        return world().create<T>(at, at_depth, std::forward<Args>(args)...);
    }
    // For a kind of a later folder, whose class cannot be named here.
    template <class T = Actor>
    T* create_named(std::string_view kind, Vec2 at, int at_depth = layer::instances) {
        return dynamic_cast<T*>(world().create_named(kind, at, at_depth));
    }
    template <class T>
    auto all() {
        return world().all<T>();
    }
    template <class T>
    auto all() const {
        return world().all<T>();
    }
    template <class T>
    T* first() const {
        return world().first<T>();
    }
    template <class T>
    T* get(Ref<T> ref) const {
        return world().get(ref);
    }
    // Removes an instance that this one owns, if it is still there.
    template <class T>
    void discard(Ref<T> ref) {
        if (T* instance = get(ref)) instance->remove();
    }

    Tovrik* hero() const;
    // Null once he has died or reached the goal.
    Tovrik* hero_in_play() const;

    // Overlap: the first T that this one's box would meet at a trial position, or meets where it stands.
    template <class T, class Filter>
    T* meets_at(Vec2 at, Filter accepts) const {
        return world().overlapping<T>(box_at(at), this, accepts);
    }
    template <class T>
    T* meets_at(Vec2 at) const {
        return meets_at<T>(at, [](const T&) { return true; });
    }
    template <class T>
    T* touching() const {
        return meets_at<T>(position());
    }
    // Visits every T that it overlaps, until it is removed.
    template <class T, class Visit>
    void for_each_touching(Visit visit) {
        meets_at<T>(position(), [&](T& other) {
            if (active()) visit(other);
            return false;
        });
    }
    bool overlaps(const Instance& other) const { return box().overlaps(other.box()); }

    // Steps along an axis (a unit vector) a pixel at a time, no further than `reach`, until the next is
    // blocked.
    template <class Blocked>
    void close_in(Vec2 axis, double reach, Blocked blocked_at) {
        const Vec2 pixel = axis * sign(reach);
        for (int left = round_up(magnitude(reach)); left > 0 && !blocked_at(position() + pixel); --left) {
            place_at(position() + pixel);
        }
    }

    // Terrain.
    bool solid(double at_x, double at_y) const { return world().tiles().solid(at_x, at_y); }
    // Goes straight across or straight down or up to a place, as far as it can without its box taking in any
    // more terrain: all the way, or a pixel at a time until the next would. Tells whether it got all the way.
    bool move_short_of_terrain(Vec2 to);
    // Whether the coming move reaches the floor. The left corner counts only while falling.
    bool floor_probe() const;
    void fall(double gravity = standard_gravity, double limit = standard_fall_limit);

    // Place.
    Vec2 centre() const; // of the shown picture, wherever its origin is
    Vec2 view_corner() const { return {game().camerax, game().cameray}; }
    Vec2 view_size() const { return {game().screen_width, game().screen_height}; }
    bool on_screen() const;
    // Nothing this far out can come back into play: what would fly on for ever is let go there, so that
    // the world stays small to copy.
    bool far_outside_room() const;
    // For a camera: shows the room from this corner, and publishes it.
    void set_view_corner(Vec2 corner);

    // Chance. Whatever can affect play draws from `play_random`; dust, pitch and the like from
    // `looks_random`.
    Random& play_random() { return world().play_random(); }
    Random& looks_random() { return world().looks_random(); }

    // Sound. Effects keep to the sound setting; themes and ambiences always start, and are muted by their
    // gain.
    void play(const Sound& sound) const;
    void play_on_screen(const Sound& sound) const;
    void loop(const Sound& sound) const;
    void stop(const Sound& sound) const;
    void stop_all_sounds() const;
    void set_gain(const Sound& sound, double gain) const;

    // Feel.
    void rumble(Rumble name) const;
    void rumble_from_side(SidedRumble names) const;
    void shake_camera(double strength) const;

    // Dust. A burst is four puffs flying out diagonally from a centre.
    Actor& puff(const Sprite& picture, Vec2 at, Vec2 travel = {}, int at_depth = 0,
                Motion motion = puff_motion);
    void puff_burst(Vec2 from_centre, double distance = 16);
    void puff_burst(const Sprite& picture, Vec2 from_centre, double distance = 16);
    // Three puffs thrown up from the ground: straight up, and to either side.
    void puff_fountain(const Sprite& picture, Vec2 at, int at_depth = 0);
    // Three puffs along the ground: one stays, and one slides to either side.
    void puff_spread(const Sprite& picture, Vec2 at);

    void request_save() const;
    void grant(Achievement achievement) const;

    bool flash_white = false; // drawn as a white shape
    bool trembling = false;   // drawn a pixel off, differently every frame

protected:
    Actor() = default;
    explicit Actor(const Sprite& sprite) : Instance(sprite) {}
};

// A cell that a room places to mark a spot. It is never seen, and may be stretched over an area.
class Marker : public Actor {
public:
    bool stretches() const override { return true; }

protected:
    Marker();
};

} // namespace sorvane
