/*
 * Paints the countdown card in card units: the header with badge, title and target date, the gear,
 * then a row of value columns with labels and dividers. paintContent works out the display once,
 * keeps it in m_lastDisplay and passes it to paintClock, so the remembered and the painted values
 * agree. The header instead compares the target with the clock itself to choose its wording.
 */
#include "objects/cards/countdown/FloatingCountdownView.h"

#include "objects/hosting/FloatingObjectDrawing.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/CardFonts.h"
#include "widgets/CardSymbols.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

namespace {

// The columns span x 15 to 202: three of about 62.3 units each, or four of 46.75 with the seconds.
constexpr double columnsLeft = 15;
constexpr double columnsWidth = 187;

// The value's size by how many characters it has: long day counts shrink.
double countdownValueSize(qsizetype characters)
{
    // Up to 999 days keep the full size; 1000 has four characters and drops to 15.12, 10000 to
    // 11.88, and seven characters or more to 9.72.
    if (characters < 4)
        return 19.44;
    if (characters == 4)
        return 15.12;
    if (characters <= 6)
        return 11.88;
    return 9.72;
}

QString twoDigits(qint64 value)
{
    // The width of 2 is a minimum: 7 becomes 07, while a longer number is not cut.
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

void FloatingCountdownView::paintContent(QPainter &painter, const FloatingObjectPalette &palette)
{
    paintHeader(painter, palette);
    paintGear(painter, palette, 0.94, 0.52, 0.10, 0.18);
    const CountdownDisplay display = shownDisplay();
    m_lastDisplay = display;
    paintClock(painter, palette, display);
}

void FloatingCountdownView::paintHeader(QPainter &painter, const FloatingObjectPalette &palette)
{
    const QColor accent = palette.accent.toQColor();
    const auto accentAt = [&accent](double alpha) {
        QColor color = accent;
        color.setAlphaF(float(alpha));
        return color;
    };
    const auto [badgeZone, dateLine] = dateZoneRects();
    painter.save();
    painter.setPen(Qt::NoPen);
    // Badge and date line light up together as one zone, and a press takes precedence over a hover
    // with the stronger tint.
    if (pressedZone() == CardZone::date || hoveredZone() == CardZone::date) {
        painter.setBrush(accentAt(pressedZone() == CardZone::date ? 0.18 : 0.10));
        painter.drawRoundedRect(badgeZone, 7, 7);
        painter.drawRoundedRect(dateLine, 7, 7);
    }
    const QRectF badge(17, 14, 24, 24);
    painter.setBrush(accentAt(0.12));
    painter.drawRoundedRect(badge, 7, 7);
    painter.restore();
    CardSymbols::draw(painter, CardSymbols::Symbol::calendar, badge.center(), 10, accentAt(0.95));

    paintTitle(painter, palette, titleRect());

    const Date target = record().targetDate;
    // A target of exactly now counts as passed, as it does in the finish sweep.
    const bool passed = target.secondsSince(now()) <= 0;
    const auto dateText = [&](bool dateOnly) {
        const QString text = targetDateText(target, dateOnly);
        return passed ? tr("Completed · %1").arg(text) : text;
    };
    const QFont font = Fonts::system(9.18, QFont::Medium);
    const QFontMetricsF metrics(font);
    QString text = dateText(false);
    // Shortens in two stages: the text without its time when the full one is too wide, then an
    // ellipsis if that still does not fit. The width measured includes the "Completed" prefix.
    if (metrics.horizontalAdvance(text) > dateLine.width())
        text = dateText(true);
    painter.save();
    painter.setFont(font);
    painter.setPen(palette.textColor(0.55).toQColor());
    const double height = metrics.height();
    // The box hangs upwards from y 41, so the line keeps its bottom edge whatever the font's
    // height.
    painter.drawText(QRectF(dateLine.left(), 41 - height, dateLine.width(), height),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(text, Qt::ElideRight, dateLine.width()));
    painter.restore();
}

void FloatingCountdownView::paintClock(QPainter &painter, const FloatingObjectPalette &palette,
                                       const CountdownDisplay &display) const
{
    // With no running time a default TimeLeft fills the columns, so the card keeps its layout when
    // done.
    const CountdownDisplay::TimeLeft left = display.running.value_or(CountdownDisplay::TimeLeft{});
    struct Column
    {
        QString value;
        QString label;
    };
    QList<Column> columns = {
        {QString::number(left.days), tr("days")},
        {twoDigits(left.hours), tr("hrs")},
        {twoDigits(left.minutes), tr("mins")},
    };
    if (record().showsSeconds)
        columns.append({twoDigits(left.seconds), tr("secs")});
    const bool done = display.isDone();
    const double width = columnsWidth / double(columns.size());
    const QLocale locale;

    painter.save();
    QFont labelFont = Fonts::system(7.02, QFont::DemiBold);
    // Set before the metrics are made, so that the measured label width includes the spacing and
    // the centring holds.
    labelFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    const QFontMetricsF labelMetrics(labelFont);
    for (qsizetype i = 0; i < columns.size(); ++i) {
        // Half a column in from its left edge: with three columns the first middle is about 46.2
        // and the last about 170.8.
        const double middle = columnsLeft + (double(i) + 0.5) * width;
        // Sized per column, so a long day count shrinks alone and the hours and minutes keep their
        // size.
        const QFont valueFont =
            CardFonts::digits(countdownValueSize(columns[i].value.size()), QFont::Bold);
        const QFontMetricsF valueMetrics(valueFont);
        painter.setFont(valueFont);
        painter.setPen(palette.textColor(done ? 0.45 : 1.0).toQColor());
        // Centres the value in the band from y 56 to 80: a height of 20 starts at 58. drawText
        // takes a baseline point, hence the added ascent.
        const double valueTop = 56 + (24 - valueMetrics.height()) / 2;
        painter.drawText(QPointF(middle - valueMetrics.horizontalAdvance(columns[i].value) / 2,
                                 valueTop + valueMetrics.ascent()),
                         columns[i].value);
        const QString label = locale.toUpper(columns[i].label);
        painter.setFont(labelFont);
        painter.setPen(palette.textColor(done ? 0.35 : 0.5).toQColor());
        // Fixes the label's bottom edge at y 101, so a label 9 high starts at 92.
        const double labelTop = 108 - labelMetrics.height() - 7;
        painter.drawText(QPointF(middle - labelMetrics.horizontalAdvance(label) / 2,
                                 labelTop + labelMetrics.ascent()),
                         label);
    }
    painter.setPen(QPen(palette.surface.divider.toQColor(), 1));
    // Starts at 1 to draw lines only between columns: with three of them, at about x 77.3 and
    // 139.7.
    for (qsizetype i = 1; i < columns.size(); ++i) {
        const double x = columnsLeft + double(i) * width;
        painter.drawLine(QPointF(x, 55), QPointF(x, 99));
    }
    painter.restore();
}
