#include "sim/simulation.h"

#include <algorithm>
#include <functional>

#include "core/system/global.h"
#include "game/game.h"
#include "platform/services/file_storage.h"

namespace sorvane::sim {
namespace {

std::unique_ptr<StandIns> stand_ins_for(const Setup& setup) {
    auto stand_ins = std::make_unique<StandIns>();
    stand_ins->system.kind = setup.platform;
    if (setup.display) stand_ins->system.display = *setup.display;
    return stand_ins;
}

std::unique_ptr<Storage> disk_for(const Setup& setup) {
    if (setup.save_dir.empty()) return nullptr;
    return std::make_unique<FileStorage>(setup.save_dir, FileStorage::Pace::lockstep);
}

} // namespace

// playback_ and services() use stand_ins_, and services() also reads disk_, so both must be
// declared before playback_ and world_.
Simulation::Simulation(const std::filesystem::path& rooms_folder, const Setup& setup, Inputs inputs,
                       const Services* lent)
    : rooms_(rooms_folder), stand_ins_(stand_ins_for(setup)), disk_(disk_for(setup)),
      playback_(std::move(inputs), *stand_ins_), world_(new_game(rooms_, services(lent), setup.seed)) {
    const Room& room = open_room(rooms_, setup.room);
    prepare(setup);
    // The state is prepared by now, so the room starts with its mode and checkpoint known. The
    // room's own name is used because setup.room may be a .tmx file.
    world_.enter(room.name);
}

Services Simulation::services(const Services* lent) const {
    Services services = stand_ins_->services();
    if (disk_) services.storage = disk_.get();
    if (lent) {
        services.audio = lent->audio;
        services.haptics = lent->haptics;
    }
    return services;
}

void Simulation::prepare(const Setup& setup) {
    GameState& game = game_of(world_);
    // Loading comes first: the stars are counted after it, and the modes set below replace what it
    // brought. Only hard_mode is never switched off here.
    if (disk_) world_.create<Global>({}, 0).load_now();
    game.possum_mode_unlocked = std::ssize(game.stars_list) >= star_count;
    if (setup.mode == Mode::hard) game.hard_mode = true;
    game.timer_mode = setup.mode == Mode::timer;
    game.possum_mode = setup.mode == Mode::possum;
    game.checkpoint_passed = setup.checkpoint;
}

void Simulation::step(const InputFrame& held) {
    const bool was_dead = game_of(world_).gameover;
    world_.step(held);
    ++frames_;
    // Counts the change, not the state: a gameover that lasts 40 frames is one death.
    if (!was_dead && game_of(world_).gameover) ++deaths_;
}

bool is_level(std::string_view room_name) {
    const int number = level_number_of(room_name);
    // The name must also be just what level_room makes of the number, so a name that merely yields
    // a number is no level.
    return is_recorded_level(number) && room_name == level_room(number);
}

std::vector<std::string> level_names(const RoomLibrary& rooms) {
    std::vector<std::string> names = rooms.names();
    std::erase_if(names, std::not_fn(is_level));
    // By number, as sorting by text would put 10 before 9.
    std::ranges::sort(names, {}, level_number_of);
    return names;
}

const Room& open_room(RoomLibrary& rooms, const std::string& name_or_file) {
    const Room* room = rooms.find(name_or_file.ends_with(".tmx") ? rooms.add(name_or_file) : name_or_file);
    std::error_code unknown;
    // With an error code, is_directory doesn't throw when the path can't be looked up, and the
    // plainer message below is given.
    if (!room && std::filesystem::is_directory(name_or_file, unknown))
        throw std::runtime_error(name_or_file + ": is a folder, not a room");
    if (!room) throw std::runtime_error(name_or_file + ": there is no such room");
    return *room;
}

} // namespace sorvane::sim
