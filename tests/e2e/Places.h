#pragma once

#include "EndToEndTest.h"

// Where the controls the journeys use stand, in twips, as the windows'
// designs place them.
namespace places {

inline constexpr TwipRect kSenderBox{240, 240, 4455, 1455};
inline constexpr TwipRect kRecipientBox{5040, 3360, 4695, 1455};
inline constexpr TwipRect kCloseButton{60, 4680, 255, 255};
inline constexpr TwipRect kPrintButton{400, 4680, 255, 255};
inline constexpr TwipRect kInfoButton{60, 3960, 255, 255};
inline constexpr TwipRect kSetupButton{720, 4680, 255, 255};

// The setup window: the box of coordinate index i, the format buttons, Torna.
constexpr TwipRect coordinateBox(int index)
{
    constexpr int lefts[] = {2640, 3240, 4680, 5280};
    constexpr int tops[] = {600, 960, 1320};
    return {lefts[index % 4], tops[index / 4], 375, 315};
}
inline constexpr TwipRect kFormat11_4x16_2{1320, 1080, 1215, 255};
inline constexpr TwipRect kTorna{2760, 3000, 735, 855};

// The info window's blue patch and its Torna.
inline constexpr TwipRect kInfoPatch{2880, 270, 120, 150};

}  // namespace places
