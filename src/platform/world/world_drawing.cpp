/*
 * Paints the world by merging instances and room backdrops into one back-to-front order.
 * back_to_front filters and sorts the instances, then draw_room weaves them between the backdrops.
 * draw adds a pass for the screen on top, while snapshot takes the caller's selection and has no
 * such pass.
 */
#include "platform/world/world.h"

#include <algorithm>

#include "platform/graphics/canvas.h"

namespace sorvane {
namespace {

// The frame follows from the room's frame count alone: at speed 0.25 with 4 sprite frames, room
// frame 22 gives 5.5, rounded down to 5, and so frame 1.
void draw_backdrop(Canvas& canvas, const Backdrop& backdrop, int room_frame) {
    if (!backdrop.visible || !backdrop.sprite) return;
    const int frame = round_down(room_frame * backdrop.sprite->speed) % backdrop.sprite->frames;
    canvas.repeat(*backdrop.sprite, frame, backdrop.position, backdrop.repeats_across, backdrop.repeats_down,
                  backdrop.alpha);
}

} // namespace

Picture World::draw() const {
    const auto instances = back_to_front([](const Instance&) { return true; });
    Canvas canvas(view_size());
    draw_room(canvas, instances);

    // draw_room leaves the origin at the view's corner, and the screen pass needs it at zero.
    canvas.set_origin({});
    for (const Instance* instance : instances) instance->draw_screen(canvas);
    return canvas.finish();
}

std::shared_ptr<const Picture> World::snapshot(Selection shown) const {
    Canvas canvas(view_size());
    draw_room(canvas, back_to_front(shown));
    return std::make_shared<const Picture>(canvas.finish());
}

std::vector<const Instance*> World::back_to_front(Selection shown) const {
    std::vector<const Instance*> instances;
    instances.reserve(population_.everyone().size());
    for (const Instance& instance : Members<const Instance>(population_, population_.everyone())) {
        if (instance.visible && shown(instance)) instances.push_back(&instance);
    }
    // Greater depth is drawn sooner, and equal depths keep their population order.
    std::ranges::stable_sort(instances, std::greater(), &Instance::depth);
    return instances;
}

void World::draw_room(Canvas& canvas, const std::vector<const Instance*>& instances) const {
    std::vector<const Backdrop*> backdrops;
    backdrops.reserve(visit_.backdrops.size());
    for (const Backdrop& backdrop : visit_.backdrops) backdrops.push_back(&backdrop);
    std::ranges::stable_sort(backdrops, std::greater(), &Backdrop::depth);

    canvas.set_origin(view_corner());
    auto instance = instances.begin();
    for (const Backdrop* backdrop : backdrops) {
        // On a tie the backdrop goes first: instances at 100 and 50 with a backdrop at 50 are
        // drawn as 100, backdrop, 50.
        while (instance != instances.end() && (*instance)->depth > backdrop->depth)
            (*instance++)->draw(canvas);
        draw_backdrop(canvas, *backdrop, visit_.frame);
    }
    while (instance != instances.end()) (*instance++)->draw(canvas);
}

} // namespace sorvane
