/*
 * Reads the sprites of an SVG file in document order, so that one can build on those before it.
 * Each starts as a blank Draft or as a copy of an earlier one, and its own attributes and children
 * then replace what was copied. The draft is kept by name for later sprites, and finish turns it
 * into a SpriteArt with frames of markup. The order of the steps in read matters, since later ones
 * measure from what earlier ones set.
 */
#include "bake/sprite_reader.h"

#include "bake/font_frames.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace sorvane::bake {
namespace {

constexpr int largest_size = 4000;
constexpr double fastest_fps = 60;
// Any other `data-` attribute on a sprite is refused, which catches misspellings. `data-hold` is
// missing because it belongs on a frame.
constexpr std::array<std::string_view, 9> known_attributes{"data-size",   "data-origin", "data-box",
                                                           "data-fps",    "data-clip",   "data-like",
                                                           "data-mirror", "data-glyphs", "data-spacing"};

// A sprite as far as it is written down: what a later `data-like` or `data-mirror` starts from.
struct Draft {
    // Its frames and font stay unfilled here; finish adds them to a copy.
    SpriteArt sprite;
    // Unset means the whole sprite.
    std::optional<SpriteBox> box; // from the top-left corner
    // Inherited ones included, but never the id.
    std::map<std::string, std::string> attributes;
    // Handles into the source's document, which must stay alive as long as they are used.
    std::vector<pugi::xml_node> children;
    std::string placement; // the transforms that mirroring has added
};

// Leaves out text, comments and the elements that draw nothing by themselves.
std::vector<pugi::xml_node> frames_of(pugi::xml_node sprite) {
    std::vector<pugi::xml_node> frames;
    for (const pugi::xml_node child : sprite.children()) {
        const std::string_view name = child.name();
        if (child.type() == pugi::node_element && name != "title" && name != "desc" && name != "defs")
            frames.push_back(child);
    }
    return frames;
}

class SpriteReader {
public:
    explicit SpriteReader(const SvgSource& svg) : source(svg) {}

    SpriteArt read(pugi::xml_node node) {
        Draft draft = starting_point(node);
        read_name(node, draft);
        read_attributes(node, draft);
        // Mirroring turns the sprite about its width and the box is shifted by the origin, so
        // size, origin and box must be read in this order.
        read_size(node, draft);
        if (node.attribute("data-mirror"))
            mirror(node, draft);
        else
            read_origin(node, draft);
        read_box(node, draft);
        read_playback(node, draft);
        // A sprite's own children replace the inherited ones as a whole, yet are still placed by
        // the inherited transforms.
        if (auto own = frames_of(node); !own.empty()) draft.children = std::move(own);
        drafts[draft.sprite.name] = draft;
        return finish(draft);
    }

private:
    Draft starting_point(pugi::xml_node node) const {
        // With both attributes present, `data-mirror` decides.
        const std::string base = node.attribute("data-mirror").as_string(node.attribute("data-like").value());
        if (base.empty()) return {};
        const auto found = drafts.find(base);
        if (found == drafts.end()) source.fail(node, "no earlier sprite of this file is called " + base);
        return found->second;
    }

    void read_name(pugi::xml_node node, Draft& draft) const {
        const std::string name = node.attribute("id").value();
        // The name is written into C++ as an identifier. The unsigned parameter keeps bytes above
        // 127 from reaching isalnum as negative numbers.
        const auto fits = [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; };
        if (!std::ranges::all_of(name, fits)) source.fail(node, name + " cannot be a name in the code");
        if (drafts.contains(name)) source.fail(node, name + " is drawn twice");
        draft.sprite.name = name;
    }

    void read_attributes(pugi::xml_node node, Draft& draft) const {
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string name = attribute.name();
            if (name.starts_with("data-") && std::ranges::count(known_attributes, name) == 0)
                source.fail(node, "a sprite has no attribute " + name);
            // Sprites replace inherited values one by one. The id is left out, or each dressed
            // frame would repeat it.
            if (name != "id") draft.attributes[name] = attribute.value();
        }
    }

    void read_size(pugi::xml_node node, Draft& draft) const {
        // A copied draft has passed the check below, so its width is at least 1 and it may do
        // without `data-size`.
        if (draft.sprite.width != 0 && !node.attribute("data-size")) return;
        const std::vector<int> size = source.integers(node, "data-size", 2);
        if (std::ranges::min(size) < 1 || std::ranges::max(size) > largest_size)
            source.fail(node, "data-size must lie between 1 and " + std::to_string(largest_size));
        draft.sprite.width = size[0];
        draft.sprite.height = size[1];
    }

    void read_origin(pugi::xml_node node, Draft& draft) const {
        if (!node.attribute("data-origin")) return;
        const std::vector<int> origin = source.integers(node, "data-origin", 2);
        draft.sprite.origin_x = origin[0];
        draft.sprite.origin_y = origin[1];
    }

    // With a width of 20 and the origin at 5, the origin moves to 15 and the shift is 0, so a
    // point 3 to the right of the origin lands 3 to the left. With the origin at 0 it stays there
    // and the shift is 20, which takes 3 to 17.
    void mirror(pugi::xml_node node, Draft& draft) const {
        SpriteArt& sprite = draft.sprite;
        const int flipped_x = sprite.width - sprite.origin_x;
        const int old_y = sprite.origin_y;
        // A sprite placed by its left edge must not jump aside when it turns round.
        if (sprite.origin_x != 0) sprite.origin_x = flipped_x;
        // An origin given here replaces the flipped one. The shift below makes up for the
        // difference, so the picture keeps its place within the sprite.
        read_origin(node, draft);
        // SVG applies the leftmost transform last, so the new one goes in front of those from
        // earlier mirrorings.
        draft.placement = "matrix(-1 0 0 1 " + std::to_string(flipped_x - sprite.origin_x) + " " +
                          std::to_string(old_y - sprite.origin_y) + ") " + draft.placement;
        // Edges are inclusive: in a width of 20, columns 2 to 6 become 13 to 17.
        if (const std::optional<SpriteBox> box = draft.box)
            draft.box = {sprite.width - 1 - box->right, box->top, sprite.width - 1 - box->left, box->bottom};
    }

    // The draft keeps the box from the top-left corner, so that a copy with another origin can
    // shift it anew. A 16 by 24 sprite with its origin at (8, 24) and no box gets {-8, -24, 7,
    // -1}.
    void read_box(pugi::xml_node node, Draft& draft) const {
        if (node.attribute("data-box")) {
            const std::vector<int> edges = source.integers(node, "data-box", 4);
            if (edges[0] > edges[2] || edges[1] > edges[3]) source.fail(node, "data-box is inside out");
            draft.box = {edges[0], edges[1], edges[2], edges[3]};
        }
        SpriteArt& sprite = draft.sprite;
        const SpriteBox box = draft.box.value_or(SpriteBox{0, 0, sprite.width - 1, sprite.height - 1});
        sprite.box = {box.left - sprite.origin_x, box.top - sprite.origin_y, box.right - sprite.origin_x,
                      box.bottom - sprite.origin_y};
    }

    void read_playback(pugi::xml_node node, Draft& draft) const {
        SpriteArt& sprite = draft.sprite;
        sprite.clip = node.attribute("data-clip").as_bool(sprite.clip);
        sprite.fps = node.attribute("data-fps").as_double(sprite.fps);
        // Written as a negation so that NaN is refused too.
        if (!(sprite.fps >= 0 && sprite.fps <= fastest_fps))
            source.fail(node, "data-fps must lie between 0 and 60");
    }

    SpriteArt finish(const Draft& draft) const {
        SpriteArt sprite = draft.sprite;
        const Dresser dress = [&](pugi::xml_node child) { return dressed(draft, child); };
        const auto glyphs = draft.attributes.find("data-glyphs");
        // A sprite without drawn children still gets one frame, an empty one.
        if (draft.children.empty()) {
            sprite.frames.emplace_back();
        } else if (glyphs != draft.attributes.end()) {
            // Read from the merged attributes, so a font made from another inherits its glyphs and
            // spacing.
            const auto spacing = draft.attributes.find("data-spacing");
            sprite.font = Font{};
            if (spacing != draft.attributes.end()) sprite.font->spacing = std::stoi(spacing->second);
            add_font_frames(source, draft.children, glyphs->second, dress, sprite);
        } else {
            for (const pugi::xml_node child : draft.children)
                sprite.frames.push_back({.svg = dress(child), .hold = hold_of(child)});
        }
        return sprite;
    }

    // The number of frame numbers the drawing fills in the atlas, 1 unless given.
    int hold_of(pugi::xml_node frame) const {
        if (!frame.attribute("data-hold")) return 1;
        const int hold = source.integers(frame, "data-hold", 1)[0];
        if (hold < 1) source.fail(frame, "data-hold must be at least 1");
        return hold;
    }

    // Wraps a copy of the child in two groups: the sprite's own attributes inside, the mirroring
    // outside. A `transform` on the sprite thus takes effect before the mirroring. The `data-`
    // attributes are dropped.
    static std::string dressed(const Draft& draft, pugi::xml_node child) {
        pugi::xml_document document;
        pugi::xml_node placed = document.append_child("g");
        if (!draft.placement.empty()) placed.append_attribute("transform") = draft.placement.c_str();
        pugi::xml_node styled = placed.append_child("g");
        for (const auto& [name, value] : draft.attributes)
            if (!name.starts_with("data-")) styled.append_attribute(name.c_str()) = value.c_str();
        styled.append_copy(child);
        return markup(placed);
    }

    const SvgSource& source;
    std::map<std::string, Draft> drafts;
};

} // namespace

// Without an id the value is an empty string, which fails the test of the prefix.
bool is_sprite(pugi::xml_node node) {
    return std::string_view(node.name()) == "g" &&
           std::string_view(node.attribute("id").value()).starts_with("spr_");
}

std::vector<SpriteArt> read_sprites(const SvgSource& source) {
    SpriteReader reader(source);
    std::vector<SpriteArt> sprites;
    // Looks at direct children of the root, not at groups nested deeper.
    for (const pugi::xml_node node : source.root().children())
        if (is_sprite(node)) sprites.push_back(reader.read(node));
    return sprites;
}

} // namespace sorvane::bake
