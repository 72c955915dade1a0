#pragma once

#include "model/appearance/NoteChromeAccentPalette.h"
#include "model/appearance/NoteOutlineEffect.h"
#include "model/values/Rgb.h"
#include "windows/window/NoteEditorResolvedAppearance.h"
#include "windows/window/NotePaperPainter.h"
#include "windows/window/StackFadeContentCover.h"

#include <optional>

struct NoteRecord;
enum class StickyColor : quint8;

// What the root view of a note window reads besides the record: the preferences and the
// window manager's per-note state, gathered by the manager at each redraw.
struct NoteRootViewInputs
{
    bool noteThemeIsDark = false; // the preferences' dark-mode setting, passed through
    bool badgesOnLeft = false;
    bool titleShown = false; // in the visible-title set, or forced visible
    bool unlocked = false;   // a locked note the user opened
    bool collapsed = false;
    bool stackColumnMember = false;
    bool peekedOut = false;
    bool sitsRightOfPile = false; // a stack member left of its pile's centre is not
    bool draggingThisNote = false;
    bool customSortActive = false;
    bool reduceTransparency = false;
    bool moveNoteTourTarget = false;
    bool resizeNoteTourTarget = false;
    // A live preview of this note's opacities while a slider moves.
    std::optional<double> previewOpacity;
    std::optional<double> previewTextOpacity;
    bool hasLivePreview = false;

    bool operator==(const NoteRootViewInputs &) const = default;
};

// Everything the root view derives from its note and inputs: the paper, border and shadow,
// which overlays exist and in which colours, and the editor's resolved appearance.
struct NoteRootViewState
{
    bool showLocked = false;
    StickySurfaceStyle surface;
    NoteChromeStyle chrome;
    NoteShadowStyle shadow;
    NoteEditorResolvedAppearance appearance;
    QString textHex;
    double opacity = 1;
    double textOpacity = 1;
    bool showsResizeCorner = false;
    Rgb resizeAccent;
    bool showsHiddenTitleClose = false;
    Rgb closeTint;
    bool showsMoveNotePulse = false;
    // The resize corner pulses while the tour asks for a resize.
    bool showsResizePulse = false;
    Rgb pulseTint;
    StackFadeContentCover::Colors cover;

    bool operator==(const NoteRootViewState &) const = default;

    static NoteRootViewState derive(const NoteRecord &note, const NoteRootViewInputs &inputs);
    // A stored text opacity as the note shows it: 0.1...1, non-finite values as 1.
    static double clampedTextOpacity(double textOpacity);
    // Themes drawn with one flat line instead of the tinted line with its inner highlight.
    static bool drawsFlatBorder(StickyColor color);
};
