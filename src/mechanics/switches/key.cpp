#include "mechanics/switches/key.h"

#include "art/mechanics/switches.h"
#include "baked/sounds.h"
#include "core/camera/camera.h"
#include "core/hero/tovrik.h"
#include "mechanics/roles.h"
#include "mechanics/switches/opening_block.h"

namespace sorvane {
namespace {

// The key to the floor of this boss's arena is a weapon against it.
constexpr std::string_view trapdoor_boss = "boss8";
constexpr std::string_view trapdoor_arena = "Level30";
constexpr int trapdoor_key = 1;

// The locks of this arena are out of sight, so the camera goes to look at them.
constexpr std::string_view wide_arena = "Level40";
constexpr int wide_arena_exit_set = 2;
constexpr Vec2 wide_arena_locks{1408, 896};

} // namespace

LockKey::LockKey() : Actor(spr_key) {}

void LockKey::contacts() {
    if (unlocked || game().gameover || !touching<Tovrik>()) return;
    unlock_locks();
    if (in_room(wide_arena)) show_the_way_out();
}

void LockKey::unlock_locks() {
    unlocked = true;
    play(snd_unlock);
    if (open_in_wave<LockedBlock>(*this, key_number) > 0) remove();

    if (key_number != trapdoor_key || !in_trapdoor_arena()) return;
    play(snd_balloon_pop);
    for (FightKeyListener& listener : all<FightKeyListener>()) listener.on_fight_key_taken();
}

bool LockKey::in_trapdoor_arena() const {
    for (const Hazard& hazard : all<Hazard>()) {
        if (hazard.kind_name() == trapdoor_boss) return true;
    }
    return in_room(trapdoor_arena);
}

void LockKey::show_the_way_out() {
    auto* camera = first<Camera>();
    if (!camera) return;
    camera->select_set(wide_arena_exit_set);
    camera->peek_at(wide_arena_locks);
}

} // namespace sorvane
