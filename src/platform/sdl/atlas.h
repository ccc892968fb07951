#pragma once

#include "platform/graphics/sprite.h"
#include "platform/sdl/patches.h"

#include <SDL.h>

#include <map>
#include <string>
#include <vector>

namespace sorvane::sdl {

// One frame of a sprite on its sheet, cropped to what it covers. In the sheet's pixels.
struct Cel {
    int page = 0;
    SDL_Rect source{};
    SDL_Point offset{}; // of its top-left corner from the sprite's origin
    bool opaque = false;
    SDL_Texture* texture = nullptr;              // once its page is loaded
    const std::vector<Patch>* patches = nullptr; // the same, for a cel that is not opaque
};

// Where the frames of one art file lie on its pages, at one density.
class Atlas {
public:
    // `stem` is the atlas's path without its ending.
    explicit Atlas(std::string stem);

    const Cel& cel(const Sprite& sprite, int frame) const;
    template <class Visit>
    void for_each_cel_on(int page, Visit visit) const {
        for (const auto& [name, cels] : sprites_) {
            for (const Cel& cel : cels) {
                if (cel.page == page) visit(cel);
            }
        }
    }
    std::string path_of_page(int page) const { return stem_ + "." + std::to_string(page) + ".png"; }

private:
    std::string stem_;
    std::map<std::string, std::vector<Cel>, std::less<>> sprites_;
};

} // namespace sorvane::sdl
