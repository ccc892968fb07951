/*
 * Builds a snake from a head and a row of body segments that follow the head's path with a growing
 * delay. The head sets up its own path first and then hands each segment a lagging copy, so the
 * segments don't set up theirs again.
 */
#include "movers/hazards/cupcake_snake.h"

#include "art/movers/cupcake_snake.h"

namespace sorvane {
namespace {

constexpr SpritePair heads{spr_cupcake_snake_left, spr_cupcake_snake_right};
constexpr const Sprite* flavours[] = {&spr_cupcake_snake_body1, &spr_cupcake_snake_body2,
                                      &spr_cupcake_snake_body3};
constexpr double segment_lag = seconds(0.1);

} // namespace

CupcakeSnake::CupcakeSnake() : ArmOrPath(heads.left) {
    path.route.path_string = "U5|D5";
    path.move_speed = 0.5;
    path.ease = true;
}

void CupcakeSnake::tunables(Tunables& list) {
    ArmOrPath::tunables(list);
    list.add("left", left);
    list.add("length", length);
}

void CupcakeSnake::on_create() {
    ArmOrPath::on_create();
    const Side facing = left_if(left);
    show(heads[facing]);
    for (int segment = 1; segment <= length; ++segment) {
        // Segments line up behind the head, opposite to the way it faces. With a lag of 0.1
        // seconds each, the third sits 3 tiles back and moves 0.3 seconds late.
        create<CupcakeSnakeBody>({x - toward(facing, segment * tile_size), y}, depth,
                                 path.lagging_by(segment * segment_lag));
    }
}

CupcakeSnakeBody::CupcakeSnakeBody(const PathMover& under_way) : ArmOrPath(spr_cupcake_snake_body1) {
    path = under_way;
}

// Its path is its head's, and set up already.
void CupcakeSnakeBody::on_create() {
    show(*flavours[looks_random().integer(0, static_cast<int>(std::size(flavours)) - 1)]);
}

} // namespace sorvane
