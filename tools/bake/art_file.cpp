/*
 * Reads one SVG art file, with what it includes, into the sprites and shared parts that its frames
 * are drawn from. The art root is found first, as the nearest folder above the file with
 * common.svg, and include names are resolved against it. The sources are then listed with the file
 * itself in front, an order the later steps rely on: links are checked and sprites read from the
 * front one, and it decides which styles and ids win.
 */
#include "bake/art_file.h"

#include "bake/sprite_reader.h"

#include <algorithm>
#include <list>
#include <set>
#include <sstream>

namespace sorvane::bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view common_file = "common.svg";

fs::path art_root_of(const fs::path& file) {
    // Climbs until just the root is left, so the path has to be absolute, as read_art_file makes
    // it.
    for (fs::path folder = file.parent_path(); folder.has_relative_path(); folder = folder.parent_path())
        if (fs::exists(folder / common_file)) return folder;
    throw std::runtime_error(file.string() + ": no folder above it holds common.svg");
}

// The file, then what it includes however indirectly, then the common parts.
std::list<SvgSource> read_sources(const fs::path& file, const fs::path& art_root) {
    // A list, because the loop below appends while it iterates: that reaches indirect includes,
    // and would invalidate a vector's iterators.
    std::list<SvgSource> sources;
    const auto add = [&](const fs::path& path) {
        // Skipping a path already listed also ends includes that form a circle.
        if (std::ranges::find(sources, path, &SvgSource::path) == sources.end()) sources.emplace_back(path);
    };
    add(file);
    for (const SvgSource& source : sources) {
        std::istringstream names(source.root().attribute("data-include").value());
        for (std::string name; names >> name;) {
            if (!fs::exists(art_root / name)) source.fail(source.root(), "there is no art file " + name);
            add(art_root / name);
        }
    }
    // Added after the loop, so that it comes last unless a file has included it by name.
    add(art_root / common_file);
    return sources;
}

// A misspelt part would otherwise just be left out of the picture.
void check_references(const std::list<SvgSource>& sources) {
    std::set<std::string> targets;
    for (const SvgSource& source : sources)
        for (const pugi::xpath_node& id : source.root().select_nodes("//@id"))
            targets.insert(std::string("#") + id.attribute().value());
    const SvgSource& own = sources.front();
    // Just the file's own links are checked, but against the ids of all sources.
    for (const pugi::xpath_node& link : own.root().select_nodes("//@href"))
        if (!targets.contains(link.attribute().value()))
            own.fail(link.parent(), std::string("there is no part ") + link.attribute().value());
}

// A file's own styles and parts win over included ones: the last rule counts, but the first id.
std::string gather_parts(const std::list<SvgSource>& sources) {
    std::string styles;
    std::string definitions;
    for (const SvgSource& source : sources) {
        std::string own_styles;
        for (const pugi::xml_node node : source.root().children())
            (std::string_view(node.name()) == "style" ? own_styles : definitions) += markup(node);
        // For sources A, B and common, the styles end up as common, B, A and the definitions as A,
        // B, common. Collecting own_styles first keeps the order within a file.
        styles.insert(0, own_styles);
    }
    return styles + "<defs>" + definitions + "</defs>";
}

} // namespace

int SpriteArt::frame_count() const {
    int count = 0;
    // Held frames count as often as they are held: holds of 1, 3 and 2 make 6.
    for (const Frame& frame : frames) count += frame.hold;
    return count;
}

ArtFile read_art_file(const fs::path& path) {
    const fs::path file = fs::absolute(path).lexically_normal();
    const fs::path art_root = art_root_of(file);
    const std::list<SvgSource> sources = read_sources(file, art_root);
    check_references(sources);

    // With the root at /art, /art/hero/run.svg becomes "hero/run".
    ArtFile art{.sheet = file.lexically_relative(art_root).replace_extension().generic_string(),
                .sources = {},
                .parts = gather_parts(sources),
                .sprites = read_sprites(sources.front())};
    for (const SvgSource& source : sources) art.sources.push_back(source.path());
    return art;
}

std::vector<fs::path> art_files_under(const fs::path& folder) {
    if (!fs::is_directory(folder))
        throw std::runtime_error(folder.string() + ": there is no such art folder");
    std::vector<fs::path> files;
    for (const fs::path& path : fs::recursive_directory_iterator(folder))
        if (path.extension() == ".svg" && path.filename() != common_file) files.push_back(path);
    // Directory iteration has no set order; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

} // namespace sorvane::bake
