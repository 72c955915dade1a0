/*
 * Supplies the small parts keyword views are put together from: filled boxes, a button that wraps
 * a layout, symbols, labels and text cut to a number of lines. Colours arrive as functions of a
 * palette. The boxes and symbols call theirs at each paint and so follow palette changes, while a
 * label's colour is worked out once, when it is styled, and needs styleKeywordLabel again after a
 * change.
 */
#include "capture/keywords/KeywordPopoverControls.h"

#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/painting/RoundedFillStamp.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <cmath>

namespace {

// Opens its own painter on the widget, so it may run only inside that widget's paintEvent and with
// no other painter active on it.
void fillRounded(QWidget &widget, double radius, const QColor &color)
{
    QPainter painter(&widget);
    painter.setRenderHint(QPainter::Antialiasing);
    RoundedFillStamp::fillSmooth(painter, QRectF(widget.rect()), radius, color);
}

} // namespace

KeywordRoundedBox::KeywordRoundedBox(double radius, KeywordPaint fill, QWidget *parent)
    : QWidget(parent), m_radius(radius), m_fill(std::move(fill))
{}

void KeywordRoundedBox::paintEvent(QPaintEvent *)
{
    fillRounded(*this, m_radius, m_fill(palette()));
}

KeywordBoxButton::KeywordBoxButton(double radius, KeywordPaint fill, QWidget *parent)
    : QAbstractButton(parent), m_radius(radius), m_fill(std::move(fill))
{
    setCursor(Qt::PointingHandCursor);
}

QSize KeywordBoxButton::sizeHint() const
{
    // The button is as large as the layout set on it; with no layout it asks for no room at all.
    return layout() ? layout()->sizeHint() : QSize(0, 0);
}

QSize KeywordBoxButton::minimumSizeHint() const
{
    return layout() ? layout()->minimumSize() : QSize(0, 0);
}

void KeywordBoxButton::paintEvent(QPaintEvent *)
{
    QColor fill = m_fill(palette());
    // A press strengthens the fill's opacity by 1.8, capped at opaque: 0.14 becomes 0.252, while
    // 0.6 would be 1.08 and becomes 1. A fully transparent fill shows no press.
    if (isDown())
        fill.setAlphaF(std::min(1.0F, fill.alphaF() * 1.8F));
    fillRounded(*this, m_radius, fill);
}

KeywordSymbol::KeywordSymbol(const QString &name, double side, KeywordPaint color, QWidget *parent)
    : QWidget(parent), m_name(name), m_side(side), m_color(std::move(color))
{
    // Mouse events go to the widget beneath, so a click on a symbol inside a KeywordBoxButton
    // still presses the button.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(sizeHint());
}

QSize KeywordSymbol::sizeHint() const
{
    // Rounded up to whole pixels: a side of 12.5 takes 13, and the symbol is drawn into that full
    // square.
    const int side = int(std::ceil(m_side));
    return {side, side};
}

void KeywordSymbol::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    SymbolRegistry::draw(painter, m_name, QRectF(rect()), m_color(palette()));
}

QLabel *keywordLabel(const QString &text, const QFont &font, const KeywordPaint &color,
                     QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    styleKeywordLabel(*label, font, color);
    return label;
}

void styleKeywordLabel(QLabel &label, const QFont &font, const KeywordPaint &color)
{
    label.setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = label.palette();
    const QWidget *parent = label.parentWidget();
    // The colour is worked out from the parent's palette because the label's own text colour is
    // overwritten here. Styling a label twice from its own palette would fade a 55% colour a
    // second time.
    palette.setColor(QPalette::WindowText, color(parent ? parent->palette() : palette));
    label.setPalette(palette);
    label.setFont(font);
    // Keeps text such as "<b>" as written instead of letting the label read it as markup.
    label.setTextFormat(Qt::PlainText);
}

// Lays the text out line by line at the given width and joins the pieces with newlines. A text
// that runs out early gives fewer lines; one that is too long ends in an ellipsis on the last.
QString elidedToLines(const QString &text, const QFont &font, double width, int lines)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QStringList kept;
    for (int line = 0; line < lines; ++line) {
        QTextLine textLine = layout.createLine();
        if (!textLine.isValid())
            break;
        // The width decides where the line breaks, so it must be set before textStart and
        // textLength are used.
        textLine.setLineWidth(width);
        const QString piece = text.mid(textLine.textStart(), textLine.textLength());
        const bool last = line == lines - 1;
        const bool cut = last && textLine.textStart() + textLine.textLength() < text.size();
        // The last line is elided from the whole remaining text, not from its own piece, so it
        // fills the width before the ellipsis. With three lines and 60 characters, a third line
        // covering 41 to 55 stops short of 60, so everything from 41 on is elided. Other lines are
        // trimmed of the space left at the break.
        kept.append(cut ? QFontMetricsF(font).elidedText(text.mid(textLine.textStart()),
                                                         Qt::ElideRight, width)
                        : piece.trimmed());
    }
    layout.endLayout();
    return kept.join(u'\n');
}
