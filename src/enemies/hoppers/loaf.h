#pragma once

#include <array>

#include "enemies/hoppers/hopper.h"

namespace sorvane {

// The ink behind a piece of the loaf, which makes a stacked train look like one thing.
class LazyLoafOutline final : public Actor {
public:
    static constexpr std::string_view name = "lazy_loaf_outline";

    LazyLoafOutline();
};

// One of the four pieces of a loaf, which hop one after another.
class LoafPiece : public Hopper {
public:
    void on_create() override;
    void run_timers() override;
    void step() override;
    void end_step() override;

    void crouch_in(double frames) { crouch_timer.arm(frames); }
    void turn_in(double frames) { turn_timer.arm(frames); }

    bool stop = false; // its next landing ends the run

protected:
    explicit LoafPiece(int place_in_train);

    virtual void on_run_over() {}

    bool hopping = false;
    int hops = 0; // to the left of where it began

private:
    void hop();
    void land();
    void turn_about();

    int place; // 0 leads
    Ref<LazyLoafOutline> outline;
    Timer crouch_timer;
    Timer stand_timer;
    Timer turn_timer;
    Timer hop_timer;
};

class LazyLoafSlice final : public LoafPiece {
public:
    static constexpr std::string_view name = "lazy_loaf_slice";

    explicit LazyLoafSlice(int place_in_train = 1) : LoafPiece(place_in_train) {}

    // Only the loaf counts hops.
    void tunables(Tunables& list) override {
        list.ignore<int>("max_hops");
        list.ignore<bool>("sleeping");
    }
};

// Leads three slices some hops to the left, and as many back again.
class LazyLoaf final : public LoafPiece {
public:
    static constexpr std::string_view name = "lazy_loaf";
    static constexpr int slice_count = 3;

    LazyLoaf() : LoafPiece(0) {}

    void tunables(Tunables& list) override { list.add("max_hops", max_hops); }
    void on_create() override;
    void step() override;

    int max_hops = 2;

private:
    bool run_must_end() const;
    void on_run_over() override;

    std::array<Ref<LoafPiece>, 1 + slice_count> train; // itself first
};

} // namespace sorvane
