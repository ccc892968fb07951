/*
 * Turns the XML of a Tiled map into a Room and checks it on the way. load_room() reads the text
 * and passes it to parse_room(), where a TmxDocument holds the XML and a RoomReader walks it for
 * terrain, backdrops and placements. The first mistake throws, so a Room comes out whole or not at
 * all. The reader keeps a reference to the document and must not outlive it.
 */
#include "levels/tmx.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "baked/sprites.h"
#include "levels/tmx_document.h"
#include "platform/text_file.h"

namespace sorvane {
namespace {

// Keeps the tile count inside an int: 4096 by 4096 is 16,777,216.
constexpr int largest_side = 4096; // tiles
// The largest room, Level27, is 64 KiB with its 184 by 100 tiles and its objects. This is 64 times as much: a
// room eight times as wide and eight times as tall, as crowded.
constexpr std::size_t largest_room_file = 4 * mebibyte;
constexpr int backdrop_spacing = 10;
constexpr std::string_view terrain_layer = "Collisions";

std::string name_of(pugi::xml_node layer) {
    return layer.attribute("name").value();
}

class RoomReader {
public:
    explicit RoomReader(const TmxDocument& tmx) : tmx_(tmx), map_(tmx.root()) {}

    Room read(std::string name) const {
        if (std::string_view(map_.name()) != "map") tmx_.fail(map_, "this is not a Tiled map");
        // The readers below look at direct children of the map, so layers inside a group would be
        // left out without a word.
        if (const pugi::xml_node group = map_.child("group")) tmx_.fail(group, "layers cannot be grouped");
        return {.name = std::move(name),
                .idea = idea(),
                .collisions = terrain(),
                .backdrops = backdrops(),
                .placements = placements()};
    }

private:
    std::string idea() const {
        return map_.child("properties").find_child_by_attribute("name", "idea").attribute("value").value();
    }

    TileMap empty_terrain() const {
        // An infinite map stores its tiles in chunks, which cells_of() does not read.
        if (map_.attribute("infinite").as_bool()) tmx_.fail(map_, "the map cannot be infinite");
        for (const char* side : {"tilewidth", "tileheight"}) {
            // The fallback is the right size itself, so a map without the attribute passes.
            if (tmx_.whole_number(map_, side, tile_size) != tile_size) tmx_.fail(map_, "tiles must be 32 px");
        }
        const int columns = tmx_.whole_number(map_, "width");
        const int rows = tmx_.whole_number(map_, "height");
        // A missing width or height reads as 0 and is caught here as well.
        if (std::min(columns, rows) < 1 || std::max(columns, rows) > largest_side)
            tmx_.fail(map_, "width and height must be 1 to " + std::to_string(largest_side) + " tiles");
        return {columns, rows};
    }

    TileMap terrain() const {
        TileMap tiles = empty_terrain();
        const pugi::xml_node layer = map_.find_child_by_attribute("layer", "name", terrain_layer.data());
        if (!layer) tmx_.fail(map_, "there is no tile layer named 'Collisions'");

        const std::vector<bool> cells = cells_of(layer);
        const int count = tiles.columns() * tiles.rows();
        // The loop below indexes cells by the map's own count, so a short layer has to be stopped
        // first.
        if (std::ssize(cells) != count)
            tmx_.fail(layer, "'Collisions' has " + std::to_string(cells.size()) + " tiles, but the map has " +
                                 std::to_string(count));
        // Tiles are stored row by row: in a map 184 wide, number 190 goes to column 6 of row 1.
        for (int i = 0; i < count; ++i) tiles.set(i % tiles.columns(), i / tiles.columns(), cells[i]);
        return tiles;
    }

    std::vector<bool> cells_of(pugi::xml_node layer) const {
        const pugi::xml_node data = layer.child("data");
        if (std::string_view(data.attribute("encoding").value()) != "csv")
            tmx_.fail(layer, "the tile layer format must be CSV");

        std::string text = data.child_value();
        if (text.find_first_not_of("0123456789, \t\r\n") != std::string::npos)
            tmx_.fail(data, "'Collisions' holds something other than tile numbers");
        // Spaces let the stream split the numbers. An empty cell disappears, so \"0,,5\" gives two
        // cells and terrain() then finds the count wrong.
        std::ranges::replace(text, ',', ' ');
        std::istringstream numbers(text);
        std::vector<bool> cells;
        // Any tile number but zero is solid. It is judged as text because Tiled keeps flips in the
        // top bits: tile 1 flipped across is 2147483649, too big for an int.
        for (std::string tile; numbers >> tile;)
            cells.push_back(tile.find_first_not_of('0') != std::string::npos);
        return cells;
    }

    Vec2 offset_of(pugi::xml_node layer) const {
        return {tmx_.number(layer, "offsetx"), tmx_.number(layer, "offsety")};
    }

    // Tiled stores the rearmost layer first.
    std::vector<Backdrop> backdrops() const {
        const auto layers = map_.children("imagelayer");
        // Counts down as the layers are read: three of them get 20, 10 and 0 on top of
        // layer::backdrops. A greater depth lies further back, so the first stays rearmost.
        int in_front = static_cast<int>(std::distance(layers.begin(), layers.end()));
        std::vector<Backdrop> found;
        for (const pugi::xml_node layer : layers)
            found.push_back(backdrop(layer, layer::backdrops + backdrop_spacing * --in_front));
        return found;
    }

    Backdrop backdrop(pugi::xml_node layer, int depth) const {
        Backdrop backdrop{.name = name_of(layer),
                          .position = offset_of(layer),
                          .repeats_across = layer.attribute("repeatx").as_bool(),
                          .repeats_down = layer.attribute("repeaty").as_bool(),
                          .depth = depth,
                          .alpha = tmx_.number(layer, "opacity", 1),
                          .visible = layer.attribute("visible").as_bool(true)};
        // Name and type must both fit. A 'depth' given as a string ends in the last branch, just
        // like an unknown name.
        for (const auto& [name, value] : tmx_.properties(layer)) {
            if (const auto* sprite = std::get_if<std::string>(&value); sprite && name == "sprite") {
                backdrop.sprite = find_sprite(*sprite);
                if (!backdrop.sprite) tmx_.fail(layer, "unknown sprite '" + *sprite + "'");
            } else if (const auto* number = std::get_if<double>(&value); number && name == "depth") {
                // Replaces the depth worked out from the layer order. A fraction is cut off, so
                // 2.5 becomes 2.
                backdrop.depth = static_cast<int>(*number);
            } else {
                tmx_.fail(layer,
                          "a backdrop takes a string 'sprite' and an int 'depth', not this '" + name + "'");
            }
        }
        if (!backdrop.sprite) tmx_.fail(layer, "backdrop '" + backdrop.name + "' names no sprite");
        return backdrop;
    }

    std::vector<Placement> placements() const {
        // Sorts by id across all object layers, so the order of the result does not depend on
        // which layer holds an object. A multimap keeps objects that share an id, in the order
        // they were read.
        std::multimap<int, Placement> by_id;
        for (const pugi::xml_node layer : map_.children("objectgroup")) {
            const std::optional<int> depth = layer::depth_of(name_of(layer));
            if (!depth) tmx_.fail(layer, "unknown object layer '" + name_of(layer) + "'");
            for (const pugi::xml_node object : layer.children("object"))
                by_id.emplace(tmx_.whole_number(object, "id"), placement(object, offset_of(layer), *depth));
        }
        std::vector<Placement> in_order;
        for (auto& [id, placement] : by_id) in_order.push_back(std::move(placement));
        return in_order;
    }

    Placement placement(pugi::xml_node object, Vec2 offset, int depth) const {
        // Tiled 1.9 alone calls the type a class.
        const std::string kind = object.attribute("type").as_string(object.attribute("class").value());
        if (kind.empty()) tmx_.fail(object, "the object has no type");
        return {.kind = kind,
                .position = offset + Vec2{tmx_.number(object, "x"), tmx_.number(object, "y")},
                .overrides = tmx_.properties(object),
                .size = size_of(object),
                .depth = depth,
                .source =
                    tmx_.place_of(object) + ": object " + object.attribute("id").as_string("without id")};
    }

    std::optional<Vec2> size_of(pugi::xml_node object) const {
        const Vec2 size{tmx_.number(object, "width"), tmx_.number(object, "height")};
        // Points are saved without a size, and 0 by 0 therefore means none. A half-given size such
        // as 32 by 0 goes on to the check below and fails.
        if (size == Vec2{}) return std::nullopt;
        if (size.x <= 0 || size.y <= 0) tmx_.fail(object, "a size needs a width and a height above 0");
        return size;
    }

    const TmxDocument& tmx_;
    pugi::xml_node map_;
};

} // namespace

Room parse_room(std::string_view tmx, const std::filesystem::path& file) {
    const TmxDocument document(tmx, file.string());
    return RoomReader(document).read(file.stem().string());
}

Room load_room(const std::filesystem::path& file) {
    // The size limit applies on this path alone; parse_room() takes text of any length.
    return parse_room(read_text_file(file, largest_room_file, "a room"), file);
}

} // namespace sorvane
