#pragma once

#include <gtest/gtest.h>

#include "baked/sounds.h"
#include "bosses/boss.h"
#include "support/scene.h"

namespace sorvane {

// Starts the room as on a retry, which skips the talk, and runs to the first frame of the fight.
template <class Kind>
Kind& begin_fight(Scene& scene) {
    scene.game().boss_dialog_read.fill(true);
    scene.emerge();
    EXPECT_TRUE(scene.run_until([&] { return scene.the<Kind>().fighting(); }));
    return scene.the<Kind>();
}

} // namespace sorvane
