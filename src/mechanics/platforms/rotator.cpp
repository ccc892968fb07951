/*
 * Builds a hub with four arms of chain and hangs an object at the end of each, then leaves the
 * turning to the parts. Every part is made by name and joined to the hub as a RotatorArm. A
 * platform turns itself through its orbit and publishes its place and speed after each move.
 */
#include "mechanics/platforms/rotator.h"

#include "art/mechanics/platforms.h"
#include "platform/world/kind_registry.h"

namespace sorvane {
namespace {

constexpr double chain_unit = 16;
constexpr double hard_mode_factor = 1.5;
constexpr Vec2 arms[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

} // namespace

Rotator::Rotator() : Actor(spr_rotator) {}

void Rotator::tunables(Tunables& list) {
    list.add("object_to_rotate", object_to_rotate);
    list.add("chain_length", chain_length);
    list.add("alternate_spikes", alternate_spikes);
    list.add("rotate_speed", rotate_speed);
}

std::string Rotator::fault(const KindRegistry& kinds) const {
    const std::string& kind = object_to_rotate.name;
    // An empty name is no fault, as on_create then hangs nothing at all.
    if (kind.empty() || dynamic_cast<const RotatorArm*>(kinds.find(kind))) return {};
    return "a " + kind + " cannot circle a hub";
}

void Rotator::on_create() {
    // Must come before the parts are hung, since each is handed the speed as it joins.
    if (game().hard_mode) rotate_speed *= hard_mode_factor;
    if (object_to_rotate.name.empty()) return;

    // A chain_length of 4 puts links at 32 and 64 from the centre and the objects at 80.
    for (int ring = 2; ring <= chain_length; ring += 2) {
        for (const Vec2 arm : arms) hang(RotatorChain::name, arm * (ring * chain_unit), depth);
    }
    for (const Vec2 arm : arms) {
        // Only the two horizontal arms get the spiked ball.
        const bool spiked = alternate_spikes && arm.x != 0;
        hang(spiked ? "spiked_ball" : object_to_rotate.name, arm * ((chain_length + 1) * chain_unit),
             depth - 1);
    }
}

void Rotator::hang(std::string_view kind, Vec2 offset, int at_depth) {
    const Vec2 point = centre() + offset;
    Actor* child = create_named(kind, point, at_depth);
    if (!child) return;
    // Shifts the child so that its centre, not its origin, lies on the point.
    child->place_at(point - (child->centre() - child->position()));
    // The cast throws if the kind is not a RotatorArm, which is the case fault reports for
    // object_to_rotate.
    dynamic_cast<RotatorArm&>(*child).join_rotator(*this, rotate_speed);
}

RotatorChain::RotatorChain() : Actor(spr_rotator_chain) {}

RotatorPlatform::RotatorPlatform() : Platform(spr_rotator_platform) {}

void RotatorPlatform::join_rotator(const Actor& hub, double rotate_speed) {
    orbit.join(*this, hub, rotate_speed);
    rotator_object = true;
    publish_place();
}

void RotatorPlatform::run_timers() {
    orbit.turn(*this);
    publish_place();
}

void RotatorPlatform::publish_place() {
    speed_tracker.follow(*this);
    tracker_x_speed = speed_tracker.hspeed();
    rotate_actual_x = x;
    rotate_actual_y = y;
}

} // namespace sorvane
