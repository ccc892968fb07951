#pragma once

#include "core/actor.h"
#include "core/effects/hover.h"

namespace sorvane {

// Opens the locked blocks of its number when the hero touches it.
class LockKey final : public Actor {
public:
    static constexpr std::string_view name = "key";
    static constexpr Vec2 half_size{16, 16};

    LockKey();

    void tunables(Tunables& list) override { list.add("key_number", key_number); }
    void on_create() override { hover.start_in(); }
    void run_timers() override { hover.run(*this); }
    void contacts() override;

    // For whoever moves a new key into place by a tween of its own.
    void hover_in(double frames) { hover.start_in(frames); }
    void never_hover() { hover.stop(); }

    int key_number = 0;

private:
    void unlock_locks();
    bool in_trapdoor_arena() const;
    void show_the_way_out();

    Hover hover{8};
    bool unlocked = false;
};

} // namespace sorvane
