/*
 * Registers the menus' actors with the KindRegistry, so that a room can place them by name. Some
 * classes are added more than once, under another name or with a different argument for each
 * variant, and the last call passes the same registry on to the older menus.
 */
#include "menus/kinds.h"

#include "art/menus/title.h"
#include "menus/dialog/dialog_box.h"
#include "menus/hints/direction_hint.h"
#include "menus/hints/help_sign.h"
#include "menus/hints/level_hud.h"
#include "menus/map/hard_mode.h"
#include "menus/map/light_frame.h"
#include "menus/map/map_border.h"
#include "menus/map/overworld.h"
#include "menus/modal/error_panel.h"
#include "menus/modal/pause_menu.h"
#include "menus/older/kinds.h"
#include "menus/title/possum_message.h"
#include "menus/title/title.h"
#include "menus/title/title_scene.h"
#include "platform/world/kind_registry.h"

namespace sorvane {

// The parts that a menu makes for itself are not listed: no room places them.
void add_menus_kinds(KindRegistry& kinds) {
    kinds.add<DialogBox>();

    // One class answers to both names.
    kinds.add<PauseMenu>("pause_menu");
    kinds.add<PauseMenu>("os_pause");
    for (const ErrorMessage& message : error_messages) kinds.add<ErrorPanel>(message);

    kinds.add<DirectionHint>();
    kinds.add<KeyboardHint>();
    kinds.add<PauseButton>();
    kinds.add<TimerBanner>();
    using enum HelpSign::Lesson;
    // These names come from a using enum inside this function, so they must not clash with those
    // of MapBorder::Piece, which enter the same scope below.
    for (const auto lesson : {move, jump, double_jump}) kinds.add<HelpSign>(lesson);

    kinds.add<Title>();
    kinds.add<TitleCamera>();
    kinds.add<TitleLeaf>();
    kinds.add<TitleBackClouds>();
    kinds.add<Decal>(spr_title_raft, "title_raft");
    kinds.add<PossumMessage>();

    kinds.add<Overworld>();
    kinds.add<OverworldCamera>();
    kinds.add<LightFrame>();
    kinds.add<MapFire>();
    using enum MapBorder::Piece;
    for (const auto piece : {top, bottom, corner_top_left, right}) kinds.add<MapBorder>(piece);

    add_older_menus_kinds(kinds);
}

} // namespace sorvane
