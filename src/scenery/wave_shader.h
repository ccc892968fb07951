#pragma once

#include "core/actor.h"
#include "core/roles/listeners.h"
#include "platform/graphics/look.h"

namespace sorvane {

// Bends the finished frame into a slow wave, for as long as it is `visible`.
class WaveShader : public Actor, public RunsWhilePaused {
public:
    void on_create() override;
    void step() override;
    void draw_screen(Canvas& canvas) const override;

protected:
    explicit WaveShader(Wave kind) : wave(kind) {}

private:
    static constexpr int top_speed = 20;

    Wave wave;
    int phase = 0;
    int speed = top_speed;
    bool rising = true;
};

class SeaShader final : public WaveShader {
public:
    static constexpr std::string_view name = "sea_shader";

    SeaShader() : WaveShader(Wave::sea) {}
};

class HeatShader final : public WaveShader {
public:
    static constexpr std::string_view name = "heat_shader";

    HeatShader() : WaveShader(Wave::heat) {}
};

} // namespace sorvane
