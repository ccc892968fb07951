#include <gmock/gmock.h>

#include <limits>

#include "baked/sounds.h"
#include "core/system/global.h"
#include "core/system/save_file.h"
#include "menus/progress.h"
#include "platform/services/stand_ins.h"
#include "support/scene.h"

namespace sorvane {
namespace {

using namespace std::string_literals;

SavedValues a_good_way_in() {
    SavedValues values;
    values.highest_level = 42;
    values.last_stage_played = 17;
    values.music_disabled = true;
    values.vibrate = false;
    values.hard_mode = true;
    values.custom_direction_hint_pos = 101.5;
    values.stars_list = {14, 3, 41};
    values.hard_list = {2, 1};
    // Index 49 belongs to level 50. The two forms of a time must agree: 1 minute, 7 seconds and 30
    // hundredths are 6000 + 700 + 30 = 6730.
    values.best_times[49] = "01:07:30";
    values.best_times_h[49] = 6730;
    return values;
}

// Builds a list of exactly level_count entries with no trailing comma, so appending one more entry
// makes it one too long.
std::string fifty(const std::string& first, const std::string& others) {
    std::string list = first;
    for (int level = 2; level <= level_count; ++level) list += ',' + others;
    return list;
}

TEST(SaveFile, KeepsEveryValueWithOrWithoutItsZeroByte) {
    const std::string bytes = write_save(a_good_way_in());
    EXPECT_THAT(bytes,
                testing::StartsWith("[save1]\nhighest_level=42\nlast_stage_played=17\nsound_disabled=0\n"));
    // The first zero byte found is also the last byte, so none can sit inside the text.
    EXPECT_EQ(bytes.find('\0'), bytes.size() - 1);

    for (const std::string& stored : {bytes, bytes.substr(0, bytes.size() - 1)}) {
        SavedValues values;
        EXPECT_EQ(read_save(stored, values), SaveCondition::whole);
        EXPECT_EQ(values, a_good_way_in());
    }
}

// The storage reads no file larger than a bound, so the fullest save must stay far below it, with room left
// for a player's edits.
TEST(SaveFile, TheFullestSaveLeavesTheStoragesBoundToSpare) {
    SavedValues fullest;
    fullest.highest_level = fullest.last_stage_played = level_count;
    // A sign and many decimals make this number long when written, as the largest int does for the
    // times below.
    fullest.custom_direction_hint_pos = -4095.123456789012;
    for (int level = 1; level <= level_count; ++level) {
        if (has_star(level)) fullest.stars_list.push_back(level);
        fullest.hard_list.push_back(level);
    }
    fullest.best_times.fill("19:59:99");
    fullest.best_times_h.fill(std::numeric_limits<int>::max());
    // The factor asks that the fullest save take at most one thirty-second of the bound.
    EXPECT_LE(write_save(fullest).size() * 32, largest_player_file);
}

TEST(SaveFile, AnOlderFormLowersNoProgressAndEmptiesNoList) {
    SavedValues values = a_good_way_in();
    // Carriage returns, spaces around the equals sign, a whole number written with decimals and a
    // missing zero byte must all pass as whole. The level read, 7, is below the 42 already held,
    // and the empty list must not clear the stars.
    EXPECT_EQ(read_save("[save1]\r\nhighest_level = 7.000\r\nstars_list=\r\n", values), SaveCondition::whole);
    EXPECT_EQ(values.highest_level, 42);
    EXPECT_EQ(values.stars_list, a_good_way_in().stars_list);
    EXPECT_EQ(values.best_times, a_good_way_in().best_times);
    // The sample had this switched off and the text does not name it, so a setting, unlike
    // progress, is not carried over from the values passed in.
    EXPECT_TRUE(values.vibrate);
}

TEST(SaveFile, ABadLineCostsOnlyItself) {
    // Each entry breaks one rule: a number out of range or malformed, a star for a level without
    // one, or a list of times that is too short, too long or holds an impossible time such as 61
    // seconds. The last needs its s suffix, since a plain literal would end at the leading zero
    // byte and arrive empty.
    const std::string bad_lines[] = {
        "highest_level=51",
        "highest_level=-1",
        "highest_level=2.5",
        "highest_level=1e99",
        "highest_level=3x",
        "vibrate=2",
        "vibrate=",
        "custom_direction_hint_pos=nan",
        "stars_list=0,51,x",
        "stars_list=1,2,10,20,30,40,50",
        "best_times=00:01:00",
        "best_times=" + fifty("00:01:00", "00:61:00"),
        "best_times=" + fifty("00:01:00", "00:01:00") + ",00:01:00",
        "best_times_h=" + fifty("100", "-1"),
        "\xff\xfe garbage",
        "\0highest_level=9"s,
    };
    for (const std::string& line : bad_lines) {
        SCOPED_TRACE(line);
        SavedValues values;
        // The good line before the bad one must survive, and everything else must keep its
        // default.
        EXPECT_EQ(read_save("[save1]\nhard_list=5\n" + line, values), SaveCondition::damaged);
        SavedValues expected;
        expected.hard_list = {5};
        EXPECT_EQ(values, expected);
    }

    SavedValues values;
    read_save("[save1]\nstars_list=9,99,4,9,,3\n", values);
    // 99 is out of range, the second 9 is a duplicate and one entry is empty. The rest keep the
    // order of the file.
    EXPECT_THAT(values.stars_list, testing::ElementsAre(9, 4, 3));
}

TEST(SaveFile, WhateverIsReadFromACutOrGarbledFileSavesWhole) {
    const std::string bytes = write_save(a_good_way_in());
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // At each position the file is cut short, given a plausible digit, or given a byte that is
        // not ASCII.
        for (const std::string& harmed : {bytes.substr(0, at), std::string(bytes).replace(at, 1, "9"),
                                          std::string(bytes).replace(at, 1, "\x80")}) {
            SavedValues salvaged;
            read_save(harmed, salvaged);
            // The level's line comes first, so harm at or after the start of the next line cannot
            // touch it.
            ASSERT_TRUE(salvaged.highest_level == 42 || at < bytes.find("last_stage_played")) << harmed;

            SavedValues again;
            // Salvaged values must themselves be valid, or the next save would be read back as
            // damaged.
            ASSERT_EQ(read_save(write_save(salvaged), again), SaveCondition::whole) << harmed;
            ASSERT_EQ(again, salvaged) << harmed;
        }
    }
}

// A level asks for a save as it starts; here a load is asked for on the same frame.
class Saving : public testing::Test {
protected:
    // Passing nullopt starts the game with no save file at all.
    void launch(std::optional<std::string> stored) {
        if (stored) storage.files[file] = *stored;
        scene.start();
        global().request_load();
        scene.run(5);
    }

    Global& global() { return scene.the<Global>(); }

    SavedValues on_disk() {
        SavedValues values;
        EXPECT_EQ(read_save(storage.files.at(file), values), SaveCondition::whole);
        return values;
    }

    Scene scene{Scene::hall(), "Level3"};
    // This refers into scene, so scene must be declared first.
    StorageStandIn& storage = scene.stand_ins.storage;
    const std::string file{save_file_name};
};

TEST_F(Saving, WaitsForTheLoadWhichSilencesWhatWasSwitchedOff) {
    // With the load unanswered no save may go out, or the values the game started with would
    // replace the player's file.
    storage.hold_answers = true;
    launch(write_save(a_good_way_in()));
    EXPECT_EQ(storage.saves, 0);

    storage.hold_answers = false;
    scene.run(2);
    EXPECT_EQ(storage.saves, 1);
    EXPECT_EQ(on_disk(), a_good_way_in());
    // A whole file leaves no copy set aside.
    EXPECT_EQ(storage.files.size(), 1);
    EXPECT_EQ(storage.group.value_or(SaveGroup{}).subtitle, "Save game file");
    EXPECT_EQ(scene.stand_ins.audio.gain(snd_boss_theme), 0);
    EXPECT_EQ(scene.stand_ins.audio.gain(snd_sea_ambience), 1);
}

TEST_F(Saving, RequestsMadeInFlightBecomeOneSaveAndOutlastADeathFreeze) {
    launch(std::nullopt);
    scene.emerge();
    storage.hold_answers = true;
    for (int level = 1; level <= 10; ++level) {
        scene.game().highest_level = level;
        // The first of these requests is in flight while the other nine wait. With the save from
        // launch that makes three, and the last one carries level 10.
        global().request_save();
        scene.run(1);
    }
    scene.hero().die();
    scene.run(2);
    // The freeze has to reach Global too, or the saves finishing below would prove nothing.
    ASSERT_FALSE(global().active());

    storage.hold_answers = false;
    scene.run(40);
    EXPECT_EQ(storage.saves, 3);
    EXPECT_EQ(on_disk().highest_level, 10);
    EXPECT_FALSE(global().save_pending());
}

TEST_F(Saving, AFailureIsLoggedAndTriedAgainOnlyOnRequest) {
    storage.save_failure = StorageStatus::out_of_space;
    launch(std::nullopt);
    // The failed attempt counts as a save, and the remaining frames of launch add no second one.
    EXPECT_EQ(storage.saves, 1);
    EXPECT_THAT(scene.stand_ins.system.log, testing::Contains("out of space on device"));

    storage.save_failure.reset();
    global().request_save();
    scene.run(2);
    EXPECT_EQ(on_disk().last_stage_played, 3);
}

TEST_F(Saving, SetsADamagedFileAsideAndKeepsWhatWasGood) {
    // The cut comes after the list of stars, so that list can still be recovered.
    const std::string cut = write_save(a_good_way_in()).substr(0, 400);
    launch(cut);
    EXPECT_EQ(storage.files.at(file + ".damaged"), cut);
    EXPECT_EQ(on_disk().stars_list, a_good_way_in().stars_list);
}

TEST_F(Saving, StarsNamedForLevelsWithoutOneAreNeitherCountedNorShown) {
    SavedValues edited;
    for (int level = 1; level <= level_count; ++level) {
        if (level < 3 || level > 9) edited.stars_list.push_back(level);
    }
    // Levels 1, 2 and 10 to 50 make 43 entries, as many as there are stars, so the length alone
    // would pass for a full set. Seven of them (1, 2, 10, 20, 30, 40 and 50) have no star and must
    // be dropped.
    ASSERT_EQ(edited.stars_list.size(), star_count);
    launch(write_save(edited));
    scene.world().enter("MapJungle");
    scene.run(60);

    EXPECT_EQ(scene.game().stars_list.size(), star_count - 7);
    EXPECT_FALSE(holds_star(scene.game(), 1));
    EXPECT_TRUE(holds_star(scene.game(), 11));
    EXPECT_FALSE(scene.game().possum_mode_unlocked);
    EXPECT_EQ(on_disk().stars_list, scene.game().stars_list);
}

TEST_F(Saving, SetsAnUnreadableFileAsideOnce) {
    storage.load_failure = StorageStatus::unreadable;
    launch(write_save(a_good_way_in()));
    global().request_save();
    scene.run(5);
    // Setting the file aside a second time would put the new save in place of the player's
    // original here.
    EXPECT_EQ(storage.files.at(file + ".damaged"), write_save(a_good_way_in()));
    EXPECT_EQ(storage.files.size(), 2);
}

TEST(SavePump, NeverWritesOverAFileThatItCouldNeitherReadNorMove) {
    struct Locked : Storage {
        // Every request is answered with a failure, so the load fails and so does the attempt to
        // move the file away.
        std::optional<StorageAnswer> poll(StorageTicket) override { return {{StorageStatus::failed}}; }
        StorageTicket save(std::string_view, std::string_view) override {
            ADD_FAILURE() << "overwritten";
            return {};
        }
    } locked;
    Services services = Services::silent();
    services.storage = &locked;
    GameState game(*services.system);

    SavePump pump;
    pump.request_load();
    pump.request_save();
    for (int frame = 0; frame < 5; ++frame) pump.run(game, services);
    // The request is given up, not left waiting for good.
    EXPECT_FALSE(pump.save_pending());
}

TEST(SavePump, ASaveWithNowhereToGoIsLoggedAsFailed) {
    Storage nowhere;
    SystemStandIn system;
    Services services = Services::silent();
    services.storage = &nowhere;
    services.system = &system;
    GameState game(system);

    SavePump pump;
    pump.request_save();
    for (int frame = 0; frame < 2; ++frame) pump.run(game, services);
    EXPECT_THAT(system.log, testing::ElementsAre("saving...", "storage failed"));
}

} // namespace
} // namespace sorvane
