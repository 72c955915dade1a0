/*
 * Supplies the plain card with a focus timer's title, clock text, colour and delete action. The
 * texts are worked out from the stored record when asked for, so setRecord only has to replace it
 * and call for a repaint and an accessibility update. The chrome level is kept beside the record
 * and changes on its own.
 */
#include "objects/cards/FloatingFocusTimerView.h"

#include "model/values/TextCharacters.h"

#include <cmath>

FloatingFocusTimerView::FloatingFocusTimerView(const FloatingFocusTimer &timer, Delegate delegate,
                                               std::function<void(FloatingFocusTimerView &)> remove)
    : PlainCardView(timer.id, std::move(delegate)), m_timer(timer), m_remove(std::move(remove))
{}

void FloatingFocusTimerView::setRecord(const FloatingFocusTimer &timer)
{
    if (timer == m_timer)
        return;
    m_timer = timer;
    update();
    updateAccessibility();
}

void FloatingFocusTimerView::animateSurfacePresence(double target)
{
    // Measured from the stored value, so small steps are dropped until the target has drifted by
    // 0.001. The target is stored as given, so callers must pass 0 ... 1.
    if (std::abs(target - m_surfacePresence) < 0.001)
        return;
    m_surfacePresence = target;
    update();
}

QString FloatingFocusTimerView::phaseLabel(const FloatingFocusTimer &timer)
{
    using Mode = FloatingFocusTimer::Mode;
    using Phase = FloatingFocusTimer::Phase;
    // The mode decides first: a plain timer whose phase is shortBreak is still "Timer".
    if (timer.mode == Mode::timer)
        return tr("Timer");
    if (timer.mode == Mode::stopwatch)
        return tr("Stopwatch");
    switch (timer.phase) {
    case Phase::shortBreak:
        return tr("Short Break");
    case Phase::longBreak:
        return tr("Long Break");
    case Phase::focus:
        break;
    }
    return tr("Focus");
}

QString FloatingFocusTimerView::cardTitle() const
{
    // A title of blanks alone trims to empty and falls back to the phase label.
    const QString title =
        TextCharacters::trimmedWhitespaceAndNewlines(m_timer.title.value_or(QString()));
    return title.isEmpty() ? phaseLabel(m_timer) : title;
}

QString FloatingFocusTimerView::cardValue() const
{
    // Uses the time of the call, so the painted clock is as old as the last repaint.
    return FloatingFocusTimer::clockText(m_timer.clockInterval(Date::now()));
}

std::optional<QColor> FloatingFocusTimerView::ownColor() const
{
    return colorOf(m_timer.customColorHex, m_timer.colorTheme);
}

QList<FloatingObjectView::AccessibleAction> FloatingFocusTimerView::menuActions() const
{
    return {{tr("Delete Timer"), whileAlive<FloatingFocusTimerView>(this, [](auto &view) {
                 if (view.m_remove)
                     view.m_remove(view);
             })}};
}
