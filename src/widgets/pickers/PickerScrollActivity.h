#pragma once

#include "platform/time/ScheduledWork.h"

#include <QtCore/QObject>
#include <functional>

class QAbstractScrollArea;
class Scheduler;

// Whether the user is scrolling a picker's list: from its first movement until the scroll bar
// has rested for a moment or its slider is let go. Rows passing under a still pointer meanwhile
// show no active look. Scrolls the picker makes itself do not count.
class PickerScrollActivity : public QObject
{
    Q_OBJECT

public:
    PickerScrollActivity(QAbstractScrollArea &list, Scheduler &scheduler);
    ~PickerScrollActivity() override;

    bool isScrolling() const { return m_scrolling; }
    // Runs a scroll of the picker's own (centring the highlighted row) without counting it.
    void scrollQuietly(const std::function<void()> &scroll);

Q_SIGNALS:
    void scrollingChanged(bool scrolling);

private:
    void scrolled();
    void setScrolling(bool scrolling);

    QAbstractScrollArea &m_list;
    Scheduler &m_scheduler;
    bool m_scrolling = false;
    bool m_scrollingQuietly = false;
    ScheduledWork m_settle;
};
