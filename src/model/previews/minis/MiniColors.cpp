/*
 * Derives a mini's colours from the object's own colour, the note's paper and theme, and the
 * card's text colour. Each function tries the most specific source first and falls back to a more
 * general one, usually ending at the mini's accent. That accent and the object palette feed the
 * surfaces, control tints and checklist colours, while the code and text looks ask the code
 * theme's palette first. Nothing is stored, so a change in the inputs shows at the next call.
 */
#include "model/previews/minis/MiniColors.h"

#include "model/appearance/EmbeddedObjectSurface.h"
#include "model/appearance/StickyColor.h"
#include "model/checklists/ChecklistPanelPalette.h"
#include "model/codeblocks/CodeThemePalette.h"
#include "model/objects/FloatingObjectColorTheme.h"
#include "model/objects/FloatingObjectPalette.h"
#include "model/previews/MiniFrame.h"
#include "model/previews/PreviewColors.h"

namespace MiniColors {

using Kind = StructuredCardPreview::Kind;

namespace {

// The placed widgets and mind maps: drawn in their own colours when they have one.
bool takesObjectPalette(Kind kind)
{
    return MiniFrame::isPlacedWidgetKind(kind) || kind == Kind::mindMap;
}

// The kinds whose controls take their tints from the object's own colour when it has one.
bool takesObjectRolePalette(Kind kind)
{
    // Wider than takesObjectPalette: a folder shortcut or text box tints its controls with its own
    // colour, while its accent stays the card's text colour.
    return takesObjectPalette(kind) || kind == Kind::folderShortcut || kind == Kind::textBox;
}

std::optional<Rgb> objectColor(const StructuredCardPreview &preview)
{
    return FloatingObjectColors::resolvedColor(preview.objectCustomColorHex,
                                               preview.objectColorTheme);
}

std::optional<Rgb> paper(const MiniColorInputs &inputs)
{
    return noteColor(inputs.noteBottomHex);
}

std::optional<Rgb> themeAccent(const MiniColorInputs &inputs)
{
    if (!inputs.noteTheme)
        return std::nullopt;
    return PreviewColors::fromHex(StickyPalette::accentHex(*inputs.noteTheme));
}

// The kind is a separate argument so that captionAccent can ask about a different kind than the
// preview holds.
Rgb accentFor(const MiniColorInputs &inputs, Kind kind)
{
    // An image uses its colour as it is. The kinds below use the accent that the palette derives
    // from their colour and the paper.
    if (kind == Kind::image)
        return objectColor(inputs.preview).value_or(inputs.textColor);
    if (takesObjectPalette(kind)) {
        if (const auto palette = objectPalette(inputs))
            return palette->accent;
    }
    return inputs.textColor;
}

std::optional<CodeThemePalette> codePalette(const MiniColorInputs &inputs)
{
    return CodeThemes::palette(inputs.preview.codeTheme);
}

bool hasHeader(const MiniColorInputs &inputs)
{
    return !inputs.noteHeaderHex.isEmpty();
}

} // namespace

std::optional<Rgb> noteColor(QStringView hex)
{
    // None has to stay distinct from a colour, because callers take it to mean that the note has
    // no paper.
    if (hex.isEmpty())
        return std::nullopt;
    return PreviewColors::fromHex(hex);
}

Rgb miniAccent(const MiniColorInputs &inputs)
{
    return accentFor(inputs, inputs.preview.kind);
}

Rgb captionAccent(const MiniColorInputs &inputs)
{
    // Only the caption makes this swap; miniAccent still gives a video the card's text colour.
    const Kind kind = inputs.preview.kind == Kind::video ? Kind::image : inputs.preview.kind;
    return accentFor(inputs, kind);
}

std::optional<FloatingObjectPalette> objectPalette(const MiniColorInputs &inputs)
{
    const std::optional<Rgb> color = objectColor(inputs.preview);
    if (!color)
        return std::nullopt;
    // The paper may be none here, so an object with its own colour has a palette even on a note
    // without paper. rolePalette's fallback does require paper.
    return FloatingObjectPalette::forObjectOverride(*color, paper(inputs));
}

std::optional<EmbeddedObjectSurface> objectSurface(const MiniColorInputs &inputs)
{
    // A placed widget or mind map with its own colour gets its surface without looking at the
    // note's theme. Any other object takes the tinted surface below, even when it has a colour of
    // its own.
    if (takesObjectPalette(inputs.preview.kind)) {
        if (const auto palette = objectPalette(inputs))
            return palette->surface;
    }
    const std::optional<Rgb> bottom = paper(inputs);
    if (!bottom)
        return std::nullopt;
    return EmbeddedObjectSurface::forTint(surfaceInk(inputs), bottom);
}

Rgb surfaceInk(const MiniColorInputs &inputs)
{
    // The note's theme wins even over an image's own colour, so surfaces on a themed note share
    // one ink.
    return themeAccent(inputs).value_or(miniAccent(inputs));
}

Rgb linkPaper(const MiniColorInputs &inputs)
{
    if (const std::optional<EmbeddedObjectSurface> surface = objectSurface(inputs))
        return surface->background;
    // A colour is owed in every case, so the hex text is read directly instead of through
    // noteColor, which can return none.
    return PreviewColors::fromHex(inputs.noteBottomHex);
}

Rgb cardFill(const MiniColorInputs &inputs)
{
    // With a surface the fill is nearly opaque; without one it is only a faint wash of the accent.
    // cardStroke makes the same test, so fill and outline come from the same source.
    if (const auto surface = objectSurface(inputs))
        return surface->background.withAlpha(0.94);
    return miniAccent(inputs).withAlpha(0.05);
}

Rgb cardStroke(const MiniColorInputs &inputs)
{
    if (const auto surface = objectSurface(inputs))
        return surface->border;
    return miniAccent(inputs).withAlpha(0.16);
}

std::optional<FloatingObjectPalette> rolePalette(const MiniColorInputs &inputs)
{
    // The object's own palette comes first for the kinds that take it. An image is not among them,
    // yet its colour still counts, since it reaches forRole below as the mini's accent.
    if (takesObjectRolePalette(inputs.preview.kind)) {
        if (const auto palette = objectPalette(inputs))
            return palette;
    }
    const std::optional<Rgb> bottom = paper(inputs);
    if (!bottom)
        return std::nullopt;
    return FloatingObjectPalette::forRole(miniAccent(inputs), bottom, inputs.noteTheme);
}

// Without a role palette, which takes both a missing paper and no applicable colour of the
// object's own, this and controlTint give the same plain accent.
Rgb accessoryTint(const MiniColorInputs &inputs)
{
    if (const auto palette = rolePalette(inputs))
        return palette->accessory;
    return miniAccent(inputs);
}

Rgb controlTint(const MiniColorInputs &inputs)
{
    if (const auto palette = rolePalette(inputs))
        return palette->control;
    return miniAccent(inputs);
}

Rgb checklistAccent(const MiniColorInputs &inputs)
{
    // The mini's accent is the fallback, so a checklist without its own colour follows the rest of
    // the card.
    return FloatingObjectColors::resolvedColorOrFallback(inputs.preview.checklistCustomColorHex,
                                                         miniAccent(inputs),
                                                         inputs.preview.checklistColorTheme);
}

bool checklistHasOwnColor(const StructuredCardPreview &preview)
{
    // Either one is enough: a custom colour counts even while the theme is followNote.
    return preview.checklistColorTheme != FloatingObjectColorTheme::followNote ||
           preview.checklistCustomColorHex.has_value();
}

std::optional<ChecklistPanelPalette> checklistPalette(const MiniColorInputs &inputs)
{
    const std::optional<Rgb> bottom = paper(inputs);
    if (!bottom)
        return std::nullopt;
    // The theme is withheld from a checklist with its own colour, so the palette is resolved from
    // that colour and the paper alone.
    const std::optional<StickyColor> theme =
        checklistHasOwnColor(inputs.preview) ? std::nullopt : inputs.noteTheme;
    return ChecklistPanelPalette::resolved(checklistAccent(inputs), bottom, theme);
}

std::optional<EmbeddedObjectSurface> checklistSurface(const MiniColorInputs &inputs)
{
    const std::optional<Rgb> bottom = paper(inputs);
    // Two separate reasons for no surface: the checklist's background is switched off, or the note
    // has no paper to tint.
    if (!inputs.preview.checklistShowsBackground || !bottom)
        return std::nullopt;
    // On a themed note a checklist without its own colour is tinted by the theme's accent. One
    // with its own colour leaves this empty and is tinted by checklistAccent.
    const std::optional<Rgb> noteInk =
        checklistHasOwnColor(inputs.preview) ? std::nullopt : themeAccent(inputs);
    return EmbeddedObjectSurface::forTint(noteInk.value_or(checklistAccent(inputs)), bottom);
}

// Background, foreground and label go through the same three steps: palette, note header, fixed
// colours. They must change together, or text for one background could land on another.
Rgb codeBackground(const MiniColorInputs &inputs)
{
    if (const auto palette = codePalette(inputs))
        return CodeThemePalette::colorFromHex(palette->backgroundHex);
    if (hasHeader(inputs))
        return PreviewColors::fromHex(inputs.noteHeaderHex).withAlpha(0.82);
    // A fixed near-black, which is why the code and label colours without a header are white at
    // 0.82 and 0.45.
    return Rgb::fromBytes(0x16, 0x18, 0x1D);
}

Rgb codeForeground(const MiniColorInputs &inputs)
{
    if (const auto palette = codePalette(inputs))
        return CodeThemePalette::colorFromHex(palette->foregroundHex);
    return hasHeader(inputs) ? miniAccent(inputs).withAlpha(0.9) : Rgb{1, 1, 1, 0.82};
}

// Same hue as the code without a palette but fainter, 0.5 against 0.9 on a note header, so the
// label stays behind the code.
Rgb codeLabelColor(const MiniColorInputs &inputs)
{
    if (const auto palette = codePalette(inputs))
        return CodeThemePalette::colorFromHex(palette->lineNumberHex);
    return hasHeader(inputs) ? miniAccent(inputs).withAlpha(0.5) : Rgb{1, 1, 1, 0.45};
}

// Unlike the code look, the text look does not ask for a note header. Without a palette its frame,
// text and rule are the mini's accent at 0.05, 0.78 and 0.2.
Rgb textBlockBackground(const MiniColorInputs &inputs)
{
    if (const auto palette = codePalette(inputs))
        return CodeThemePalette::colorFromHex(palette->backgroundHex);
    return miniAccent(inputs).withAlpha(0.05);
}

Rgb textBlockText(const MiniColorInputs &inputs)
{
    if (const auto palette = codePalette(inputs))
        return CodeThemePalette::colorFromHex(palette->foregroundHex);
    return miniAccent(inputs).withAlpha(0.78);
}

// One colour serves both the outline and the title rule, so a change here shows in both.
Rgb textBlockRule(const MiniColorInputs &inputs)
{
    if (const auto palette = codePalette(inputs))
        return CodeThemePalette::colorFromHex(palette->borderHex);
    return miniAccent(inputs).withAlpha(0.2);
}

// No branch is needed for a missing palette, since the mini's accent goes in as the fallback. The
// 0.24 opacity applies to either colour.
Rgb codeBorder(const MiniColorInputs &inputs)
{
    // The default theme hands the fallback back unchanged.
    return CodeThemes::accentColor(inputs.preview.codeTheme, miniAccent(inputs)).withAlpha(0.24);
}

} // namespace MiniColors
