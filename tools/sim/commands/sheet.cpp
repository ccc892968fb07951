/*
 * Draws the frames of art files onto one contact sheet. The name given becomes a list of files,
 * either a single SVG or those of a folder, and the list goes with the scale to the baker, which
 * writes the PNG.
 */
#include <CLI/CLI.hpp>

#include "bake/art_file.h"
#include "bake/contact_sheet.h"
#include "sim/commands/commands.h"
#include "sim/commands/run_options.h"

namespace sorvane::sim {
namespace {

namespace fs = std::filesystem;

struct SheetArguments {
    std::string folder;
    std::string png;
    int scale = 1;
};

// "mechanics" is a folder of art files, and "mechanics/crates" one of them.
std::vector<fs::path> art_files_named(const std::string& name) {
    const fs::path art = project_folder() / "assets/art";
    // The art folder comes first: a path from the current directory counts only if it exists and
    // the art folder has nothing of that name.
    const fs::path path = !fs::exists(art / name) && fs::exists(name) ? fs::path(name) : art / name;
    // Lets a file be named with or without its ending. A folder of the same name still wins over
    // the file.
    const fs::path file = fs::path(path).replace_extension(".svg");
    return !fs::is_directory(path) && fs::exists(file) ? std::vector{file} : bake::art_files_under(path);
}

} // namespace

void add_sheet(CLI::App& app) {
    const auto arguments = std::make_shared<SheetArguments>();
    CLI::App& command =
        *app.add_subcommand("sheet", "Draw every frame of an art folder, with origins and boxes");
    command.add_option("FOLDER", arguments->folder, "A folder or file under assets/art")->required();
    command.add_option("OUT", arguments->png, "The PNG to write")->required();
    command.add_option("--scale", arguments->scale)->check(CLI::Range(1, 8));
    command.callback([arguments] {
        bake::write_contact_sheet(art_files_named(arguments->folder), arguments->scale, arguments->png);
    });
}

} // namespace sorvane::sim
