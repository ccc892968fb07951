#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/world/instance.h"

namespace sorvane {

// The events that a frame visits only the interested instances for.
enum class Phase : std::uint8_t { timers, input, step, contacts, end_step, before_draw };
inline constexpr std::size_t phase_count = 6;

// Any class that the world is searched for: a kind, a base of kinds, or an interface that kinds implement.
struct Role {
    static constexpr std::size_t limit = 512;

    std::size_t index;
    const void* (*cast)(const Instance&);

    static Role enrol(const void* (*cast)(const Instance&));
    static std::size_t count();
    static const Role& at(std::size_t index);
};

template <class T>
inline const Role role_of = Role::enrol([](const Instance& instance) -> const void* {
    return dynamic_cast<const T*>(&instance);
});

// What the engine knows of a kind's class. It is worked out from the class, so a kind declares none of it.
struct ClassInfo {
    static constexpr int not_played = INT16_MIN;

    std::unique_ptr<Instance> (*clone)(const Instance&);
    std::array<bool, phase_count> handles;
    mutable std::array<std::atomic<std::int16_t>, Role::limit> known_offsets{}; // 0 until first asked

    // Where a role lies within such an instance, in bytes, or `not_played`.
    static int offset_of(const Role& role, const Instance& instance);

    static std::unique_ptr<Instance> copy(const Instance& instance) {
        return instance.class_->clone(instance);
    }

    template <class T, class... Args>
    static std::unique_ptr<T> make(Args&&... args);
};

namespace detail {

// An event that no class between the kind and Instance overrides still has Instance's own member type.
void inherited(void (Instance::*)());

// clang-format off
template <class T>
inline constexpr std::array<bool, phase_count> phases_handled_by{
    !requires { inherited(&T::run_timers); },
    !requires { inherited(&T::read_input); },
    !requires { inherited(&T::step); },
    !requires { inherited(&T::contacts); },
    !requires { inherited(&T::end_step); },
    !requires { inherited(&T::before_draw); },
};
// clang-format on

template <class T>
std::unique_ptr<Instance> clone_as(const Instance& original) {
    return std::make_unique<T>(static_cast<const T&>(original));
}

template <class T>
inline constinit ClassInfo class_info_of{clone_as<T>, phases_handled_by<T>};

} // namespace detail

template <class T, class... Args>
std::unique_ptr<T> ClassInfo::make(Args&&... args) {
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    Instance& instance = *made;
    instance.class_ = &detail::class_info_of<T>;
    instance.kind_name_ = made->name;
    return made;
}

} // namespace sorvane
