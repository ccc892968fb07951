#pragma once

#include <optional>

#include "bosses/remains/gib.h"

namespace sorvane {

struct RemainsDesign {
    // Where the gibs start, from the remains' corner.
    struct GibArea {
        GibDesign::Range x;
        GibDesign::Range y;
    };
    // What it does again and again while it lingers.
    struct Smoulder {
        void (*action)(Actor& remains) = nullptr;
        double period = 0;
    };

    std::string_view name;
    const Sprite& picture;
    const GibDesign& gib;
    int gib_count = 10;
    GibArea gib_area{{0, 138}, {120, 120}};
    std::optional<Achievement> achievement = {};
    bool grants_at_explosion = false;
    double linger = 60;           // frames until it explodes
    double last_flash = 0;        // of those, how many at the end it spends white
    const Sound* sound = nullptr; // as it appears
    Smoulder smoulder = {};
    bool leaves_key = true;
    std::optional<double> key_floor = {}; // the room y that the key drops to, if it is made out of reach
};

// What a beaten boss leaves. It lingers a moment, then blows apart into gibs and the level's key.
class Remains final : public Actor {
public:
    explicit Remains(const RemainsDesign& row) : Actor(row.picture), name(row.name), design(&row) {}

    void on_create() override;
    void run_timers() override;

    // In place of its design's time.
    void explode_in(double frames) { explosion_timer.arm(frames); }

    std::string_view name;
    const Sprite* gib_picture = nullptr; // in place of the gibs' own

private:
    void explode();
    void leave_key();
    void throw_gib();

    const RemainsDesign* design;
    Timer flash_timer;
    Timer smoulder_timer;
    Timer last_flash_timer;
    Timer explosion_timer;
};

} // namespace sorvane
