#pragma once

#include "model/stacks/StackCustomSort.h"

#include <QtCore/QString>

// What a member note draws over its content while its stack is in custom sort: its state, the
// note's colours, the cover's and the Done button's colours, which side its title badges take,
// whether it carries the Done button and its title band, which stays uncovered.
struct StackCustomSortChrome
{
    // The band of a note whose window has none measured yet.
    static constexpr double fallbackTitleBandHeight = 46.75;

    StackCustomSortNoteState state = StackCustomSortNoteState::Inactive;
    QString textHex;
    QString paperHex;
    QString donePaperHex;
    QString doneAccentHex;
    bool isDark = false;
    // The title badges sit at the left; the selection circle then goes to the right.
    bool badgesOnLeft = false;
    bool showsDone = false;
    bool isDoneEnabled = true;
    double titleBandHeight = fallbackTitleBandHeight;

    bool operator==(const StackCustomSortChrome &) const = default;
};
