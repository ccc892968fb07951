#pragma once

#include "platform/geometry.h"
#include "platform/graphics/font.h"
#include "platform/graphics/picture.h"

#include <string_view>

namespace sorvane {

enum class Align { left, centre, right };
enum class VerticalAlign { top, middle, bottom };

struct TextStyle {
    Align align = Align::left;
    VerticalAlign vertical = VerticalAlign::top;
    Colour tint = colours::white;
    double scale = 1;
    double alpha = 1;
};

// Records what is drawn into a Picture, leaving out what lies off the view.
class Canvas {
public:
    explicit Canvas(Vec2 view_size);

    // The position of the view's top-left corner: the camera's for the room, {0, 0} for the screen pass.
    void set_origin(Vec2 origin) { origin_ = origin; }
    Vec2 origin() const { return origin_; }
    Vec2 size() const { return picture_.size; }

    // Frame numbers wrap round.
    void sprite(const Sprite& sprite, int frame, Vec2 at, const Look& look = {});
    // A backdrop: one copy lies at `at`, and others fill the view across, down or both.
    void repeat(const Sprite& sprite, int frame, Vec2 at, bool across, bool down, double alpha = 1);
    void rectangle(Vec2 at, Vec2 size, Colour colour, double alpha = 1);
    void text(const Font& font, std::string_view text, Vec2 at, const TextStyle& style = {});
    // An earlier picture with its corner at `at`. It is opaque.
    void picture(const Picture& snapshot, Vec2 at);
    // Bends all that has been drawn so far. `time` is in milliseconds, `offset` in view heights.
    void wave(Wave kind, double time, double offset = 0);
    // Bends only what is drawn between the two.
    void begin_layer();
    void end_layer(Wave kind, double time);
    // Whether the finished frame, texts and panels included, is always smoothed on its way to the display.
    void set_filtering(bool on) { picture_.filtered = on; }

    // Hands the picture over and leaves the canvas blank.
    Picture finish();

private:
    Vec2 in_view(Vec2 at) const { return at - origin_; }

    Picture picture_;
    Vec2 origin_{};
};

} // namespace sorvane
