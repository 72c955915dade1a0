#pragma once

#include "model/appearance/NoteRailAccentStyle.h"

#include <QtCore/QString>
#include <optional>

struct AppPreferences;
struct NoteRecord;
struct NoteRootViewInputs;

// The inputs a note view gives its title controls.
struct TitleRailInputs
{
    QString textHex = QStringLiteral("000000");
    QString noteHex;
    QString outlineHex;
    std::optional<NoteRailAccentStyle> railAccent;
    double textOpacity = 1;
    double noteBodyOpacity = 1;
    bool active = false;
    // A deactivation for a drop preview fades the rail out rather than removing it at once.
    bool suppressedForDropPreview = false;
    bool draggingThisNote = false;
    bool titleShown = false;
    bool chipsOnLeft = true;
    bool highlightsCollapseForTour = false;
    // The tour's step talks about the controls: they stay shown.
    bool pinnedForTour = false;
    bool springEnabled = true;

    bool operator==(const TitleRailInputs &) const = default;

    // The colours, opacities and flags the note's root view derives for its rail; the window
    // manager's own say (`active`, the drop preview, the tour) is the caller's to fill in.
    static TitleRailInputs forNote(const NoteRecord &note, const NoteRootViewInputs &view,
                                   const AppPreferences &preferences);
};
