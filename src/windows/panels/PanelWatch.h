#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>

class GlobalPressMonitor;

// What every watch over one open panel shares: from the start it sees every event of the
// program (through the subclass's eventFilter) and, when the press monitor works here, hears
// presses in other programs; stop() removes both at once and deletes the watch later, as it may
// be the caller. A subclass that overrides detached() must call detach() in its own destructor:
// the base destructor runs after the subclass is gone and reaches only the empty default.
class PanelWatch : public QObject
{
    Q_OBJECT
public:
    ~PanelWatch() override;

    // Removes every monitor at once; the watch is deleted later, as it may be the caller.
    void stop();

protected:
    PanelWatch(QObject &owner, GlobalPressMonitor *pressMonitor);

    bool isStopped() const { return m_stopped; }
    // A press in another program while watching.
    virtual void pressedElsewhere() = 0;
    // Once, as the watch stops: what the subclass lets go of besides the monitors.
    virtual void detached() {}
    // False when it was already detached.
    bool detach();

private:
    QPointer<GlobalPressMonitor> m_pressMonitor;
    bool m_stopped = false;
};
