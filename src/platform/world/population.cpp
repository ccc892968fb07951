/*
 * Keeps instances in reusable slots, which the lists name by number, so that a copied population
 * can take the lists over unchanged. add and sweep both go through for_lists_of, so an instance
 * leaves the same lists it belongs to. Members join at the end and erasing closes the gap, which
 * preserves creation order even when slots are reused.
 */
#include "platform/world/population.h"

namespace sorvane {

Population::Population() : by_role_(Role::count()) {}

Population::Population(const Population& other)
    : free_slots_(other.free_slots_), removed_(other.removed_), last_id_(other.last_id_),
      everyone_(other.everyone_), by_phase_(other.by_phase_), by_role_(other.by_role_),
      listed_roles_(other.listed_roles_) {
    slots_.reserve(other.slots_.size());
    // Empty slots stay in place as null, so that the slot numbers in lists and handles still fit.
    for (const auto& instance : other.slots_)
        slots_.push_back(instance ? ClassInfo::copy(*instance) : nullptr);
}

Population& Population::operator=(const Population& other) {
    return *this = Population(other);
}

template <class Visit>
void Population::for_lists_of(const Instance& instance, Visit visit) {
    visit(everyone_, 0);
    for (std::size_t phase = 0; phase < phase_count; ++phase) {
        if (instance.class_->handles[phase]) visit(by_phase_[phase], 0);
    }
    // A role with no list yet is skipped; make_list finds the instance in everyone_ later.
    for (const std::size_t role : listed_roles_) {
        const int offset = ClassInfo::offset_of(Role::at(role), instance);
        if (offset != ClassInfo::not_played) visit(by_role_[role].members, offset);
    }
}

Instance& Population::add(std::unique_ptr<Instance> instance) {
    if (free_slots_.empty()) {
        free_slots_.push_back(static_cast<std::uint32_t>(slots_.size()));
        slots_.emplace_back();
    }
    const std::uint32_t slot = free_slots_.back();
    free_slots_.pop_back();

    // Ids start at 1, so a default Handle matches nothing, and the new id tells a reused slot from
    // its former tenant.
    instance->handle_ = {slot, ++last_id_};
    for_lists_of(*instance, [slot](List& list, int offset) { list.push_back({slot, offset}); });
    slots_[slot] = std::move(instance);
    return *slots_[slot];
}

void Population::sweep() {
    for (const std::uint32_t slot : removed_) {
        for_lists_of(*slots_[slot], [slot](List& list, int /*offset*/) {
            // The short-lived are the young, so the search starts from the end.
            auto member = list.end() - 1;
            while (member->slot != slot) --member;
            list.erase(member);
        });
        slots_[slot].reset();
        free_slots_.push_back(slot);
    }
    removed_.clear();
}

void Population::make_list(const Role& role) const {
    RoleList& list = by_role_[role.index];
    for (const Member member : everyone_) {
        const int offset = ClassInfo::offset_of(role, at(member));
        if (offset != ClassInfo::not_played) list.members.push_back({member.slot, offset});
    }
    list.made = true;
    listed_roles_.push_back(role.index);
}

} // namespace sorvane
