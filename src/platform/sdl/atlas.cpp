/*
 * Reads a whole atlas file into lists of cels by sprite name, then answers lookups from them. The
 * constructor throws at the first bad line, so an Atlas that exists has been read to its end. It
 * loads no pages: textures and patches are still null here.
 */
#include "platform/sdl/atlas.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace sorvane::sdl {

Atlas::Atlas(std::string stem) : stem_(std::move(stem)) {
    const std::string path = stem_ + ".atlas";
    std::ifstream atlas(path);
    if (!atlas) throw std::runtime_error(path + ": cannot be read");
    int line_number = 1;
    for (std::string line; std::getline(atlas, line); ++line_number) {
        std::istringstream fields(line);
        std::string name;
        std::size_t frame = 0;
        Cel cel;
        fields >> name >> frame >> cel.page >> cel.source.x >> cel.source.y >> cel.source.w >> cel.source.h >>
            cel.offset.x >> cel.offset.y >> cel.opaque;
        // A frame's number must equal the count read so far, so that it is also its index: a
        // sprite's third line must say 2. Blank or short lines fail too.
        if (!fields || frame != sprites_[name].size() || cel.source.w < 0 || cel.source.h < 0) {
            throw std::runtime_error(path + ":" + std::to_string(line_number) +
                                     ": not a sprite's next frame");
        }
        sprites_[name].push_back(cel);
    }
}

const Cel& Atlas::cel(const Sprite& sprite, int frame) const {
    const auto frames = sprites_.find(sprite.name);
    // Frame numbers do not wrap here: of four frames, frame 4 throws.
    if (frames == sprites_.end() || std::cmp_greater_equal(frame, frames->second.size())) {
        throw std::runtime_error(stem_ + ".atlas: no frame " + std::to_string(frame) + " of " +
                                 std::string(sprite.name));
    }
    return frames->second[static_cast<std::size_t>(frame)];
}

} // namespace sorvane::sdl
