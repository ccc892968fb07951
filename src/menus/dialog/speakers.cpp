/*
 * Holds the constant portraits and voices of the speakers, and finds a child's by its number.
 * Callers get references into static data, so the dialog box and portrait can keep pointers to
 * them.
 */
#include "menus/dialog/speakers.h"

#include <utility>

#include "art/menus/portrait_children.h"
#include "art/menus/portrait_dolphin.h"
#include "art/menus/portrait_roravu.h"
#include "art/menus/portrait_tovrik.h"

namespace sorvane::speakers {
namespace {

// Rows are matched by number and not by position, since the numbers jump from 6 to 13. Those
// without a fourth value leave blink null, and Portrait then never blinks.
constexpr std::pair<int, Speaker> children[] = {
    {1, {spr_portrait_baby1, spr_portrait_baby1_speak, VoiceSet::baby, &spr_portrait_baby1_blink}},
    {2, {spr_portrait_baby2, spr_portrait_baby2_speak, VoiceSet::baby, &spr_portrait_baby2_blink}},
    {3, {spr_portrait_baby3, spr_portrait_baby3_speak, VoiceSet::baby, &spr_portrait_baby3_blink}},
    {4, {spr_portrait_baby4, spr_portrait_baby4_speak, VoiceSet::baby, &spr_portrait_baby4_blink}},
    {5, {spr_portrait_baby5, spr_portrait_baby5_speak, VoiceSet::baby, &spr_portrait_baby5_blink}},
    {6, {spr_portrait_baby6, spr_portrait_baby6_barf, VoiceSet::sick_child}},
    {13, {spr_portrait_baby13, spr_portrait_baby13_speak, VoiceSet::baby}},
    {14, {spr_portrait_baby14, spr_portrait_baby14_speak, VoiceSet::baby}},
};

} // namespace

const Speaker tovrik{spr_portrait_tovrik, spr_portrait_tovrik_speak, VoiceSet::tovrik,
                     &spr_portrait_tovrik_blink};
const Speaker roravu{spr_portrait_roravu, spr_portrait_roravu_speak, VoiceSet::roravu};
const Speaker boss15{spr_portrait_boss15, spr_portrait_boss15_speak, VoiceSet::dolphin};

const Speaker& baby(int look) {
    // The binding must stay a reference, because the function returns a reference to the speaker
    // inside the table.
    for (const auto& [number, speaker] : children) {
        if (number == look) return speaker;
    }
    // A number with no row, such as 9, ends here and gets the speaker of number 1.
    return children[0].second;
}

} // namespace sorvane::speakers
