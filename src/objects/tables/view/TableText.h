#pragma once

#include "model/richtext/TextHyperlink.h"

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QStaticText>
#include <optional>

class QPainter;
struct CellParagraphStyle;

// How a table's texts are measured and drawn: lines from QTextLayout at ceil(ascent + descent
// + leading) apart, paragraphs split at line feeds, unwrapped lines cut at their tail with an
// ellipsis, and only the lines that fit the rectangle drawn (the first one always), the last of
// them cut when more text follows.
namespace TableText {

// The height of the text laid out at the width with the style's wrapping.
double measuredHeight(const QString &text, const QFont &font, double width,
                      const CellParagraphStyle &style);

// The font made smaller, never below 8 points, so that the widest line fits the width; the
// font itself when it fits already, when the change would be 0.5 points or less, or when the
// width or the text is empty.
QFont fittedFont(const QString &text, const QFont &font, double width);

struct Run
{
    QString text;
    QRectF rect;
    QFont font;
    QColor color;
    // The links of the text and the colour they take (underlined).
    QList<TextHyperlink> links;
    QColor linkColor;
};
void draw(QPainter &painter, const Run &run, const CellParagraphStyle &style);

// A text without links laid out once for its rectangle's size, then drawn again and again at
// any place: its shown lines with their offsets from the rectangle's top-left corner.
struct Prepared
{
    QFont font;
    QList<std::pair<QPointF, QStaticText>> lines;
};
Prepared prepare(const QString &text, QSizeF size, const QFont &font,
                 const CellParagraphStyle &style);
void draw(QPainter &painter, const Prepared &prepared, QPointF origin, const QColor &color);

// A rectangle shrunk by the inset on each side, never below zero width or height.
QRectF inset(const QRectF &rect, QPointF inset);

} // namespace TableText
