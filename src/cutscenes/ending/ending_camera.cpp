/*
 * Takes the view up by speed alone: a climb, a stop once its lower edge clears the water, a second
 * climb and a last stop at the helicopter. The step method finds the places to stop, and the
 * timers start what follows, with climb_timer serving both climbs. The chopper reference is set
 * only between the helicopter's call and the last stop, which limits that check to the second
 * climb.
 */
#include "cutscenes/ending/ending_camera.h"

#include "cutscenes/ending/closing.h"
#include "cutscenes/ending/surface.h"
#include "cutscenes/stagecraft.h"
#include "platform/graphics/canvas.h"

namespace sorvane {
namespace {

constexpr double climb_speed = units(12);
constexpr double deep_water = 2592; // below this the picture wobbles
constexpr double pause_frames = 300;
constexpr Vec2 helicopter_start{816, -520};
constexpr double helicopter_height = 600; // over the water

constexpr double bird_depth = 8320; // a flock crosses only a view that starts below this
constexpr double bird_period = 6;
constexpr Vec2 flock[] = {
    {96, 0}, {64, -32}, {32, 32}, {0, 0}}; // from the view's far corner, last bird first

} // namespace

void EndingCamera::on_create() {
    StageCamera::on_create();
    held_y = y;
    climb_timer.arm(19.2);
    // From a higher start no flock is due, so the count stays zero and the bird timer is never
    // armed.
    if (y <= bird_depth) return;
    birds_to_come = std::size(flock);
    bird_timer.arm(bird_period);
}

void EndingCamera::run_timers() {
    if (due(climb_timer)) vspeed = -climb_speed;
    if (due(bird_timer)) release_bird();
    if (due(helicopter_timer)) call_helicopter();
}

void EndingCamera::step() {
    // A shake holds up the climb.
    if (is_zero(shakeValue)) held_y = y;
    // During a shake held_y keeps its old value, so whatever moved y since the last step is undone
    // here.
    y = held_y;
    StageCamera::step();

    if (!surfaced && at_surface()) stop_at_surface();
    const Helicopter* helicopter = get(chopper);
    if (helicopter && y < helicopter->y + 230 - view_size().y / 2) stop_at_helicopter();
}

void EndingCamera::draw_screen(Canvas& canvas) const {
    if (y > deep_water) canvas.wave(Wave::sea, world().room_frame() * 1000.0 / frames_per_second);
}

void EndingCamera::release_bird() {
    // The count drops before it is used as an index, so the four birds come from entries 3, 2, 1
    // and 0.
    create_named("ending_bird", view_corner() + view_size() + flock[--birds_to_come]);
    if (birds_to_come > 0) bird_timer.arm(bird_period);
}

bool EndingCamera::at_surface() const {
    const auto* water = first<EndingWater>();
    return water && y < water->bbox_bottom() - view_size().y / 2;
}

void EndingCamera::stop_at_surface() {
    // The view is still above the surface during the second climb, so without this flag it would
    // stop again.
    surfaced = true;
    vspeed = 0;
    if (auto* tovrik = first<EndingExitTovrik>()) tovrik->pop_out_of_water();
    for (EndingExitBaby& child : all<EndingExitBaby>()) child.pop_out_of_water();
    helicopter_timer.arm(pause_frames);
}

void EndingCamera::call_helicopter() {
    auto& helicopter = create<Helicopter>(helicopter_start, depth);
    if (const auto* water = first<EndingWater>()) helicopter.descend_to(water->y - helicopter_height);
    chopper = helicopter;
    if (auto* tovrik = first<EndingExitTovrik>()) tovrik->look_up_in(6);
    climb_timer.arm(pause_frames);
}

void EndingCamera::stop_at_helicopter() {
    chopper = {};
    vspeed = 0;
    create<Closing>({}, 0, 30, Closing::Sounds::stop);
}

} // namespace sorvane
