#pragma once

#include "core/roles/solidity.h"
#include "mechanics/roles.h"

namespace sorvane {

struct PadDesign;

// A spring or a mushroom. It only overwrites the speeds of what touches it; the thrown do their own flying.
class BouncePad : public Actor {
public:
    enum class Type : std::uint8_t {
        spring,
        big_spring,
        tall_mushroom,
        mushroom_bottom,
        mushroom_left,
        mushroom_right,
    };

    void run_timers() override;
    void step() override;
    void contacts() override;

    std::string_view name;

protected:
    explicit BouncePad(Type type);

    virtual bool throws_hero() const { return true; }
    virtual bool throws(Thrown /*what*/) const { return true; }

private:
    void throw_hero(Tovrik& tovrik);
    void throw_other(Throwable& other);
    void latch();
    void unlatch();

    const PadDesign* design;
    bool springing = false; // a throw is under way, and its picture, sound and rumble are not repeated
    Timer latch_timer;
};

class Spring final : public BouncePad, public BubbleBreaker {
public:
    Spring() : BouncePad(Type::spring) {}

    Ref<Crate> crate; // the one that carries it

private:
    bool throws_hero() const override;
};

class BigSpring final : public BouncePad {
public:
    BigSpring() : BouncePad(Type::big_spring) {}

    void tunables(Tunables& list) override { list.add("can_hit_big_boy", can_hit_big_boy); }

    bool can_hit_big_boy = true; // whether it throws huge crates; one that a crate carries must not

private:
    bool throws(Thrown what) const override;
};

class Mushroom final : public BouncePad {
public:
    explicit Mushroom(Type type) : BouncePad(type) {}
};

// The sprout that becomes a tall mushroom.
class GrowShroom final : public Actor {
public:
    static constexpr std::string_view name = "grow_shroom";

    GrowShroom();

    void on_create() override { grow_timer.arm(seconds(2)); }
    void run_timers() override;
    void step() override;

private:
    Timer grow_timer;
};

} // namespace sorvane
