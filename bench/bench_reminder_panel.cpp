// A note's reminders panel: from being asked for to its first paint, and one of its ticks with
// 50 reminders listed, offscreen.
#include "capture/reminders/panel/RemindersPanelView.h"
#include "model/appearance/JotBarAccentPalette.h"
#include "model/reminders/ReminderCalendar.h"
#include "platform/time/ManualScheduler.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <benchmark/benchmark.h>

namespace {

// The one instant that the manual clock, the reminders' fire dates and the draft are built from,
// so the three agree with each other whatever the wall clock says.
constexpr double benchNow = 820000000;

// The notes a panel reaches, held in memory.
class BenchPanelNotes final : public ReminderPanelServices
{
public:
    explicit BenchPanelNotes(int count)
    {
        for (int i = 0; i < count; ++i) {
            NoteReminder reminder;
            reminder.id = QUuid::createUuid();
            // Fire dates lie 600 s apart and ahead of the clock's start: with 50 reminders the
            // first is due after 600 s and the last, i = 49, after 30,000 s.
            reminder.nextFireDate = Date(benchNow + 600.0 * (i + 1));
            reminder.anchorTextPreview = QStringLiteral("Reminder %1").arg(i);
            m_reminders.append(reminder);
        }
    }
    // The note's id is ignored, so the panel gets the same list whichever id its request carries.
    QList<NoteReminder> noteReminders(const QUuid &) const override { return m_reminders; }
    JotBarAccentPalette reminderPanelPalette(const QUuid &) const override
    {
        return JotBarAccentPalette(QStringLiteral("FFE066"), QStringLiteral("FFE066"),
                                   QStringLiteral("FFD43B"), false, false, false);
    }
    bool isDuplicateReminder(const QUuid &, const NoteReminder &) override { return false; }
    // The changing calls have empty bodies or return false, so the list keeps the length given to
    // the constructor through all iterations.
    void addPanelReminder(const QUuid &, const NoteReminder &,
                          const std::optional<TextRange> &) override
    {}
    bool updatePanelReminder(const QUuid &, const QUuid &, Date,
                             const std::optional<NoteReminderRecurrence> &, ReminderSound) override
    {
        return false;
    }
    void setPanelRemindersEnabled(const QUuid &, const std::optional<QUuid> &, bool) override {}
    void deleteReminder(const QUuid &, const QUuid &) override {}
    std::optional<Rect> noteWindowFrame(const QUuid &) const override { return std::nullopt; }
    void moveNoteWindow(const QUuid &, Point) override {}
    void previewReminderSound(ReminderSound) override {}
    bool isAudioOnlyVideo(const QUuid &, const QUuid &) const override { return false; }
    void closeReminderPanel(const QUuid &, bool) override {}
    Scheduler &scheduler() const override { return m_scheduler; }
    ManualScheduler &manualScheduler() { return m_scheduler; }

private:
    QList<NoteReminder> m_reminders;
    // Mutable because scheduler() is const yet hands out a reference that can be changed.
    // manualScheduler() returns this same object, so advancing it there moves the clock the panel
    // was given.
    mutable ManualScheduler m_scheduler{Date(benchNow)};
};

// Each call makes its own key router and a new draft, so one panel's request shares neither with
// the next.
ReminderPanelRequest requestFor(const QUuid &noteID)
{
    ReminderPanelRequest request;
    request.noteID = noteID;
    request.draft = ReminderDraft::fresh(Date(benchNow), ReminderCalendar::current());
    request.keyRouter = std::make_shared<ReminderPanelKeyRouter>();
    return request;
}

void BM_ReminderPanelOpenToFirstPaint(benchmark::State &state)
{
    BenchPanelNotes notes(3);
    const QUuid noteID = QUuid::createUuid();
    QImage canvas(400, 600, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // The panel is built inside the loop, so its construction, resize, painting and
        // destruction are all timed, while the notes and the canvas are made once outside. The
        // painter is declared after the panel and therefore ends before the panel is destroyed.
        RemindersPanelView panel(notes, requestFor(noteID));
        panel.resize(400, 600);
        QPainter painter(&canvas);
        panel.render(&painter);
    }
}
BENCHMARK(BM_ReminderPanelOpenToFirstPaint)->Unit(benchmark::kMillisecond);

void BM_ReminderPanelTickWithFiftyReminders(benchmark::State &state)
{
    BenchPanelNotes notes(50);
    // Built once before the loop, which leaves only the clock's advance in the measured time. It
    // is declared after the notes, so they outlive it.
    RemindersPanelView panel(notes, requestFor(QUuid::createUuid()));
    panel.resize(400, 600);
    for (auto _ : state)
        notes.manualScheduler().advanceSeconds(1);
}
BENCHMARK(BM_ReminderPanelTickWithFiftyReminders)->Unit(benchmark::kMicrosecond);

} // namespace
