/*
 * Turns a note's record and the inputs gathered for it into the values its root view paints with.
 * The work runs in one pass: lock state and editor appearance first, then the opacities, then the
 * surface, border, shadow, tints and overlay flags that take those opacities in. Nothing is kept
 * between calls, but the paper colours also depend on the app-wide dark mode, so equal records and
 * inputs can give a different result once that mode changes.
 */
#include "windows/window/NoteRootViewState.h"

#include "model/appearance/AppDarkMode.h"
#include "model/appearance/ColorMath.h"
#include "model/appearance/NotePaperColors.h"
#include "model/appearance/StickyColor.h"
#include "model/note/record/NoteRecord.h"

#include <QtCore/QSet>
#include <cmath>

bool NoteRootViewState::drawsFlatBorder(StickyColor color)
{
    static const QSet<StickyColor> flat{StickyColor::Catppuccin, StickyColor::AcidPaper,
                                        StickyColor::Kintsugi,   StickyColor::RisoPress,
                                        StickyColor::NeonFlux,   StickyColor::Phosphor,
                                        StickyColor::Aurora,     StickyColor::Blacklight,
                                        StickyColor::Supernova,  StickyColor::Biolume};
    return flat.contains(color);
}

double NoteRootViewState::clampedTextOpacity(double textOpacity)
{
    // The finite check comes first because a NaN passes through std::clamp unchanged. So 0.05
    // becomes 0.1, 1.7 becomes 1, and NaN or infinity becomes 1.
    return std::isfinite(textOpacity) ? std::clamp(textOpacity, 0.1, 1.0) : 1.0;
}

NoteRootViewState NoteRootViewState::derive(const NoteRecord &note,
                                            const NoteRootViewInputs &inputs)
{
    NoteRootViewState state;
    // A valid custom colour overrides the theme: the record still holds a theme colour, but its
    // flat border, glass and outline are then ignored.
    const bool custom = note.validCustomColorHex().has_value();
    // Colours follow the app-wide dark mode that mirrors the preferences.
    const NotePaperColors paper = NotePaperColors::of(note, appIsInDarkMode());
    const bool paperDark = note.isPaperDark();

    state.showLocked = note.isLocked && !inputs.unlocked;
    state.appearance = NoteEditorResolvedAppearance::resolve(note, inputs.noteThemeIsDark);
    state.textHex = state.appearance.textHex;

    // Column members are drawn fully opaque, whatever the record or a slider preview says.
    if (inputs.stackColumnMember) {
        state.opacity = 1;
        state.textOpacity = 1;
    } else {
        // With linked opacities the paper's value drives the text too, still held to the text's
        // lower bound: paper at 0.05 gives text at 0.1.
        const double storedText = note.isTextOpacityLinked ? note.opacity : note.textOpacity;
        // A preview may carry just one of the two opacities; the other then falls back to the
        // stored value.
        state.opacity =
            inputs.hasLivePreview ? inputs.previewOpacity.value_or(note.opacity) : note.opacity;
        state.textOpacity = inputs.hasLivePreview && inputs.previewTextOpacity
                                ? *inputs.previewTextOpacity
                                : clampedTextOpacity(storedText);
    }

    const bool flat = !custom && drawsFlatBorder(note.color);
    const bool glass = !custom && note.color == StickyColor::Glassworks;
    state.surface = {paper.topHex, paper.bottomHex, state.opacity, glass,
                     inputs.reduceTransparency};

    const Rgb base = ColorMath::colorFromHex(paper.resolvedBorderHex);
    // Dark paper mixes the two border colours at 0.32; other paper takes the resolved one as it
    // is.
    const Rgb edge =
        paperDark ? ColorMath::blend(base, ColorMath::colorFromHex(paper.properBorderHex), 0.32)
                  : base;
    std::optional<NoteOutlineEffect> outline;
    if (!inputs.stackColumnMember && !custom)
        outline = StickyPalette::outlineEffect(note.color);
    state.chrome = {edge, state.opacity, flat, glass, outline};
    state.shadow = {ColorMath::colorFromHex(paper.headerHex), state.opacity,
                    !inputs.stackColumnMember};

    const NoteChromeAccentPalette accents = note.chromeAccentPalette();
    state.resizeAccent = ColorMath::colorFromHex(accents.resizeHex);
    // Uses the text opacity settled above, so the close glyph fades along with the text.
    state.closeTint = ColorMath::colorFromHex(accents.closeHex).withAlpha(state.textOpacity);
    state.pulseTint = ColorMath::colorFromHex(state.textHex);
    state.showsResizeCorner = !inputs.customSortActive && !inputs.collapsed;
    const bool peekArrowOnCloseEdge = false; // no stacks to peek out of yet
    state.showsHiddenTitleClose = !inputs.titleShown && !state.showLocked && !inputs.collapsed &&
                                  !peekArrowOnCloseEdge && !inputs.customSortActive;
    state.showsMoveNotePulse = inputs.moveNoteTourTarget;
    state.showsResizePulse = inputs.resizeNoteTourTarget;

    // The cover's header colour has no dark-header step: dark paper or the palette header.
    state.cover = {paper.headerHex,
                   paper.bottomHex,
                   paper.resolvedBorderHex,
                   custom ? paper.resolvedBorderHex : StickyPalette::accentHex(note.color),
                   paperDark,
                   flat};
    return state;
}
