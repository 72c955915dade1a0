#include "library/notecard/LibraryCardBadgeGlyph.h"

#include "widgets/glyphs/TitleGlyphs.h"

#include <QtGui/QPainter>

void LibraryCardBadgeGlyph::paint(QWidget &widget, const QColor &color)
{
    const std::optional<TitleGlyphs::Symbol> symbol = TitleGlyphs::symbolNamed(widget.objectName());
    if (!symbol)
        return;
    QPainter painter(&widget);
    painter.setRenderHint(QPainter::Antialiasing);
    TitleGlyphs::draw(painter, *symbol, QRectF(widget.rect()).center(), pointSize, color);
}

LibraryCardBadgeSign::LibraryCardBadgeSign(QWidget *parent) : QWidget(parent) {}

void LibraryCardBadgeSign::showSymbol(const QString &symbolName, const QColor &color)
{
    setObjectName(symbolName);
    m_color = color;
    update();
}

void LibraryCardBadgeSign::paintEvent(QPaintEvent *)
{
    LibraryCardBadgeGlyph::paint(*this, m_color);
}

LibraryCardBadgeButton::LibraryCardBadgeButton(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void LibraryCardBadgeButton::showSymbol(const QString &symbolName, const QColor &color)
{
    setObjectName(symbolName);
    m_color = color;
    update();
}

void LibraryCardBadgeButton::paintEvent(QPaintEvent *)
{
    LibraryCardBadgeGlyph::paint(*this, m_color);
}
