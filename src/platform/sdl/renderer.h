#pragma once

#include "platform/graphics/picture.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/sheets.h"

#include <filesystem>

namespace sorvane::sdl {

// Plays pictures on an SDL renderer, with or without a GPU.
class Renderer {
public:
    Renderer(SDL_Renderer* device, const std::filesystem::path& asset_folder);

    // Draws at 1 or 2 pixels to the view's one. The texture is the renderer's own, and is left as the target.
    SDL_Texture* draw(const Picture& picture, int density);
    // Straight into a window of just that size, which saves a copy; without a GPU, the game blends and bends
    // the window's own pixels itself. False for a picture that bends more than once or in a layer.
    bool draw_directly(const Picture& picture, int density);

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
    SDL_Surface* reachable_window_pixels() const;
    bool inside(const SDL_Rect& target) const;
    void blend_onto_window(const DrawSprite& command, const Cel& cel, const SDL_Rect& source,
                           const SDL_Rect& target);
    bool fades_by_hand(const SDL_Rect& target) const;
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
    Sheets sheets_;
    int density_ = 1;
    SDL_Point size_{};
    Texture frame_;
    Texture unbent_frame_;
    Texture layer_;
    Texture faded_; // what lies under a faded cel, as it is blended by hand
    bool bending_onto_window_ = false;
    SDL_Surface* window_pixels_ = nullptr; // while they are drawn on straight, where the game can reach them
};

void clear_to_black(SDL_Renderer* device);

} // namespace sorvane::sdl
