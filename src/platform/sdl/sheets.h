#pragma once

#include "platform/sdl/atlas.h"
#include "platform/sdl/handles.h"

#include <filesystem>
#include <map>

namespace sorvane::sdl {

// The baked pictures. A page is loaded when it is first drawn, in place of those longest unused if need be.
class Sheets {
public:
    // Some 20 MiB at the view's resolution, counted in the pages' own pixels: the copies of cels kept for
    // blending by hand go uncounted with their pages, and may add as much again. Only pages that were drawn
    // just now are kept beyond it.
    static constexpr long long most_view_pixels = 5'000'000;

    Sheets(SDL_Renderer* device, const std::filesystem::path& asset_folder);

    // Its texture lasts until the frame after next, at least.
    Cel cel(const Sprite& sprite, int frame, int density, bool white);
    // The same cel's pixels in SDL_PIXELFORMAT_ARGB8888, row after row. They are read back from its texture
    // the first time, and last as long as it does.
    const std::vector<Uint32>& pixels(const Sprite& sprite, int frame, int density, bool white);
    void end_frame() { ++frame_; }

private:
    struct Page {
        Texture texture;
        long long view_pixels = 0;
        long long last_drawn = 0; // frame
        // Of each cel that is not opaque, by its corner.
        std::map<std::pair<int, int>, std::vector<Patch>> patches;
        // Of each cel whose pixels were asked for, by its corner.
        std::map<std::pair<int, int>, std::vector<Uint32>> pixels;
    };
    struct PageKey {
        const Atlas* atlas;
        int number;
        bool white;

        auto operator<=>(const PageKey&) const = default;
    };

    const Atlas& atlas_of(const Sprite& sprite, int density);
    Page& page_of(const PageKey& key, int density);
    Page load(const PageKey& key, int density);
    void make_room(long long view_pixels);

    SDL_Renderer* device_;
    std::filesystem::path folder_;
    long long frame_ = 0;
    std::map<std::pair<int, std::string_view>, Atlas> atlases_; // by density and name
    std::map<PageKey, Page> pages_;
};

} // namespace sorvane::sdl
