/*
 * Runs the route search in small hand-made rooms and checks its moves by playing them through the
 * same simulation. Rooms are rows of text, to which helpers add the goal, hazards and barriers. A
 * World copied once the room has started is the fixed point from which search, trim and the checks
 * set out. A search is judged by whether the hero gets out, whether his leaps keep to what the
 * view shows, or whether it rightly gives up within a short limit. Two tests do no searching: one
 * feeds the slack guard fixed moves, the other parses hints.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "sim/person/leap_guard.h"
#include "sim/person/slack_guard.h"
#include "sim/solver/polish.h"
#include "sim/solver/search.h"
#include "support/scene.h"

namespace sorvane::sim {
namespace {

constexpr double floor_y = Scene::floor_y;

// The hall, with a pit of spikes from column 12 on.
std::vector<std::string> hall_with_pit(int tiles) {
    auto rows = Scene::hall();
    // The pit is one tile deep: its columns are cut out of the floor row, and the solid row added
    // below closes it. With 18 tiles it spans columns 12 to 29.
    rows[16].replace(12, tiles, tiles, '.');
    rows.emplace_back(40, '#');
    return rows;
}

void furnish(Scene& scene, int pit_tiles = 0) {
    scene.place("baby", {36 * 32, floor_y - 32});
    // The spikes begin 8 below the floor's top and are 24 high, so they end at the pit's bottom,
    // 32 down.
    if (pit_tiles > 0) scene.place("hurt_area", {12 * 32, floor_y + 8}, {}, Vec2{pit_tiles * 32.0, 24});
}

void shut_the_way(Scene& scene, const std::string& block) {
    // Rows 0 to 15 fill column 30 down to the floor, so no gap is left between the start and the
    // child at column 36.
    for (int row = 0; row < 16; ++row) scene.place(block, {30 * 32, row * 32.0});
}

void expect_solved(Scene& scene, const Hints& hints = {}) {
    // A copy, so that search and trim share one start while the scene's own world waits there for
    // the moves to be played.
    const World start = scene.start().world();
    const SearchResult result = search(start, {.hints = hints, .time_limit = 600});
    ASSERT_TRUE(result.found);
    // Plays the trimmed moves, not the raw ones, so a trim that spoils the solution fails here
    // too.
    for (const Move move : trim(start, result.moves, false, 0, 1)) play(scene.world(), move);
    EXPECT_TRUE(scene.hero().exiting);
}

TEST(Solver, ClimbsToAKeyAndComesBack) {
    auto rows = Scene::hall();
    // The ledges lead up and to the left, away from the block: their tops are at rows 13, 11 and
    // 9, over a floor at row 16. The key is two tiles above the left end of the last.
    rows[13].replace(20, 3, "###");
    rows[11].replace(14, 3, "###");
    rows[9].replace(5, 6, "######");
    Scene scene(rows);
    furnish(scene);
    shut_the_way(scene, "locked_block");
    expect_solved(scene.place("key", {5 * 32, 7 * 32}));
}

TEST(Solver, PushesACrateOntoOneButtonAndStandsOnTheOther) {
    // Solved once unaided and once with hints, each time in a fresh scene. A hint gives column and
    // row: 14 15 is the first button, at y 512 - 32 = 15 * 32.
    for (const char* hints : {"", "crate 14 15\nhero 24 15 # the other button"}) {
        Scene scene(Scene::hall());
        furnish(scene);
        shut_the_way(scene, "button_block");
        scene.place("big_crate", {7 * 32, floor_y - 64});
        scene.place("button", {14 * 32, floor_y - 32}).place("button", {24 * 32, floor_y - 32});
        expect_solved(scene, parse_hints(hints));
    }
}

TEST(Solver, WaitsForARaft) {
    Scene scene(hall_with_pit(18));
    furnish(scene, 18);
    scene.place("raft", {26 * 32, floor_y - 16}, {{"path_string", "L14|R14"}, {"move_speed", 0.5}});
    expect_solved(scene);
}

// Runs up to the slime, jumps it holding the button for so many moves, and runs on to the wall.
Moves leap_over_slime(int held) {
    Moves moves(12, Move{});
    // The first move's jump brings him out of the ground, and the other eleven give him time to
    // land before he runs.
    moves.front().jump = true;
    moves.insert(moves.end(), 20, {.way = 1});
    moves.insert(moves.end(), static_cast<std::size_t>(held), {.way = 1, .jump = true});
    moves.insert(moves.end(), 25, {.way = 1});
    return moves;
}

TEST(Solver, KeepsOnlyATryWhoseKeyChangesLeaveAPersonSlack) {
    Scene scene(hall_with_pit(4));
    furnish(scene, 4);
    const World start = scene.start().world();
    // Both tries must clear the pit at columns 12 to 15. Holding the jump for 1 move is expected
    // to be too tight for a person, and holding it for 3 to be fair.
    for (const auto& [held, fair] : {std::pair{1, false}, {3, true}}) {
        SlackGuard guard(slack_frames);
        guard.begin_try();
        World world = start;
        const Moves moves = leap_over_slime(held);
        for (const Move move : moves) {
            // The guard is shown the world as it stands before the move, so this comes ahead of
            // play.
            guard.before(world, move);
            play(world, move);
        }
        ASSERT_FALSE(world.first<Tovrik>()->dead) << "he clears the slime";
        // Asserted first, so that the verdict below is not read while it is still open.
        ASSERT_TRUE(guard.settled(moves.size()));
        EXPECT_EQ(guard.keeps_slack(moves.size()), fair) << held << " moves held";
    }
}

// A ledge high over a floor with spikes at its foot, and perhaps a step a leap away, which a person sees.
Scene& ledge_over_spikes(Scene& scene) {
    constexpr double floor_top = 36 * 32;
    scene.place("camera1_boundary", {-16, -16}).place("camera1_boundary", {1264, floor_top - 16});
    // The spikes cover columns 1 to 14, two more than the ledge, which ends at column 12.
    scene.place("hurt_area", {32, floor_top - 24}, {}, Vec2{14 * 32, 24});
    return scene.place("baby", {34 * 32, floor_top - 32});
}

std::vector<std::string> ledge_rows(bool with_step) {
    std::vector<std::string> rows(36, '#' + std::string(38, '.') + '#');
    rows[9].replace(0, 13, std::string(13, '#'));
    rows[9][2] = 'S';
    // The step is two rows above the ledge, across a gap of four columns, 13 to 16.
    if (with_step) rows[7].replace(17, 3, "###");
    rows.emplace_back(40, '#');
    return rows;
}

// Whether the moves leap over a hazard to a landing that the view did not show as he took off.
bool leap_blind(World world, const Moves& moves) {
    // The world is taken by value, so several lists can be tried from one start. One watch serves
    // the whole list, since a leap spans several moves.
    LeapWatch leaps;
    return std::ranges::any_of(moves, [&](Move move) { return lands_blind(world, move, leaps); });
}

TEST(Solver, LeapsOverSpikesOnlyWhereTheViewShowsTheLanding) {
    Scene plain(ledge_rows(false));
    const World start = ledge_over_spikes(plain).start().world();
    Moves off_the_ledge(12, Move{});
    off_the_ledge.front().jump = true;
    off_the_ledge.insert(off_the_ledge.end(), 40, {.way = 1});
    // Shows first that this leap is blind, so that the failed search below can be put down to the
    // view.
    ASSERT_TRUE(leap_blind(start, off_the_ledge)) << "the floor is out of sight from the ledge";
    EXPECT_FALSE(search(start, {.time_limit = 1, .leaps_in_view = true}).found);

    Scene stepped(ledge_rows(true));
    const World way_down = ledge_over_spikes(stepped).start().world();
    const SearchResult result = search(way_down, {.time_limit = 600, .leaps_in_view = true});
    ASSERT_TRUE(result.found);
    EXPECT_FALSE(leap_blind(way_down, result.moves));
    // Trimming changes the moves, so the result is checked anew.
    EXPECT_FALSE(leap_blind(way_down, trim(way_down, result.moves, false, 0, 1, true)));
}

// He starts by the right wall, with spikes in a pit from column 27 to 31 between him and the child. The view
// reaches him there, or stops at column 29, short of the pit's far edge.
Scene& pit_between_him_and_the_child(Scene& scene, bool view_reaches_him) {
    scene.place("camera1_boundary", {-16, -16});
    // 944 + 16 = 960 = 30 * 32, the end of column 29; 1264 + 16 = 1280 is the end of the room's 40
    // columns.
    scene.place("camera1_boundary", {view_reaches_him ? 1264.0 : 944.0, 560});
    scene.place("hurt_area", {27 * 32, floor_y + 8}, {}, Vec2{5 * 32, 24});
    return scene.place("baby", {4 * 32, floor_y - 32});
}

std::vector<std::string> start_on_the_right() {
    // A pit of 0 tiles adds just the solid bottom row. The floor row is then rewritten, with the
    // start at column 36.
    auto rows = hall_with_pit(0);
    rows[16] = std::string(36, '#') + "S###";
    rows[16].replace(27, 5, 5, '.');
    return rows;
}

// What the view showed of each leap over a hazard along the moves, as replay sees it.
std::vector<BlindLanding> blind_leaps(World world, const Moves& moves) {
    Sightlines sightlines;
    for (const Move move : moves) {
        for (int frame = 0; frame < frames_per_move; ++frame) {
            world.step(move.held());
            // Looks after each frame rather than each move, so that what happens within a move is
            // seen as well.
            sightlines.look(world);
        }
    }
    return sightlines.blind_landings();
}

TEST(Solver, TakesOffOverSpikesOnlyWhereTheViewShowsHim) {
    Scene cut_off(start_on_the_right());
    const World start = pit_between_him_and_the_child(cut_off, false).start().world();
    const SearchResult heedless = search(start, {.time_limit = 600});
    ASSERT_TRUE(heedless.found);
    const std::vector<BlindLanding> blind = blind_leaps(start, heedless.moves);
    ASSERT_EQ(blind.size(), 1U) << "he leaves the ground out of sight, and lands in it";
    // The take-off alone is at fault here: the landing was in view.
    EXPECT_TRUE(blind.front().unseen_take_off && !blind.front().out_of_view);
    EXPECT_FALSE(search(start, {.time_limit = 1, .leaps_in_view = true}).found);

    Scene followed(start_on_the_right());
    const World seen = pit_between_him_and_the_child(followed, true).start().world();
    const SearchResult result = search(seen, {.time_limit = 600, .leaps_in_view = true});
    ASSERT_TRUE(result.found);
    EXPECT_FALSE(leap_blind(seen, result.moves));
    EXPECT_FALSE(leap_blind(seen, trim(seen, result.moves, false, 0, 1, true)));
}

TEST(Solver, ShowsWhereHeDiedWhenAGapIsTooWide) {
    Scene scene(hall_with_pit(12));
    furnish(scene, 12);
    const SearchResult result = search(scene.start().world(), {.time_limit = 1});
    EXPECT_FALSE(result.found);
    // The pit spans columns 12 to 23, so 24 * 32 is its far edge.
    EXPECT_LT(result.progress.furthest.x, 24 * 32);
    // 576 give or take 224 is 352 to 800: the pit, from 384 to 768, and one tile on either side.
    for (const Vec2 death : result.deaths) EXPECT_NEAR(death.x, 18 * 32, 7 * 32);
}

TEST(Solver, NamesTheLineOfABadHint) {
    // Four lines make three hints, as the blank one gives none.
    EXPECT_EQ(parse_hints("star\n\ncheckpoint\nhero 1 2 0.5").size(), 3U);
    try {
        parse_hints("star\nhero 4", "Level3.hints");
        ADD_FAILURE();
    } catch (const std::runtime_error& mistake) {
        EXPECT_TRUE(std::string_view(mistake.what()).starts_with("Level3.hints:2:"));
    }
}

} // namespace
} // namespace sorvane::sim
