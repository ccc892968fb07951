#include "platform/sdl/renderer.h"

#include "platform/sdl/blending.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace sorvane::sdl {
namespace {

constexpr double dimmed_brightness = 0.6;

Uint8 alpha_byte(double alpha) {
    return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * SDL_ALPHA_OPAQUE));
}

// Halves always go the same way, or tiles on either side of the view's edge would part.
int nearest(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

bool is_software(SDL_Renderer* device) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(device, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Blending and tinting are what cost without a GPU, so neither is on unless it shows.
void apply(const Look& look, const Cel& cel) {
    const double brightness = look.effect == Effect::dimmed ? dimmed_brightness : 1;
    const Colour tint = look.effect == Effect::white ? colours::white : look.tint;
    const auto lit = [brightness](Uint8 channel) { return static_cast<Uint8>(channel * brightness); };
    const Uint8 alpha = alpha_byte(look.alpha);
    const bool covers = cel.opaque && alpha == SDL_ALPHA_OPAQUE && look.angle == 0;
    SDL_SetTextureColorMod(cel.texture, lit(tint.red), lit(tint.green), lit(tint.blue));
    SDL_SetTextureAlphaMod(cel.texture, alpha);
    SDL_SetTextureBlendMode(cel.texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// Drawn just as it lies on its sheet but for its alpha, so that its patches can be drawn one by one to the
// same effect.
bool as_on_sheet(const Look& look) {
    const bool untinted =
        look.effect == Effect::white || (look.effect == Effect::none && look.tint == colours::white);
    return untinted && look.xscale == 1 && look.yscale == 1 && look.angle == 0;
}

// The part of a patch that a cel's `source` takes in, in the sheet's pixels; false if none.
bool shown_part(const Cel& cel, const Patch& patch, const SDL_Rect& source, SDL_Rect& shown) {
    const SDL_Rect area{cel.source.x + patch.area.x, cel.source.y + patch.area.y, patch.area.w, patch.area.h};
    return SDL_IntersectRect(&area, &source, &shown) == SDL_TRUE;
}

// One axis of a cel on the frame: which of its pixels are drawn, and where.
struct Span {
    int source_start;
    int source_length;
    int start;
    int length;
};

Span place(double origin, int offset, int first, int last, double scale) {
    const int one_end = nearest(origin + (offset + first) * scale);
    const int other_end = nearest(origin + (offset + last) * scale);
    return {first, last - first, std::min(one_end, other_end), std::abs(other_end - one_end)};
}

// The software renderer stretches all of a cel before it clips, and some are stretched across a whole room.
Span place_visible(double origin, int offset, int length, double scale, int frame_length) {
    const auto pixel_at = [&](double position) {
        return std::clamp((position - origin) / scale - offset, 0.0, static_cast<double>(length));
    };
    const auto [first, last] = std::minmax({pixel_at(0), pixel_at(frame_length)});
    return place(origin, offset, static_cast<int>(first), static_cast<int>(std::ceil(last)), scale);
}

// Rows that a wave moves alike, as bands from `top` to `bottom`: `visit(top, bottom, shift)`, in pixels.
template <class Visit>
void for_each_band(const DrawWave& wave, SDL_Point size, int density, Visit visit) {
    const double view_pixels = density;
    const auto shift_of = [&](int row) {
        return nearest(wave.shift_of_row(row / view_pixels, size.y / view_pixels) * view_pixels);
    };
    for (int top = 0, bottom = 0; top < size.y; top = bottom) {
        const int shift = shift_of(top);
        while (bottom < size.y && shift_of(bottom) == shift) ++bottom;
        visit(top, bottom, shift);
    }
}

Uint32* row_of(void* pixels, int pitch, int row) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + static_cast<std::ptrdiff_t>(row) * pitch);
}

// Onto pixels in the frame's format, `onto` lying under the corner of `source`. Opaque patches of a cel that
// is not faded are copied, as SDL copies them.
void blend_patches(const Cel& cel, const std::vector<Uint32>& pixels, const SDL_Rect& source, Uint8 alpha,
                   Uint32* onto, int pitch) {
    for (const Patch& patch : *cel.patches) {
        SDL_Rect shown{};
        if (!shown_part(cel, patch, source, shown)) continue;
        const bool copied = patch.opaque && alpha == SDL_ALPHA_OPAQUE;
        for (int row = shown.y; row < shown.y + shown.h; ++row) {
            const Uint32* from = pixels.data() +
                                 static_cast<std::ptrdiff_t>(row - cel.source.y) * cel.source.w +
                                 (shown.x - cel.source.x);
            Uint32* to = row_of(onto, pitch, row - source.y) + (shown.x - source.x);
            if (copied)
                std::copy_n(from, shown.w, to);
            else
                blend_onto(from, to, shown.w, alpha);
        }
    }
}

// The game's own hands on pixels that SDL draws on too: some must be locked first, and none may stay locked
// while SDL draws.
class Holding {
public:
    explicit Holding(SDL_Surface* pixels) : locked_(SDL_MUSTLOCK(pixels) ? pixels : nullptr) {
        if (locked_ && SDL_LockSurface(locked_) != 0) fail("cannot reach the pixels to draw on");
    }
    ~Holding() {
        if (locked_) SDL_UnlockSurface(locked_);
    }
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;

private:
    SDL_Surface* locked_;
};

} // namespace

void clear_to_black(SDL_Renderer* device) {
    SDL_SetRenderDrawColor(device, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(device);
}

Renderer::Renderer(SDL_Renderer* device, const std::filesystem::path& asset_folder, SDL_Surface* pixels)
    : device_(device), software_(is_software(device)), pixels_(pixels), sheets_(device, asset_folder) {}

SDL_Texture* Renderer::draw(const Picture& picture, int density) {
    fit_to(picture, density);
    if (!frame_) frame_ = make_frame();
    SDL_SetRenderTarget(device_, frame_.get());
    play_all(picture);
    SDL_SetRenderTarget(device_, frame_.get()); // a layer may have been left open
    return frame_.get();
}

bool Renderer::draw_directly(const Picture& picture, int density) {
    const auto is_flat = [](const DrawCommand& command) {
        return std::holds_alternative<DrawSprite>(command) || std::holds_alternative<DrawRectangle>(command);
    };
    const auto is_wave = [](const DrawCommand& command) { return std::holds_alternative<DrawWave>(command); };
    const auto waves = std::ranges::count_if(picture.commands, is_wave);
    if (waves > 1 || std::ranges::count_if(picture.commands, is_flat) + waves != std::ssize(picture.commands))
        return false;
    fit_to(picture, density);
    reached_ = reachable_pixels();
    // What a wave bends must lie in a texture, unless its pixels can be bent where they lie. The bent copy
    // goes onto the window.
    bending_onto_window_ = waves == 1 && !reached_;
    if (bending_onto_window_ && !frame_) frame_ = make_frame();
    SDL_SetRenderTarget(device_, bending_onto_window_ ? frame_.get() : nullptr);
    play_all(picture);
    bending_onto_window_ = false;
    reached_ = nullptr;
    return true;
}

// Drawn on straight, the software renderer's own surface can be blended and bent by the game, in the format
// that it knows.
SDL_Surface* Renderer::reachable_pixels() const {
    const bool fits = pixels_ && pixels_->format->format == SDL_PIXELFORMAT_RGB888 && pixels_->w == size_.x &&
                      pixels_->h == size_.y;
    return fits ? pixels_ : nullptr;
}

void Renderer::fit_to(const Picture& picture, int density) {
    density_ = density;
    const SDL_Point size{to_pixel(picture.size.x), to_pixel(picture.size.y)};
    if (size.x == size_.x && size.y == size_.y) return;
    size_ = size;
    frame_.reset();
    unbent_frame_.reset();
    layer_.reset();
    faded_.reset();
}

void Renderer::play_all(const Picture& picture) {
    blends_ = {};
    if (!hides_frame(picture.commands)) clear_to_black(device_);
    for (const DrawCommand& command : picture.commands)
        std::visit([this](const auto& each) { play(each); }, command);
    sheets_.end_frame();
}

// Most rooms begin with a backdrop that hides the whole frame, which makes clearing it first a waste. Some
// begin with a row of strips that tile it from left to right, as a repeated layer is drawn.
bool Renderer::hides_frame(const std::vector<DrawCommand>& commands) {
    int covered_to = 0; // from the frame's left edge
    for (const DrawCommand& each : commands) {
        const auto* command = std::get_if<DrawSprite>(&each);
        if (!command) return false;
        const Look& look = command->look;
        const Cel cel = sheets_.cel(*command->sprite, command->frame, density_, look.effect == Effect::white);
        const bool covers = cel.opaque && alpha_byte(look.alpha) == SDL_ALPHA_OPAQUE && look.angle == 0 &&
                            look.xscale > 0 && look.yscale > 0;
        const SDL_Rect target = placing(*command, cel).target;
        if (!covers || target.x > covered_to || target.y > 0 || target.y + target.h < size_.y) return false;
        covered_to = std::max(covered_to, target.x + target.w);
        if (covered_to >= size_.x) return true;
    }
    return false;
}

Renderer::Placing Renderer::placing(const DrawSprite& command, const Cel& cel) const {
    const Look& look = command.look;
    const SDL_Point origin{to_pixel(command.at.x), to_pixel(command.at.y)};
    const bool upright = look.angle == 0;
    const Span across = upright ? place_visible(origin.x, cel.offset.x, cel.source.w, look.xscale, size_.x)
                                : place(origin.x, cel.offset.x, 0, cel.source.w, look.xscale);
    const Span down = upright ? place_visible(origin.y, cel.offset.y, cel.source.h, look.yscale, size_.y)
                              : place(origin.y, cel.offset.y, 0, cel.source.h, look.yscale);
    return {{cel.source.x + across.source_start, cel.source.y + down.source_start, across.source_length,
             down.source_length},
            {across.start, down.start, across.length, down.length},
            origin};
}

void Renderer::play(const DrawSprite& command) {
    const Look& look = command.look;
    const Cel cel = sheets_.cel(*command.sprite, command.frame, density_, look.effect == Effect::white);
    const auto [source, target, origin] = placing(command, cel);
    if (target.w == 0 || target.h == 0) return;

    apply(look, cel);
    const int flip = (look.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (look.yscale < 0 ? SDL_FLIP_VERTICAL : 0);
    if (cel.patches && as_on_sheet(look) && !on_layer()) {
        const bool faded = alpha_byte(look.alpha) < SDL_ALPHA_OPAQUE;
        const Blender blender = blender_for(target, faded);
        ++blends_[static_cast<std::size_t>(blender)];
        switch (blender) {
        case Blender::game_in_place: blend_on_pixels(command, cel, source, target); break;
        case Blender::game_on_read_back: fade_by_hand(command, cel, source, target); break;
        case Blender::sdl: play_patches(cel, source, target, faded); break;
        }
    } else if (look.angle == 0 && flip == SDL_FLIP_NONE) {
        SDL_RenderCopy(device_, cel.texture, &source, &target);
    } else {
        const SDL_Point pivot{origin.x - target.x, origin.y - target.y};
        SDL_RenderCopyEx(device_, cel.texture, &source, &target, -look.angle, &pivot,
                         static_cast<SDL_RendererFlip>(flip));
    }
}

// A layer keeps the alpha that it is given, which the patches are not known to keep alike.
bool Renderer::on_layer() const {
    return layer_ && SDL_GetRenderTarget(device_) == layer_.get();
}

// A faded cel is blended even where it is opaque, but its clear parts are still passed over.
void Renderer::play_patches(const Cel& cel, const SDL_Rect& source, const SDL_Rect& target, bool faded) {
    for (const Patch& patch : *cel.patches) {
        SDL_Rect shown{};
        if (!shown_part(cel, patch, source, shown)) continue;
        const SDL_Rect onto{target.x + shown.x - source.x, target.y + shown.y - source.y, shown.w, shown.h};
        SDL_SetTextureBlendMode(cel.texture,
                                patch.opaque && !faded ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(device_, cel.texture, &shown, &onto);
    }
}

// The game blends wherever it can reach the pixels where they lie, since that costs least. Reading a frame
// back costs too, which only a faded sprite, dearest of all to SDL, is worth.
Blender Renderer::blender_for(const SDL_Rect& target, bool faded) const {
    if (!inside(target)) return Blender::sdl;
    if (reached_) return Blender::game_in_place;
    // Only a software renderer reads a frame back cheaply, and only the frame is known to be drawn in the
    // format that the blending by hand writes.
    const bool on_frame = software_ && frame_ && SDL_GetRenderTarget(device_) == frame_.get();
    return on_frame && faded ? Blender::game_on_read_back : Blender::sdl;
}

bool Renderer::inside(const SDL_Rect& target) const {
    return target.x >= 0 && target.y >= 0 && target.x + target.w <= size_.x && target.y + target.h <= size_.y;
}

// SDL's software renderer blends a cel at several times the cost of this, which works on the pixels where
// they lie.
void Renderer::blend_on_pixels(const DrawSprite& command, const Cel& cel, const SDL_Rect& source,
                               const SDL_Rect& target) {
    const std::vector<Uint32>& pixels = pixels_of(command);
    SDL_RenderFlush(device_); // what SDL was asked to draw before lies under it
    const Holding held(reached_);
    Uint32* const corner = row_of(reached_->pixels, reached_->pitch, target.y) + target.x;
    blend_patches(cel, pixels, source, alpha_byte(command.look.alpha), corner, reached_->pitch);
}

// A frame's pixels cannot be reached where they lie, but a faded cel costs SDL so much more that the part of
// the frame under it is read out, blended onto here, and copied back.
void Renderer::fade_by_hand(const DrawSprite& command, const Cel& cel, const SDL_Rect& source,
                            const SDL_Rect& target) {
    const std::vector<Uint32>& pixels = pixels_of(command);
    if (!faded_) faded_ = make_frame(SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING);
    void* under = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(faded_.get(), &target, &under, &pitch) != 0 ||
        SDL_RenderReadPixels(device_, &target, SDL_PIXELFORMAT_RGB888, under, pitch) != 0) {
        fail("cannot blend a faded sprite");
    }
    blend_patches(cel, pixels, source, alpha_byte(command.look.alpha), static_cast<Uint32*>(under), pitch);
    SDL_UnlockTexture(faded_.get());
    SDL_SetTextureBlendMode(faded_.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(device_, faded_.get(), &target, &target);
}

const std::vector<Uint32>& Renderer::pixels_of(const DrawSprite& command) {
    return sheets_.pixels(*command.sprite, command.frame, density_, command.look.effect == Effect::white);
}

void Renderer::play(const DrawRectangle& command) {
    const Uint8 alpha = alpha_byte(command.alpha);
    const int left = to_pixel(command.at.x);
    const int top = to_pixel(command.at.y);
    const SDL_Rect area{left, top, to_pixel(command.at.x + command.size.x) - left,
                        to_pixel(command.at.y + command.size.y) - top};
    if (SDL_RectEmpty(&area)) return;
    SDL_SetRenderDrawBlendMode(device_, alpha == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(device_, command.colour.red, command.colour.green, command.colour.blue, alpha);
    SDL_RenderFillRect(device_, &area);
}

void Renderer::play(const DrawWave& wave) {
    if (reached_) {
        bend_in_place(wave);
        return;
    }
    if (bending_onto_window_) {
        copy_bent(frame_.get(), nullptr, wave);
        return;
    }
    if (!unbent_frame_) unbent_frame_ = make_frame();
    std::swap(frame_, unbent_frame_);
    copy_bent(unbent_frame_.get(), frame_.get(), wave);
}

void Renderer::play(const BeginLayer& /*command*/) {
    if (!layer_) layer_ = make_frame(SDL_PIXELFORMAT_ARGB8888);
    SDL_SetTextureBlendMode(layer_.get(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(device_, layer_.get());
    SDL_SetRenderDrawColor(device_, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    SDL_RenderClear(device_);
}

void Renderer::play(const EndLayer& command) {
    if (SDL_GetRenderTarget(device_) == layer_.get()) copy_bent(layer_.get(), frame_.get(), command.wave);
}

// Rows that move alike are copied as one band: a few dozen plain copies, where a shader would need a GPU.
void Renderer::copy_bent(SDL_Texture* unbent, SDL_Texture* onto, const DrawWave& wave) {
    SDL_SetRenderTarget(device_, onto);
    for_each_band(wave, size_, density_,
                  [&](int top, int bottom, int shift) { copy_band(unbent, top, bottom, shift); });
}

// Each row is moved along itself, and the edge that it bares keeps what it had, as in a bent copy.
void Renderer::bend_in_place(const DrawWave& wave) {
    SDL_RenderFlush(device_);
    const Holding held(reached_);
    for_each_band(wave, size_, density_, [&](int top, int bottom, int shift) {
        if (shift == 0) return;
        const auto kept = static_cast<std::size_t>(std::max(size_.x - std::abs(shift), 0));
        for (int row = top; row < bottom; ++row) {
            Uint32* const pixels = row_of(reached_->pixels, reached_->pitch, row);
            std::memmove(pixels + std::max(shift, 0), pixels + std::max(-shift, 0), kept * sizeof(Uint32));
        }
    });
}

void Renderer::copy_band(SDL_Texture* unbent, int top, int bottom, int shift) {
    const int gap = std::abs(shift);
    const SDL_Rect source{std::max(-shift, 0), top, size_.x - gap, bottom - top};
    const SDL_Rect target{std::max(shift, 0), top, source.w, source.h};
    SDL_RenderCopy(device_, unbent, &source, &target);
    // The edge that the band leaves bare keeps what it had.
    const SDL_Rect edge{shift > 0 ? 0 : source.w, top, gap, source.h};
    if (gap > 0) SDL_RenderCopy(device_, unbent, &edge, &edge);
}

Texture Renderer::make_frame(Uint32 format, int access) const {
    return Texture(required(SDL_CreateTexture(device_, format, access, size_.x, size_.y),
                            "cannot make a frame to draw on"));
}

int Renderer::to_pixel(double view_position) const {
    return nearest(view_position * density_);
}

} // namespace sorvane::sdl
