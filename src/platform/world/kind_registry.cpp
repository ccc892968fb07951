/*
 * Keeps one prototype of each kind, sorted by name, and builds instances by copying them. A
 * placement's position, depth and size go into the copy first, then an Assignment writes each
 * override into a field that the kind lists in tunables. An unknown kind, an unknown variable or
 * an unfit value ends the build with a runtime_error.
 */
#include "platform/world/kind_registry.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/world/room.h"

namespace sorvane {
namespace {

constexpr double largest_tunable = 1e6;

[[noreturn]] void refuse(const Placement& placement, const std::string& reason) {
    throw std::runtime_error((placement.source.empty() ? "" : placement.source + ": ") + reason);
}

// Writes one override into the field that is declared under its name.
class Assignment final : public Tunables {
public:
    Assignment(const KindRegistry& kinds, const Placement& placement, const Override& stored)
        : kinds_(kinds), placement_(placement), stored_(stored) {}

    // The kind calls add for its fields, and the one whose name matches takes the value. If none
    // matched, declared_ is still false and the override is refused.
    void apply_to(Instance& instance) {
        instance.tunables(*this);
        if (!declared_) refuse(placement_, placement_.kind + " has no variable '" + stored_.name + "'");
    }

    void add(std::string_view name, bool& field) override {
        if (is_mine(name)) field = value<bool>("true or false");
    }

    void add(std::string_view name, int& field) override {
        if (!is_mine(name)) return;
        // By now number() has refused NaN and anything past a million, so the cast below fits an
        // int: 3 passes, 2.5 does not.
        if (number() != std::floor(number())) expected("a whole number");
        field = static_cast<int>(number());
    }

    void add(std::string_view name, double& field) override {
        if (is_mine(name)) field = number();
    }

    void add(std::string_view name, std::string& field) override {
        if (is_mine(name)) field = value<std::string>("text");
    }

    void add(std::string_view name, KindName& field) override {
        if (!is_mine(name)) return;
        field.name = value<std::string>("a kind's name");
        if (!field.name.empty() && !kinds_.find(field.name))
            expected("a kind's name, not '" + field.name + "'");
    }

private:
    bool is_mine(std::string_view name) {
        // Keeps an earlier match, since add runs again for the fields listed after it.
        declared_ = declared_ || name == stored_.name;
        return name == stored_.name;
    }

    template <class Type>
    const Type& value(const std::string& description) const {
        if (!std::holds_alternative<Type>(stored_.value)) expected(description);
        return std::get<Type>(stored_.value);
    }

    double number() const {
        const double number = value<double>("a number");
        // Written as a negated test because NaN fails every such comparison and would slip through
        // a plain >.
        if (!(std::abs(number) <= largest_tunable)) expected("a number within a million of zero");
        return number;
    }

    [[noreturn]] void expected(const std::string& description) const {
        refuse(placement_, "'" + stored_.name + "' of " + placement_.kind + " must be " + description);
    }

    const KindRegistry& kinds_;
    const Placement& placement_;
    const Override& stored_;
    bool declared_ = false;
};

// Gives the first kind whose name is not less than the one sought, which is where it stands or
// where it belongs. The list must be sorted by name.
auto place_of(const std::vector<std::unique_ptr<Instance>>& sorted, std::string_view name) {
    return std::ranges::lower_bound(sorted, name, {}, &Instance::kind_name);
}

} // namespace

void KindRegistry::add_prototype(std::unique_ptr<Instance> prototype) {
    const std::string_view name = prototype->kind_name();
    if (find(name)) throw std::logic_error("two kinds are named " + std::string(name));
    prototypes_.insert(place_of(prototypes_, name), std::move(prototype));
}

const Instance* KindRegistry::find(std::string_view name) const {
    const auto found = place_of(prototypes_, name);
    // The place may be the end or hold the next name instead: seeking "b" among "a" and "c" lands
    // on "c".
    return found != prototypes_.end() && (*found)->kind_name() == name ? found->get() : nullptr;
}

std::vector<std::string_view> KindRegistry::names() const {
    std::vector<std::string_view> names;
    names.reserve(prototypes_.size());
    for (const auto& prototype : prototypes_) names.push_back(prototype->kind_name());
    return names;
}

std::unique_ptr<Instance> KindRegistry::build(const Placement& placement) const {
    const Instance* prototype = find(placement.kind);
    if (!prototype) refuse(placement, "unknown kind '" + placement.kind + "'");

    auto instance = ClassInfo::copy(*prototype);
    instance->place_at(placement.position);
    instance->depth = placement.depth;
    // Stretching comes before the overrides, so the size cannot overwrite a value that an override
    // sets.
    if (placement.size && instance->stretches()) instance->stretch_to(*placement.size);
    for (const Override& stored : placement.overrides)
        Assignment(*this, placement, stored).apply_to(*instance);

    // Asked last, when every override is in, so that values can be judged together.
    const std::string fault = instance->fault(*this);
    if (!fault.empty()) refuse(placement, placement.kind + ": " + fault);
    return instance;
}

} // namespace sorvane
