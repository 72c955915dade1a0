/*
 * Paints a badge symbol looked up by the widget's object name, and sets the badge button's focus
 * and cursor.
 */
#include "library/notecard/LibraryCardBadgeGlyph.h"

#include "widgets/glyphs/TitleGlyphs.h"

#include <QtGui/QPainter>

void LibraryCardBadgeGlyph::paint(QWidget &widget, const QColor &color)
{
    // A name that matches no symbol leaves the widget blank.
    const std::optional<TitleGlyphs::Symbol> symbol = TitleGlyphs::symbolNamed(widget.objectName());
    if (!symbol)
        return;
    QPainter painter(&widget);
    painter.setRenderHint(QPainter::Antialiasing);
    TitleGlyphs::draw(painter, *symbol, QRectF(widget.rect()).center(), pointSize, color);
}

LibraryCardBadgeButton::LibraryCardBadgeButton(QWidget *parent)
    : LibraryCardBadgeGlyphView<QAbstractButton>(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}
