#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/world/class_info.h"

namespace sorvane {

struct Placement;

// Every kind by name, each held as an instance with all its defaults.
class KindRegistry {
public:
    // A class that serves several kinds is added once for each, with that kind's row of its table.
    template <class T, class... Args>
    void add(Args&&... args) {
        add_prototype(ClassInfo::make<T>(std::forward<Args>(args)...));
    }

    // Null when there is no such kind.
    const Instance* find(std::string_view name) const;
    std::vector<std::string_view> names() const;

    // The instance that a room asks for, before its creation logic has run.
    // Throws std::runtime_error with one line that names the place and what is wrong there.
    std::unique_ptr<Instance> build(const Placement& placement) const;

private:
    void add_prototype(std::unique_ptr<Instance> prototype);

    std::vector<std::unique_ptr<Instance>> prototypes_; // sorted by name
};

} // namespace sorvane
