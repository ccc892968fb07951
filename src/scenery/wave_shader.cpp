#include "scenery/wave_shader.h"

#include <algorithm>

#include "platform/graphics/canvas.h"

namespace sorvane {
namespace {

constexpr int turning_phase = 50'000;

} // namespace

void WaveShader::on_create() {
    depth = layer::backdrops; // first in the screen pass, which leaves the rest of that pass unbent
}

void WaveShader::step() {
    speed = std::clamp(speed + (rising ? 1 : -1), -top_speed, top_speed);
    phase += speed;
    if (phase >= turning_phase) rising = false;
    if (phase <= 0) rising = true;
}

void WaveShader::draw_screen(Canvas& canvas) const {
    canvas.wave(wave, phase, view_corner().y / view_size().y);
}

} // namespace sorvane
