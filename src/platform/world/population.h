#pragma once

#include <memory>
#include <vector>

#include "platform/world/class_info.h"

namespace sorvane {

// Owns a world's instances and keeps lists of them, in instance order, by role and by phase.
// A role's list is made when it is first asked for, so even a const world is for one thread at a time.
class Population {
public:
    struct Member {
        std::uint32_t slot;
        std::int32_t offset;
    };
    using List = std::vector<Member>;

    Population();
    Population(const Population& other);
    Population& operator=(const Population& other);
    Population(Population&&) noexcept = default;
    Population& operator=(Population&&) noexcept = default;
    ~Population() = default;

    Instance& add(std::unique_ptr<Instance> instance);

    // A removed instance stays in memory until the frame is over, so that nothing dangles within it.
    void note_removed(const Instance& instance) { removed_.push_back(instance.handle().slot); }
    void sweep();

    Instance* find(Handle handle) const {
        Instance* instance = handle.slot < slots_.size() ? slots_[handle.slot].get() : nullptr;
        return instance && instance->handle() == handle && !instance->removed() ? instance : nullptr;
    }

    Instance& at(Member member) const { return *slots_[member.slot]; }

    const List& everyone() const { return everyone_; }
    const List& handling(Phase phase) const { return by_phase_[static_cast<std::size_t>(phase)]; }
    const List& playing(const Role& role) const {
        if (!by_role_[role.index].made) make_list(role);
        return by_role_[role.index].members;
    }

private:
    struct RoleList {
        List members;
        bool made = false;
    };

    void make_list(const Role& role) const;

    template <class Visit>
    void for_lists_of(const Instance& instance, Visit visit);

    std::vector<std::unique_ptr<Instance>> slots_;
    std::vector<std::uint32_t> free_slots_;
    std::vector<std::uint32_t> removed_;
    std::uint32_t last_id_ = 0;

    List everyone_;
    std::array<List, phase_count> by_phase_;
    mutable std::vector<RoleList> by_role_;
    mutable std::vector<std::size_t> listed_roles_;
};

template <class T>
T& as_role(Instance& instance, int offset) {
    if constexpr (std::is_base_of_v<Instance, T>)
        return static_cast<T&>(instance);
    else
        return *reinterpret_cast<T*>(reinterpret_cast<char*>(&instance) + offset);
}

// The active members of a list, for a range-for. Instances may be created and removed inside the loop:
// the new ones are not visited.
template <class T>
class Members {
public:
    class Iterator {
    public:
        Iterator(const Members& members, std::size_t index) : members_(members), index_(index) {
            skip_inactive();
        }

        T& operator*() const { return as_role<T>(instance(), members_.list_[index_].offset); }
        Instance& instance() const { return members_.population_.at(members_.list_[index_]); }
        bool operator!=(const Iterator& other) const { return index_ != other.index_; }

        Iterator& operator++() {
            ++index_;
            skip_inactive();
            return *this;
        }

    private:
        void skip_inactive() {
            while (index_ < members_.size_ && !instance().active()) ++index_;
        }

        const Members& members_;
        std::size_t index_;
    };

    Members(const Population& population, const Population::List& list)
        : population_(population), list_(list), size_(list.size()) {}

    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, size_}; }

    int count() const {
        int total = 0;
        for (auto member = begin(); member != end(); ++member) ++total;
        return total;
    }

private:
    const Population& population_;
    const Population::List& list_;
    std::size_t size_;
};

} // namespace sorvane
