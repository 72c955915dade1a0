/*
 * Picks the three colours of an embedded note's capsule from the note's own paper and ink, with
 * the card's accent filling in for whichever is absent.
 */
#include "model/previews/minis/NoteEmbedLook.h"

#include "model/previews/PreviewColors.h"
#include "model/previews/minis/MiniColors.h"

namespace {

constexpr double plainPaperOpacity = 0.06;
constexpr double contentOpacity = 0.95;
constexpr double outlineOpacity = 0.22;
constexpr double missingContentOpacity = 0.4;
constexpr double missingFillOpacity = 0.05;

// A colour that is present but unreadable is the mid-grey fallback, not the absent one.
Rgb colorOr(const std::optional<QString> &hex, const Rgb &fallback)
{
    return hex ? PreviewColors::fromHex(*hex) : fallback;
}

} // namespace

NoteEmbedLook NoteEmbedLook::of(const MiniColorInputs &inputs)
{
    const Rgb accent = MiniColors::miniAccent(inputs);
    // Decided first, so paper and ink colours still stored for a missing note have no effect.
    if (inputs.preview.embedIsMissing) {
        return {accent.withAlpha(missingContentOpacity), accent.withAlpha(missingFillOpacity),
                accent.withAlpha(outlineOpacity)};
    }
    // Only the accent is thinned to 0.06 here; a stored paper colour is used as it was read.
    const Rgb paper = colorOr(inputs.preview.embedBottomHex, accent.withAlpha(plainPaperOpacity));
    const Rgb ink = colorOr(inputs.preview.embedTextHex, accent);
    return {ink.withAlpha(contentOpacity), paper, ink.withAlpha(outlineOpacity)};
}
