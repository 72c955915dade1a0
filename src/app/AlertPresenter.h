#pragma once

#include "platform/desktop/AlertRequest.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <optional>

class QMessageBox;
class Scheduler;

// Shows the alerts that code below the UI asks for: one at a time, in the order asked, never
// inside the caller's operation, and never over another program dialog. Each hangs at the
// pointer, on the note under it. A request whose key is already waiting or showing is dropped.
// A request's completion gets the index of the button that closed the alert, or -1 when it was
// closed without one or its note went away.
class AlertPresenter : public QObject
{
    Q_OBJECT
public:
    explicit AlertPresenter(Scheduler &scheduler, QObject *parent = nullptr);
    ~AlertPresenter() override;

    void present(const AlertRequest &request);

    // The alert on screen, if any.
    QMessageBox *currentAlert() const;
    qsizetype waitingCount() const { return m_waiting.size(); }

    static constexpr double modalRetrySeconds = 0.1;

Q_SIGNALS:
    void alertShown(QMessageBox *alert);

private:
    void scheduleDrain();
    void drain();
    void finish(int buttonIndex);

    Scheduler &m_scheduler;
    QList<AlertRequest> m_waiting;
    std::optional<AlertRequest> m_active;
    QPointer<QMessageBox> m_box;
    ScheduledWork m_drain;
};
