/*
 * Moves a hook along its route with a chain of links drawn above it. The chain counts its links
 * once, at creation; after that `end_step` gives it the hook's place and depth, so it travels at a
 * fixed length.
 */
#include "movers/rides/hook.h"

#include "art/movers/rides.h"
#include "platform/graphics/canvas.h"

namespace sorvane {

void HookChain::on_create() {
    // Counting stops at the room's top or at the first solid spot. A chain 3.5 tiles down tests
    // 2.5, 1.5 and 0.5, fails at -0.5, and has 3 links.
    const auto free = [&](Vec2 at) { return at.y > 0 && !solid(at.x, at.y); };
    while (free(link_place(links_))) ++links_;
}

void HookChain::draw(Canvas& canvas) const {
    for (int link = 0; link < links_; ++link) canvas.sprite(spr_hook_chain, 0, link_place(link));
}

Hook::Hook() : Ride(spr_hook) {}

void Hook::tunables(Tunables& list) {
    OnPath::tunables(list);
    list.add("no_chain", no_chain);
    list.add("no_repeat", no_repeat);
}

void Hook::on_create() {
    // The mover holds its own copy of the rules, so this changes no other hook.
    if (no_repeat) path.rules.end = PathRules::End::after_last_move;
    OnPath::on_create();
    if (!no_chain) chain = create<HookChain>(position(), depth);
    depth_timer.arm(depth_delay);
}

void Hook::run_timers() {
    OnPath::run_timers();
    if (due(depth_timer) && hero()) depth = hero()->depth + 1;
}

void Hook::step() {
    // Feels for a hero just above, besides the touch in `contacts`; whichever comes first starts
    // the path, and the other then does nothing.
    start_if_stood_on();
    Ride::step();
}

void Hook::end_step() {
    if (HookChain* links = get(chain)) {
        links->place_at(position());
        // Repeated here because the hook takes its depth from the hero after the chain is made.
        links->depth = depth;
    }
}

} // namespace sorvane
