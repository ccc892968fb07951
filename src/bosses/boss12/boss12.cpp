/*
 * Runs a routine of timers beside a movement that `step` works out anew each time. While calm he
 * follows the hero, stops to pose, drops a bomb, laughs and moves on, which arms the next pose. A
 * cactus that touches him deals a blow, and `recover` starts the routine again. At one health he
 * is angry: he patrols between his boundaries, drops bombs without stopping and smokes.
 */
#include "bosses/boss12/boss12.h"

#include "art/bosses/boss12.h"
#include "art/core/effects.h"
#include "bosses/boss12/bomb.h"
#include "bosses/boss12/cactus.h"
#include "bosses/boss_boundary.h"
#include "bosses/remains/table.h"
#include "bosses/smoke.h"
#include "core/hero/tovrik.h"

namespace sorvane {
namespace {

constexpr Speaker speaker{spr_portrait_boss12, spr_portrait_boss12_speak, VoiceSet::boss};

constexpr BossTraits boss12_traits{
    .number = 12,
    .health = 4,
    .hard_health = 4,
    .speaker = speaker,
    .talk = "I have come for my child. I have sand in places I did not know I had.|"
            "Did you know that a turtle can lecture for eleven days without a break? Your child knows.|"
            "Turtles do not fly.|"
            "FALSE! I am Mr Turtle Facts, so whatever I do is a turtle fact.|"
            "Is there a fact about opening that door?|"
            "Fact: turtles lay eggs. Fact: mine explode. Fact: I lay them on hecklers.|"
            "Near all these jumpy-looking cacti? With your soft side down?|"
            "Questions at the END, please.",
    .voice = &snd_scream2,
};

constexpr double walk_speed = units(12);
constexpr double angry_pace = 1.5;
constexpr double dead_zone = 32; // either side of his middle

constexpr double first_pose = 6;
constexpr double bomb_delay = 48;
constexpr double surprise_frames = 36;
constexpr double laugh_frames = 48;
constexpr double gloat_frames = 120;
constexpr double pose_pause = 270;
constexpr Vec2 bomb_offset{48, 32};

constexpr double hurt_frames = 60;
constexpr double first_smoke = 6;
constexpr double smoke_period = 18;

} // namespace

Boss12::Boss12() : Boss(boss12_traits, spr_boss12) {}

void Boss12::on_create() {
    // The base call sets the health. Left at 0, it would go to -1 at the first hit and miss the
    // test for the last one.
    Boss::on_create();
    boundary_left = BossBoundary::x_of(*this, Side::left);
    boundary_right = BossBoundary::x_of(*this, Side::right);
}

void Boss12::on_fight_start() {
    pose_timer.arm(first_pose);
}

// Each timer is counted before the one that arms it, so that no step of his routine loses a frame.
void Boss12::run_timers() {
    const bool done_gloating = due(move_on_timer);
    if (due(composure_timer)) pull_face(spr_boss12);
    if (due(laugh_timer)) laugh();
    if (due(smoke_timer)) fume();
    if (due(bomb_timer)) drop_bomb();
    if (due(pose_timer)) strike_pose();
    // Acted on after `strike_pose`, so if both fall in one frame `stopped` ends up false.
    if (done_gloating) move_on();
    if (due(recovery_timer)) recover();
    Boss::run_timers();
}

void Boss12::step() {
    if (!go || stopped || hurt)
        hspeed = 0;
    else
        hspeed = angry() ? patrol_speed() : following_speed();
    Boss::step();
}

// With his middle at 400, a hero at 420 is within the dead zone and he hovers; at 360 he goes
// left. A boundary blocks only the way out, so he can always turn back from beyond it.
double Boss12::following_speed() const {
    const Tovrik* tovrik = hero();
    if (!tovrik || magnitude(tovrik->x - centre().x) <= dead_zone) return 0;
    const Side way = left_if(tovrik->x < centre().x);
    return past_boundary(way) ? 0 : toward(way, walk_speed);
}

// He turns once he is past the boundary he is heading for, and patrols at 18 units against the 12
// of his walk.
double Boss12::patrol_speed() {
    if (past_boundary(patrol)) patrol = opposite(patrol);
    return toward(patrol, walk_speed * angry_pace);
}

void Boss12::strike_pose() {
    // A pose armed while he was calm may still come due, and must not stop his patrol.
    if (angry()) return;
    stopped = true;
    pull_face(spr_boss12_drop_bomb);
    bomb_timer.arm(bomb_delay);
}

void Boss12::drop_bomb() {
    create<Boss12Bomb>(position() + bomb_offset, depth + 1);
    play_on_screen(snd_bomb_drop);
    // Angry, he arms the next bomb here and skips the gloating, which gives one every 48 frames.
    if (angry()) {
        bomb_timer.arm(bomb_delay);
        return;
    }
    pull_face(spr_boss12_surprised);
    laugh_timer.arm(surprise_frames);
    // Counted from the drop, he laughs at 36, composes himself at 84 and moves on at 120. The next
    // pose comes 270 frames after that.
    move_on_timer.arm(gloat_frames);
}

void Boss12::laugh() {
    pull_face(spr_boss12_laugh);
    play(snd_chuckle);
    composure_timer.arm(laugh_frames);
}

void Boss12::move_on() {
    stopped = false;
    pull_face(spr_boss12);
    // If he is hurt, `recover` arms the pose instead.
    if (!hurt) pose_timer.arm(pose_pause);
}

// His routine runs on through a hit, but must not wipe the pain or the anger off his face.
void Boss12::pull_face(const Sprite& face) {
    if (!hurt && !angry()) switch_to(face);
}

// The cactus is stopped at his underside even when the blow doesn't count, as in the 60 frames
// that he stays `hurt`.
void Boss12::contacts() {
    for_each_touching<Boss12Cactus>([&](Boss12Cactus& cactus) {
        cactus.stop_under(y + sprite_height());
        take_blow();
    });
}

void Boss12::on_blow_survived() {
    // Sends the angry patrol away from the hero: to the left if the hero is level with his middle
    // or to the right of it.
    if (const Tovrik* tovrik = hero()) patrol = left_if(tovrik->x >= centre().x);
    // Shown directly, since `hurt` is already set and `pull_face` would refuse.
    show(spr_boss12_hurt);
    recovery_timer.arm(hurt_frames);
}

void Boss12::recover() {
    hurt = false;
    // A blow can land in mid-pose, and he would otherwise stand still after it.
    stopped = false;
    show(angry() ? spr_boss12_angry : spr_boss12);
    if (angry()) {
        bomb_timer.arm(bomb_delay);
        smoke_timer.arm(first_smoke);
    } else {
        pose_timer.arm(pose_pause);
    }
}

void Boss12::fume() {
    smoke_timer.arm(smoke_period);
    raise_puffs(*this, spr_puff, 4, {centre().x - 8, y + 32}, {8, 0}, depth - 1);
}

void Boss12::on_defeat() {
    // No bomb may outlast him. The cacti stay up while the remains linger, and hide later.
    for (Boss12Bomb& bomb : all<Boss12Bomb>()) bomb.remove();
    for (Boss12Cactus& cactus : all<Boss12Cactus>()) cactus.hide_in(remains::boss12.linger);
    leave_remains(remains::boss12);
}

} // namespace sorvane
