#pragma once

#include "model/values/Rgb.h"

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <optional>

struct CodeBlockFaceInputs;

// What a card face is made of, worked out without painting: its colours, the coloured runs of
// each line, the rich preview of a text block and where everything lies.
namespace CodeBlockFace {

inline constexpr double cornerRadius = 10;
inline constexpr double borderWidth = 0.75;
inline constexpr double titleRowHeight = 30;
inline constexpr double titleLineHeight = 0.5;
inline constexpr double sideInset = 12;
inline constexpr double topInset = 10;
inline constexpr double bottomInset = 8;
inline constexpr double hintHeight = 18;
inline constexpr double fadeHeight = 22;
// A text block counts this many characters a line when it decides on its fade.
inline constexpr int charactersPerTextLine = 120;

struct Colors
{
    Rgb cardFill;
    Rgb tint;
    Rgb border;
    Rgb text;
    Rgb titleFill;
    Rgb hint;
    QList<Rgb> rainbow; // only for blocks that follow a note writing in rainbow colours
};

// One stretch of a line in one style. An empty family is the system font.
struct StyledRun
{
    QString text;
    Rgb color;
    std::optional<Rgb> background;
    QString family;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;

    bool operator==(const StyledRun &) const = default;
};

enum class Alignment { leading, center, trailing };

struct RichPreview
{
    QList<StyledRun> runs;
    Alignment alignment = Alignment::leading;
};

struct Layout
{
    QRectF card;
    std::optional<QRectF> titleRow; // text blocks only
    std::optional<QRectF> titleLine;
    QRectF preview; // where the lines start, down to the hint
    QRectF hint;
    std::optional<QRectF> fade;
};

Colors colors(const CodeBlockFaceInputs &inputs);
// Whether the content runs past what the card shows: more lines than the budget for code, more
// characters than the budget allows for text.
bool showsFade(const CodeBlockFaceInputs &inputs);
// One line coloured on its own: rainbow colours for a note writing in them, else the tokens of
// its language, else the text colour. An empty line is one space.
QList<StyledRun> styledLine(const CodeBlockFaceInputs &inputs, const Colors &colors, QStringView line);
// A text block's rich text, read through the bounded reader; none when it is absent, cannot be
// read or is empty. Runs in the saved base colour take the card's text colour.
std::optional<RichPreview> richPreview(const CodeBlockFaceInputs &inputs, const Colors &colors);
// `shownPreviewHeight` is the height the preview's rows take, which places the fade.
Layout layout(const CodeBlockFaceInputs &inputs, double width, double height,
              double shownPreviewHeight);

} // namespace CodeBlockFace
