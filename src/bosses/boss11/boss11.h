#pragma once

#include "bosses/boss.h"
#include "bosses/boss_button.h"

namespace sorvane {

// The hot dog of the jungle. He bowls sausages from one end of his ring, and changes ends whenever a crate
// lands on him.
class Boss11 final : public Boss, public BossTrap {
public:
    static constexpr std::string_view name = "boss11";
    static constexpr int number = 11;

    Boss11();

    static const BossTraits& row();

    void run_timers() override;
    void step() override;
    void contacts() override;

    int boss_number() const override { return number; }
    void set_off(int button_number) override;

    // Brings up the buttons of the end he stands at.
    void raise_buttons();

private:
    void on_fight_start() override;
    void on_blow_survived() override;
    void on_defeat() override;

    Side own_end() const { return opposite(facing); }
    void wind_up();
    void throw_sausage();
    void run_out();
    void re_enter();
    void recover();
    void slide_barriers(Side end, Side way);

    Side facing = Side::right;
    Timer throw_timer;
    Timer grunt_timer;
    Timer run_out_timer;
    Timer re_entry_timer;
    Timer recovery_timer;
};

} // namespace sorvane
