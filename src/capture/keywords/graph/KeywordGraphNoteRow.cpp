/*
 * Paints a clickable note row whose height follows its title. titleBox() serves both
 * heightForWidth() and paintEvent(), so the title is measured and drawn at the same width. The row
 * does not decide its own highlight: it reports the pointer through the callback, and the owner
 * answers with setHighlighted().
 */
#include "capture/keywords/graph/KeywordGraphNoteRow.h"

#include "capture/keywords/KeywordColors.h"
#include "capture/keywords/KeywordPopoverControls.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/painting/ColorMixing.h"

#include <QtGui/QEnterEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

namespace {

constexpr double noteRowMargin = 12;
constexpr double noteRowSpacing = 10;
constexpr double noteSwatchSide = 12;
constexpr double noteMarkSide = 12;
constexpr int noteRowMinimumHeight = 44;

QFont noteTitleFont()
{
    return Fonts::system(13.5, QFont::Medium);
}

} // namespace

KeywordGraphNoteRow::KeywordGraphNoteRow(Look look,
                                         std::function<void(const QUuid &, bool)> hovered,
                                         QWidget *parent)
    : QAbstractButton(parent), m_look(std::move(look)), m_hovered(std::move(hovered))
{
    setCursor(Qt::PointingHandCursor);
    // Without tracking, move events come only while a button is held, and mouseMoveEvent() could
    // not claim the highlight.
    setMouseTracking(true);
    setToolTip(m_look.title);
    setAccessibleName(m_look.title);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // m_mark stays null for other notes, and titleBox() and resizeEvent() take that as "no mark".
    if (m_look.marksKeyword) {
        m_mark = new KeywordSymbol(QStringLiteral("number"), noteMarkSide, KeywordColors::tertiary, this);
        m_mark->setToolTip(tr("Also marked as a keyword there"));
    }
}

void KeywordGraphNoteRow::setHighlighted(bool highlighted)
{
    if (std::exchange(m_highlighted, highlighted) != highlighted)
        update();
}

QRectF KeywordGraphNoteRow::titleBox(const QRectF &row) const
{
    // A row 240 wide loses 34 on the left and 12 on the right, leaving 194 for the title. A mark
    // takes 16 more, leaving 178.
    const double left = noteRowMargin + noteSwatchSide + noteRowSpacing;
    const double right = noteRowMargin + (m_mark ? noteMarkSide + 4 : 0);
    return row.adjusted(left, noteRowMargin, -right, -noteRowMargin);
}

QSize KeywordGraphNoteRow::sizeHint() const
{
    return {240, heightForWidth(240)};
}

int KeywordGraphNoteRow::heightForWidth(int width) const
{
    // Only the box's width is used here, so the height passed in has no effect on the result.
    const QRectF box = titleBox(QRectF(0, 0, width, noteRowMinimumHeight));
    const QString shown = elidedToLines(m_look.title, noteTitleFont(), std::max(1.0, box.width()), 2);
    // Line breaks in the wrapped title give the line count. At a line spacing of 16, two lines
    // need 32 + 24 = 56, while one needs 40 and is raised to the minimum of 44.
    const double lines = shown.count(u'\n') + 1;
    const double text = lines * QFontMetricsF(noteTitleFont()).lineSpacing();
    return std::max(noteRowMinimumHeight, int(std::ceil(text + 2 * noteRowMargin)));
}

void KeywordGraphNoteRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF row = rect();
    const QColor primary = KeywordColors::primary(palette());
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorMixing::withOpacity(primary, m_highlighted ? 0.06 : 0.035));
    painter.drawRoundedRect(row, 8, 8);

    const QRectF swatch(noteRowMargin, row.center().y() - noteSwatchSide / 2, noteSwatchSide, noteSwatchSide);
    painter.setBrush(
        m_look.swatch.value_or(ColorMixing::withOpacity(KeywordColors::secondary(palette()), 0.3)));
    painter.setPen(QPen(ColorMixing::withOpacity(primary, 0.16), 0.5));
    // The inset of 0.25 is half the pen's width, so the outline stays inside the 12 by 12 square.
    painter.drawRoundedRect(swatch.adjusted(0.25, 0.25, -0.25, -0.25), 3, 3);

    const QRectF box = titleBox(row);
    painter.setFont(noteTitleFont());
    painter.setPen(primary);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
                     elidedToLines(m_look.title, noteTitleFont(), std::max(1.0, box.width()), 2));
}

void KeywordGraphNoteRow::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    // The mark is in no layout, so it is placed by hand at each resize: in a row 240 wide its left
    // edge is at 216.
    if (m_mark)
        m_mark->setGeometry(int(width() - noteRowMargin - noteMarkSide), int((height() - noteMarkSide) / 2),
                            int(noteMarkSide), int(noteMarkSide));
}

void KeywordGraphNoteRow::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    // The callback is called without a test, so a row has to be built with one that is not empty.
    m_hovered(m_look.noteID, true);
}

void KeywordGraphNoteRow::mouseMoveEvent(QMouseEvent *event)
{
    // Moving over the row claims the highlight again, whatever order enters and leaves came in.
    QAbstractButton::mouseMoveEvent(event);
    // Once the owner has highlighted the row, further moves are not reported.
    if (!m_highlighted)
        m_hovered(m_look.noteID, true);
}

void KeywordGraphNoteRow::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    m_hovered(m_look.noteID, false);
}
