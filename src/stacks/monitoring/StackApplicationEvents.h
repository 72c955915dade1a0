#pragma once

#include "platform/time/ScheduledWork.h"

#include <QtCore/QHash>
#include <QtCore/QObject>

class QMouseEvent;
class QScreen;
class QWindow;
class Scheduler;

// What the stacks hear of the whole program while stacks exist, as one application event
// filter: left presses on top-level windows before anything receives them, left releases in
// them, our windows turning exposed or unexposed (and the program turning visible: its first
// window exposed after none), window-modal dialogs closing (a sheet ends), the program becoming
// the active one, and the screens being added, removed, made primary or resized, coalesced into
// one report per turn.
class StackApplicationEvents final : public QObject
{
    Q_OBJECT

public:
    StackApplicationEvents(Scheduler &scheduler, QObject *parent = nullptr);
    ~StackApplicationEvents() override;

    // Reports a change of the screens on the next turn, once however often it is called.
    void noteScreenChange();

Q_SIGNALS:
    // Set `swallow` to keep the press from being delivered; a double click comes after the
    // press it repeats.
    void leftPressed(QWindow *window, QMouseEvent &event, bool &swallow);
    void leftReleased();
    void windowExposureChanged();
    void applicationBecameVisible();
    void applicationBecameActive();
    void sheetEnded();
    void screenParametersChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchScreen(QScreen *screen);
    void handleExpose(QWindow &window);

    Scheduler &m_scheduler;
    ScheduledWork m_screenReport;
    // The last exposure seen of each top-level window.
    QHash<const QWindow *, bool> m_exposed;
};
