#pragma once

#include <string>

#include "menus/dialog/dialog_box.h"

namespace sorvane {

// What a member of the family and the hero say to each other, as the room gives it.
struct Lines {
    void tunables(Tunables& list) {
        list.add("dialog_text", dialog_text);
        list.add("talk_first", talk_first);
    }

    template <class Opener>
    void open(Opener& opener, const Speaker& own) const {
        open_dialog(opener, dialog_text, talk_first ? own : speakers::tovrik,
                    talk_first ? speakers::tovrik : own);
    }

    std::string dialog_text;
    bool talk_first = true; // otherwise the hero begins
};

} // namespace sorvane
