#include "core/camera/camera.h"

#include <algorithm>

#include "core/camera/camera_markers.h"
#include "core/hero/tovrik.h"

namespace sorvane {
namespace {

constexpr double long_shake_strength = 0.8;
constexpr Vec2 easing{1.0 / 4, 1.0 / 8}; // the share of the way to the target that one frame covers
constexpr double lead_per_speed = 4 * speedadjust;
constexpr double bubble_lift = 80;
constexpr Motion peek_pan{60, Ease::in_out_quad};

} // namespace

void Camera::on_create() {
    for (int set = 0; set < camera_sets; ++set) bounds[set] = marked_bounds(set).value_or(room_bounds());
    select_set(game().camera_boundary_number);

    // It always starts within the first set, and eases over to the one that was active at the checkpoint.
    target = keep_within(bounds[1], position());
    eased_centre = target;
    place_at(target);
    set_view_corner(position() - view_size() / 2);
}

void Camera::step() {
    if (game().gameover) {
        // The view stays still and only the published corner jitters, which shakes the frozen picture drawn
        // there.
        shake();
        game().camerax = x - game().screen_width / 2;
        game().cameray = y - game().screen_height / 2;
    } else {
        if (long_shake) shakeValue = long_shake_strength;
        if (game().dialog_box_open) shakeValue = 0;
        eased_centre.x += (target.x - eased_centre.x) * easing.x;
        eased_centre.y += (target.y - eased_centre.y) * easing.y;
        shake();
        target = next_target();
        set_view_corner(position() - view_size() / 2);
    }
}

void Camera::select_set(int number) {
    game().camera_boundary_number = number;
    if (number >= 0 && number < camera_sets) camera_number = number;
}

void Camera::peek_at(Vec2 point) {
    if (const Tovrik* tovrik = hero())
        create<CameraPeek>(tovrik->position(), tovrik->depth).start_peek(point);
}

Camera::Bounds Camera::room_bounds() const {
    return {0, 0, world().room_width(), world().room_height()};
}

std::optional<Camera::Bounds> Camera::marked_bounds(int set) const {
    std::optional<Bounds> found;
    for (const CameraBoundary& marker : all<CameraBoundary>()) {
        if (marker.set != set) continue;
        const Vec2 at = marker.bound();
        const Bounds so_far = found.value_or(Bounds{at.x, at.y, at.x, at.y});
        found = {std::min(so_far.left, at.x), std::min(so_far.top, at.y), std::max(so_far.right, at.x),
                 std::max(so_far.bottom, at.y)};
    }

    // A set narrower than the view is widened evenly, unless it has no width at all.
    if (found && found->right > found->left) {
        const int spread = std::max(0, round_up((game().screen_width - (found->right - found->left)) / 2));
        found->left -= spread;
        found->right += spread;
    }
    return found;
}

// The left and top bounds are applied last and so win. `late_drop` may carry the view past the bottom one.
Vec2 Camera::keep_within(const Bounds& limits, Vec2 wanted, double late_drop) const {
    const Vec2 half = view_size() / 2;
    return {std::max(std::min(wanted.x, limits.right - half.x), limits.left + half.x),
            std::max(std::min(wanted.y, limits.bottom - half.y) + late_drop, limits.top + half.y)};
}

Vec2 Camera::next_target() const {
    if (exit_point) return keep_within(room_bounds(), *exit_point);
    const Tovrik* tovrik = hero();
    if (!tovrik) return target;

    const auto* peek = first<CameraPeek>();
    const Vec2 followed =
        peek ? peek->position() : Vec2{tovrik->x + tovrik->hspeed * lead_per_speed, tovrik->y};
    // The look-ahead counts twice on purpose: once within the bottom bound, and once beyond it.
    const double lookahead = peek ? 0 : tovrik->gaze.lookahead;
    const double below = lookahead + (tovrik->riding ? tovrik->gaze.riding_look_offset : 0);
    return keep_within(bounds[camera_number], followed + Vec2{0, below},
                       lookahead - (tovrik->in_bubble ? bubble_lift : 0));
}

// The shake draws from the stream of play, since what is on screen decides what some enemies do.
void Camera::shake() {
    place_at(eased_centre + next_jolt(play_random()));
}

void CameraPeek::start_peek(Vec2 target) {
    move_to(target, peek_pan);
    return_timer.arm(156);
}

void CameraPeek::run_timers() {
    if (due(end_timer)) remove();
    if (due(return_timer)) {
        if (const Tovrik* tovrik = hero()) move_to(tovrik->position(), peek_pan);
        end_timer.arm(63);
    }
}

} // namespace sorvane
