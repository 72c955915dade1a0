/*
 * Drives note deletion through a test desktop and checks what remains in the store, among the
 * recently deleted copies and on screen. Questions reach the tests by three routes: alerts are
 * queued in the fixture and answered by button index, the confirmation for a single note is a real
 * QMessageBox found among the top-level widgets, and the device owner's decision is given through
 * an AskedOwner. The tests seed their notes, start the desktop, call a deletion and then answer
 * whatever is pending. What happens between question and answer matters too: several tests change
 * the store while a question is up and expect the answer to respect the new state.
 */
#include "AskedOwner.h"
#include "FullPictureSteps.h"
#include "TestShell.h"
#include "WindowsFixture.h"
#include "editor/bridge/EditorPersistenceSafety.h"
#include "model/note/NoteFolder.h"
#include "platform/security/DeviceOwnerAuthentication.h"
#include "store/deleted/RecentlyDeletedStore.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/locking/NoteLocks.h"
#include "windows/manager/rooms/shell/ShellConnections.h"
#include "windows/manager/rooms/shell/ShellDeletion.h"
#include "windows/manager/rooms/shell/ShellLaunch.h"
#include "windows/manager/rooms/shell/ShellStacks.h"
#include "windows/notes/NoteDeletion.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/services/FullPictureOverview.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/SpringServices.h"
#include "windows/services/StackServices.h"

#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>

namespace {

// Stacks and a tour that note what a deletion tells them, and what was left of the note then.
struct DeletionEvents
{
    // One entry per event: its name, a colon and the state at that moment, as in "stacks:kept open
    // stored".
    QStringList events;
    // Has to be assigned before the first event arrives, because calling an empty std::function
    // throws. The test that uses it can set it only after the desktop has started, since the
    // lambda looks at the desktop's windows.
    std::function<QString()> state;
    void note(const QString &event) { events.append(event + u':' + state()); }
};

// A single object plays both services, which is why spring() returns itself. Only the two removal
// calls leave an entry; the events are held by reference and belong to the test.
class NoteDeletionStacks final : public StackServices, public SpringServices
{
public:
    explicit NoteDeletionStacks(DeletionEvents &events) : m_events(events) {}
    SpringServices &spring() override { return *this; }
    void restoreStacks() override {}
    void removeNoteFromStacks(const QUuid &) override { m_events.note(QStringLiteral("stacks")); }
    void discardNoteBubble(const QUuid &) override { m_events.note(QStringLiteral("bubble")); }

private:
    DeletionEvents &m_events;
};

// Reports that no tour is active, and the deletion is still expected to tell it about the removed
// note: the notice does not depend on isActive().
class NoteDeletionTour final : public OnboardingTour
{
public:
    explicit NoteDeletionTour(DeletionEvents &events) : m_events(events) {}
    bool isActive() const override { return false; }
    void start() override {}
    void stop() override {}
    void handleTargetNoteRemoved(const QUuid &) override { m_events.note(QStringLiteral("tour")); }

private:
    DeletionEvents &m_events;
};

} // namespace

class NoteDeletionTest : public WindowsFixture
{
protected:
    // Notes must be seeded before this call, because it starts the desktop, and a note seeded with
    // isOpen set has its window once it returns. The store for deleted notes is added afterwards,
    // so it is in place before a test deletes anything.
    TestDesktop &startWithRecentlyDeleted()
    {
        TestDesktop &windows = startDesktop();
        recentlyDeleted = std::make_unique<RecentlyDeletedStore>(*store, scheduler);
        // The shell gets a plain pointer while the fixture keeps ownership, so the fixture's store
        // has to stay alive for as long as a deletion can run.
        windows.shell().deletion.recentlyDeleted = recentlyDeleted.get();
        // Alerts are collected instead of answered on the spot. That leaves a test free to change
        // notes or folders while the question is still open.
        windows.onAlert([this](const AlertRequest &alert) { alerts.append(alert); });
        return windows;
    }

    // Answers the oldest alert still waiting.
    void answer(int button)
    {
        // A failed assertion leaves only this helper, not the test that called it, but it keeps
        // takeFirst() from running on an empty list.
        ASSERT_FALSE(alerts.isEmpty());
        // Taken off the list before the callback runs, because the callback can raise the next
        // alert. After answering the question on blank notes, first() is then the question on
        // titled ones.
        const AlertRequest alert = alerts.takeFirst();
        if (alert.finished)
            alert.finished(button);
    }

    bool isKept(const QUuid &noteID) const
    {
        return recentlyDeleted->entryByID(noteID).has_value();
    }

    // The record starts without an open window; tests that need one set isOpen before seeding.
    static NoteRecord titled(const QString &title, const QString &text)
    {
        NoteRecord record = note(text, {100, 200, 300, 400}, false);
        record.title = title;
        return record;
    }

    std::unique_ptr<RecentlyDeletedStore> recentlyDeleted;
    // Oldest first. Checking that it is empty proves that no question was raised, and a size of
    // one that no second question came along with the first.
    QList<AlertRequest> alerts;
};

TEST_F(NoteDeletionTest, BlankNotesGoForGoodAndTitledEmptyOnesAreOfferedNext)
{
    // A numbered "Untitled" title over nothing but whitespace counts as blank: this note falls
    // under the first question, not under the one about titled notes.
    const NoteRecord blank = titled(QStringLiteral("Untitled 3"), QStringLiteral(" \n"));
    const NoteRecord groceries = titled(QStringLiteral("Groceries"), QString());
    const NoteRecord ideas = titled(QStringLiteral("Ideas"), QString());
    const NoteRecord full = titled(QString(), QStringLiteral("keep me"));
    seedNotes({blank, groceries, ideas, full});
    TestDesktop &windows = startWithRecentlyDeleted();
    // The blank note and the two titled ones without text make three. The fourth has no title but
    // does have text, so it does not count.
    EXPECT_EQ(windows.room<NoteDeletion>().cleanableEmptyNoteCount(), 3);

    windows.room<NoteDeletion>().deleteBlankNotes();
    // Only the blank note is asked about at first. The two titled ones follow after this question
    // has been answered with Delete.
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first().message, "Delete 1 blank notes?");
    EXPECT_EQ(alerts.first().buttons, (QStringList{"Delete", "Cancel"}));
    answer(0);
    EXPECT_FALSE(store->noteByID(blank.id));
    // A blank note leaves no recoverable copy, unlike the titled one deleted by the second
    // question below.
    EXPECT_FALSE(isKept(blank.id));

    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first().message, "Delete 2 titled notes with no content?");
    EXPECT_EQ(alerts.first().buttons, (QStringList{"Delete 2 Notes", "Keep"}));
    // Written into while the question was up: no longer empty, so it stays.
    store->updateNote(ideas.id, [](NoteRecord &record) { record.text = QStringLiteral("a"); });
    answer(0);
    EXPECT_FALSE(store->noteByID(groceries.id));
    EXPECT_TRUE(isKept(groceries.id));
    EXPECT_TRUE(store->noteByID(ideas.id));
    EXPECT_TRUE(store->noteByID(full.id));
    // Skipping the note that was written into raises no further alert, even though the question
    // had spoken of two notes.
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(NoteDeletionTest, CancellingAsksNothingMoreAndWithNothingToDeleteSaysSo)
{
    const NoteRecord blank = titled(QString(), QString());
    const NoteRecord soup = titled(QStringLiteral("Soup"), QString());
    seedNotes({blank, soup});
    TestDesktop &windows = startWithRecentlyDeleted();

    windows.room<NoteDeletion>().deleteBlankNotes();
    // Button 1 is Cancel and ends the whole cleanup: the titled empty note would qualify for the
    // second question, but it is not asked.
    answer(1);
    EXPECT_TRUE(alerts.isEmpty());
    EXPECT_EQ(store->notes().size(), 2);

    // With the blank note gone there is nothing for the first question, so the cleanup goes
    // straight to the titled one. With a single note the wording changes to the singular, in the
    // message as well as on the button.
    store->deleteNote(blank.id, false);
    windows.room<NoteDeletion>().deleteBlankNotes();
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first().message, "Delete 1 titled note with no content?");
    EXPECT_EQ(alerts.first().buttons, (QStringList{"Delete Note", "Keep"}));
    int completions = 0;
    answer(1);
    EXPECT_TRUE(store->noteByID(soup.id));

    // Given nothing to offer, the call completes at once and raises no alert, although a titled
    // empty note is still in the store. A caller waiting for the completion is therefore not left
    // hanging.
    windows.room<NoteDeletion>().offerTitledEmptyCleanup({}, [&completions] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(alerts.isEmpty());

    // Now neither kind of empty note is left, and the cleanup answers with a plain notice instead
    // of doing nothing visible.
    store->deleteNote(soup.id, false);
    windows.room<NoteDeletion>().deleteBlankNotes();
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first().message, "Nothing to delete");
    EXPECT_EQ(alerts.first().buttons, QStringList{"OK"});
}

TEST_F(NoteDeletionTest, DeletingKeepsACopyClosesTheWindowAndLeavesLockedAndChangedNotes)
{
    NoteRecord open = titled(QStringLiteral("Plan"), QStringLiteral("steps"));
    open.isOpen = true;
    NoteRecord locked = titled(QStringLiteral("Secret"), QString());
    locked.isLocked = true;
    const NoteRecord blank = titled(QStringLiteral("Untitled"), QString());
    seedNotes({open, locked, blank});
    TestDesktop &windows = startWithRecentlyDeleted();
    ASSERT_NE(windows.window(open.id), nullptr);

    int completions = 0;
    // For an unlocked note the deletion runs to its end inside the call, so the counter and the
    // store can be checked right after it.
    windows.room<NoteDeletion>().deleteNoteNow(open.id, [&completions] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(store->noteByID(open.id));
    EXPECT_TRUE(isKept(open.id));
    EXPECT_EQ(windows.window(open.id), nullptr);
    // The scheduler has not been advanced since the deletion, so the note can be missing from disk
    // only if the save was written at once.
    const QList<NoteRecord> onDisk = notesOnDisk();
    EXPECT_EQ(std::ranges::find(onDisk, open.id, &NoteRecord::id), onDisk.end())
        << "written without waiting for the save's pause";

    // Neither a locked note without the owner's consent nor an unknown id reaches the completion,
    // so the count stays at 1 from the first deletion. A completion means the note was really
    // deleted.
    windows.room<NoteDeletion>().deleteNoteNow(locked.id, [&completions] { ++completions; });
    windows.room<NoteDeletion>().deleteNoteNow(QUuid::createUuid(),
                                               [&completions] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(store->noteByID(locked.id));

    // A folder gained since it was found blank keeps it.
    const QUuid folder = QUuid::createUuid();
    store->updateNote(blank.id, [&folder](NoteRecord &record) { record.folderIDs = {folder}; });
    windows.room<NoteDeletion>().deleteNoteIfStillBlank(blank.id);
    EXPECT_TRUE(store->noteByID(blank.id));
}

TEST_F(NoteDeletionTest, AFolderWithNotesAsksWhetherTheyStayOrGoWithIt)
{
    const NoteRecord first = titled(QStringLiteral("One"), QStringLiteral("a"));
    const NoteRecord second = titled(QStringLiteral("Two"), QStringLiteral("b"));
    const NoteRecord later = titled(QStringLiteral("Three"), QStringLiteral("c"));
    seedNotes({first, second, later});
    TestDesktop &windows = startWithRecentlyDeleted();
    // Creates a fresh folder on each use, with the same name every time, so the returned id is the
    // only thing that tells them apart.
    const auto folderWith = [this](const QList<QUuid> &noteIDs) {
        const NoteFolder folder = store->createFolder(QStringLiteral("Work"), std::nullopt);
        store->addNotesToFolder(noteIDs, folder.id);
        return folder.id;
    };
    int completions = 0;
    const auto countCompletion = [&completions] {
        ++completions;
    };

    // A folder without notes leaves nothing to choose, so it is deleted without a question and the
    // completion still runs.
    const QUuid empty = store->createFolder(QStringLiteral("Empty"), std::nullopt).id;
    windows.room<NoteDeletion>().confirmDeleteFolder(empty, countCompletion);
    EXPECT_TRUE(alerts.isEmpty());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(store->preferences().folders.isEmpty());

    const QUuid cancelled = folderWith({first.id, second.id});
    windows.room<NoteDeletion>().confirmDeleteFolder(cancelled, countCompletion);
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first().message, u"Delete \u201CWork\u201D?");
    EXPECT_EQ(alerts.first().informativeText,
              "This folder has 2 notes. Keep the notes or delete them?");
    EXPECT_EQ(alerts.first().buttons, (QStringList{"Keep Notes", "Delete Notes", "Cancel"}));
    // Button 2 is Cancel: the folder stays and the completion is not called.
    answer(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(store->preferences().folders.size(), 1);
    // Clears the folder that survived the cancel, or the check for an empty folder list at the end
    // would fail.
    store->deleteFolder(cancelled);

    const QUuid kept = folderWith({first.id});
    windows.room<NoteDeletion>().confirmDeleteFolder(kept, countCompletion);
    // Button 0 keeps the notes: the folder goes, the completion runs, and the note stays in the
    // store without its folder id.
    answer(0);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(stored(first.id).folderIDs.isEmpty());

    const QUuid deleted = folderWith({first.id, second.id});
    windows.room<NoteDeletion>().confirmDeleteFolder(deleted, countCompletion);
    // Joins the folder while the question is up. The question was about two notes, so the answer
    // may delete only those two; this one survives and just loses its membership.
    store->addNotesToFolder({later.id}, deleted);
    answer(1);
    EXPECT_EQ(completions, 3);
    EXPECT_TRUE(isKept(first.id) && isKept(second.id));
    EXPECT_FALSE(store->noteByID(first.id) || store->noteByID(second.id));
    EXPECT_TRUE(stored(later.id).folderIDs.isEmpty());
    EXPECT_TRUE(store->preferences().folders.isEmpty());

    // An unknown folder neither asks nor completes, unlike an empty one, which completes without
    // asking.
    windows.room<NoteDeletion>().confirmDeleteFolder(QUuid::createUuid(), countCompletion);
    EXPECT_EQ(completions, 3);
    EXPECT_TRUE(alerts.isEmpty());
}

namespace {

// Finds the confirmation by object name and skips hidden widgets, so a box that has been answered
// but not yet destroyed is not mistaken for a new question. Returns null when none is showing;
// look it up again for each question.
QMessageBox *deleteQuestion()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == u"deleteNoteConfirmation" && widget->isVisible())
            return qobject_cast<QMessageBox *>(widget);
    }
    return nullptr;
}

// Compares the whole label, so a mnemonic ampersand in it would have to be part of the text asked
// for. Returns null when no button matches.
QAbstractButton *questionButton(QMessageBox &box, const QString &text)
{
    for (QAbstractButton *button : box.buttons()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace

TEST_F(NoteDeletionTest, DeletingANoteAsksOnlyWhenSomethingWouldBeLost)
{
    // Whitespace and a bare object replacement character (U+FFFC) count as no content, and a title
    // alone is not enough to bring up the question.
    const NoteRecord bodyless = titled(QStringLiteral("Title only"), QStringLiteral(" \n\uFFFC"));
    const NoteRecord written = titled(QStringLiteral("Plan"), QStringLiteral("steps"));
    NoteRecord reminded = titled(QStringLiteral("Call"), QString());
    // A reminder with nothing but an id is already enough to make an otherwise empty note worth
    // asking about.
    NoteReminder reminder;
    reminder.id = QUuid::createUuid();
    reminded.reminders = {reminder};
    seedNotes({bodyless, written, reminded});
    TestDesktop &windows = startWithRecentlyDeleted();
    int completions = 0;
    const auto countCompletion = [&completions] {
        ++completions;
    };

    windows.room<NoteDeletion>().confirmDeleteNote(bodyless.id, false, countCompletion);
    EXPECT_EQ(deleteQuestion(), nullptr);
    EXPECT_FALSE(store->noteByID(bodyless.id));
    EXPECT_EQ(completions, 1);

    windows.room<NoteDeletion>().confirmDeleteNote(written.id, false, countCompletion);
    QMessageBox *question = deleteQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->informativeText(),
              "This note will remain in Recently Deleted for 30 days.");
    ASSERT_NE(question->checkBox(), nullptr);
    // The box is ticked and the question then cancelled: the wish not to be asked again must take
    // effect only together with a deletion, so the preference is expected to stay off.
    question->checkBox()->setChecked(true);
    questionButton(*question, "Cancel")->click();
    EXPECT_TRUE(store->noteByID(written.id));
    EXPECT_FALSE(store->preferences().suppressDeleteNoteWarning);
    EXPECT_EQ(completions, 1);

    // A reminder always asks, without the choice to stop asking.
    AppPreferences preferences = store->preferences();
    // Set by hand, because the cancelled tick above left it off. The question that still appears
    // below is due to the reminder alone.
    preferences.suppressDeleteNoteWarning = true;
    store->setPreferences(preferences);
    windows.room<NoteDeletion>().confirmDeleteNote(reminded.id, false, countCompletion);
    question = deleteQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->checkBox(), nullptr);
    EXPECT_EQ(question->informativeText(), "This note will remain in Recently Deleted for 30 "
                                           "days. Active reminders will also be removed.");
    questionButton(*question, "Cancel")->click();
    EXPECT_TRUE(store->noteByID(reminded.id));
}

TEST_F(NoteDeletionTest, SpaceDeletesOnlyWhileTheQuestionHasTheFocus)
{
    const NoteRecord written = titled(QStringLiteral("Plan"), QStringLiteral("steps"));
    seedNotes({written});
    TestDesktop &windows = startWithRecentlyDeleted();
    // A separate top-level window with its own text field, so that a key press can land outside
    // the question while the question is showing.
    QWidget elsewhere;
    QLineEdit field(&elsewhere);
    elsewhere.show();

    windows.room<NoteDeletion>().confirmDeleteNote(written.id, false);
    QMessageBox *question = deleteQuestion();
    ASSERT_NE(question, nullptr);
    // The counterpart to the cancelled case: ticked and then confirmed, the choice has to be
    // stored.
    question->checkBox()->setChecked(true);
    // The key reaches the field as an ordinary space and must not be taken as consent by the
    // question.
    QTest::keyClick(&field, Qt::Key_Space);
    EXPECT_EQ(field.text(), " ");
    EXPECT_TRUE(store->noteByID(written.id));

    // The same key now goes to whichever child of the box has the focus, or to the box itself if
    // none has. It must delete the note rather than merely toggle the check box.
    QTest::keyClick(question->focusWidget() ? question->focusWidget() : question, Qt::Key_Space);
    EXPECT_FALSE(store->noteByID(written.id));
    EXPECT_TRUE(isKept(written.id));
    EXPECT_TRUE(store->preferences().suppressDeleteNoteWarning);
}

TEST_F(NoteDeletionTest, ALockedNoteGoesOnlyOnceItsOwnerHasAuthenticated)
{
    NoteRecord secret = titled(QStringLiteral("Secret"), QStringLiteral("sealed"));
    secret.isLocked = true;
    // Copies carry over the title, text and lock but also the id, so each one needs an id of its
    // own to be a separate note.
    NoteRecord diary = secret;
    diary.id = Identifier::make();
    NoteRecord plans = diary;
    plans.id = Identifier::make();
    const NoteRecord open = titled(QStringLiteral("Open"), QStringLiteral("text"));
    seedNotes({secret, diary, plans, open});
    TestDesktop &windows = startWithRecentlyDeleted();
    AskedOwner owner;
    // The shell only points at this local object, so it must be set before the first deletion and
    // stay in scope while requests can still be answered.
    windows.shell().deletion.authentication = &owner;
    int completions = 0;
    const auto countCompletion = [&completions] {
        ++completions;
    };

    windows.room<NoteDeletion>().deleteNoteNow(secret.id, countCompletion);
    EXPECT_EQ(owner.reasons, QStringList{"Delete Note"});
    // After a refusal the note stays and the completion is not called, so a caller cannot mistake
    // it for a finished deletion.
    owner.answer(DeviceOwnerAuthentication::Outcome::Refused);
    EXPECT_TRUE(store->noteByID(secret.id));
    EXPECT_EQ(completions, 0);

    // The refusal is not remembered: the next attempt asks the owner again and can succeed.
    windows.room<NoteDeletion>().deleteNoteNow(secret.id, countCompletion);
    owner.answer(DeviceOwnerAuthentication::Outcome::Authenticated);
    EXPECT_FALSE(store->noteByID(secret.id));
    EXPECT_TRUE(isKept(secret.id));
    EXPECT_EQ(completions, 1);

    // Several at once: the unlocked one goes now, the locked ones after one question.
    windows.room<NoteDeletion>().deleteNotesNow({diary.id, open.id, plans.id});
    EXPECT_FALSE(store->noteByID(open.id));
    // One request covers both locked notes, and its reason is worded in the plural.
    EXPECT_EQ(owner.reasons.last(), "Delete Notes");
    EXPECT_TRUE(store->noteByID(diary.id) && store->noteByID(plans.id));
    owner.answer(DeviceOwnerAuthentication::Outcome::Authenticated);
    EXPECT_FALSE(store->noteByID(diary.id) || store->noteByID(plans.id));
    EXPECT_TRUE(isKept(diary.id) && isKept(plans.id));
    // A second request for the other locked note would still be waiting here; a single answer was
    // enough for both.
    EXPECT_TRUE(owner.pending.isEmpty());
}

TEST_F(NoteDeletionTest, ThePopoversDeleteAsksNothingMoreButALockedNotesOwner)
{
    const NoteRecord open = titled(QStringLiteral("Open"), QStringLiteral("text"));
    NoteRecord secret = titled(QStringLiteral("Secret"), QStringLiteral("sealed"));
    secret.isLocked = true;
    seedNotes({open, secret});
    TestDesktop &windows = startWithRecentlyDeleted();
    AskedOwner owner;
    windows.shell().deletion.authentication = &owner;

    // The result tells whether a deletion was started. For an unlocked note it is already over
    // when the call returns.
    EXPECT_TRUE(windows.room<NoteContextPopovers>().requestDeleteNote(open.id));
    EXPECT_TRUE(alerts.isEmpty()) << "the hold's alert was the question";
    EXPECT_FALSE(store->noteByID(open.id));
    EXPECT_TRUE(isKept(open.id));
    EXPECT_FALSE(windows.room<NoteContextPopovers>().requestDeleteNote(open.id))
        << "gone: nothing starts";

    // True here means only that the owner is being asked: the note is still stored at this point,
    // and even a refusal comes after the call has returned true.
    EXPECT_TRUE(windows.room<NoteContextPopovers>().requestDeleteNote(secret.id));
    EXPECT_EQ(owner.reasons, QStringList{"Delete Note"});
    owner.answer(DeviceOwnerAuthentication::Outcome::Refused);
    EXPECT_TRUE(store->noteByID(secret.id)) << "refused, the locked note stays";
    EXPECT_TRUE(windows.room<NoteContextPopovers>().requestDeleteNote(secret.id));
    owner.answer(DeviceOwnerAuthentication::Outcome::Authenticated);
    EXPECT_FALSE(store->noteByID(secret.id));
    EXPECT_TRUE(isKept(secret.id));
}

TEST_F(NoteDeletionTest, ThePopoversDeleteLetsThePopoverFadeWhileTheOwnerIsAsked)
{
    NoteRecord secret = note(QStringLiteral("sealed"), {100, 200, 300, 400});
    secret.isLocked = true;
    seedNotes({secret});
    TestDesktop &windows = startWithRecentlyDeleted();
    AskedOwner owner;
    windows.shell().deletion.authentication = &owner;
    windows.room<NoteContextPopovers>().presentContextPopoverCentered(secret.id, false);
    // Held through a QPointer because the panel may be destroyed once it has faded; the pointer
    // then becomes null and does not dangle.
    const QPointer<ContextMenuPanel> panel = windows.contextPopovers().value(secret.id);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(waitUntilExposed(*panel));

    EXPECT_TRUE(windows.room<NoteContextPopovers>().requestDeleteNote(secret.id));
    // The popover leaves the list of open ones at once, while its panel stays on screen for the
    // fade. The two have to be checked separately.
    EXPECT_FALSE(windows.contextPopovers().contains(secret.id));
    EXPECT_TRUE(panel && panel->isVisible()) << "it fades, it is not snatched away";
    // Moves the test's clock past the fade. Whether the panel is then hidden or already destroyed
    // does not matter, so either passes.
    scheduler.advanceSeconds(1);
    EXPECT_TRUE(!panel || !panel->isVisible());
    // The answer arrives when the popover is gone, and the deletion has to go through without it.
    owner.answer(DeviceOwnerAuthentication::Outcome::Authenticated);
    EXPECT_FALSE(store->noteByID(secret.id));
}

TEST_F(NoteDeletionTest, QuestionsHangAtTheFullPictureWhileItIsThere)
{
    const NoteRecord blank = titled(QString(), QString());
    const NoteRecord written = titled(QStringLiteral("Plan"), QStringLiteral("steps"));
    seedNotes({blank, written});
    TestDesktop &windows = startWithRecentlyDeleted();
    showFullPicture();
    // Read after the full picture is on screen, because both questions below are measured against
    // this rectangle.
    const QRect panel = windows.room<FullPictureHost>().fullPictureController()->panelGeometry();

    // This alert is left unanswered, since only its anchor matters; the next question appears all
    // the same.
    windows.room<NoteDeletion>().deleteBlankNotes();
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first().anchor, panel.center());

    windows.room<NoteDeletion>().confirmDeleteNote(written.id, false);
    QMessageBox *question = deleteQuestion();
    ASSERT_NE(question, nullptr);
    // The box hangs from the middle of the panel: its top edge lies on the panel's vertical centre
    // instead of being centred there itself.
    EXPECT_EQ(question->frameGeometry().top(), panel.center().y());
    // QRect::center() works in whole pixels: a width of 100 starting at 0 gives 49, a width of 101
    // gives 50. One pixel of difference is therefore allowed.
    EXPECT_NEAR(question->frameGeometry().center().x(), panel.center().x(), 1);
    questionButton(*question, "Cancel")->click();
}

TEST_F(NoteDeletionTest, WithoutASafeCopyTheNoteStaysOpenAndTheUserIsTold)
{
    NoteRecord written = titled(QStringLiteral("Plan"), QStringLiteral("steps"));
    // Blank enough to be deleted on closing, but with list markers worth a copy.
    NoteRecord markers = titled(QString(), QStringLiteral(u"\u2022\u00A0"));
    written.isOpen = markers.isOpen = true;
    seedNotes({written, markers});
    TestDesktop &windows = startWithRecentlyDeleted();
    // The folder for the copies is replaced by a plain file at the same path, so no copy can be
    // written below it and each deletion runs into a real file error.
    ASSERT_TRUE(QDir(recentlyDeleted->rootPath()).removeRecursively());
    writeBytes(recentlyDeleted->rootPath(), "in the way");
    const QString left = "Mirvo could not create a safe recovery copy, so the note was left in "
                         "place.\n\n";

    // Two ways to lose a note: an explicit deletion, and closing one that counts as blank. Each
    // must notice that its copy failed and raise its own warning.
    windows.room<NoteDeletion>().deleteNoteNow(written.id);
    windows.closeNote(markers.id, true, true);
    ASSERT_EQ(alerts.size(), 2);
    for (const AlertRequest &alert : std::as_const(alerts)) {
        EXPECT_EQ(alert.style, AlertRequest::Style::Warning);
        EXPECT_EQ(alert.message, "Note Not Deleted");
        EXPECT_TRUE(alert.informativeText.startsWith(left)) << alert.informativeText.toStdString();
        EXPECT_GT(alert.informativeText.size(), left.size()) << "the error follows";
        EXPECT_EQ(alert.buttons, QStringList{"OK"});
    }
    // Without a copy nothing may be half done: the record, the window and the stored open state
    // all have to survive for both notes.
    for (const QUuid &id : {written.id, markers.id}) {
        EXPECT_TRUE(store->noteByID(id));
        EXPECT_NE(windows.window(id), nullptr);
        EXPECT_TRUE(stored(id).isOpen);
    }
}

TEST_F(NoteDeletionTest, ALockedNoteKeepsItsCopyAndKeyHoweverEmptyItLooks)
{
    // Unlocked, a note without title and text would go for good, with no copy. The lock alone
    // makes the difference here.
    NoteRecord sealed = titled(QString(), QString());
    sealed.isLocked = true;
    seedNotes({sealed});
    // Makes sure there is a key before the deletion, so that the check at the end shows that the
    // deletion left it in place.
    ASSERT_TRUE(crypto.lockingKey(sealed.id).has_value());
    TestDesktop &windows = startWithRecentlyDeleted();
    AskedOwner owner;
    windows.shell().deletion.authentication = &owner;

    windows.room<NoteDeletion>().deleteNoteNow(sealed.id);
    owner.answer(DeviceOwnerAuthentication::Outcome::Authenticated);
    EXPECT_FALSE(store->noteByID(sealed.id));
    EXPECT_TRUE(isKept(sealed.id));
    EXPECT_TRUE(crypto.storedKey(sealed.id).has_value());
}

TEST_F(NoteDeletionTest, ANoteLeavesItsStackAndTourOnlyOnceArchivedCopiedAndLockedAgain)
{
    NoteRecord archived = titled(QStringLiteral("Plan"), QStringLiteral("steps"));
    archived.isOpen = true;
    const NoteRecord unlocked =
        sealedNote(titled(QStringLiteral("Diary"), QStringLiteral("today")), crypto);
    seedNotes({archived, unlocked});
    DeletionEvents events;
    int syncs = 0;
    // Captured by reference in the archive hook below, so the test can turn a failing archive into
    // a succeeding one between two attempts.
    bool archives = false;
    // Has to be set before the desktop starts, so that the stack controller it builds is the
    // recording one.
    adjustShell = [&](TestShell &shell) {
        shell.stacks.makeStackController = [&events](StackWindowServices &) {
            return std::make_unique<NoteDeletionStacks>(events);
        };
        shell.deletion.archiveNote = [&](const NoteRecord &note) {
            events.note(QStringLiteral("archive ") + note.title);
            return archives;
        };
        shell.connections.scheduleUserBoundarySync = [&syncs] {
            ++syncs;
        };
    };
    TestDesktop &windows = startWithRecentlyDeleted();
    NoteDeletionTour tour(events);
    windows.shell().launch.onboardingTour = &tour;
    // Evaluated at each event, not when the test ends. The parts that hold are strung together, so
    // " open stored" means the window and the record are there but no copy exists yet.
    events.state = [&] {
        return QStringLiteral("%1%2%3")
            .arg(isKept(archived.id) ? "kept" : "")
            .arg(windows.window(archived.id) ? " open" : "")
            .arg(store->noteByID(archived.id) ? " stored" : "");
    };

    // A failed archive stops the deletion before anything else: no copy is made and neither the
    // stacks nor the tour are told.
    EXPECT_FALSE(windows.room<NoteDeletion>().deleteNote(archived.id)) << "the archive failed";
    EXPECT_FALSE(isKept(archived.id));
    archives = true;
    EXPECT_TRUE(windows.room<NoteDeletion>().deleteNote(archived.id));
    // The first entry is the failed attempt. The second attempt archives before the copy exists,
    // tells stacks and tour once the copy is made but window and record are still there, and drops
    // the bubble when only the copy is left.
    EXPECT_EQ(events.events,
              (QStringList{"archive Plan: open stored", "archive Plan: open stored",
                           "stacks:kept open stored", "tour:kept open stored", "bubble:kept"}));
    // Two attempts but one sync: the failed one must not schedule any.
    EXPECT_EQ(syncs, 1);

    AskedOwner owner;
    windows.shell().deletion.authentication = &owner;
    windows.room<NoteLocks>().unlockNote(unlocked.id, QStringLiteral("Unlock note"));
    // The request to the owner may come only after events have been processed, so the test waits
    // for it before answering.
    ASSERT_TRUE(processEventsUntil([&] { return !owner.pending.isEmpty(); }));
    owner.answer(DeviceOwnerAuthentication::Outcome::Authenticated);
    ASSERT_TRUE(windows.isNoteUnlocked(unlocked.id));
    // An edit still on its way keeps the body from being sealed again.
    const QUuid lease = QUuid::createUuid();
    EditorPersistenceSafety::shared().acquire(unlocked.id, lease);
    // The owner's consent is not enough while the lease is held: the note has to be sealed again
    // before it is copied, and if that fails it stays.
    windows.room<NoteDeletion>().deleteNoteNow(unlocked.id);
    owner.answer(DeviceOwnerAuthentication::Outcome::Authenticated);
    EXPECT_TRUE(store->noteByID(unlocked.id)) << "it could not be locked again";
    EditorPersistenceSafety::shared().release(unlocked.id, lease);
    // The same call succeeds once the lease is released, so the earlier failure left nothing
    // behind that blocks a later attempt.
    windows.room<NoteDeletion>().deleteNoteNow(unlocked.id);
    owner.answer(DeviceOwnerAuthentication::Outcome::Authenticated);
    EXPECT_FALSE(store->noteByID(unlocked.id));
    EXPECT_TRUE(isKept(unlocked.id));
}
