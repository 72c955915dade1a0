/*
 * Builds a FullPictureView and its state from what a test has put into the fixture's members, and
 * turns the view's callbacks into entries the test can compare. make() passes the notes, folders
 * and filter to a new state, gives it three of the callbacks and then creates the view over it.
 * These members, and recordViewReports() where it is wanted, therefore have to be set beforehand.
 * appeared() goes on to let the entrance play out. Time, pointer, event monitor and reminder
 * detection are objects of the fixture, which a test can steer or inspect.
 */
#pragma once

#include "FakeGlobalPointer.h"
#include "fullpicture/FanTestNotes.h"
#include "library/fullpicture/FullPictureState.h"
#include "library/fullpicture/view/FullPictureView.h"
#include "model/reminders/ReminderDetector.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/input/ApplicationEventMonitor.h"
#include "windows/services/FullPictureOverview.h"

#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

// Answers what the test set: a reminder for every text, or none.
class FanViewReminderDetector final : public ReminderDetector
{
public:
    std::optional<ParsedReminder> detect(const QString &text, Date) const override
    {
        texts.append(text);
        return answer;
    }
    std::optional<ParsedReminder> answer;
    // Mutable because detect() is const but still has to log the texts it was asked about.
    mutable QStringList texts;
};

// A real view on a manual scheduler over a real overview state, its own event monitor, and
// callbacks that record what the view reports (`events`: "select <n>", "dismiss", ...). The
// test fills `notes`, `folders`, `filter` and `callbacks`, then calls `make()`; notes are
// numbered, `fanTestID(n)` being note n's identifier. Reduce Motion is off.
class FullPictureViewFixture : public ::testing::Test
{
protected:
    void SetUp() override { AccessibilitySettings::setReduceMotion(false); }
    void TearDown() override
    {
        // The view holds a reference to the state, so it has to go first. Reduce Motion is a
        // static setting that a test may have turned on, so it is put back for the next one.
        view.reset();
        state.reset();
        AccessibilitySettings::setReduceMotion(false);
    }

    // Callbacks that append to `events`: "select n", "dismiss", "delete empty n", "delete card
    // n", "filter", "stack n", "action n", "new note", "library", "open all", "collapse",
    // "settings"; the completions of the deletions are kept in `completions`.
    void recordViewReports()
    {
        callbacks.onSelect = [this](const QUuid &id) {
            record(u"select", id);
        };
        callbacks.onViewDismiss = [this] {
            events.append(QStringLiteral("dismiss"));
        };
        callbacks.onDeleteEmpty = [this](const QUuid &id, std::function<void()> done) {
            record(u"delete empty", id);
            // The completion is kept and not called, so the deletion stays unfinished until the
            // test runs the entry itself.
            completions.append(std::move(done));
        };
        callbacks.onDeleteCard = [this](const QUuid &id, std::function<void()> done) {
            record(u"delete card", id);
            completions.append(std::move(done));
        };
        callbacks.onFolderFilterChange = [this](const FolderFilter &) {
            events.append(QStringLiteral("filter"));
        };
        callbacks.onOpenFolderAsStack = [this](const QUuid &id) {
            events.append(QStringLiteral("stack %1").arg(id.toString(QUuid::WithoutBraces)));
        };
        callbacks.onCardAction = [this](const QUuid &id, GridCardAction) {
            record(u"action", id);
        };
        callbacks.onCreateNote = [this] {
            events.append(QStringLiteral("new note"));
        };
        callbacks.onOpenLibrary = [this] {
            events.append(QStringLiteral("library"));
        };
        callbacks.onOpenAll = [this] {
            events.append(QStringLiteral("open all"));
        };
        callbacks.onCollapse = [this] {
            events.append(QStringLiteral("collapse"));
        };
        callbacks.onOpenFanSettings = [this] {
            events.append(QStringLiteral("settings"));
        };
        callbacks.noteExists = [](const QUuid &) {
            return true;
        };
        callbacks.detectsReminders = [this] {
            // Read when asked, so a test can change the flag after make().
            return detectsReminders;
        };
        callbacks.quickJotCommit = [this](const QUuid &noteID, const QString &text,
                                          bool allowsNewNote, const std::optional<Date> &date,
                                          const std::optional<NoteReminderRecurrence> &) {
            // The recurrence is left out of the record. With jotSaves set to false the callback
            // still records the jot but returns false.
            jots.append({noteID, text, allowsNewNote, date});
            return jotSaves;
        };
    }
    void record(QStringView what, const QUuid &id)
    {
        events.append(QStringLiteral("%1 %2").arg(what).arg(fanTestNumber(id)));
    }

    FullPictureView &make(int initialIndex = 0)
    {
        FullPictureState::Setup setup;
        setup.allNotes = notes;
        setup.folders = folders;
        setup.folderFilter = filter;
        // This replaces the state while an earlier view would still refer to the old one, so a
        // test that calls make() twice has to reset `view` in between.
        state = std::make_unique<FullPictureState>(scheduler.clock(), setup);
        // These three are copies, so a later change to `callbacks` does not reach the state.
        state->quickJotCommit = callbacks.quickJotCommit;
        state->fanFullPreviewProvider = callbacks.fanFullPreviewProvider;
        state->fanChecklistToggle = callbacks.fanChecklistToggle;
        view = std::make_unique<FullPictureView>(
            *state, callbacks,
            FullPictureView::Services{scheduler,
                                      pointer,
                                      eventMonitor,
                                      reminders,
                                      FullPictureCardServices{scheduler, pointer, {}, nullptr},
                                      {}},
            initialIndex);
        // The geometry tests calculate with this size: half of 1058 puts the centre at 529, and
        // heights are counted up from 661.
        view->resize(1058, 661);
        return *view;
    }
    // Made and appeared, the cards and the bar risen.
    FullPictureView &appeared(int initialIndex = 0)
    {
        FullPictureView &made = make(initialIndex);
        made.appear();
        // One second outlasts the fade, the rise of the cards and the delayed rise of the bar.
        scheduler.advanceSeconds(1);
        return made;
    }
    QList<QUuid> filteredIDs() const
    {
        // Called for its effect and not its result: the list is filtered now, before the cached
        // identifiers are read.
        state->filteredNotes();
        return state->filteredNoteIDsCache();
    }

    struct Jot
    {
        QUuid noteID;
        QString text;
        bool allowsNewNote = false;
        std::optional<Date> date;
    };
    QList<NotePreview> notes;
    QList<NoteFolder> folders;
    FolderFilter filter = FolderFilter::all();
    FullPictureOverviewCallbacks callbacks;
    QStringList events;
    QList<std::function<void()>> completions;
    QList<Jot> jots;
    bool jotSaves = true;
    bool detectsReminders = true;

    // Declared before the state and the view, which use these objects. Members are destroyed in
    // reverse order, so the users go first.
    ManualScheduler scheduler;
    FakeGlobalPointer pointer;
    ApplicationEventMonitor eventMonitor;
    FanViewReminderDetector reminders;
    std::unique_ptr<FullPictureState> state;
    std::unique_ptr<FullPictureView> view;
};
