/*
 * Shows a date in words beside a clock symbol and hosts a child button that reports a wish to
 * clear it. The constructor, setDate and paintEvent go through relabel, which words the date
 * against the clock and, when the words differ, renews the accessible name, the size request and
 * the button's place. The button paints itself; paintEvent ends the label's box just before it.
 */
#include "capture/jotbar/JotReminderPill.h"

#include "model/reminders/ReminderConfirmDateText.h"
#include "model/reminders/ReminderDateTexts.h"
#include "model/values/AssignIfChanged.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/Clock.h"
#include "widgets/CardSymbols.h"
#include "widgets/buttons/PlainSymbolButton.h"
#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

namespace {

constexpr double pillHeight = 28.56;
constexpr double pillLeadingPadding = 8.925;
constexpr double pillTrailingPadding = 7.14;
constexpr double pillSpacing = 5.355;
constexpr double pillClockPoints = 10.71;
constexpr double pillCrossPoints = 8.925;
constexpr double pillCrossOpacity = 0.7;

QFont pillLabelFont()
{
    return Fonts::system(11.6025, QFont::Medium);
}

// sizeHint reserves this width and paintEvent starts the label after it, so both must use the same
// symbol size.
double pillClockWidth()
{
    return CardSymbols::naturalSize(pillClockPoints).width();
}

} // namespace

// The clock is kept by reference and read at later paints, so it must outlive the pill.
JotReminderPill::JotReminderPill(Date date, const JotBarAccentPalette &palette,
                                 const Clock &clock, std::function<void()> onClear,
                                 QWidget *parent)
    : QWidget(parent), m_date(date), m_palette(palette), m_clock(clock),
      m_clear(new PlainSymbolButton(QStringLiteral("xmark"), pillCrossPoints,
                                    tr("Clear reminder"), this))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The pill only passes the click on: its date stays until the owner acts. An empty onClear
    // makes the click do nothing.
    connect(m_clear, &QAbstractButton::clicked, this, [onClear = std::move(onClear)] {
        if (onClear)
            onClear();
    });
    m_clear->setColor(palette.accent.toQColor(), pillCrossOpacity);
    relabel();
}

void JotReminderPill::setDate(Date date)
{
    // The date is stored without a comparison because relabel compares the wording. Two dates that
    // read the same cause no repaint.
    m_date = date;
    relabel();
}

void JotReminderPill::setColors(const JotBarAccentPalette &palette)
{
    if (!assignIfChanged(m_palette, palette))
        return;
    // The button holds its own colour, so repainting the pill alone would leave the cross in the
    // old accent.
    m_clear->setColor(palette.accent.toQColor(), pillCrossOpacity);
    update();
}

QString JotReminderPill::label() const
{
    return reminderConfirmDateText(m_date, m_clock.now(), ReminderDateTexts::current());
}

// When paintEvent calls this and the wording has changed, update() schedules another paint. That
// one normally finds the same label and returns early, so the repaints do not go on.
void JotReminderPill::relabel()
{
    const QString label = this->label();
    if (!assignIfChanged(m_label, label))
        return;
    setAccessibleName(tr("Reminder %1").arg(label));
    updateGeometry();
    placeClearButton();
    update();
}

QSize JotReminderPill::sizeHint() const
{
    // Measures the wording of this moment, not m_label, which may date from an earlier paint. The
    // paddings and gaps add 8.925 + 5.355 + 5.355 + 7.14 = 26.775 to the clock, label and cross.
    const double labelWidth = QFontMetricsF(pillLabelFont()).horizontalAdvance(label());
    const double width = pillLeadingPadding + pillClockWidth() + pillSpacing + labelWidth +
                         pillSpacing + m_clear->sizeHint().width() + pillTrailingPadding;
    return {int(std::ceil(width)), int(std::ceil(pillHeight))};
}

void JotReminderPill::resizeEvent(QResizeEvent *)
{
    // The cross is placed from the right edge, so it has to move whenever the width changes,
    // including when a layout grants the size relabel asked for.
    placeClearButton();
}

void JotReminderPill::placeClearButton()
{
    // In a pill 150 wide and 29 high, a cross of 14 by 14 goes to x = 150 - 7.14 - 14 = 128.86, so
    // 129, and y = 7.5, so 8. Dividing by 2.0 keeps the half that integer division would drop.
    const QSize cross = m_clear->sizeHint();
    m_clear->setGeometry(int(std::round(width() - pillTrailingPadding - cross.width())),
                         int(std::round((height() - cross.height()) / 2.0)), cross.width(),
                         cross.height());
}

void JotReminderPill::paintEvent(QPaintEvent *)
{
    // Worded against the clock of this paint; a new day that changes the width asks for a new
    // size before the next one.
    relabel();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    const QPainterPath capsule = continuousRoundedRect(bounds, bounds.height() / 2);
    painter.fillPath(capsule, m_palette.accentSoftFill.toQColor());

    const QColor accent = m_palette.accent.toQColor();
    const double middle = bounds.center().y();
    CardSymbols::draw(painter, u"clock", QPointF(pillLeadingPadding + pillClockWidth() / 2, middle),
                      pillClockPoints, accent);
    const double labelLeft = pillLeadingPadding + pillClockWidth() + pillSpacing;
    // The right end is taken from the button's actual place, so the label keeps its gap to the
    // cross even when the pill is not at its natural width.
    const QRectF labelBox(labelLeft, 0, m_clear->x() - pillSpacing - labelLeft, bounds.height());
    painter.setFont(pillLabelFont());
    painter.setPen(accent);
    painter.drawText(labelBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_label);
}
