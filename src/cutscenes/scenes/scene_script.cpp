/*
 * Plays a scene from its script: entrances and cues fire when a frame counter reaches their
 * number, a timer that arms itself again brings on the procession, and step() watches for the
 * finishing actor to leave. Frame 0 is performed on creation and the later ones by run_timers(),
 * so a subclass that overrides these methods must call the base versions for the scene to go on.
 * The director is told of the end once, but the frames go on counting.
 */
#include "cutscenes/scenes/scene_script.h"

#include "cutscenes/director/cutscene_logic.h"
#include "cutscenes/stagecraft.h"
#include "enemies/family/child_looks.h"

namespace sorvane {

void SceneScript::on_create() {
    // This has to come before the loop below, or it would silence the new ambience too.
    if (script->hushes) stop_all_sounds();
    loop(script->ambience);
    if (script->procession.children > 0) procession_timer.arm(30);
    perform();
}

void SceneScript::run_timers() {
    if (due(procession_timer)) bring_on_child();
    // Counted up before performing, because on_create() has already played frame 0.
    ++frame;
    perform();
}

void SceneScript::step() {
    if (told) return;
    for (Actor& actor : all<Actor>()) {
        if (actor.kind_name() != script->finish.kind || !has_left(actor)) continue;
        told = true;
        if (auto* director = first<CutsceneLogic>()) director->finish_cutscene();
        stop_all_sounds();
        if (script->finish.removes_actor) actor.remove();
        return;
    }
}

void SceneScript::perform() {
    // The frame must match exactly and the whole list is searched, so entries need no order. At a
    // shared frame, entrances come before cues, which lets a cue find an actor that has just come
    // on.
    for (const Entrance& entrance : script->entrances) {
        if (entrance.frame == frame) bring_on(entrance);
    }
    for (const Cue& cue : script->cues) {
        if (cue.frame == frame) cue.action(*this);
    }
}

void SceneScript::bring_on(const Entrance& entrance) {
    Actor* actor = create_named(entrance.kind, origin_of(entrance.from) + entrance.at, entrance.depth);
    if (!actor) return;
    actor->set_velocity(entrance.speed);
    if (entrance.picture) actor->show(*entrance.picture);
    // Shown last, so that in possum mode it replaces the ordinary picture.
    if (entrance.possum_picture && game().possum_mode) actor->show(*entrance.possum_picture);
}

Vec2 SceneScript::origin_of(Entrance::From from) const {
    switch (from) {
    case Entrance::From::left_edge: return {left_edge(*this), 0};
    case Entrance::From::mid_left: return {left_edge(*this), view_centre(*this).y};
    case Entrance::From::mid_bottom: return {view_centre(*this).x, bottom_edge(*this)};
    case Entrance::From::room: break;
    }
    return {};
}

void SceneScript::bring_on_child() {
    const Procession& procession = script->procession;
    const bool straggles = ++baby_count > procession.children;
    auto& child = create<CutsceneBaby>({left_edge(*this) - 48, 512});
    // The remainder plus 1 keeps the everyday looks between 1 and everyday_looks, in rotation.
    child.dress(straggles || game().possum_mode ? possum_look : baby_count % everyday_looks + 1, Side::right);
    child.set_velocity({procession.speed, units(-30)});
    if (straggles) straggler = child;
    on_child_entering(child, baby_count);

    // With ten children and a straggler, calls 1 to 9 arm the timer for 12, call 10 arms it for
    // 30, and call 11 arms nothing, which ends the procession.
    if (baby_count < procession.children) procession_timer.arm(12);
    if (baby_count == procession.children && procession.straggler) procession_timer.arm(30);
}

bool SceneScript::straggler_past(double line_x) const {
    const CutsceneBaby* last = get(straggler);
    // The answer is no until the straggler has come on, and again if it is gone.
    return last && last->x > line_x;
}

bool SceneScript::has_left(const Actor& actor) const {
    const Finish& finish = script->finish;
    switch (finish.edge) {
    case Finish::Edge::left: return actor.x < left_edge(*this) - finish.margin;
    case Finish::Edge::top: return actor.y < top_edge(*this) - finish.margin;
    case Finish::Edge::right: break;
    }
    return actor.x > right_edge(*this) + finish.margin;
}

} // namespace sorvane
