/*
 * Paints the two kinds of tile on a shelf, one for a note and one that stands for the notes left
 * over. A note's colours are optional, and missing ones fall back: top to paper, paper to the
 * palette's base, text and border to the palette's text colour. Text and border are then adjusted
 * for contrast with what lies behind them. The colours are worked out anew at each paint, so a
 * palette change needs no extra handling.
 */
#include "capture/keywords/KeywordNoteSquircle.h"

#include "capture/keywords/KeywordColors.h"
#include "capture/keywords/KeywordPopoverControls.h"
#include "model/appearance/ColorMath.h"
#include "model/appearance/fonts/NoteFontRegistry.h"
#include "model/values/Rgb.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/painting/ColorMixing.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

constexpr double cornerRadius = 16;
constexpr double padding = 12;

// Hands the colour and the whole list of backgrounds to ColorMath together, so one result has to
// serve against them all.
QColor readable(const QColor &color, const QList<QColor> &backgrounds, double ratio)
{
    QList<Rgb> behind;
    for (const QColor &background : backgrounds)
        behind.append(Rgb::fromQColor(background));
    return ColorMath::adjustedForContrast(Rgb::fromQColor(color), behind, ratio).toQColor();
}

QPainterPath tileShape(const QRectF &bounds)
{
    QPainterPath shape;
    shape.addRoundedRect(bounds, cornerRadius, cornerRadius);
    return shape;
}

} // namespace

// The tile keeps its own copy of the summary, so later changes to the caller's note do not reach
// it.
KeywordNoteSquircle::KeywordNoteSquircle(const KeywordIndex::NoteSummary &note, bool isAnchor,
                                         QWidget *parent)
    : QAbstractButton(parent), m_note(note), m_isAnchor(isAnchor)
{
    setObjectName(QStringLiteral("keywordNoteSquircle"));
    setFixedSize(tileWidth, tileHeight);
    setText(note.title);
    setToolTip(note.title);
    setAccessibleName(note.title);
    setAccessibleDescription(isAnchor ? tr("Marked as a keyword in this note")
                                      : tr("Mentions the keyword"));
    setCursor(Qt::PointingHandCursor);
}

QColor KeywordNoteSquircle::topColor() const
{
    if (m_note.topHex)
        return KeywordColors::fromHex(*m_note.topHex);
    // Without a top colour the paper is returned, so the two compare equal in paintEvent and the
    // tile gets a plain fill.
    return paperColor();
}

QColor KeywordNoteSquircle::paperColor() const
{
    return m_note.colorHex ? KeywordColors::fromHex(*m_note.colorHex)
                           : palette().color(QPalette::Base);
}

QColor KeywordNoteSquircle::textColor() const
{
    const QColor base = m_note.textHex ? KeywordColors::fromHex(*m_note.textHex)
                                       : KeywordColors::primary(palette());
    // The title starts near the top of the gradient and may run down towards the paper, so both
    // ends count as its background.
    return readable(base, {topColor(), paperColor()}, 4.5);
}

QColor KeywordNoteSquircle::borderColor() const
{
    const QColor base = m_note.borderHex ? KeywordColors::fromHex(*m_note.borderHex)
                                         : KeywordColors::primary(palette());
    // The outline has the window on its outer side and the paper on its inner side, so it is set
    // against both. It asks for a lower ratio than the text's 4.5.
    return readable(base, {palette().color(QPalette::Window), paperColor()}, 2.6);
}

QFont KeywordNoteSquircle::titleFont() const
{
    constexpr double points = 14;
    if (!m_note.fontChoice)
        return Fonts::system(points, QFont::Bold);
    const NoteFontRegistry &fonts = NoteFontRegistry::shared();
    // Bold is applied on top of the note's own font, matching the bold system font used when the
    // note has no choice.
    return fonts.applyingTraits(fonts.font(*m_note.fontChoice, points), false, QFont::Bold);
}

void KeywordNoteSquircle::enterEvent(QEnterEvent *event)
{
    // The outline's width and opacity depend on this flag, so both hover handlers must ask for a
    // repaint after changing it.
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void KeywordNoteSquircle::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void KeywordNoteSquircle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    const double lineWidth = m_hovered ? 1.4 : 1;
    // Drawing in by half the line keeps the outline's outer edge on the widget's edge at either
    // width. The shape is 131 wide at rest and 132 - 1.4 = 130.6 under the pointer.
    const QRectF shapeBounds = bounds.adjusted(lineWidth / 2, lineWidth / 2, -lineWidth / 2,
                                               -lineWidth / 2);
    const QPainterPath shape = tileShape(shapeBounds);
    const QColor top = topColor();
    const QColor paper = paperColor();
    if (top == paper) {
        painter.fillPath(shape, paper);
    } else {
        QLinearGradient gradient(shapeBounds.topLeft(), shapeBounds.bottomLeft());
        gradient.setColorAt(0, top);
        gradient.setColorAt(1, paper);
        painter.fillPath(shape, gradient);
    }
    painter.setPen(QPen(ColorMixing::withOpacity(borderColor(), m_hovered ? 1 : 0.65), lineWidth));
    painter.drawPath(shape);

    const QColor ink = textColor();
    const QFont font = titleFont();
    // Taken from the full bounds, not shapeBounds, so the title does not shift when the outline
    // thickens. It leaves 132 - 24 = 108 by 92 - 24 = 68.
    const QRectF content = bounds.adjusted(padding, padding, -padding, -padding);
    painter.setFont(font);
    painter.setPen(ink);
    // The line breaks are already in the string as newlines, and no wrap flag is given, so
    // drawText adds none of its own.
    painter.drawText(content, Qt::AlignLeft | Qt::AlignTop,
                     elidedToLines(m_note.title, font, content.width(), 3));
    if (m_isAnchor) {
        // The content ends at x = 120 and y = 80, so the badge fills the square from (110, 70) to
        // that corner.
        constexpr double badge = 10;
        SymbolRegistry::draw(
            painter, u"number",
            QRectF(content.right() - badge, content.bottom() - badge, badge, badge),
            ColorMixing::withOpacity(ink, 0.45));
    }
}

// The count goes into the texts only; showing further notes is up to whoever connects to clicked.
KeywordMoreNotesTile::KeywordMoreNotesTile(qsizetype count, QWidget *parent)
    : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("keywordMoreNotesTile"));
    setFixedSize(sizeHint());
    setText(QStringLiteral("+%1").arg(count));
    setAccessibleName(tr("Show %1 more notes").arg(count));
    setCursor(Qt::PointingHandCursor);
}

QSize KeywordMoreNotesTile::sizeHint() const
{
    return {KeywordNoteSquircle::tileWidth, KeywordNoteSquircle::tileHeight};
}

void KeywordMoreNotesTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half of the 1-wide pen, so the outline stays inside the widget and falls on whole pixels at
    // normal scale.
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath shape = tileShape(bounds);
    painter.fillPath(shape, ColorMixing::withOpacity(KeywordColors::primary(palette()), 0.05));
    const bool dark = KeywordColors::isDark(palette());
    painter.setPen(QPen(dark ? QColor::fromRgbF(1, 1, 1, 0.09f) : QColor::fromRgbF(0, 0, 0, 0.1f),
                        1));
    painter.drawPath(shape);

    const QFont count = Fonts::system(16, QFont::DemiBold);
    const QFont more = Fonts::system(11);
    const double countHeight = QFontMetricsF(count).height();
    const double moreHeight = QFontMetricsF(more).height();
    // Centres the two lines and the gap of 3 as one block. With heights of 20 and 14, top is (92 -
    // 20 - 3 - 14) / 2 = 27.5 and the second line starts at 50.5.
    const double top = (height() - countHeight - 3 - moreHeight) / 2;
    painter.setFont(count);
    painter.setPen(KeywordColors::primary(palette()));
    painter.drawText(QRectF(0, top, width(), countHeight), Qt::AlignCenter, text());
    painter.setFont(more);
    painter.setPen(KeywordColors::secondary(palette()));
    painter.drawText(QRectF(0, top + countHeight + 3, width(), moreHeight), Qt::AlignCenter,
                     tr("more"));
}
