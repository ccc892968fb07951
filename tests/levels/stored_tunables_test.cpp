#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game.h"
#include "platform/world/kind_registry.h"
#include "platform/world/room.h"

namespace sorvane {
namespace {

using Value = decltype(Override::value);

// A value under each name that a kind declares, of the type it is declared with. Text reads as a route.
class EveryTunable final : public Tunables {
public:
    explicit EveryTunable(std::string_view kind) {
        ClassInfo::copy(*game_kinds().find(kind))->tunables(*this);
    }

    void add(std::string_view name, bool& /*field*/) override { store(name, true); }
    void add(std::string_view name, int& /*field*/) override { store(name, 2.0); }
    void add(std::string_view name, double& /*field*/) override { store(name, 0.3); }
    void add(std::string_view name, std::string& /*field*/) override { store(name, std::string("U2|D2")); }
    void add(std::string_view name, KindName& /*field*/) override { store(name, std::string()); }

    std::vector<Override> stored;

private:
    void store(std::string_view name, Value value) {
        stored.push_back({std::string(name), std::move(value)});
    }
};

// These kinds declare what a room may store on them though they never read it; a room that does must load.
TEST(StoredTunables, KindsTakeWhatTheyNeverRead) {
    const char* const kinds[] = {
        "hook_chain",         "the_dolphin_platform", "the_dolphin_image", "boss14_body",
        "hatch_balloon",      "big_bubble",           "the_dolphin_y",     "daikon_y",
        "float_crate_offset", "timer_block_solid",    "lazy_loaf_slice",   "float_crate",
        "timer_banner",
    };
    for (const char* kind : kinds) {
        const Placement placement{.kind = kind, .overrides = EveryTunable(kind).stored};
        EXPECT_FALSE(placement.overrides.empty()) << kind;
        EXPECT_NO_THROW(game_kinds().build(placement)) << kind;
    }
}

} // namespace
} // namespace sorvane
