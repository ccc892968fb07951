#pragma once

#include "core/actor.h"

namespace sorvane {

// A room may say how boulders roll on any generator, whatever it makes.
inline void ignore_boulder_tunables(Tunables& list) {
    for (const char* flag : {"ground_go_left", "ground_go_right", "middle_bottom"}) list.ignore<bool>(flag);
    for (const char* speed : {"ground_speed", "slow_speed"}) list.ignore<double>(speed);
}

// Makes something every `frequency` seconds, once it has been started.
class Generator : public Actor {
public:
    void run_timers() override {
        if (!due(spawn_timer)) return;
        start_in(seconds(frequency));
        spawn();
    }

protected:
    explicit Generator(double default_frequency) : frequency(default_frequency) {}
    Generator(const Sprite& sprite, double default_frequency) : Actor(sprite), frequency(default_frequency) {}

    void start_in(double frames) { spawn_timer.arm(frames); }
    virtual void spawn() = 0;

    double frequency;

private:
    Timer spawn_timer;
};

} // namespace sorvane
