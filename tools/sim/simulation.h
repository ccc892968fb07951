#pragma once

#include "levels/room_library.h"
#include "platform/services/stand_ins.h"
#include "platform/world/world.h"
#include "sim/playback.h"

namespace sorvane::sim {

enum class Mode { normal, hard, timer, possum };

// How a run starts.
struct Setup {
    std::string room; // a name, or the path of a .tmx file
    OperatingSystem platform = OperatingSystem::windows;
    std::optional<Vec2> display{};
    Mode mode = Mode::normal;
    bool checkpoint = false;
    std::uint64_t seed = 0;
    std::string save_dir{}; // without one, the save lives in memory
};

// One run of the real game from a room's first frame, on stand-in services.
// A mistake in the setup or a room is thrown as a one-line std::runtime_error.
class Simulation {
public:
    // A window lends its sound and rumble through `lent`.
    Simulation(const std::filesystem::path& rooms_folder, const Setup& setup, Inputs inputs = {},
               const Services* lent = nullptr);

    // Whether the inputs have run out. Stepping on holds nothing.
    bool finished() const { return playback_.finished(); }
    void step() { step(playback_.next()); }
    void step(const InputFrame& held);

    // A copy of it can be stepped apart, on any thread, for as long as the simulation lasts.
    const World& world() const { return world_; }
    const StandIns& stand_ins() const { return *stand_ins_; }
    long long frames() const { return frames_; }
    int deaths() const { return deaths_; }

private:
    Services services(const Services* lent) const;
    void prepare(const Setup& setup);

    RoomLibrary rooms_;
    std::unique_ptr<StandIns> stand_ins_;
    std::unique_ptr<Storage> disk_;
    Playback playback_;
    World world_;
    long long frames_ = 0;
    int deaths_ = 0;
};

// Whether it is one of the fifty, and not a test room with a number in its name.
bool is_level(std::string_view room_name);
std::vector<std::string> level_names(const RoomLibrary& rooms);

// The room that a name or the path of a .tmx file stands for.
const Room& open_room(RoomLibrary& rooms, const std::string& name_or_file);

} // namespace sorvane::sim
