/*
 * Replays recorded inputs through the simulation and then launches again on the same save folder
 * to see what was kept. Each first run ends its scope before the second launch, so the folder is
 * all that passes between them. One case plays the whole game, the other a single timed level.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "game/game.h"
#include "sim/playthrough.h"
#include "sim/whole_game.h"
#include "support/temporary_folder.h"

namespace sorvane::sim {
namespace {

using testing::Contains;
using testing::SizeIs;

constexpr std::string_view rooms_folder = "assets/rooms";

Inputs recording(std::string_view file) {
    return load_inputs(std::filesystem::path(playthroughs_folder) / file);
}

// The rooms in the order they were entered.
std::vector<std::string> play_out(Simulation& run) {
    std::vector<std::string> rooms;
    while (!run.finished()) {
        run.step();
        // A frame count of 0 after a step means that the step entered a room. A room entered twice
        // is listed twice, so the count of levels below also notices repeats.
        if (run.world().room_frame() == 0) rooms.emplace_back(run.world().room_name());
    }
    return rooms;
}

// A new launch on that save, through the logo and the title.
std::unique_ptr<Simulation> come_back_to(const std::filesystem::path& save_dir) {
    // Nothing is held for 800 frames, then enter for 6, then nothing for 240: 1046 frames in all.
    // The run is returned whole so that the caller can still look into its world.
    auto run = std::make_unique<Simulation>(rooms_folder,
                                            Setup{.room = std::string(first_room), .save_dir = save_dir},
                                            parse_inputs("800\n6 enter\n240"));
    play_out(*run);
    return run;
}

TEST(WholeGame, IsPlayedFromTheLogoToTheCreditsAndKept) {
    const TemporaryFolder saves;
    {
        Simulation run(rooms_folder, {.room = std::string(first_room), .save_dir = saves.path},
                       recording(whole_game_file));
        const std::vector<std::string> rooms = play_out(run);
        for (const char* scene : {"CutsceneSorvaneIntro", "CutsceneJungle", "CutsceneDesert", "CutsceneSewer",
                                  "CutscenePort", "CutsceneSea", "PossumMessage", "Ending"}) {
            EXPECT_THAT(rooms, Contains(scene)) << "`make record` joins the run afresh";
        }
        EXPECT_EQ(std::ranges::count_if(rooms, is_level), level_count);
        EXPECT_EQ(run.world().room_name(), "Title");
        EXPECT_EQ(run.deaths(), 0);
        EXPECT_THAT(run.stand_ins().achievements(), SizeIs(10));
    }

    const auto later = come_back_to(saves.path);
    const GameState& game = game_of(later->world());
    EXPECT_EQ(later->world().room_name(), "MapSea");
    EXPECT_EQ(game.highest_level, level_count);
    EXPECT_THAT(game.stars_list, SizeIs(star_count));
    EXPECT_TRUE(game.possum_mode_unlocked);
}

TEST(WholeGame, KeepsABestTimeAcrossARestart) {
    const TemporaryFolder saves;
    std::string best;
    {
        Simulation run(rooms_folder, {.room = "Level1", .mode = Mode::timer, .save_dir = saves.path},
                       recording("Level1.inputs"));
        play_out(run);
        // Copied into a string that outlives the run.
        best = game_of(run.world()).best_times[0];
        // Makes sure that a time was recorded, since two entries that were never set would also
        // compare equal after the restart.
        EXPECT_THAT(best, testing::StartsWith("00:"));
    }
    EXPECT_EQ(game_of(come_back_to(saves.path)->world()).best_times[0], best);
}

} // namespace
} // namespace sorvane::sim
