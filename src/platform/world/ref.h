#pragma once

#include <cstdint>

namespace sorvane {

// Names one instance in a world and in every copy of that world. Ids are never used twice.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t id = 0;

    friend bool operator==(Handle, Handle) = default;
};

// What one instance keeps of another across frames. `get(ref)` gives the instance, or null once it is
// removed.
template <class T>
class Ref {
public:
    Ref() = default;

    // NOLINTBEGIN(google-explicit-constructor): `spring = create<Spring>(...)` is the point
    template <class Derived>
    requires requires(Derived* derived, const T* base) { base = derived; }
    Ref(Derived* instance) : handle_(instance ? instance->handle() : Handle{}) {}

    template <class Derived>
    requires requires(Derived* derived, const T* base) { base = derived; }
    Ref(Derived& instance) : handle_(instance.handle()) {}
    // NOLINTEND(google-explicit-constructor)

    Handle handle() const { return handle_; }

    friend bool operator==(const Ref&, const Ref&) = default;

private:
    Handle handle_;
};

} // namespace sorvane
