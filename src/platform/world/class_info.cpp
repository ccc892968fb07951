#include "platform/world/class_info.h"

#include <stdexcept>

namespace sorvane {
namespace {

// Filled before main starts, by the `role_of` of every class that the program searches for.
constinit std::array<Role, Role::limit> roles{};
constinit std::size_t role_count = 0;

} // namespace

Role Role::enrol(const void* (*cast)(const Instance&)) {
    if (role_count == limit) throw std::logic_error("more classes are searched for than Role::limit allows");
    roles[role_count] = {role_count, cast};
    return roles[role_count++];
}

std::size_t Role::count() {
    return role_count;
}

const Role& Role::at(std::size_t index) {
    return roles[index];
}

int ClassInfo::offset_of(const Role& role, const Instance& instance) {
    // A dynamic_cast is slow and its answer is the same for a whole class, so it is remembered.
    // Offsets are even, which leaves the lowest bit free to say that one is known.
    std::atomic<std::int16_t>& known = instance.class_->known_offsets[role.index];
    int marked = known.load(std::memory_order_relaxed);
    if (marked == 0) {
        const auto* played = static_cast<const char*>(role.cast(instance));
        marked =
            (played ? static_cast<int>(played - reinterpret_cast<const char*>(&instance)) : not_played) | 1;
        known.store(static_cast<std::int16_t>(marked), std::memory_order_relaxed);
    }
    return marked & ~1;
}

} // namespace sorvane
