#pragma once

#include "model/previews/minis/HoldRepeat.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QObject>
#include <functional>
#include <optional>

class PointerButtons;
class QWidget;
class Scheduler;

// The press cycle of a card body's step buttons, shared by the buttons of one mini or of one
// tally capsule: the held button, its repetitions while the primary button stays down, and the
// reset after the release, which waits a turn so the click that ends the hold sees the hold.
class HeldControlRepeater final : public QObject
{
public:
    HeldControlRepeater(Scheduler &scheduler, PointerButtons &buttons,
                        QObject *parent = nullptr);

    // The press of `button`: holding it calls `onRepeat` on its kind's schedule (a button that
    // does not repeat is held all the same). While that hold still repeats, starting it again
    // changes nothing; any other start ends the hold before and begins anew.
    void start(const HeldButton &button, std::function<void()> onRepeat);
    // The release of `button`; a release of another button than the held one changes nothing.
    void release(const HeldButton &button);
    // Ends the hold at once, with nothing left for a later turn: for a button that disappears.
    void cancel();
    // A release that never arrives (the window went away or lost the pointer) also ends the
    // hold: when `owner` hides or its window is deactivated.
    void cancelOnHideOf(QWidget &owner);

    std::optional<HeldButton> heldButton() const { return m_held; }
    // Repetitions of the current hold; back to 0 a turn after the release.
    qint64 repeatCount() const { return m_repeatCount; }
    // From the press until a turn after its release: the click that ends a press that has
    // stepped already must not step again.
    bool pressOutstanding() const { return m_pressOutstanding; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void scheduleTurn(double seconds);
    void turn();

    Scheduler &m_scheduler;
    PointerButtons &m_buttons;
    std::optional<HeldButton> m_held;
    std::optional<HoldRepeatKind> m_kind;
    std::function<void()> m_onRepeat;
    qint64 m_repeatCount = 0;
    bool m_pressOutstanding = false;
    // Moves on whenever a hold ends, so a repetition knows when its callback ended the hold.
    quint64 m_hold = 0;
    ScheduledWork m_nextTurn;
    ScheduledWork m_releaseReset;
};
