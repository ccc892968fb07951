#pragma once

#include "cutscenes/actors/cutscene_baby.h"
#include "cutscenes/scenes/script.h"

namespace sorvane {

// Performs a script, and tells the director when its story is over.
class SceneScript : public Actor {
public:
    explicit SceneScript(const Script& performed) : name(performed.name), script(&performed) {}

    void on_create() override;
    void run_timers() override;
    void step() override;

    std::string_view name;

protected:
    // The children of the procession are numbered from 1.
    virtual void on_child_entering(CutsceneBaby& /*child*/, int /*number*/) {}
    bool straggler_past(double line_x) const;

private:
    void perform();
    void bring_on(const Entrance& entrance);
    Vec2 origin_of(Entrance::From from) const;
    void bring_on_child();
    bool has_left(const Actor& actor) const;

    const Script* script;
    int frame = 0;
    int baby_count = 0;
    bool told = false;
    Ref<CutsceneBaby> straggler;
    Timer procession_timer;
};

} // namespace sorvane
