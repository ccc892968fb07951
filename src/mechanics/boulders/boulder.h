#pragma once

#include "mechanics/plain.h"
#include "mechanics/roles.h"

namespace sorvane {

// A boulder's picture is in three layers, so that its light stays put while it turns.
extern const PlainKind boulder_image;
extern const PlainKind boulder_highlight;
extern const PlainKind boulder_dents;

// What a generator hands to each of its boulders. A room may store it on any generator, whatever it makes.
struct BoulderRoll {
    void tunables(Tunables& list) {
        list.add("ground_go_left", ground_go_left);
        list.add("ground_go_right", ground_go_right);
        list.add("ground_speed", ground_speed);
        list.add("slow_speed", slow_speed);
        list.add("middle_bottom", middle_bottom);
    }

    bool ground_go_left = false;
    bool ground_go_right = false;
    double ground_speed = 20;
    double slow_speed = 0;      // lost five times a second while it rolls to the right
    bool middle_bottom = false; // it feels for the floor near its middle instead of at its corners
};

// Falls, lands with a thump, and rolls on if it was told to. Its origin is its centre.
class Boulder final : public Hazard, public Throwable {
public:
    static constexpr std::string_view name = "boulder";

    Boulder();

    void on_create() override;
    void run_timers() override;
    void step() override;
    void end_step() override;
    void on_remove() override;

    Thrown thrown_as() const override { return Thrown::boulder; }
    // It never rolls again.
    void halt_at(double stop_x);

    BoulderRoll roll;

private:
    bool meets_floor();
    void meet_sides();
    void land();
    void thump();
    void slow_down();

    bool of_possums = false;
    bool on_ground = false;
    Timer beat_timer;
    Timer quiet_timer; // a bumpy landing thumps only once
    Ref<Ornament> b_image;
    Ref<Ornament> highlight;
    Ref<Ornament> dents;
};

} // namespace sorvane
