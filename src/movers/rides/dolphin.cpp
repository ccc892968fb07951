/*
 * Runs a ferry made of three actors: an unseen dolphin that walks the route and holds the talk, a
 * picture that follows him, and a platform placed on the picture's back. The talk advances through
 * `greet` and the timers, while the swim starts from the platform's first contact, so neither
 * waits for the other. The picture doubles as state: splashes come only while it shows the swim.
 */
#include "movers/rides/dolphin.h"

#include "art/core/effects.h"
#include "art/movers/dolphin.h"
#include "baked/sounds.h"
#include "core/hero/tovrik.h"
#include "core/hero/vellip_sprite.h"
#include "mechanics/markers.h"
#include "menus/dialog/dialog_box.h"
#include "movers/rides/ride.h"

namespace sorvane {
namespace {

constexpr double greeting_distance = 200;
constexpr double first_splash_delay = 18;
constexpr double splash_period = 12;
constexpr double ready_delay = 6;
constexpr double skipped_talk_frames = 6;
constexpr double farewell_frames = 12;
constexpr Vec2 back_facing_left{17, 14}; // from his picture's corner
constexpr Vec2 back_facing_right{27, 14};

} // namespace

TheDolphin::TheDolphin() : OnPath(spr_the_dolphin_left, path_rules::dolphin) {
    // The separate image is what the player sees; this actor supplies position, box and timers.
    visible = false;
}

void TheDolphin::tunables(Tunables& list) {
    OnPath::tunables(list);
    list.add("dialog_text", dialog_text);
}

void TheDolphin::on_create() {
    OnPath::on_create();
    image.create<TheDolphinImage>(*this, the_dolphin_y, depth);
    auto& back = create<TheDolphinPlatform>(position(), depth);
    back.parent = *this;
    platform = back;
    // Needs both the image and the platform reference, so it comes after they are set.
    carry_platform();
    splash_timer.arm(first_splash_delay);
    depth_timer.arm(depth_delay);
}

void TheDolphin::run_timers() {
    OnPath::run_timers();
    if (due(splash_timer)) splash();
    if (due(ready_timer)) talk = Talk::ready;
    if (due(talk_over_timer)) game().dolphin_dialog_read = true;
    if (due(depth_timer) && hero()) image.of(*this).depth = hero()->depth - 1;
}

void TheDolphin::step() {
    if (const Tovrik* tovrik = hero_in_play()) greet(*tovrik);
}

void TheDolphin::greet(const Tovrik& tovrik) {
    // The talk state only moves forward. The hero comes within 200 px while the dolphin is on
    // screen, six frames pass, and then the talk waits until he stands on the ground.
    if (talk == Talk::awaiting_hero && on_screen() && gap_between(box(), tovrik.box()) < greeting_distance) {
        talk = Talk::hero_near;
        ready_timer.arm(ready_delay);
    } else if (talk == Talk::ready && tovrik.on_ground) {
        talk = Talk::begun;
        // A skipped talk still sets the game's flag, after 6 frames, as a finished one does 12
        // frames after the dialog.
        if (game().possum_mode || game().dolphin_dialog_read)
            talk_over_timer.arm(skipped_talk_frames);
        else
            open_dialog(*this, dialog_text, speakers::tovrik, speakers::boss15);
    }
}

void TheDolphin::continue_after_dialog() {
    image.of(*this).show(spr_the_dolphin_right);
    talk_over_timer.arm(farewell_frames);
}

void TheDolphin::start_swimming() {
    // His rules never set him off by themselves, so this call is what arms the route. The picture
    // changes at once, but the first move waits for the delay and the lead-in.
    path.set_off();
    image.of(*this).show(spr_the_dolphin_swim);
}

void TheDolphin::splash() {
    // Armed before the early return, so that the check goes on while he is not swimming and
    // splashes begin once he is.
    splash_timer.arm(splash_period);
    if (!image.of(*this).shows(spr_the_dolphin_swim)) return;
    puff(spr_puff_small, {bbox_left() - 20.0, bbox_top() + sprite_height() / 2 - 8}, {-16, -24});
    play_on_screen(snd_dolphin_swim);
}

void TheDolphin::contacts() {
    // Leaving the swim picture also ends the splashes.
    if (touching<RocketStop>()) image.of(*this).show(spr_the_dolphin_right);
}

void TheDolphin::end_step() {
    // The picture must move first, since the platform is placed from the picture's position and
    // not from the dolphin's.
    image.follow(*this);
    carry_platform();
}

void TheDolphin::carry_platform() {
    const Actor& picture = image.of(*this);
    // With the picture at (100, 50) the back is at (117, 64) facing left and (127, 64) otherwise,
    // the swim included.
    if (Platform* back = get(platform))
        back->place_at(picture.position() +
                       (picture.shows(spr_the_dolphin_left) ? back_facing_left : back_facing_right));
}

TheDolphinImage::TheDolphinImage() : Actor(spr_the_dolphin_left) {}

TheDolphinPlatform::TheDolphinPlatform() : Platform(spr_the_dolphin_platform) {}

void TheDolphinPlatform::contacts() {
    // Without `started`, standing on the back would call `set_off` again and again, putting off
    // the first move or arming another after it.
    if (started || !(touching<Tovrik>() || touching<VellipSprite>())) return;
    started = true;
    if (TheDolphin* dolphin = get(parent)) dolphin->start_swimming();
}

} // namespace sorvane
