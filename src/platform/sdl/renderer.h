#pragma once

#include "platform/graphics/picture.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/sheets.h"

#include <array>
#include <filesystem>

namespace sorvane::sdl {

// Who blends a sprite with clear parts that lies just as on its sheet: SDL, or the game itself, in a fraction
// of the time that SDL's software renderer takes, on pixels where they lie or on a part of a frame read back.
enum class Blender { sdl, game_in_place, game_on_read_back };

// Plays pictures on an SDL renderer, with or without a GPU.
class Renderer {
public:
    // `pixels` is the surface that a software `device` draws on, whose pixels the game may then blend and
    // bend itself; null where it may not.
    Renderer(SDL_Renderer* device, const std::filesystem::path& asset_folder, SDL_Surface* pixels = nullptr);

    // Draws at 1 or 2 pixels to the view's one. The texture is the renderer's own, and is left as the target.
    SDL_Texture* draw(const Picture& picture, int density);
    // Straight onto what the device shows, where it is of just that size, which saves a copy. False for a
    // picture that bends more than once or in a layer.
    bool draw_directly(const Picture& picture, int density);

    // How many sprites each took in the last picture: much of what a picture costs without a GPU turns on it.
    int blended_by(Blender blender) const { return blends_[static_cast<std::size_t>(blender)]; }

private:
    // Where a cel lands: which of its pixels are drawn, onto which, and its origin there.
    struct Placing {
        SDL_Rect source;
        SDL_Rect target;
        SDL_Point origin;
    };

    void fit_to(const Picture& picture, int density);
    void play_all(const Picture& picture);
    bool hides_frame(const std::vector<DrawCommand>& commands);
    Placing placing(const DrawSprite& command, const Cel& cel) const;
    void play(const DrawSprite& command);
    void play_patches(const Cel& cel, const SDL_Rect& source, const SDL_Rect& target, bool faded);
    bool on_layer() const;
    SDL_Surface* reachable_pixels() const;
    Blender blender_for(const SDL_Rect& target, bool faded) const;
    bool inside(const SDL_Rect& target) const;
    void blend_on_pixels(const DrawSprite& command, const Cel& cel, const SDL_Rect& source,
                         const SDL_Rect& target);
    void fade_by_hand(const DrawSprite& command, const Cel& cel, const SDL_Rect& source,
                      const SDL_Rect& target);
    const std::vector<Uint32>& pixels_of(const DrawSprite& command);
    void play(const DrawRectangle& command);
    void play(const DrawWave& wave);
    void play(const BeginLayer& command);
    void play(const EndLayer& command);
    // Onto the window where `onto` is null.
    void copy_bent(SDL_Texture* unbent, SDL_Texture* onto, const DrawWave& wave);
    void copy_band(SDL_Texture* unbent, int top, int bottom, int shift);
    void bend_in_place(const DrawWave& wave);
    Texture make_frame(Uint32 format = SDL_PIXELFORMAT_RGB888, int access = SDL_TEXTUREACCESS_TARGET) const;
    int to_pixel(double view_position) const;

    SDL_Renderer* device_;
    bool software_;
    SDL_Surface* pixels_;
    Sheets sheets_;
    int density_ = 1;
    SDL_Point size_{};
    Texture frame_;
    Texture unbent_frame_;
    Texture layer_;
    Texture faded_; // what lies under a faded cel, as it is blended by hand
    bool bending_onto_window_ = false;
    SDL_Surface* reached_ = nullptr; // `pixels_` while they are drawn on straight, if the game can reach them
    std::array<int, 3> blends_{};    // by blender
};

void clear_to_black(SDL_Renderer* device);

} // namespace sorvane::sdl
