/*
 * Markers that a level places to steer the camera. A boundary gives a point, while the swap and
 * look markers act in contacts, when the hero in play touches them. One calls select_set on the
 * camera, the other writes his gaze.
 */
#include "core/camera/camera_markers.h"

#include "core/camera/camera.h"
#include "core/hero/tovrik.h"

namespace sorvane {
namespace {

constexpr std::string_view boundary_names[camera_sets] = {"camera0_boundary", "camera1_boundary",
                                                          "camera2_boundary", "camera3_boundary"};
constexpr int adjustable_set = 3;

} // namespace

// The number indexes the name table unchecked, so it must be 0 to 3.
CameraBoundary::CameraBoundary(int set_number) : name(boundary_names[set_number]), set(set_number) {}

// The other sets keep an adjustment of 0, so their bound is the plain middle of the cell.
void CameraBoundary::tunables(Tunables& list) {
    if (set == adjustable_set) list.add("mobile_adjust", mobile_adjust);
}

Vec2 CameraBoundary::bound() const {
    // Negative adjustments count as 0; with 2 on a phone, the bound lies two tiles lower.
    const int lowered = game().mobile && mobile_adjust > 0 ? mobile_adjust * tile_size : 0;
    return {x + tile_size / 2.0, y + tile_size / 2.0 + lowered};
}

// An empty string means no fault.
std::string CameraSwap::fault(const KindRegistry& /*kinds*/) const {
    return camera_number >= 0 && camera_number < camera_sets ? "" : "camera_number must be 0 to 3";
}

void CameraSwap::contacts() {
    if (!touching<Tovrik>() || !hero_in_play()) return;
    if (auto* camera = first<Camera>()) camera->select_set(camera_number);
}

CameraLook::CameraLook(Way look_way)
    : name(look_way == Way::up ? "camera_look_up" : "camera_look_normal"), way(look_way),
      amount(look_way == Way::up ? -Gaze::usual_riding_offset : Gaze::usual_riding_offset) {}

void CameraLook::tunables(Tunables& list) {
    if (way != Way::up) return;
    list.add("amount", amount);
    list.ignore<int>("camera_number");
}

void CameraLook::contacts() {
    if (touching<Tovrik>() && hero_in_play()) hero()->gaze.riding_look_target = amount;
}

} // namespace sorvane
