/*
 * Splits each piece's movement in two: an invisible tweener walks the route and supplies the
 * height, while the piece itself is swept sideways. run() moves the tweeners, and place() then
 * brings the two together.
 */
#include "bosses/boss14/chain.h"

#include <algorithm>
#include <span>

namespace sorvane {
namespace {

constexpr int turning_links = 7; // any further ones keep their places
constexpr Motion sweep{240, Ease::in_out_quad};

} // namespace

void Chain::add(Actor& piece, const PathMover& route) {
    auto& tweener = piece.create<Boss14Tweener>(piece.position(), piece.depth);
    tweener.sprite_index = piece.sprite_index; // a thud raises its dust along this box
    tweener.visible = false;

    PathMover path = route;
    // The head has no delay, the first segment 0.2 seconds, the next 0.3.
    if (!links.empty()) path.delay = lag * static_cast<double>(links.size() + 1);
    links.push_back({piece, tweener, path});
}

void Chain::set_off() {
    for (Link& link : links) link.path.set_off();
}

void Chain::hurry(double seconds_a_tile) {
    for (Link& link : links) link.path.move_speed -= seconds_a_tile;
}

void Chain::mirror(Actor& head, Side heading_for) {
    // The head travels 432 and each link after it 144 less: 288, 144, 0, -144, -288, -432. The
    // fourth stays put and the order is reversed around it.
    double travel = (turning_links - 1) * spacing;
    for (const Link& link : std::span(links).first(std::min<std::size_t>(turning_links, links.size()))) {
        if (Actor* piece = head.get(link.piece))
            piece->tween(Property::x, piece->x + toward(heading_for, travel), sweep);
        travel -= 2 * spacing;
    }
}

void Chain::run(Actor& head) {
    for (Link& link : links) {
        if (Actor* tweener = head.get(link.tweener)) link.path.run(*tweener);
    }
}

void Chain::place(Actor& head) {
    for (const Link& link : links) {
        Actor* piece = head.get(link.piece);
        Actor* tweener = head.get(link.tweener);
        if (!piece || !tweener) continue;
        // Height goes from tweener to piece, x the other way, so the tweener stays with its piece
        // during a sweep.
        piece->y = tweener->y;
        tweener->x = piece->x;
    }
}

void Chain::break_up(Actor& head) {
    for (const Link& link : links) head.discard(link.tweener);
}

} // namespace sorvane
