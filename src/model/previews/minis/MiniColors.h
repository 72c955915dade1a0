#pragma once

#include "model/previews/StructuredCardPreview.h"
#include "model/values/Rgb.h"

#include <QtCore/QString>
#include <optional>

enum class StickyColor : quint8;
struct ChecklistPanelPalette;
struct EmbeddedObjectSurface;
struct FloatingObjectPalette;

// What a mini's colours are derived from: its object, the card's text colour and the note's
// paper. The note colours arrive as hex text and may be empty.
struct MiniColorInputs
{
    StructuredCardPreview preview;
    Rgb textColor;
    QString noteBottomHex;
    QString noteHeaderHex;
    std::optional<StickyColor> noteTheme;
    double referenceWidth = 0;
};

// The colours every mini draws with. Pure and cheap: recomputed on every render.
namespace MiniColors {

// A note colour: none for empty text, else every "#" dropped and exactly six hex digits, any
// other text 50 % grey.
std::optional<Rgb> noteColor(QStringView hex);

// The object's own colour for images, its palette's accent for the placed widgets and mind
// maps, else the card's text colour.
Rgb miniAccent(const MiniColorInputs &inputs);
// As miniAccent, with a video taking its own colour like an image: the caption line's colour.
Rgb captionAccent(const MiniColorInputs &inputs);

// Only for an object with its own colour, whatever its kind.
std::optional<FloatingObjectPalette> objectPalette(const MiniColorInputs &inputs);
// None when neither the object's palette applies nor the note has paper.
std::optional<EmbeddedObjectSurface> objectSurface(const MiniColorInputs &inputs);
// The note theme's accent when there is a theme, else the mini's accent.
Rgb surfaceInk(const MiniColorInputs &inputs);
// What links in a mini's text read on: the mini's surface over the note's paper, else the
// note's bottom colour, 50 % grey when that cannot be read.
Rgb linkPaper(const MiniColorInputs &inputs);
Rgb cardFill(const MiniColorInputs &inputs);
Rgb cardStroke(const MiniColorInputs &inputs);

std::optional<FloatingObjectPalette> rolePalette(const MiniColorInputs &inputs);
Rgb accessoryTint(const MiniColorInputs &inputs);
Rgb controlTint(const MiniColorInputs &inputs);

Rgb checklistAccent(const MiniColorInputs &inputs);
// A named theme or a custom colour: the checklist then ignores the note's theme.
bool checklistHasOwnColor(const StructuredCardPreview &preview);
std::optional<ChecklistPanelPalette> checklistPalette(const MiniColorInputs &inputs);
std::optional<EmbeddedObjectSurface> checklistSurface(const MiniColorInputs &inputs);

// The code mini: a fixed theme's palette colours, else colours from the note's header and the
// mini's accent. The code look's frame, its code and copy glyph, its language label and
// hidden-lines note, its outline.
Rgb codeBackground(const MiniColorInputs &inputs);
Rgb codeForeground(const MiniColorInputs &inputs);
Rgb codeLabelColor(const MiniColorInputs &inputs);
Rgb codeBorder(const MiniColorInputs &inputs);
// The text look's frame, its texts, its outline and title rule.
Rgb textBlockBackground(const MiniColorInputs &inputs);
Rgb textBlockText(const MiniColorInputs &inputs);
Rgb textBlockRule(const MiniColorInputs &inputs);

} // namespace MiniColors
