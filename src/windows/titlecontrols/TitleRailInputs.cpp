/*
 * Gathers what a note's rail is drawn with from the note record, the view state derived from it
 * and the preferences, leaving the window manager's own fields at their defaults.
 */
#include "windows/titlecontrols/TitleRailInputs.h"

#include "model/appearance/NoteChromeAccentPalette.h"
#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "model/note/record/NoteRecord.h"
#include "model/preferences/AppPreferences.h"
#include "windows/window/NoteRootViewState.h"

TitleRailInputs TitleRailInputs::forNote(const NoteRecord &note, const NoteRootViewInputs &view,
                                         const AppPreferences &preferences)
{
    const NoteRootViewState state = NoteRootViewState::derive(note, view);
    TitleRailInputs inputs;
    inputs.textHex = note.chromeAccentPalette().radioHex;
    inputs.noteHex = state.surface.topHex;
    // A valid custom colour wins: the outline is then its theme's border colour, and otherwise the
    // palette accent of the note's colour.
    const std::optional<QString> custom = note.validCustomColorHex();
    inputs.outlineHex =
        custom ? NoteTheme::fromCustomHex(*custom).borderHex : StickyPalette::accentHex(note.color);
    inputs.railAccent = note.railAccentStyle();
    // The stored text opacity, as the note shows it when it is its own.
    inputs.textOpacity = NoteRootViewState::clampedTextOpacity(note.textOpacity);
    inputs.noteBodyOpacity = state.opacity;
    inputs.draggingThisNote = view.draggingThisNote;
    inputs.titleShown = view.titleShown;
    // The chips take the side opposite the badges, so badges on the left give false here.
    inputs.chipsOnLeft = !preferences.chromeBadgesOnLeft;
    inputs.springEnabled = preferences.springEnabled;
    return inputs;
}
