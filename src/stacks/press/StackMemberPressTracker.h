#pragma once

#include "model/values/Geometry.h"
#include "platform/time/ScheduledWork.h"
#include "stacks/press/MemberPresses.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <functional>

class NoteStack;

// Follows one press on a stack member to its one outcome: a tap (past the drag threshold it is
// none), a drag of the whole stack or, where the settings allow neither, of nothing, or a long
// press. It hears the rest of the gesture as an application event filter, and a poll catches a
// release that never reaches the program. While it runs the member's window may not come
// forward; that hold ends a while after the gesture. It deletes itself once the gesture ended.
class StackMemberPressTracker final : public QObject
{
    Q_OBJECT

public:
    StackMemberPressTracker(MemberPresses &presses, NoteStack &stack, const QUuid &noteID,
                            MemberPresses::MemberPressSettings settings,
                            std::function<bool(NoteStack &)> longPressAction,
                            std::function<void()> tapAction);
    ~StackMemberPressTracker() override;

    void start(const Point &pressPoint);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    double now() const;
    double distanceFromPress(const Point &pointer) const;
    // The pointer as the event tells it: a read of the pointer may be older within one turn.
    void dragged(const Point &pointer);
    void released(const Point &pointer);
    void pollTick();
    void longPressCheck();
    void runTap();
    void endTracking();
    void setPressedLook(bool pressed);

    QPointer<MemberPresses> m_presses;
    QPointer<NoteStack> m_stack;
    const QUuid m_noteID;
    const MemberPresses::MemberPressSettings m_settings;
    std::function<bool(NoteStack &)> m_longPressAction;
    std::function<void()> m_tapAction;

    // The window's front-order hold; 0 without a window.
    quint64 m_windowGeneration = 0;
    Point m_pressPoint;
    double m_pressTime = 0;
    bool m_dragBegan = false;
    bool m_longPressFired = false;
    bool m_ended = false;
    bool m_probeReleased = false;
    bool m_filtering = false;
    ScheduledWork m_pollWork;
    ScheduledWork m_longPressWork;
};
