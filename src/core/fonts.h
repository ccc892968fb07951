#pragma once

#include "art/core/fonts.h"
#include "platform/graphics/font.h"

// In the cutscene fonts, punctuation stands for pictures:
//
//                 confirm  back  possum mode  timer mode
//   Xbox, PC pad     {      [         ]           }
//   PlayStation      `      -         ~           =
//   Switch, other    (      )         *           &       (white and shadow only)
//   keyboard         $      #         ^           +       (white and shadow only)
//
// and % is a clock.
namespace sorvane {

inline constexpr Font cutscene_font_white{spr_font_white, 2};
inline constexpr Font cutscene_font_blue{spr_font_blue, 2};
inline constexpr Font cutscene_font_red{spr_font_red, 2};
inline constexpr Font cutscene_font_black{spr_font_black, 2};
inline constexpr Font cutscene_font_shadow{spr_font_shadow};
inline constexpr Font cutscene_font_green{spr_font_green};
inline constexpr Font cutscene_font_mono{spr_font_mono, 2};
inline constexpr Font font_tiny{spr_font_tiny, 2};

inline constexpr Font fnt_dialog{spr_font_dialog};
inline constexpr Font fnt_display_name{spr_font_dialog};

} // namespace sorvane
