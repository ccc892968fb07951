#pragma once

#include "core/roles/listeners.h"
#include "movers/path/path_mover.h"

namespace sorvane {

// A `Base` (a hazard, a wall, a platform, …) that walks a route. A kind that overrides one of these
// events calls it too.
template <class Base>
class OnPath : public Base {
public:
    void tunables(Tunables& list) override { path.tunables(list); }
    std::string fault(const KindRegistry& /*kinds*/) const override { return path.route.fault(); }
    void on_create() override { path.set_up(*this); }
    void run_timers() override { path.run(*this); }

protected:
    OnPath(const Sprite& sprite, const PathRules& rules) : Base(sprite), path(rules) {}

    PathMover path;
};

// One that a trigger or a button can start.
template <class Base>
class StartableOnPath : public OnPath<Base>, public Startable {
public:
    void start_path() override { this->path.start_path(); }

protected:
    using OnPath<Base>::OnPath;
};

} // namespace sorvane
