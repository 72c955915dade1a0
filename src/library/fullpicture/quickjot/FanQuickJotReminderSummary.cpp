/*
 * Paints one row straight from the state: the alarm symbol, the date text, then the repetition in
 * a fainter ink. The size hint adds up the same pieces with the same fonts and gaps as the
 * painting, so a change to one must be made in the other. No text is cached; a changed date asks
 * for a new layout and a repaint.
 */
#include "library/fullpicture/quickjot/FanQuickJotReminderSummary.h"

#include "library/fullpicture/FullPictureState.h"
#include "model/reminders/ReminderConfirmDateText.h"
#include "model/reminders/ReminderDateTexts.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/Clock.h"
#include "widgets/CardSymbols.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr double summarySpacing = 5;
constexpr double summarySymbolPoints = 10;
constexpr double summaryRepeatOpacity = 0.55;

QFont summaryDateFont()
{
    return Fonts::system(11.5, QFont::DemiBold);
}

QFont summaryRepeatFont()
{
    return Fonts::system(9.5, QFont::Medium);
}

} // namespace

FanQuickJotReminderSummary::FanQuickJotReminderSummary(const FullPictureState &state,
                                                       const Clock &clock, QWidget *parent)
    : QWidget(parent), m_state(state), m_clock(clock)
{
    // A new date can be wider or narrower than the last, so the layout must ask for the hint again
    // as well as repaint.
    connect(&state, &FullPictureState::fanQuickJotConfirmDateChanged, this, [this] {
        updateGeometry();
        update();
    });
}

void FanQuickJotReminderSummary::setColors(const QColor &ink, const QColor &accent)
{
    m_ink = ink;
    m_accent = accent;
    update();
}

QString FanQuickJotReminderSummary::dateText() const
{
    const std::optional<Date> date = m_state.fanQuickJotConfirmDate();
    // The text depends on the current time as well as the date, so it is built anew on each call.
    return date ? reminderConfirmDateText(*date, m_clock.now(), ReminderDateTexts::current())
                : QString();
}

std::optional<QString> FanQuickJotReminderSummary::repeatText() const
{
    if (!m_state.fanQuickJotConfirmRecurrence)
        return std::nullopt;
    return tr("Repeats %1").arg(m_state.fanQuickJotConfirmRecurrence->displayText());
}

QSize FanQuickJotReminderSummary::sizeHint() const
{
    const QFontMetricsF date(summaryDateFont());
    const QFontMetricsF repeat(summaryRepeatFont());
    const double symbol = CardSymbols::naturalSize(summarySymbolPoints).width();
    // With a symbol 12 wide and a date of 90 this is 12 + 5 + 90 = 107; a repetition of 70 adds 5
    // + 70 and makes it 182.
    double width = symbol + summarySpacing + date.horizontalAdvance(dateText());
    if (const auto repeats = repeatText())
        width += summarySpacing + repeat.horizontalAdvance(*repeats);
    // The repeat font counts even when nothing repeats, so the row's height does not depend on it.
    const double height = std::max({symbol, date.lineSpacing(), repeat.lineSpacing()});
    return {int(std::ceil(width)), int(std::ceil(height))};
}

void FanQuickJotReminderSummary::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF row = rect();
    const QSizeF symbol = CardSymbols::naturalSize(summarySymbolPoints);
    CardSymbols::draw(painter, u"alarm.fill", QPointF(symbol.width() / 2, row.center().y()),
                      summarySymbolPoints, m_accent);
    double x = symbol.width() + summarySpacing;

    // Each text is one line, cut with an ellipsis where the row ends.
    const auto drawText = [&](const QString &text, const QFont &font, const QColor &color) {
        const QFontMetricsF metrics(font);
        // After a long first text, x can lie past the row's end: at x = 105 in a row of 100 this
        // gives 0 rather than −5.
        const double available = std::max(row.width() - x, 0.0);
        const QString shown = metrics.elidedText(text, Qt::ElideRight, available);
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(QRectF(x, 0, available, row.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         shown);
        // Moves on by the text as cut, not its full width.
        x += metrics.horizontalAdvance(shown) + summarySpacing;
    };
    if (m_state.fanQuickJotConfirmDate())
        drawText(dateText(), summaryDateFont(), m_ink);
    if (const auto repeats = repeatText()) {
        QColor faded = m_ink;
        // Scales the ink's own alpha instead of replacing it: 0.8 becomes 0.44.
        faded.setAlphaF(float(faded.alphaF() * summaryRepeatOpacity));
        drawText(*repeats, summaryRepeatFont(), faded);
    }
}
