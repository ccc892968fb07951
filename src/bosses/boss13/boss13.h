#pragma once

#include "bosses/boss.h"
#include "bosses/boss13/slice.h"

namespace sorvane {

extern const PlainKind boss13_hurt_pos;

// The loaf of the sewer: three slices that hop to and fro in single file. This is the first, who does the
// talking and takes the hits.
class Boss13 final : public Boss {
public:
    static constexpr std::string_view name = "boss13";
    static constexpr int number = 13;

    Boss13();

    void on_create() override;
    void run_timers() override;
    void step() override;
    void contacts() override;
    void end_step() override;

    bool spares_hero() const override { return slice.in_hurt_jump(); }

    // How far above the slices their pictures are, as a negative y.
    double hurt_lift() const;

private:
    void on_fight_start() override;
    void on_blow_survived() override;
    void on_defeat() override;

    template <class Visit>
    void for_each_slice(Visit visit);

    Slice slice{1};
    Ref<Actor> hurt_pos;
    Timer hurt_jump_timer;
};

// The second and third slices.
class Boss13Slice final : public Hazard {
public:
    explicit Boss13Slice(int place);

    void on_create() override { slice.set_down(*this); }
    void run_timers() override { slice.run_timers(*this); }
    void step() override { slice.step(*this); }
    void end_step() override;

    bool spares_hero() const override { return slice.in_hurt_jump(); }

    std::string_view name;
    Slice slice;
};

} // namespace sorvane
