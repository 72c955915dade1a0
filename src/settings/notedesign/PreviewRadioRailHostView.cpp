/*
 * Places three chips in a column or a row and moves them by per-chip offsets. A chip's position is
 * its centre at rest plus its translation; the tweens change only the translation and ask for a
 * new layout, so a resize or a turn of the rail in mid-slide does not disturb the motion. Reveal,
 * hide and reset share one generation counter, and each raises it so that steps scheduled earlier
 * do nothing when they come due. The last reported hover is remembered, so a repeated answer is
 * not passed on to the owner.
 */
#include "settings/notedesign/PreviewRadioRailHostView.h"

#include "model/values/AssignIfChanged.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "widgets/ScheduledTween.h"
#include "widgets/chips/StackPeekActionChipView.h"

#include <QtCore/QEasingCurve>
#include <QtGui/QCursor>

PreviewRadioRailHostView::PreviewRadioRailHostView(const QString &radioHex,
                                                   std::function<void()> collapse,
                                                   Scheduler &scheduler, QWidget *parent)
    : QWidget(parent), m_scheduler(scheduler)
{
    using Kind = StackPeekActionChipView::Kind;
    const std::array<Kind, 3> kinds{Kind::Library, Kind::AddToFolder, Kind::CollapseNote};
    for (int i = 0; i < 3; ++i) {
        // The first two chips get a function that does nothing instead of an empty std::function,
        // which would throw if it were called unchecked.
        auto *chip = new StackPeekActionChipView(kinds[i], PeekSide::Right, radioHex,
                                                 i == 2 ? collapse : std::function<void()>([] {}),
                                                 1, 29, this);
        chip->setScheduler(scheduler);
        chip->setDrawsShadow(true);
        chip->setTooltipDelay(StackPeekActionChipView::defaultTooltipDelay);
        m_chips[i] = chip;
        // Progress runs from 0 to 1, and the end points are read again at each tick, so slideChip
        // must store both before it starts the tween.
        m_slides[i] = new ScheduledTween(
            scheduler,
            [this, i](double progress) {
                m_translations[i] = m_slideFrom[i] + (m_slideTo[i] - m_slideFrom[i]) * progress;
                layoutChips();
            },
            this);
    }
}

PreviewRadioRailHostView::~PreviewRadioRailHostView() = default;

void PreviewRadioRailHostView::setHorizontal(bool horizontal)
{
    if (assignIfChanged(m_horizontal, horizontal))
        layoutChips();
}

void PreviewRadioRailHostView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutChips();
}

void PreviewRadioRailHostView::layoutChips()
{
    for (int i = 0; i < 3; ++i) {
        // A column is filled from the bottom up: at a height of 111 the centres lie at 92.5, 55.5
        // and 18.5, which puts the collapse chip on top. A row runs from the left, with the
        // collapse chip last.
        const QPointF centre = m_horizontal
                                   ? QPointF(chipSpacing * i + chipSpacing / 2, height() / 2.0)
                                   : QPointF(width() / 2.0, height() - chipSpacing * (i + 0.5));
        const QPointF at = centre + m_translations[i];
        // Frames are 54 wide but only 37 apart, so neighbours overlap by 17 points. Rounding to
        // whole pixels happens here alone; the translations keep their fractions.
        m_chips[i]->setGeometry(
            QRectF(at.x() - chipFrame / 2, at.y() - chipFrame / 2, chipFrame, chipFrame).toRect());
    }
}

void PreviewRadioRailHostView::setTextHex(const QString &hex)
{
    // The value is compared chip by chip because the owner can also reach a single chip through
    // the accessors, so the three need not agree.
    for (StackPeekActionChipView *chip : {m_chips[2], m_chips[1], m_chips[0]})
        if (chip->textHex() != hex)
            chip->setTextHex(hex);
}

void PreviewRadioRailHostView::setNoteOpacity(double opacity)
{
    for (StackPeekActionChipView *chip : {m_chips[2], m_chips[1], m_chips[0]})
        if (chip->noteOpacity() != opacity)
            chip->setNoteOpacity(opacity);
}

void PreviewRadioRailHostView::setForcedDarkNote(bool dark)
{
    for (StackPeekActionChipView *chip : {m_chips[2], m_chips[1], m_chips[0]})
        if (chip->forcedDarkNote() != dark)
            chip->setForcedDarkNote(dark);
}

void PreviewRadioRailHostView::setNoteHex(const QString &hex)
{
    for (StackPeekActionChipView *chip : {m_chips[2], m_chips[1], m_chips[0]})
        if (chip->noteHex() != hex)
            chip->setNoteHex(hex);
}

void PreviewRadioRailHostView::setAccentStyle(const std::optional<NoteRailAccentStyle> &style)
{
    for (StackPeekActionChipView *chip : {m_chips[2], m_chips[1], m_chips[0]})
        if (chip->accentStyle() != style)
            chip->setAccentStyle(style);
}

// Starts from wherever the chip is now, so a chip caught halfway through a reveal turns back from
// that point without a jump.
void PreviewRadioRailHostView::slideChip(int index, QPointF to, double seconds, bool easeOut)
{
    m_slideFrom[index] = m_translations[index];
    m_slideTo[index] = to;
    m_slides[index]->start(0, 1, seconds,
                           QEasingCurve(easeOut ? QEasingCurve::OutQuad : QEasingCurve::InQuad));
}

// Puts the chips at `from` at once, then lets them slide to rest in layout order. The slides start
// at 0, 0.04 and 0.08 s, so the last chip arrives after 0.30 s.
void PreviewRadioRailHostView::revealChips(QPointF from)
{
    const quint64 generation = ++m_staggerGeneration;
    for (int i = 0; i < 3; ++i) {
        // A tween left running would overwrite the new starting offset at its next tick.
        m_slides[i]->stop();
        m_translations[i] = from;
        m_scheduler.schedule(Clock::seconds(staggerSeconds * i), this, [this, i, generation] {
            // A later reveal, hide or reset has raised the counter by then, and this step must not
            // start a slide against it.
            if (generation == m_staggerGeneration)
                slideChip(i, {}, revealSeconds, true);
        });
    }
    layoutChips();
}

// Running slides are not stopped here: each chip carries on until its own step takes over from the
// offset it has reached.
double PreviewRadioRailHostView::hideChips(QPointF to)
{
    const quint64 generation = ++m_staggerGeneration;
    // The collapse chip leaves first.
    for (int step = 0; step < 3; ++step) {
        const int i = 2 - step;
        m_scheduler.schedule(Clock::seconds(staggerSeconds * step), this,
                             [this, i, to, generation] {
                                 if (generation == m_staggerGeneration)
                                     slideChip(i, to, hideSeconds, false);
                             });
    }
    // The last chip starts after two steps: 0.08 + 0.16 = 0.24 s.
    return 2 * staggerSeconds + hideSeconds;
}

void PreviewRadioRailHostView::resetChipTransforms()
{
    // Stopping the tweens is not enough, since a step still waiting in the scheduler would start a
    // new slide after the reset.
    ++m_staggerGeneration;
    for (int i = 0; i < 3; ++i) {
        m_slides[i]->stop();
        m_translations[i] = {};
    }
    layoutChips();
}

void PreviewRadioRailHostView::reportHover(bool hovered)
{
    // After forgetHover the remembered value is false, so a pointer still inside is reported anew,
    // while a report of false stays silent.
    if (!assignIfChanged(m_lastReportedHover, hovered))
        return;
    if (onHoverChanged)
        onHoverChanged(hovered);
}

// Works from the cursor's real position instead of enter and leave events; a hidden rail counts as
// not hovered.
void PreviewRadioRailHostView::refreshHover()
{
    reportHover(window() && isVisible() && rect().contains(mapFromGlobal(QCursor::pos())));
}

void PreviewRadioRailHostView::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    reportHover(true);
}

void PreviewRadioRailHostView::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    reportHover(false);
}
