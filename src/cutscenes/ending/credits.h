#pragma once

#include <span>

#include "core/actor.h"
#include "platform/graphics/font.h"

namespace sorvane {

struct CreditLine {
    std::string_view title;
    std::string_view name;
};

// One flying letter of a credit. Its position is in the view.
class AreaClearLetter final : public Actor {
public:
    static constexpr std::string_view name = "area_clear_letter";

    AreaClearLetter(char shown, const Font& drawn_in) : letter(shown), font(&drawn_in) {}

    void run_timers() override;
    void draw(Canvas& canvas) const override;

    // It waits as long again before it flies off.
    void fly_to(Vec2 place, double wait);

    char letter;

private:
    const Font* font;
    double delay = 0;
    Timer leave_timer;
    Timer end_timer;
};

// Shows each credit in turn: its letters fly up from below the view, one after another, and on out of the
// top.
class Credits : public Actor {
public:
    static constexpr std::string_view name = "credits";

    explicit Credits(std::span<const CreditLine> rolled) : lines(rolled) {}

    void on_create() override { check_timer.arm(90); }
    void run_timers() override;

protected:
    enum class Row : std::uint8_t { name, title };

    virtual bool in_the_way(const AreaClearLetter& letter) const { return letter.y > 0; }
    virtual double height_of(Row row) const;
    virtual Vec2 launch_point(Row row) const;

private:
    void show_next_credit();
    void spell(std::string_view text, const Font& font, Row row);

    std::span<const CreditLine> lines; // those still to come
    Timer check_timer;
};

} // namespace sorvane
