#pragma once

namespace sorvane {

class KindRegistry;

// Scenes and endings from before the five worlds. No player reaches them; `sorvane-sim watch` opens their
// rooms.
void add_older_cutscenes_kinds(KindRegistry& kinds);

} // namespace sorvane
