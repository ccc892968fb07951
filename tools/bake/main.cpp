// sorvane-bake: turns the SVG art into sprite tables and sheets. The build runs it; see docs/sprites.md.
#include "bake/contact_sheet.h"
#include "bake/files.h"
#include "bake/sheet.h"
#include "bake/tables.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace sorvane::bake {
namespace {

namespace fs = std::filesystem;

// The exit status for exceptions that reach main. Errors in the command line itself end in CLI11's
// own status.
constexpr int mistake_status = 2;

void bake_tables(const fs::path& art_folder, const fs::path& out) {
    std::vector<ArtFile> files;
    for (const fs::path& path : art_files_under(art_folder)) files.push_back(read_art_file(path));
    write_tables(files, out);
}

std::string escaped_for_make(const fs::path& path) {
    std::string escaped;
    for (const char c : path.string()) escaped += c == ' ' ? "\\ " : std::string(1, c);
    return escaped;
}

// The depfile names the 1x atlas as its target and the files that the art was read from as
// prerequisites, so a change to one of them makes the sheets again. The target has to match the
// path that write_sheet builds.
void bake_sheets(const fs::path& art_file, const fs::path& out, const fs::path& depfile) {
    const ArtFile file = read_art_file(art_file);
    for (const int scale : {1, 2}) write_sheet(file, scale, out / (std::to_string(scale) + "x"));

    std::string rule = escaped_for_make(out / "1x" / (file.sheet + ".atlas")) + ":";
    for (const fs::path& source : file.sources) rule += " " + escaped_for_make(source);
    write_file(depfile, rule + "\n");
}

// Takes its own copy of the paths, since the output is removed from the end. There must be at
// least one path, which the option's minimum of two sees to. The check of the extension keeps a
// forgotten output from overwriting the last drawing.
void preview(std::vector<fs::path> paths, int scale) {
    const fs::path png = paths.back();
    if (png.extension() != ".png") throw std::runtime_error("the last file must be the .png to write");
    paths.pop_back();
    write_contact_sheet(paths, scale, png);
}

// The options fill these locals by reference, and the callbacks run inside CLI11_PARSE, while the
// locals still live. `art` and `out` can serve two subcommands because exactly one is accepted per
// run. What a callback throws as a runtime_error passes through to main.
int run(int argc, char** argv) {
    CLI::App app("Turns Sorvane's SVG art into sprite tables and sheets.");
    app.require_subcommand(1);
    std::string art;
    std::string out;
    std::string depfile;
    std::vector<std::string> files;
    int scale = 2;

    CLI::App* tables = app.add_subcommand("tables", "Write the headers and the table that the rules read");
    tables->add_option("ART_FOLDER", art)->required();
    tables->add_option("OUT_FOLDER", out)->required();
    tables->callback([&] { bake_tables(art, out); });

    CLI::App* sheets = app.add_subcommand("sheets", "Render one art file at both resolutions");
    sheets->add_option("FILE", art)->required();
    sheets->add_option("OUT_FOLDER", out)->required();
    sheets->add_option("DEPFILE", depfile)->required();
    sheets->callback([&] { bake_sheets(art, out, depfile); });

    CLI::App* contact = app.add_subcommand("preview", "Draw a contact sheet: FILE.svg... OUT.png");
    contact->add_option("FILES", files)->required()->expected(2, -1);
    contact->add_option("--scale", scale)->check(CLI::Range(1, 8));
    contact->callback([&] { preview({files.begin(), files.end()}, scale); });

    CLI11_PARSE(app, argc, argv);
    return 0;
}

} // namespace
} // namespace sorvane::bake

int main(int argc, char** argv) {
    try {
        return sorvane::bake::run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return sorvane::bake::mistake_status;
    }
}
