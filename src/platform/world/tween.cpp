/*
 * Changes instance properties over time, one tween per move. start appends a tween, and advance
 * counts its delay, begins it and then writes an eased value once per frame. A tween that ends, is
 * stopped or is replaced only gets its over flag; advance alone erases it, after its loop.
 */
#include "platform/world/tween.h"

#include "platform/world/population.h"

namespace sorvane {
namespace {

double& value_of(Instance& instance, Property property) {
    switch (property) {
    case Property::x: return instance.x;
    case Property::y: return instance.y;
    case Property::xscale: return instance.xscale;
    case Property::yscale: return instance.yscale;
    case Property::angle: return instance.angle;
    case Property::alpha: break;
    }
    return instance.alpha;
}

} // namespace

void Tweens::start(Instance& target, Property property, std::optional<double> from, double to,
                   Motion motion) {
    Tween& tween = tweens_.emplace_back(Tween{target.handle(), property, false, false, motion, from, to, 0});
    if (motion.delay < tolerance) begin(tween, target);
}

void Tweens::stop(const Instance& target, Property property) {
    for (Tween& tween : tweens_) {
        if (tween.target == target.handle() && tween.property == property) tween.over = true;
    }
}

void Tweens::advance(Population& population) {
    for (Tween& tween : tweens_) {
        Instance* target = population.find(tween.target);
        if (!target) tween.over = true;
        // over is tested first, since target may be null here. An inactive target holds its tweens
        // still: neither delay nor elapsed counts.
        if (tween.over || !target->active()) continue;

        if (tween.begun) {
            tween.elapsed += 1;
            apply(tween, *target);
        } else if ((tween.motion.delay -= 1) < tolerance) {
            begin(tween, *target);
        }
    }
    std::erase_if(tweens_, [](const Tween& tween) { return tween.over; });
}

void Tweens::begin(Tween& tween, Instance& target) {
    // Position in tweens_ is age, so this reaches older tweens only, even those still waiting out
    // a delay. A newer delayed tween leaves the older one running until this point.
    for (Tween* older = tweens_.data(); older != &tween; ++older) {
        if (older->target == tween.target && older->property == tween.property) older->over = true;
    }
    tween.begun = true;
    if (!tween.from) tween.from = value_of(target, tween.property);
    apply(tween, target);
}

void Tweens::apply(Tween& tween, Instance& target) {
    // With frames 0 this holds at elapsed 0, so the end value is written and nothing is divided by
    // zero; with 2.4 it first holds at elapsed 3.
    tween.over = tween.elapsed > tween.motion.frames - tolerance;
    const double from = tween.from.value_or(tween.to);
    value_of(target, tween.property) =
        tween.over ? tween.to
                   : from + (tween.to - from) * eased(tween.motion.ease, tween.elapsed / tween.motion.frames);
    if (tween.property == Property::x) target.x_tweened_ = true;
    if (tween.property == Property::y) target.y_tweened_ = true;
}

} // namespace sorvane
