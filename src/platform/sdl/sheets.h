#pragma once

#include "platform/graphics/sprite.h"
#include "platform/sdl/handles.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sorvane::sdl {

// One frame of a sprite on its sheet, cropped to what it covers. In the sheet's pixels.
struct Cel {
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};
    SDL_Point offset{}; // of its top-left corner from the sprite's origin
    bool opaque = false;
};

// One baked art file at one density: an atlas and its pages.
class Sheet {
public:
    // `stem` is the atlas's path without its ending.
    explicit Sheet(std::string stem);

    Cel cel(SDL_Renderer* device, const Sprite& sprite, int frame, bool white);

private:
    struct Entry {
        int page = 0;
        Cel cel;
    };
    struct Page {
        Surface pixels;
        Texture plain;
        Texture white;
    };

    SDL_Texture* texture(SDL_Renderer* device, int page, bool white);

    std::string stem_;
    std::map<std::string, std::vector<Entry>, std::less<>> sprites_;
    std::map<int, Page> pages_;
};

// Loads sheets when they are first drawn, and drops those that have long gone unused.
class Sheets {
public:
    Sheets(SDL_Renderer* device, const std::filesystem::path& asset_folder);

    Cel cel(const Sprite& sprite, int frame, int density, bool white);
    void end_frame();

private:
    struct Loaded {
        Sheet sheet;
        int idle_frames = 0;
    };

    SDL_Renderer* device_;
    std::filesystem::path folder_;
    std::map<std::pair<int, std::string_view>, Loaded> loaded_; // by density and name
};

} // namespace sorvane::sdl
