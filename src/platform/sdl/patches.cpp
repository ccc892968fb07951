#include "platform/sdl/patches.h"

#include <algorithm>

namespace sorvane::sdl {
namespace {

// Rows are taken this many at a time, and a run of columns narrower than the other limit is blended: a
// drawing call costs about as much as blending that much more.
constexpr int band_height = 16;
constexpr int narrowest_run = 16;

enum class Cover { clear, opaque, mixed };

// How each column of a band of the cel is covered.
std::vector<Cover> columns_of(const SDL_Surface& pixels, const SDL_Rect& band) {
    std::vector<Cover> columns(static_cast<std::size_t>(band.w), Cover::clear);
    for (int row = band.y; row < band.y + band.h; ++row) {
        const auto* line = static_cast<const Uint32*>(pixels.pixels) +
                           static_cast<std::ptrdiff_t>(row) * pixels.pitch / sizeof(Uint32);
        for (int column = 0; column < band.w; ++column) {
            const Uint32 alpha = line[band.x + column] >> 24;
            Cover& cover = columns[static_cast<std::size_t>(column)];
            const Cover pixel = alpha == 0                  ? Cover::clear
                                : alpha == SDL_ALPHA_OPAQUE ? Cover::opaque
                                                            : Cover::mixed;
            if (row == band.y)
                cover = pixel;
            else if (cover != pixel)
                cover = Cover::mixed;
        }
    }
    return columns;
}

struct Run {
    int start;
    int end;
    Cover cover;
};

// Neighbouring columns alike, with the narrow runs of clear or opaque ones given over to blending.
std::vector<Run> runs_of(const std::vector<Cover>& columns) {
    std::vector<Run> runs;
    const auto add = [&runs](Run run) {
        if (!runs.empty() && runs.back().cover == run.cover)
            runs.back().end = run.end;
        else
            runs.push_back(run);
    };
    const int width = static_cast<int>(columns.size());
    for (int start = 0, end = 0; start < width; start = end) {
        const Cover cover = columns[static_cast<std::size_t>(start)];
        while (end < width && columns[static_cast<std::size_t>(end)] == cover) ++end;
        const bool at_an_edge = start == 0 || end == width;
        const bool narrow = end - start < narrowest_run && !(cover == Cover::clear && at_an_edge);
        add({start, end, narrow ? Cover::mixed : cover});
    }
    return runs;
}

// A patch that lies just below one alike grows down over it.
void add(std::vector<Patch>& patches, const Patch& patch) {
    const auto above = std::ranges::find_if(patches, [&patch](const Patch& each) {
        return each.opaque == patch.opaque && each.area.x == patch.area.x && each.area.w == patch.area.w &&
               each.area.y + each.area.h == patch.area.y;
    });
    if (above == patches.end())
        patches.push_back(patch);
    else
        above->area.h += patch.area.h;
}

} // namespace

std::vector<Patch> patches_of(const SDL_Surface& pixels, const SDL_Rect& cel) {
    std::vector<Patch> patches;
    for (int top = 0; top < cel.h; top += band_height) {
        const int height = std::min(band_height, cel.h - top);
        for (const Run& run : runs_of(columns_of(pixels, {cel.x, cel.y + top, cel.w, height}))) {
            if (run.cover == Cover::clear) continue;
            add(patches, {{run.start, top, run.end - run.start, height}, run.cover == Cover::opaque});
        }
    }
    return patches;
}

} // namespace sorvane::sdl
