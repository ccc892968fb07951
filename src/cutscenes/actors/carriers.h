#pragma once

#include "core/effects/hover.h"
#include "mechanics/plain.h"

namespace sorvane {

// Something that takes the hero through a scene. He is only a picture that it keeps in its seat.
class Carrier : public Actor {
public:
    void on_create() override;
    void end_step() override;

protected:
    Carrier(const Sprite& picture, const PlainKind& rider, int rider_behind)
        : Actor(picture), rider_kind(&rider), rider_depth(rider_behind) {}

    virtual Vec2 seat(Vec2 rider_size) const = 0;

private:
    const PlainKind* rider_kind;
    int rider_depth;
    Ref<Ornament> dad;
};

// Springs along a line of her own, whatever the terrain.
class CutsceneRoravu final : public Carrier {
public:
    static constexpr std::string_view name = "cutscene_roravu";

    CutsceneRoravu();

    void run_timers() override;
    void step() override;

private:
    Vec2 seat(Vec2 rider_size) const override { return {x, y - rider_size.y / 2}; }

    Timer squash_timer; // runs while she is springing
};

class CutsceneHook final : public Carrier {
public:
    static constexpr std::string_view name = "cutscene_hook";

    CutsceneHook();

private:
    Vec2 seat(Vec2 rider_size) const override;
};

// Sways to the right and back as it rises.
class CutsceneBubble final : public Carrier {
public:
    static constexpr std::string_view name = "cutscene_bubble";

    CutsceneBubble();

    void on_create() override;
    void run_timers() override { sway.run(*this); }

private:
    Vec2 seat(Vec2 /*rider_size*/) const override { return centre(); }

    Hover sway = Hover::sideways(128, 78, 72);
};

} // namespace sorvane
