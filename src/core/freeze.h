#pragma once

#include <memory>

#include "platform/world/world.h"

namespace sorvane {

// Holds the room still behind a picture of itself. It wakes only what it put to sleep.
class Freeze {
public:
    enum class Cause : std::uint8_t { pause, death, error, system_pause };

    explicit Freeze(Cause cause) : cause_(cause) {}

    // Called before drawing. The picture shows the `pictured` instances, by default all of them.
    void begin(World& world, World::Selection sleepers, World::Selection pictured = everything);
    void end(World& world);

    bool holding() const { return snapshot_ != nullptr; }
    void draw(Canvas& canvas, Vec2 corner) const;

private:
    static bool everything(const Instance& /*instance*/) { return true; }

    Cause cause_;
    std::shared_ptr<const Picture> snapshot_;
};

// Whether an instance is of a kind or plays a role; for choosing a freeze's sleepers.
template <class T>
bool is_a(const Instance& instance) {
    return ClassInfo::offset_of(role_of<T>, instance) != ClassInfo::not_played;
}

} // namespace sorvane
