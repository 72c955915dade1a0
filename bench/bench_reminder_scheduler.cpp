// One scheduling pass of the reminder scheduler over 200 notes with 25 reminders each (none
// due, nothing new to publish), and advancing a repeating reminder missed for six months.

#include "BenchNoteStore.h"
#include "capture/reminders/ReminderNotificationCenter.h"
#include "capture/reminders/ReminderScheduler.h"
#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/ReminderOccurrences.h"
#include "model/values/Identifier.h"
#include "platform/desktop/LocalNotificationCenter.h"
#include "platform/desktop/RecordingDesktopNotifications.h"

#include <benchmark/benchmark.h>

namespace {

QList<NoteRecord> notesWithReminders(int noteCount, int remindersPerNote, Date now)
{
    QList<NoteRecord> notes;
    for (int i = 0; i < noteCount; ++i) {
        NoteRecord note;
        note.id = Identifier::make();
        note.text = QStringLiteral("Note %1").arg(i);
        for (int j = 0; j < remindersPerNote; ++j) {
            NoteReminder reminder;
            reminder.id = Identifier::make();
            // The first hour is kept free so that nothing is due during the pass. Notes are 60 s
            // apart and their reminders 1 s apart, so with 25 per note no two dates coincide: the
            // earliest is now + 3,600 s, the last (i = 199, j = 24) now + 15,564 s.
            reminder.nextFireDate = now.addingSeconds(3600.0 + i * 60 + j);
            // Of 25 reminders, nine (j = 0, 3, ... 24) repeat every two hours, which makes 1,800
            // of the 5,000 repeating.
            if (j % 3 == 0)
                reminder.recurrence =
                    NoteReminderRecurrence::every(NoteReminderRecurrence::Kind::hours, 2);
            note.reminders.append(reminder);
        }
        notes.append(note);
    }
    return notes;
}

void BM_ReminderSchedulingPass(benchmark::State &state)
{
    BenchNoteStore bench;
    // Dates are counted from the bench's own clock, the one the reminder scheduler is given below.
    // If the store cannot start, the benchmark is reported as skipped with an error instead of
    // timing a pass without notes.
    if (!bench.start(notesWithReminders(200, 25, bench.scheduler.clock().now()))) {
        state.SkipWithError("notes could not be written");
        return;
    }
    RecordingDesktopNotifications desktop;
    LocalNotificationCenter local(desktop, bench.scheduler);
    ReminderNotificationCenter center(local, bench.scheduler);
    ReminderScheduler scheduler(*bench.store, bench.scheduler, center, {});
    scheduler.start(nullptr, nullptr, nullptr);
    // Building the store and starting the scheduler stay outside the loop, so an iteration is one
    // reschedule and one read of the armed date.
    for (auto _ : state) {
        scheduler.reschedule();
        benchmark::DoNotOptimize(scheduler.armedDate());
    }
}
BENCHMARK(BM_ReminderSchedulingPass)->Unit(benchmark::kMicrosecond);

void BM_NextOccurrenceAfterSixMissedMonths(benchmark::State &state)
{
    const ReminderCalendar calendar("en_US", "Europe/Berlin");
    // Berlin goes over to summer time between these two dates, so 09:00 in January and 10:00 in
    // July are exactly 181 days of elapsed time apart. For the 15-minute recurrence that is 17,376
    // missed intervals, for the two-day one about 90.
    const Date from = calendar.date(2026, 1, 5, 9, 0).value();
    const Date after = calendar.date(2026, 7, 5, 10, 0).value();
    const QList<NoteReminderRecurrence> recurrences{
        NoteReminderRecurrence::every(NoteReminderRecurrence::Kind::minutes, 15),
        NoteReminderRecurrence::every(NoteReminderRecurrence::Kind::days, 2),
        NoteReminderRecurrence::onWeekdays({2, 4, 6}),
    };
    const ReminderTimeOfDay nine{9, 0};
    // One iteration advances all three recurrences, so the reported time is their sum, not the
    // time of one.
    for (auto _ : state)
        for (const NoteReminderRecurrence &recurrence : recurrences)
            benchmark::DoNotOptimize(
                ReminderOccurrences::next(recurrence, from, after, calendar, nine));
}
BENCHMARK(BM_NextOccurrenceAfterSixMissedMonths)->Unit(benchmark::kMicrosecond);

} // namespace
