#pragma once

#include "core/actor.h"

namespace sorvane {

struct BelongingDesign {
    std::string_view name;
    SpritePair looks;
};

extern const BelongingDesign boss1_glasses;
extern const BelongingDesign boss1_hat;
extern const BelongingDesign boss1_shoe;

// Where they fly from, measured from the villain's corner.
inline constexpr Vec2 glasses_place{10, 42};
inline constexpr Vec2 hat_place{38, 16};
inline constexpr Vec2 left_shoe_place{12, 70};
inline constexpr Vec2 right_shoe_place{46, 70};

// Something of the villain's, knocked off him. It drifts down through everything, blinking.
class Belonging : public Actor {
public:
    explicit Belonging(const BelongingDesign& design, Side facing = Side::right)
        : Actor(design.looks[facing]), name(design.name) {}

    void step() override;

    std::string_view name;

private:
    int age = 0;
};

// The villain himself goes the same way, out of his glasses and his shoes.
class RevodezezadDead final : public Belonging {
public:
    RevodezezadDead();

    void on_create() override;
};

} // namespace sorvane
