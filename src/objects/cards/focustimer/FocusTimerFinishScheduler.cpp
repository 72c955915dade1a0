/*
 * Works as a loop: the alarm calls evaluate, which deals with the timers that have run out and
 * arms the alarm for the next look. One pass takes copies of the due timers, leaves those with a
 * card on screen to that card, and stores the finished state of the others through the note store.
 * Sounds play during the pass, while notes are brought forward after it. Calling start sets the
 * time that separates old ends from new ones, and has to come before the first look.
 */
#include "objects/cards/focustimer/FocusTimerFinishScheduler.h"

#include "editor/host/NoteWindowServices.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "model/note/record/NoteRecord.h"
#include "model/objects/cards/FocusTimerFinish.h"
#include "objects/cards/SoundPlayer.h"
#include "objects/cards/focustimer/FloatingFocusTimerView.h"
#include "objects/cards/focustimer/FocusTimerHosting.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"

FocusTimerFinishScheduler::FocusTimerFinishScheduler(NoteStore &store, Scheduler &scheduler,
                                                     SoundPlayer &sounds, QObject *parent)
    : QObject(parent), m_store(store), m_sounds(sounds),
      m_alarm(store, scheduler, [this] { evaluate(); }), m_startedAt(scheduler.clock().now())
{}

FocusTimerFinishScheduler::~FocusTimerFinishScheduler() = default;

void FocusTimerFinishScheduler::start(NoteWindowServices *windows, SystemSleepMonitor *sleep,
                                      ClockChangeMonitor *clockChanges)
{
    stop();
    m_windows = windows;
    // Set before evaluate runs, which compares each unseen end with it.
    m_startedAt = m_alarm.scheduler().clock().now();
    m_alarm.start(sleep, clockChanges);
    // Phases may be due already, and the alarm has no date until a look gives it one.
    evaluate();
}

void FocusTimerFinishScheduler::stop()
{
    m_alarm.stop();
}

QList<FocusTimerFinishScheduler::DueTimer>
FocusTimerFinishScheduler::dueTimers(const QList<NoteRecord> &notes, Date now,
                                     std::optional<Date> &nextEnd)
{
    // nextEnd is lowered but never cleared here, so the caller passes it in empty. At 10:02, a
    // timer that ended at 10:00 is listed as due and one ending at 10:05 becomes nextEnd; an
    // interval of exactly zero counts as due.
    QList<DueTimer> due;
    for (const NoteRecord &note : notes) {
        if (note.isLocked)
            continue;
        for (const FloatingFocusTimer &timer : note.floatingFocusTimers) {
            if (timer.mode == FloatingFocusTimer::Mode::stopwatch || !timer.isRunning())
                continue;
            if (timer.clockInterval(now) > 0) {
                if (!nextEnd || *timer.runMark < *nextEnd)
                    nextEnd = timer.runMark;
            } else {
                // The timer is copied, so changes to the store during evaluate don't disturb the
                // list.
                due.append({note.id, timer});
            }
        }
    }
    return due;
}

bool FocusTimerFinishScheduler::isCardOnScreen(const QUuid &noteID, const QUuid &timerID) const
{
    // With no window manager, text view, hosting or card the answer is false, and evaluate then
    // finishes the phase itself.
    const MirvoTextView *textView = m_windows ? m_windows->noteTextView(noteID) : nullptr;
    const FocusTimerHosting *hosting =
        textView ? FocusTimerHosting::of(floatingObjectHost(*textView)) : nullptr;
    return hosting && hosting->view(timerID);
}

void FocusTimerFinishScheduler::evaluate()
{
    const Date now = m_alarm.scheduler().clock().now();
    std::optional<Date> nextEnd;
    const QList<DueTimer> due = dueTimers(m_store.notes(), now, nextEnd);
    QList<ReminderSound> soundsPlayed;
    QList<QUuid> notesToSurface;
    bool followUp = false;
    for (const DueTimer &pair : due) {
        const Date end = *pair.timer.runMark;
        if (isCardOnScreen(pair.noteID, pair.timer.id)) {
            // Looked at again soon in case the card goes away before it finishes the phase; an end
            // that is no longer recent asks for no follow-up.
            followUp = followUp || FocusTimerFinish::isRecent(end, now);
            continue;
        }
        if (end < m_startedAt)
            continue; // ended before this launch: its card finishes it without a word
        const bool announced = FocusTimerFinish::isRecent(end, now);
        // Two timers that end together with the same sound play it once, though both of their
        // notes can still come forward.
        if (announced && pair.timer.finishSound != ReminderSound::none &&
            !soundsPlayed.contains(pair.timer.finishSound)) {
            soundsPlayed.append(pair.timer.finishSound);
            m_sounds.play(pair.timer.finishSound);
        }
        m_store.updateNote(pair.noteID, true, [&](NoteRecord &note) {
            for (FloatingFocusTimer &timer : note.floatingFocusTimers) {
                if (timer.id != pair.timer.id)
                    continue;
                // The copy may be out of date by now, so the stored timer is found by ID and
                // tested again; one that is no longer due stays as it is.
                if (!FocusTimerFinish::isDue(timer, now))
                    return;
                timer = FocusTimerFinish::finishedUnseen(
                    timer, FocusTimerFinish::finishDate(timer.runMark, now));
                if (announced && !notesToSurface.contains(note.id))
                    notesToSurface.append(note.id);
                return;
            }
        });
    }
    // Done after the loop, so a note with several finished timers comes forward once, with all of
    // them stored.
    for (const QUuid &noteID : std::as_const(notesToSurface))
        if (m_windows)
            m_windows->surfaceNoteForReminder(noteID);

    // The earlier date wins. At 10:00:00 with the next end at 10:00:10, the alarm would be set for
    // 10:00:11.5, but a follow-up brings it to 10:00:05. With neither, an empty date is passed on.
    std::optional<Date> fireDate;
    if (nextEnd)
        fireDate = nextEnd->addingSeconds(marginAfterEndSeconds);
    if (followUp) {
        const Date soon = now.addingSeconds(followUpSeconds);
        if (!fireDate || soon < *fireDate)
            fireDate = soon;
    }
    m_alarm.arm(fireDate);
}
