/*
 * Tries the card controls that lead out of the card: to a footnote's balloon, to an object with a
 * reminder, to a shortcut's run, and to an object selected in the open note. Each test seeds its
 * notes, starts the desktop and sends a control through CardNoteActions, then looks at the
 * windows, the alerts or the selection. Windows open at once, while balloons and the failures of
 * shortcut runs come only on a later turn, so the order of checks and turns matters.
 */
#include "NoteTextViewDriver.h"
#include "WindowsFixture.h"
#include "model/inline/InlineFootnote.h"
#include "model/note/NoteReminder.h"
#include "model/objects/FloatingChecklist.h"
#include "model/objects/cards/FloatingShortcut.h"
#include "model/previews/fan/FanObjectControl.h"
#include "objects/footnotes/FootnotePopoverPresenter.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/references/shortcuts/ShortcutHosting.h"
#include "platform/desktop/AlertRequest.h"
#include "windows/noteactions/CardNoteActions.h"

namespace {

using Kind = FanObjectControl::Kind;

// The item id is new each time, so a reminder can be matched to an object only by the anchor's id
// and kind.
NoteReminder reminderOn(ReminderAnchor::Kind kind, const QUuid &id, bool enabled = true)
{
    NoteReminder reminder;
    reminder.id = QUuid::createUuid();
    reminder.isEnabled = enabled;
    reminder.anchor = ReminderAnchor{kind, id, QUuid::createUuid()};
    return reminder;
}

} // namespace

// Card controls that open the note, or run what the card names.
class CardOpeningActionsTest : public WindowsFixture
{
protected:
    void TearDown() override
    {
        // The presenter is shared by the whole program and outlives the fixture. A balloon left
        // showing would reach into the next test, and it is closed while its note's window still
        // exists.
        FootnotePopoverPresenter::shared().dismiss();
        WindowsFixture::TearDown();
    }

    // A closed note with a checklist whose footnote is the note's one footnote.
    NoteRecord withFootnotedChecklist()
    {
        NoteRecord record = note(QStringLiteral("trip"), {100, 200, 330, 480}, false);
        InlineFootnote footnote;
        footnote.id = QUuid::createUuid();
        footnote.text = QStringLiteral("bring the passport");
        record.inlineFootnotes = {footnote};
        FloatingChecklist checklist;
        checklist.id = QUuid::createUuid();
        checklist.items = {InlineChecklistItem::make(QStringLiteral("Pack"))};
        // The checklist holds only the id; the text is in the note's inlineFootnotes. A card's
        // request has to find the footnote there.
        checklist.footnoteID = footnote.id;
        record.floatingChecklists = {checklist};
        return record;
    }

    // Alternates due jobs with posted events, since either may queue work for the other.
    void runOpeningTurns()
    {
        for (int turn = 0; turn < 3; ++turn) {
            scheduler.runDue();
            QCoreApplication::processEvents();
        }
    }
};

TEST_F(CardOpeningActionsTest, AnObjectsFootnoteOpensTheNoteAndItsBalloon)
{
    const NoteRecord closed = withFootnotedChecklist();
    const QUuid checklistID = closed.floatingChecklists.first().id;
    const QUuid footnoteID = closed.inlineFootnotes.first().id;
    seedNotes({closed});
    TestDesktop &windows = startDesktop();

    windows.room<CardNoteActions>().performPreviewObjectControl(
        closed.id, checklistID, FanObjectControl::withItem(Kind::openObjectFootnote, footnoteID));
    // The window is there straight after the call. The balloon is not, so the turns below must be
    // run before it is looked for.
    ASSERT_NE(windows.window(closed.id), nullptr);
    EXPECT_FALSE(FootnotePopoverPresenter::shared().isShowing(footnoteID)) << "not before the turn";
    runOpeningTurns();
    EXPECT_TRUE(FootnotePopoverPresenter::shared().isShowing(footnoteID));
}

TEST_F(CardOpeningActionsTest, AFootnoteTheNoteDoesNotHoldOpensNothing)
{
    const NoteRecord closed = withFootnotedChecklist();
    seedNotes({closed});
    TestDesktop &windows = startDesktop();

    // The checklist is real and has a footnote, but the id asked for is another one, so the note
    // must be left closed.
    windows.room<CardNoteActions>().performPreviewObjectControl(
        closed.id, closed.floatingChecklists.first().id,
        FanObjectControl::withItem(Kind::openObjectFootnote, QUuid::createUuid()));
    runOpeningTurns();
    EXPECT_EQ(windows.window(closed.id), nullptr);
}

TEST_F(CardOpeningActionsTest, AReminderOpensTheNoteOnlyWhenOneIsEnabledOnTheObject)
{
    const QUuid objectID = QUuid::createUuid();
    NoteRecord unmatched = note(QStringLiteral("a"), {100, 200, 330, 480}, false);
    // A disabled one, a text range that happens to share the id, another object's.
    unmatched.reminders = {reminderOn(ReminderAnchor::Kind::floatingImage, objectID, false),
                           reminderOn(ReminderAnchor::Kind::textRange, objectID),
                           reminderOn(ReminderAnchor::Kind::floatingImage, QUuid::createUuid())};
    NoteRecord matched = note(QStringLiteral("b"), {500, 200, 330, 480}, false);
    // The anchor is on an item, yet its id is the object's, so it counts as a reminder on the
    // object. This is the one difference in kind that still opens the note.
    matched.reminders = {reminderOn(ReminderAnchor::Kind::floatingChecklistItem, objectID)};
    seedNotes({unmatched, matched});
    TestDesktop &windows = startDesktop();

    const FanObjectControl open = FanObjectControl::of(Kind::openObjectReminder);
    // Both notes get the same control for the same object id, so only their reminders can make the
    // outcomes differ.
    windows.room<CardNoteActions>().performPreviewObjectControl(unmatched.id, objectID, open);
    windows.room<CardNoteActions>().performPreviewObjectControl(matched.id, objectID, open);
    EXPECT_EQ(windows.window(unmatched.id), nullptr);
    EXPECT_NE(windows.window(matched.id), nullptr);
}

TEST_F(CardOpeningActionsTest, AShortcutRunsOnceAtATimeAndAFailedRunIsTold)
{
    NoteRecord closed = note(QStringLiteral("tools"), {100, 200, 330, 480}, false);
    FloatingShortcut shortcut;
    shortcut.id = QUuid::createUuid();
    shortcut.shortcutID = QStringLiteral("backup");
    // Has no shortcutID, so there is nothing to run and pressing it raises no alert.
    FloatingShortcut unbound;
    unbound.id = QUuid::createUuid();
    closed.floatingShortcuts = {shortcut, unbound};
    seedNotes({closed});
    TestDesktop &windows = startDesktop();
    QList<AlertRequest> alerts;
    windows.onAlert([&](const AlertRequest &alert) { alerts.append(alert); });

    const FanObjectControl run = FanObjectControl::of(Kind::runShortcut);
    windows.room<CardNoteActions>().performPreviewObjectControl(closed.id, unbound.id, run);
    windows.room<CardNoteActions>().performPreviewObjectControl(closed.id, shortcut.id, run);
    // The run started just above has not failed yet, as that happens in runDue(), so this press
    // falls within it and is dropped. Three presses thus give one alert.
    windows.room<CardNoteActions>().performPreviewObjectControl(closed.id, shortcut.id, run);
    // This desktop has no shortcuts service: each run started fails on the next turn.
    scheduler.runDue();
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first().message, QStringLiteral("Couldn’t reach Shortcuts"));

    // Once that run is over the shortcut runs again.
    windows.room<CardNoteActions>().performPreviewObjectControl(closed.id, shortcut.id, run);
    // The second alert shows that a failed run also frees the shortcut for the next one.
    scheduler.runDue();
    EXPECT_EQ(alerts.size(), 2);
}

TEST_F(CardOpeningActionsTest, TheManagerLendsItsShortcutsBridgeToEveryNoteForAsLongAsItLives)
{
    startDesktop();
    EXPECT_NE(ShortcutHosting::programBridge(), nullptr);
    // Destroying the desktop must take the bridge back, because cards reach it through a plain
    // pointer that would otherwise dangle.
    desktop.reset();
    EXPECT_EQ(ShortcutHosting::programBridge(), nullptr) << "no card is handed a bridge that is gone";
}

TEST_F(CardOpeningActionsTest, SelectingAnObjectInTheOpenNote)
{
    NoteRecord open = withFootnotedChecklist();
    // The helper makes a closed note. Setting this before seeding has the desktop open it at the
    // start, which gives the text view used below.
    open.isOpen = true;
    seedNotes({open});
    TestDesktop &windows = startDesktop();
    const QUuid checklistID = open.floatingChecklists.first().id;
    const FloatingObjectHost &host = objectHostOf(*windows.noteTextView(open.id));

    // The unknown id comes first, while nothing is selected, so a wrong selection could not be
    // mistaken for an earlier one.
    windows.room<CardNoteActions>().selectObjectInOpenNote(open.id, QUuid::createUuid());
    EXPECT_EQ(selectedFloatingObject(host), std::nullopt);
    windows.room<CardNoteActions>().selectObjectInOpenNote(open.id, checklistID);
    EXPECT_EQ(selectedFloatingObject(host), std::make_pair(FloatingKind::checklist, checklistID));
}
