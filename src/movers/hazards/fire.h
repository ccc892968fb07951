#pragma once

#include "core/roles/solidity.h"
#include "movers/path/on_path.h"

// A wall of fire is a front, a body and a band of smoke, each placed by the room with the same route.
namespace sorvane {

// A big fire rises from below; a side fire comes from the left.
enum class FireWall : std::uint8_t { big, side };

template <class Base>
class FirePiece : public StartableOnPath<Base> {
public:
    bool starts_with_every_trigger() const override { return true; }

    std::string_view name;

protected:
    struct Variant {
        std::string_view name;
        const Sprite& sprite;
    };

    FirePiece(FireWall wall, const Variant& if_big, const Variant& if_side)
        : FirePiece(wall == FireWall::big, wall == FireWall::big ? if_big : if_side) {}

    bool big;

private:
    FirePiece(bool is_big, const Variant& variant)
        : StartableOnPath<Base>(variant.sprite, is_big ? path_rules::big_fire : path_rules::side_fire),
          name(variant.name), big(is_big) {}
};

// The flames, and their crackle.
class FireFront final : public FirePiece<Hazard> {
public:
    explicit FireFront(FireWall wall);

    void on_create() override;
    void run_timers() override;

private:
    void crackle();

    Timer loudness_timer;
};

// The blaze behind the flames, deep enough to fill the view.
class FireBody final : public FirePiece<Hazard> {
public:
    explicit FireBody(FireWall wall);

    void on_create() override;
};

// Harmless. It swells and shrinks ahead of the flames.
class FireSmoke final : public FirePiece<Actor> {
public:
    explicit FireSmoke(FireWall wall);

    void on_create() override;
    void run_timers() override;

private:
    void pulse();

    bool in = true; // it stands at full size, and shrinks next
    Timer pulse_timer;
};

// A small still fire that burns only in hard mode.
class Fire final : public Hazard {
public:
    static constexpr std::string_view name = "fire";

    Fire();

    void on_create() override;
};

} // namespace sorvane
