#pragma once

#include "mechanics/plain.h"

namespace sorvane {

extern const PlainKind danger_door_hurt;
extern const PlainKind upside_danger_door_hurt;

// Jerks open at a timer button and grinds shut again. Its sides can be leant on; the rest of it kills.
class DangerDoor final : public Actor, public Barrier, public BubbleBreaker {
public:
    enum class Fitting : std::uint8_t { standing, hanging }; // a hanging door opens downward

    explicit DangerDoor(Fitting how);

    void tunables(Tunables& list) override;
    void on_create() override;
    void run_timers() override { due(held_timer); }
    void step() override;
    void end_step() override;

    bool knocks_off_platform() const override { return true; }
    int channel() const { return button_number; }
    void open_door();

    // The filter for shots, which only a standing door stops.
    static bool standing(const DangerDoor& door) { return door.fitting == Fitting::standing; }

    std::string_view name;

private:
    double opening_way() const { return standing(*this) ? -1 : 1; }
    void land();

    Fitting fitting;
    int button_number = 0;
    double move_speed = 4;
    bool ignore_hard_mode = false;

    double start_y = 0;
    bool in_place = true;
    Timer held_timer; // while it runs the door stays open, and deaf to its button
    Ref<Hazard> hurt_area;
};

} // namespace sorvane
