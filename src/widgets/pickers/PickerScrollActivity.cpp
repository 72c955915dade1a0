/*
 * Turns a scroll bar's signals into a scrolling state that goes on at the first movement or press
 * and off after a short rest.
 */
#include "widgets/pickers/PickerScrollActivity.h"

#include "platform/time/Scheduler.h"

#include <QtCore/QScopedValueRollback>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QScrollBar>

namespace {

// A scroll that has not moved for this long has come to rest.
constexpr double settleSeconds = 0.15;

} // namespace

PickerScrollActivity::PickerScrollActivity(QAbstractScrollArea &list, Scheduler &scheduler)
    : QObject(&list), m_list(list), m_scheduler(scheduler)
{
    QScrollBar *scrollBar = list.verticalScrollBar();
    connect(scrollBar, &QScrollBar::valueChanged, this, &PickerScrollActivity::scrolled);
    // Holding the slider counts even before it moves; cancelling the timer keeps an earlier
    // movement from ending the state meanwhile.
    connect(scrollBar, &QScrollBar::sliderPressed, this, [this] {
        m_settle.cancel();
        setScrolling(true);
    });
    connect(scrollBar, &QScrollBar::sliderReleased, this, &PickerScrollActivity::scrolled);
}

PickerScrollActivity::~PickerScrollActivity()
{
    m_settle.cancel();
}

void PickerScrollActivity::scrollQuietly(const std::function<void()> &scroll)
{
    // The guard puts the old value back even if `scroll` throws. Only movement made during the
    // call is left out, so `scroll` must not defer it.
    const QScopedValueRollback guard(m_scrollingQuietly, true);
    scroll();
}

void PickerScrollActivity::scrolled()
{
    if (m_scrollingQuietly)
        return;
    setScrolling(true);
    // Each movement starts the wait afresh: moves at 0, 0.1 and 0.2 seconds end the state at 0.35.
    // With the slider held no timer starts until its release comes through here.
    m_settle.cancel();
    if (m_list.verticalScrollBar()->isSliderDown())
        return;
    m_settle =
        m_scheduler.schedule(Clock::seconds(settleSeconds), this, [this] { setScrolling(false); });
}

void PickerScrollActivity::setScrolling(bool scrolling)
{
    if (std::exchange(m_scrolling, scrolling) == scrolling)
        return;
    m_list.viewport()->update();
    Q_EMIT scrollingChanged(scrolling);
}
