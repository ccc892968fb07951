#pragma once

namespace sorvane {

// How far above or below the hero the camera should look, in pixels.
struct Gaze {
    static constexpr int usual_riding_offset = 100;

    // Once a frame. Only a long, fast rise or fall makes it look ahead.
    void follow(double vspeed);

    int lookahead = 0;
    int lookahead_threshold = 0; // frames of fast motion, negative while rising
    int riding_look_offset = usual_riding_offset;
    int riding_look_target = usual_riding_offset;
};

} // namespace sorvane
