#pragma once

#include <array>

#include "mechanics/crates/crate_body.h"
#include "mechanics/debris.h"
#include "mechanics/pads/bounce_pad.h"

namespace sorvane {

// The crates that the hero pushes. They may carry a spring, and they sink in quicksand.
class WoodenCrate : public Crate, public TerrainBound {
public:
    void tunables(Tunables& list) override;
    void on_create() override;
    void run_timers() override;
    void step() override;
    void contacts() override;
    void end_step() override;

    void push(double speed) override;
    bool rides(const Platform& carrier) const { return body.rides(carrier); }
    void become_barrel();

protected:
    using Crate::Crate;

    virtual BouncePad& make_spring();
    bool is_barrel() const { return body.boss14_barrel; }

private:
    void start_sinking(const Actor& sand);
    void sink();

    CrateBody body;
    Ref<BouncePad> spring; // it stays where it was if the crate goes
    bool quicksand = false;
    double quicksand_y = 0;
    Timer dirt_timer;
};

class SmallCrate final : public WoodenCrate {
public:
    static constexpr std::string_view name = "crate";

    SmallCrate();
};

// It breaks when it is removed; as a barrel, it explodes.
class BigCrate final : public WoodenCrate {
public:
    static constexpr std::string_view name = "big_crate";

    BigCrate();

    void contacts() override;
    void on_remove() override;

private:
    bool splash = false;
};

class HugeCrate final : public WoodenCrate, public Throwable {
public:
    static constexpr std::string_view name = "huge_crate";

    HugeCrate();

    Thrown thrown_as() const override { return Thrown::huge_crate; }

private:
    BouncePad& make_spring() override;
};

// Falls like a crate, but is only a platform: it is not pushed, holds no button and does not sink.
class HugeFakeCrate final : public Platform, public Throwable, public TerrainBound {
public:
    static constexpr std::string_view name = "huge_fake_crate";

    HugeFakeCrate();

    void tunables(Tunables& list) override;
    void on_create() override;
    void step() override;
    void end_step() override;

    Thrown thrown_as() const override { return Thrown::huge_fake_crate; }

private:
    CrateBody body;
    bool floater = false;
    std::array<Ref<BouncePad>, 3> springs;
};

class CrateDebris final : public Debris {
public:
    static constexpr std::string_view name = "crate_debris";

    explicit CrateDebris(const Sprite& piece) : Debris(piece) {}

    void on_create() override { fall_at_own_pace(); }
};

} // namespace sorvane
