/*
 * A base for actors that make things on a repeating timer, which stays idle until a subclass calls
 * start_in.
 */
#pragma once

#include "core/actor.h"

namespace sorvane {

// Makes something every `frequency` seconds, once it has been started.
class Generator : public Actor {
public:
    void run_timers() override {
        if (!due(spawn_timer)) return;
        // Rearmed before spawn, so a spawn that calls start_in itself settles the next wait.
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
