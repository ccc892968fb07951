/*
 * Turns rooms drawn as text into map files for the tests. draw() looks up each letter in one
 * table, builds the tiles and the objects side by side, and leaves the writing to write().
 */
#include "room_folder.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace sorvane::sim {
namespace {

// What a letter places: the object's kind, whether its tile is also solid, and its properties as
// ready XML.
struct Letter {
    std::string kind;
    bool in_terrain = false;
    std::string properties{};
};

const std::map<char, Letter> letters{
    {'S', {"start_point", true}},
    {'s', {"start_point"}},
    {'c', {"baby"}},
    {'*', {"collectable_star"}},
    {'1', {"camera1_boundary", true}},
    {'2', {"camera_swap"}},
    {'k', {"key"}},
    {'K', {"key", true}},
    {'j', {"key", false, R"(<property name="key_number" type="int" value="3"/>)"}},
    {'?', {"key", false, R"(<property name="colour" value="red"/>)"}},
    {'L', {"locked_block"}},
    {'b', {"button"}},
    {'T', {"timer_block"}},
    {'F', {"checkpoint"}},
    {'^', {"spikes_up"}},
};

} // namespace

std::string RoomFolder::draw(const std::string& name, const std::vector<std::string>& rows) const {
    std::ostringstream tiles;
    std::ostringstream objects;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            const auto letter = letters.find(rows[row][column]);
            // Written as 1 or 0. Any letter not in the table, '.' for one, is empty, so the rows
            // "?" and "S" give "0,1,".
            tiles << (letter == letters.end() ? rows[row][column] == '#' : letter->second.in_terrain) << ',';
            if (letter == letters.end()) continue;
            objects << "<object type='" << letter->second.kind << "' x='" << column * 32 << "' y='"
                    << row * 32 << "'><properties>" << letter->second.properties
                    << "</properties></object>\n";
        }
    }
    std::ostringstream map;
    // The width is that of the first row, so there must be one, and the others must be as long.
    map << "<map width='" << rows[0].size() << "' height='" << rows.size() << "'>"
        << "<layer name='Collisions'><data encoding='csv'>" << tiles.str() << "</data></layer>"
        << "<objectgroup name='Instances'>" << objects.str() << "</objectgroup></map>";
    return write(name + ".tmx", map.str());
}

std::string RoomFolder::write(const std::string& file, const std::string& text) const {
    // The stream closes at the end of this statement, so the file is complete when its path is
    // returned. An existing file is replaced; a subfolder in the name must already be there.
    std::ofstream(path / file) << text;
    return path / file;
}

} // namespace sorvane::sim
