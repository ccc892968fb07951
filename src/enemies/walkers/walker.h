#pragma once

#include "core/roles/solidity.h"

namespace sorvane {

// An enemy that patrols the row it was placed on, perhaps with a spring on its head.
class Walker : public Hazard, public TerrainBound {
public:
    void tunables(Tunables& list) override;
    void on_create() override;
    void step() override { patrol(); }
    void end_step() override;

    double walk_speed = 8; // in speed units
    bool face_left = false;
    bool has_spring = false;

protected:
    explicit Walker(const SpritePair& walk_pictures) : Hazard(walk_pictures.left), walk(&walk_pictures) {}

    // What `walk_speed` is multiplied by, in this room and mode.
    virtual double pace() const = 0;
    virtual void show_turn() { show_walk(); }

    Side facing() const { return left_if(face_left); }
    void show_walk() { replay((*walk)[facing()]); }
    void patrol();

private:
    Vec2 spring_place() const { return position() + Vec2{2, -12}; }

    const SpritePair* walk;
    Ref<Actor> spring; // outlives a walker that blows up, and hangs where it was
};

class BurgerBully final : public Walker {
public:
    static constexpr std::string_view name = "burger_bully";

    BurgerBully();

private:
    double pace() const override;
};

} // namespace sorvane
