#pragma once

#include <optional>

#include "core/roles/solidity.h"
#include "movers/bobbing_figure.h"
#include "movers/path/on_path.h"

namespace sorvane {

// Where the left daikon's chase ends.
class DaikonFall final : public Marker {
public:
    static constexpr std::string_view name = "daikon_fall";
};

// The giant radish that bursts out of its mask and chases the hero. This is its unseen, deadly body.
class Daikon : public StartableOnPath<Hazard> {
public:
    static const PlainKind daikon_image;
    static constexpr Bob::Row daikon_y{"daikon_y", 16};

    void on_create() override;
    void run_timers() override;
    void end_step() override;

protected:
    explicit Daikon(Side way);

    const Sound& stomping() const;
    virtual std::optional<Box> listener() const;

    BobbingFigure image;

private:
    void burst_out();

    Side side;
    bool smashed = false;
    Timer loudness_timer;
};

// It stops where its route ends.
class DaikonRight final : public Daikon {
public:
    static constexpr std::string_view name = "daikon_right";

    DaikonRight() : Daikon(Side::right) {}

    void on_create() override;

private:
    std::optional<Box> listener() const override;
    bool in_cutscene() const { return in_room("CutsceneSewer"); }
};

// It ends by falling into a pit, or by drowning.
class DaikonLeft final : public Daikon {
public:
    static constexpr std::string_view name = "daikon_left";

    DaikonLeft() : Daikon(Side::left) {}

    void run_timers() override;
    void step() override;
    void contacts() override;
    void end_step() override;

private:
    bool under_water() const;
    void lose_footing();
    void drown();
    void fall_silent();

    bool hit_fall = false;
    bool falling = false;
    bool dead = false;
    Timer fall_timer;
};

} // namespace sorvane
