#pragma once

#include <vector>

#include "cutscenes/actors/cutscene_baby.h"
#include "cutscenes/actors/cutscene_tovrik.h"

namespace sorvane {

// The hero pops out of the ground, the children rain down on him in a pyramid, and the villain follows.
// It starts when it is made, so it comes last in its room.
class PileChain final : public Actor {
public:
    static constexpr std::string_view name = "pile_chain";

    void on_create() override;
    void run_timers() override;

private:
    void emerge(CutsceneTovrik& tovrik);
    void stand(CutsceneTovrik& tovrik);
    void look_up(CutsceneTovrik& tovrik);
    void duck(CutsceneTovrik& tovrik);
    void drop_child(double middle);
    void stand_children_up();
    void run_off(CutsceneTovrik& tovrik);

    std::vector<Ref<CutsceneBaby>> baby_list;
    std::size_t dropped = 0;
    int pile_cap = 12; // the gaps in the row that is being laid
    int pile_count = 0;
    Side row_from = Side::left;
    Surprise surprise;
    Timer stand_timer;
    Timer look_timer;
    Timer duck_timer;
    Timer drop_timer;
    Timer settle_timer;
    Timer run_timer;
};

} // namespace sorvane
