/*
 * Walks a figure along numbered nodes and from one map to the next. walk makes the next node
 * current and starts a tween; step notices the arrival by comparing positions, and arrive then
 * stops at a level, uses an exit or walks on in the same sense. Leaving arms timers that
 * run_timers acts on. Flags in game() tell the next map's walker which side it comes in from, and
 * take_starting_node reads them there.
 */
#include "menus/older/walker.h"

#include <algorithm>
#include <utility>

#include "art/menus/older/walkers.h"
#include "core/transitions/transitions.h"
#include "menus/map/overworld.h"
#include "menus/map/overworld_camera.h"
#include "menus/older/walker_texts.h"
#include "menus/progress.h"
#include "menus/widgets.h"
#include "platform/graphics/canvas.h"

namespace sorvane {
namespace {

// In the order of travel: map_beside finds a map's neighbours by its place in this row.
constexpr std::string_view maps[] = {"MapForest", "MapBeach", "MapSnow", "MapCave", "MapCastle"};

constexpr double frames_per_tile = 6;
constexpr Vec2 figure_offset{0, -12};
constexpr int text_depth = -3; // over the map's border, under its transitions

// By direction.
constexpr const Sprite* tovrik_walks[] = {&spr_otovrik_left, &spr_otovrik_right, &spr_otovrik_up,
                                          &spr_otovrik_down};
constexpr const Sprite* possum_walks[] = {&spr_opossum_left, &spr_opossum_right, &spr_opossum_up,
                                          &spr_opossum_down};

// Empty past either end of the row.
std::string_view map_beside(std::string_view room, int stride) {
    // From MapSnow, index 2, a stride of 1 gives MapCave. From MapCastle, 4, it gives 5, which is
    // past the end. An unknown room counts as 5 itself, and testing the larger of the two keeps a
    // step back from there empty too.
    const auto here = std::ranges::find(maps, room) - std::begin(maps);
    const auto there = here + stride;
    return there >= 0 && std::max(here, there) < std::ssize(maps) ? maps[there] : std::string_view();
}

// Where several nodes pass the test, the last one in the room's order wins. Null means that none
// did.
template <class Node, class Test>
Node* last_node(Actor& map, Test passes) {
    Node* found = nullptr;
    for (Node& node : map.all<Node>()) {
        if (passes(node)) found = &node;
    }
    return found;
}

} // namespace

void MapWalker::on_create() {
    // Made before take_starting_node moves the walker, so the view is centred on the spot where
    // the walker was created, not on the starting node.
    create<OverworldCamera>(position() + Vec2{tile_size, tile_size} / 2);
    take_starting_node();
    put_on_figure();
    depth = text_depth;
    total_time = total_time_string(game());
    show_star_count(false);
    exits_shut_timer.arm(24);
    wake_timer.arm(54);
}

// Coming from the right starts at the node on or past the room's right edge; otherwise the level
// played last is looked up, unless the walker came from the left. If that finds nothing, a node
// right under the walker serves. The exchange clears map_enter_left as it reads it, while
// map_enter_right lasts until use_exit clears it.
void MapWalker::take_starting_node() {
    OverworldNode* start = nullptr;
    if (game().map_enter_right) {
        start = last_node<OverworldNode>(*this,
                                         [&](const Actor& node) { return node.x >= world().room_width(); });
    } else if (!std::exchange(game().map_enter_left, false) && game().last_stage_played != 0) {
        start = last_node<LevelNode>(
            *this, [&](const LevelNode& node) { return node.level == game().last_stage_played; });
    }
    if (!start)
        start =
            last_node<OverworldNode>(*this, [&](const Actor& node) { return node.position() == position(); });
    if (!start) return;

    current_node = *start;
    place_at(start->position());
    on_node = true;
    at_start_pos = true;
}

// A lower depth is nearer the front, so the figure goes one below the lowest level node. It needs
// the position that take_starting_node has settled.
void MapWalker::put_on_figure() {
    int front = layer::instances;
    for (const LevelNode& node : all<LevelNode>()) front = std::min(front, node.depth);
    figure = create<Decal>(position() + figure_offset, front - 1, spr_otovrik_down,
                           game().possum_mode ? "opossum_sprite" : "otovrik_sprite");
    face(Direction::down);
}

void MapWalker::run_timers() {
    // Called to move the timer along; use_exit asks whether it is still armed.
    due(exits_shut_timer);
    // Leaving may have hidden the texts already, and then they stay hidden.
    if (due(wake_timer)) show_star_count(!hide_text);
    if (due(release_timer)) button_pressed = false;
    if (due(change_timer)) change_figure();
    if (due(cover_timer)) first<Transitions>()->cover_with_blocks();
    if (due(leave_timer)) world().go_to(next_room);
}

void MapWalker::step() {
    // Buttons count just on a level node, with no press under way and the first 54 frames over.
    if (level_underfoot() && !button_pressed && !wake_timer.armed()) read_buttons();

    get(figure)->place_at(position() + figure_offset);
    const OverworldNode* node = get(current_node);
    // Worked out anew because a walk may have changed current_node above. The match is exact, so a
    // walk has to end precisely on the node.
    on_node = node && node->position() == position();
    if (on_node) arrive(*node);
}

// Null between nodes and on path nodes, so callers use it both as a test and to reach the level.
const LevelNode* MapWalker::level_underfoot() const {
    return on_node ? dynamic_cast<const LevelNode*>(get(current_node)) : nullptr;
}

// Needs a current node. Null means that the row ends here.
OverworldNode* MapWalker::neighbour(Sense way) {
    const int number = get(current_node)->node_number + static_cast<int>(way);
    for (OverworldNode& node : all<OverworldNode>()) {
        if (node.node_number == number) return &node;
    }
    return nullptr;
}

// Neighbours share an x or a y, so an equal x means a vertical walk, with smaller y upwards.
Direction MapWalker::direction_of(const OverworldNode& node) const {
    if (node.x == x) return node.y < y ? Direction::up : Direction::down;
    return node.x < x ? Direction::left : Direction::right;
}

// current_node names the destination from the moment of departure, and on_node stays false until
// the walker gets there. Without a neighbour nothing changes.
void MapWalker::walk(Sense way) {
    OverworldNode* next = neighbour(way);
    if (!next) return;
    sense = way;
    current_node = *next;
    on_node = false;
    at_start_pos = false;
    face(direction_of(*next));
    // One of the two distances is zero, so the larger is the path's length. Three tiles take 18
    // frames.
    const double tiles = std::max(magnitude(next->x - x), magnitude(next->y - y)) / tile_size;
    move_to(next->position(), {frames_per_tile * tiles, Ease::linear});
}

void MapWalker::face(Direction direction) {
    get(figure)->show(
        *(game().possum_mode ? possum_walks : tovrik_walks)[static_cast<std::size_t>(direction)]);
}

// Called on each step spent on a node, not just the first. A level is tested before the exits, so
// a level node at the room's edge still stops the walker.
void MapWalker::arrive(const OverworldNode& node) {
    if (level_underfoot()) {
        face(Direction::down);
    } else if (node.x >= world().room_width()) {
        use_exit(Sense::forward);
    } else if (node.first) {
        use_exit(Sense::back);
    } else {
        walk(sense);
    }
}

// A walker still at its starting node has just come in, so once the 24 frames are over it is sent
// inwards, against the exit's direction. One that walked here leaves the map.
void MapWalker::use_exit(Sense outward) {
    if (button_pressed || exits_shut_timer.armed()) return;
    if (!at_start_pos) return leave_for_map(outward);
    game().map_enter_right = false;
    walk(outward == Sense::forward ? Sense::back : Sense::forward);
}

// Past either end of the row there is no map and nothing happens. Otherwise button_pressed keeps
// later steps on the same node from starting the exit again. The entry side is the opposite of the
// exit: leaving forward sets map_enter_left for the next map.
void MapWalker::leave_for_map(Sense outward) {
    next_room = map_beside(world().room_name(), static_cast<int>(outward));
    if (next_room.empty()) return;
    button_pressed = true;
    hide_texts();
    leave_timer.arm(42);
    if (outward == Sense::forward) {
        game().wipe_in_right = true;
        game().map_enter_left = true;
        first<Transitions>()->wipe_out_from_left();
    } else {
        game().wipe_in_left = true;
        game().map_enter_right = true;
        first<Transitions>()->wipe_out_from_right();
    }
}

void MapWalker::hide_texts() {
    hide_text = true;
    show_star_count(false);
}

// The count is drawn by the Overworld actor, so a room without one has nothing to switch.
void MapWalker::show_star_count(bool shown) {
    if (auto* map = first<Overworld>()) map->hide_text = !shown;
}

void MapWalker::draw(Canvas& canvas) const {
    const LevelNode* node = level_underfoot();
    if (!node || hide_text) return;
    const Vec2 corner = canvas.origin();
    // A zero origin pins the texts to the screen. The old origin has to come back for whatever is
    // drawn next.
    canvas.set_origin({});
    draw_walker_texts(canvas, game(), node->level, total_time);
    canvas.set_origin(corner);
}

} // namespace sorvane
