#pragma once

#include "model/note/ReminderAnchor.h"
#include "model/values/Date.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <functional>
#include <optional>
#include <utility>

class MirvoTextView;
class NoteStore;
class NoteWindow;
class NoteWindowRegistry;
class QColor;
class QWidget;
class ReminderPulseActivityWatch;
class ReminderSurfaceWatch;
class Scheduler;
class SystemSleepMonitor;
struct NoteReminder;
struct NoteWindowRoomContext;

// Notes brought forward for a due reminder or a finished timer: the note's window is shown above
// every other on every desktop until the user comes back to it or to another program, its
// stack's members with it, and what the reminder points at is highlighted. Main thread only.
class ReminderSurfacing : public QObject
{
    Q_OBJECT

public:
    explicit ReminderSurfacing(const NoteWindowRoomContext &context);

    // Brings the note forward as for a due reminder: opened or shown, fading in, without
    // taking the keyboard from what the user is doing.
    void surfaceNoteForReminder(const QUuid &noteID);
    void surfaceReminder(const QUuid &noteID, const NoteReminder &reminder);
    // Ending one member of a stack group ends the group: the member peeked out goes back into
    // its pile and the pile takes its own order again.
    void endReminderSurfacing(const QUuid &noteID);
    bool isSurfacedForReminder(const QUuid &noteID) const;
    // The window is torn down: it leaves the surfacing state, its level and pulses untouched.
    void forgetReminderSurfacing(const QUuid &noteID);
    // A surfaced stack member and the members raised with it, and the member the surfacing
    // peeked out of its pile; one group at a time, a later one replacing it.
    std::optional<QSet<QUuid>> stackReminderSurfaceGroup;
    std::optional<QUuid> stackReminderPeekedNoteID;
    // A surfaced stack member peeks out of its pile this long after it came forward.
    static constexpr double stackMemberPeekDelaySeconds = 0.35;
    // Scrolls the anchor into view unless the user just scrolled the note; false when the note
    // shows no text view or the anchor is not in it.
    bool scrollToReminderAnchor(const QUuid &noteID, const ReminderAnchor &anchor);
    // Highlights: what a surfaced note's reminder points at, scrolled into view, or the whole
    // note when it has no anchor, the anchor is not on screen or the note is locked; a pulse
    // named by `pulseKey`, else a one-shot.
    void highlightReminderAnchor(const QUuid &noteID, const std::optional<NoteReminder> &reminder,
                                 const std::optional<QUuid> &pulseKey);
    // An anchor's rectangle in the text view's viewport; none when it is not shown.
    static std::optional<QRectF> reminderAnchorRect(const MirvoTextView &view,
                                                    const ReminderAnchor &anchor);
    // Pulses, one per reminder. A pulse runs at least 4.4 s and ends at the user's first
    // activity after that (a press, move or scroll anywhere, a key in Mirvo); a note's end when
    // its surfacing ends, every one for sleep (remembered, and surfaced again after waking) or
    // when every reminder goes.
    struct ContinuousReminderPulse
    {
        QUuid noteID;
        QUuid reminderID;
        QPointer<QWidget> layer;
        std::optional<ReminderAnchor> anchor;
        Date startedAt;
    };
    void startContinuousReminderPulse(const QUuid &noteID, const QUuid &reminderID, QWidget *layer,
                                      const std::optional<ReminderAnchor> &anchor);
    void stopContinuousReminderPulses(const QUuid &noteID);
    void stopAllContinuousReminderPulses(bool rememberForWake);
    const QHash<QUuid, ContinuousReminderPulse> &activeReminderPulses() const
    {
        return m_activeReminderPulses;
    }
    void followSleepForReminderPulses(SystemSleepMonitor *monitor);

private:
    // Made with the first surfacing.
    ReminderSurfaceWatch &reminderSurfaces();
    void surfaceNote(const QUuid &noteID, const std::optional<NoteReminder> &reminder);
    // The other members of the note's stack come forward with it, the first of the pile in
    // front; a folded stack spreads out first. Nothing for a note in no stack.
    void surfaceReminderStackGroup(const QUuid &noteID);
    // Unless the surfacing ended meanwhile: the member peeks out of its pile (when it is not
    // out already), shows whole and is highlighted.
    void peekSurfacedStackMember(const QUuid &noteID, const std::function<void()> &highlight);
    void endReminderStackGroup(const QUuid &noteID);
    // Tells a screen reader which note came forward and for what.
    void announceSurfacing(NoteWindow &noteWindow, const QUuid &noteID,
                           const std::optional<NoteReminder> &reminder);
    void pulseReminderAnchor(const QUuid &noteID, const std::optional<QUuid> &pulseKey,
                             const ReminderAnchor &anchor);
    void flashWholeNote(const QUuid &noteID, const std::optional<QUuid> &pulseKey,
                        const QColor &color);
    void endReminderPulse(const QUuid &reminderID);
    void endContinuousReminderPulsesAfterActivity();
    void resetReminderPulseActivity();
    void resumeContinuousReminderPulsesAfterWake();

    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    Scheduler &m_scheduler;
    ReminderSurfaceWatch *m_reminderSurfaces = nullptr;
    QHash<QUuid, ContinuousReminderPulse> m_activeReminderPulses;
    QList<std::pair<QUuid, QUuid>> m_reminderPulseSleepSnapshot;
    bool m_reminderPulseActivityObserved = false;
    ScheduledWork m_reminderPulseMinimumTimer;
    ReminderPulseActivityWatch *m_reminderPulseActivity = nullptr;
};
