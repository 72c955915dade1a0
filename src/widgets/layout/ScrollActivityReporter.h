#pragma once

#include "platform/time/ScheduledWork.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>

class QAbstractScrollArea;
class Scheduler;

// An invisible child of content inside a scroll area that calls back on every scroll step of
// the nearest enclosing scroll area (and every resize of its viewport). It finds that area a
// turn after it is made, as content is usually put into its scroll area after being built, and
// again whenever it is given a new callback or parent while not attached. Used by the
// popover's theme picker and the preferences window's theme list to learn that the list moves.
class ScrollActivityReporter final : public QWidget
{
    Q_OBJECT

public:
    ScrollActivityReporter(Scheduler &scheduler, std::function<void()> onScroll,
                           QWidget *parent = nullptr);
    ~ScrollActivityReporter() override;

    // Takes effect at the next step.
    void setOnScroll(std::function<void()> onScroll);
    bool isAttached() const { return !m_area.isNull(); }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void scheduleAttach();
    void attach();
    void detach();
    void reportScroll();

    Scheduler &m_scheduler;
    std::function<void()> m_onScroll;
    QPointer<QAbstractScrollArea> m_area;
    QList<QMetaObject::Connection> m_connections;
    ScheduledWork m_pendingAttach;
};
