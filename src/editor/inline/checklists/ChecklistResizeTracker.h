#pragma once

#include "model/inline/InlineChecklist.h"
#include "platform/input/CursorStack.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

class MirvoTextView;
class QMouseEvent;
class QWidget;

// Follows one drag of an inline checklist's resize grip, from the press to the release: the
// width changes live without undo, and the end registers one "Resize Checklist" step back to
// the checklists as they were at the press. The drag ends at the release, when a poll finds the
// button up (a release that never arrived), or when the note window closes; ending twice does
// nothing more. At most one drag is followed in the process. Main thread only.
class ChecklistResizeTracker final : public QObject
{
    Q_OBJECT

public:
    static constexpr double releasePollSeconds = 0.05;

    // Ends the drag in progress, then follows a new one that starts with `press`.
    static ChecklistResizeTracker *begin(MirvoTextView &view, const QUuid &checklistID,
                                         double initialWidth, const QMouseEvent &press);
    static ChecklistResizeTracker *active();

    void drag(const QMouseEvent &event);
    void finish();
    bool hasFinished() const { return m_finished; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ChecklistResizeTracker(MirvoTextView &view, const QUuid &checklistID, double initialWidth);

    void start(const QMouseEvent &press);
    void pollRelease();

    QPointer<MirvoTextView> m_view;
    QUuid m_checklistID;
    double m_initialWidth = 0;
    QList<InlineChecklist> m_initialSnapshot;
    double m_startX = 0;
    QPointer<QWidget> m_window;
    ScheduledWork m_releasePoll;
    bool m_monitoring = false;
    CursorStack::Held m_heldCursor;
    bool m_didResize = false;
    bool m_finished = false;
};
