/*
 * Draws a picker row with an icon and a title on one line, filled with the highlight colour when
 * active. The static `paint` holds the whole look and needs no widget, so a list delegate can draw
 * its rows with it while the class itself serves as a real button. For the button, hover and
 * highlight are kept as separate flags that `isActive` combines, and a change to them asks for a
 * repaint.
 */
#include "widgets/pickers/EmbedNotePickerRow.h"

#include "platform/desktop/fonts/Fonts.h"
#include "widgets/painting/RoundedFillStamp.h"
#include "widgets/pickers/PickerGlyphs.h"

#include <QtGui/QPainter>

namespace {

// Across a row 292 wide, the fill runs from 4 to 288, the icon column from 14 to 32 and the title
// from 41 to 278. The glyph of 14 is centred in its column of 18.
constexpr int outerInset = 4;
constexpr int labelInset = 10;
constexpr int iconColumn = 18;
constexpr int glyphSide = 14;
constexpr int spacing = 9;
constexpr double cornerRadius = 5;
constexpr double titlePoints = 13;

} // namespace

EmbedNotePickerRow::EmbedNotePickerRow(const QString &title, const QString &icon, QWidget *parent)
    : QAbstractButton(parent), m_icon(icon)
{
    setText(title);
    setAccessibleName(title);
    setFont(Fonts::system(titlePoints));
    // A click must not take the keyboard focus from the search field.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void EmbedNotePickerRow::setHighlighted(bool highlighted)
{
    // The exchange stores the new value and compares the old one, so setting the same state again
    // costs no repaint.
    if (std::exchange(m_highlighted, highlighted) != highlighted)
        update();
}

void EmbedNotePickerRow::setSuppressHighlight(bool suppress)
{
    if (std::exchange(m_suppressHighlight, suppress) != suppress)
        update();
}

bool EmbedNotePickerRow::isActive() const
{
    // Suppression wins over both the highlight and the hover, whose flags stay as they are and
    // show again once it is lifted.
    return (m_highlighted || m_hovering) && !m_suppressHighlight;
}

QSize EmbedNotePickerRow::sizeHint() const
{
    // The fixed parts add up to 2 * 14 + 18 + 9 = 55, which is what `paint` leaves out of the
    // title's width.
    return {2 * (outerInset + labelInset) + iconColumn + spacing +
                fontMetrics().horizontalAdvance(text()),
            minimumRowHeight};
}

void EmbedNotePickerRow::paint(QPainter &painter, const QRect &rect, QStringView icon,
                               const QString &title, bool active, const QPalette &palette)
{
    const QRectF label = QRectF(rect).adjusted(outerInset, 0, -outerInset, 0);
    // The painter may belong to a list that goes on to draw other rows, so its hint, font and pen
    // are put back at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (active) {
        RoundedFillStamp::fillSmooth(painter, label, cornerRadius,
                                     palette.color(QPalette::Highlight));
    }
    // White is used on the highlight fill whatever the palette; an inactive row follows the
    // palette's text colour.
    const QColor foreground = active ? QColor(Qt::white) : palette.color(QPalette::WindowText);
    const QRectF iconBox(label.left() + labelInset, label.center().y() - iconColumn / 2.0,
                         iconColumn, iconColumn);
    PickerGlyphs::draw(painter, icon,
                       QRectF(iconBox.center() - QPointF(glyphSide / 2.0, glyphSide / 2.0),
                              QSizeF(glyphSide, glyphSide)),
                       foreground);
    // The same font and size as the constructor sets, so the width measured by `sizeHint` fits the
    // text drawn here.
    const QFont font = Fonts::system(titlePoints);
    painter.setFont(font);
    painter.setPen(foreground);
    const QRectF titleBox(iconBox.right() + spacing, label.top(),
                          label.right() - labelInset - iconBox.right() - spacing, label.height());
    // A title too long for its box ends in an ellipsis instead of running past the fill.
    const QString shown = QFontMetricsF(font).elidedText(title, Qt::ElideRight, titleBox.width());
    painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    painter.restore();
}

void EmbedNotePickerRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, rect(), m_icon, text(), isActive(), palette());
}

void EmbedNotePickerRow::enterEvent(QEnterEvent *event)
{
    // The flag is set before the repaint is requested, since `paintEvent` reads it through
    // `isActive`.
    m_hovering = true;
    update();
    QAbstractButton::enterEvent(event);
}

void EmbedNotePickerRow::leaveEvent(QEvent *event)
{
    m_hovering = false;
    update();
    QAbstractButton::leaveEvent(event);
}
