/*
 * Runs the reminder menu items of two kinds of card through a whole desktop: choose the item, let
 * the panel open, save it, then remove the reminder again. Results are read from the stored note
 * rather than from the view. Both cards go through the same steps one after the other on one note,
 * so each pass must leave it without reminders.
 */
#include "../../windows/WindowsFixture.h"
#include "NoteTextViewDriver.h"
#include "TestShell.h"
#include "capture/reminders/panel/RemindersPanelContent.h"
#include "capture/reminders/panel/RemindersPanelView.h"
#include "model/objects/cards/FloatingFolderShortcut.h"
#include "model/objects/cards/FloatingNoteReference.h"
#include "objects/references/folders/FloatingFolderShortcutView.h"
#include "objects/references/notes/FloatingNoteReferenceView.h"
#include "windows/manager/rooms/shell/ShellFeatures.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/reminderpanel/ReminderPanels.h"
#include "windows/services/PanelContentMakers.h"

#include <QtWidgets/QMenu>
#include <QtWidgets/QTextEdit>

using namespace Qt::StringLiterals;

namespace {

// A note holding a folder shortcut and a card for another note, with the reminders panel.
class ReminderCardMenusTest : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        // Assigned before the desktop starts, so that the panel has its content maker by the time
        // a menu asks for it.
        adjustShell = [](TestShell &shell) {
            shell.features.panelContent->reminderPanel = &fillRemindersPanel;
        };
        // Made before the note with the cards, because the reference card needs its id as target.
        NoteRecord other = note(u"Groceries"_s, Rect(700, 200, 300, 300));
        NoteRecord cards = note(u"cards"_s, Rect(200, 200, 360, 420));
        FloatingFolderShortcut folder;
        folder.id = Identifier::make();
        folder.displayName = u"Taxes"_s;
        folder.x = 20;
        folder.y = 80;
        cards.floatingFolderShortcuts.append(folder);
        FloatingNoteReference reference;
        reference.id = Identifier::make();
        reference.targetNoteID = other.id;
        reference.x = 20;
        reference.y = 180;
        cards.floatingNoteReferences.append(reference);
        noteID = cards.id;
        seedNotes({cards, other});
        startDesktop();
        // Fatal, since the test looks the cards up inside this note's window.
        ASSERT_TRUE(desktop->window(noteID));
    }

    // Null both when the note has no panel and when its panel holds no reminders view, so one
    // check covers "not open yet" and "closed again".
    RemindersPanelView *panelView() const
    {
        ContextMenuPanel *panel = desktop->room<ReminderPanels>().reminderPanels.value(noteID);
        return panel ? panel->findChild<RemindersPanelView *>() : nullptr;
    }

    // The card's menu item of that title, triggered as a click on it would.
    bool choose(ReferenceCardFrameView &card, const QString &title)
    {
        // Owned here, so the menu and its actions outlive the trigger and the events it posts. A
        // new menu is made for each call and so reflects the card's present state.
        const std::unique_ptr<QMenu> menu = card.makeContextMenu();
        // A disabled item of the right title does not count. Without an enabled match the result
        // is false, and the caller's assertion fails.
        for (QAction *action : menu->actions())
            if (action->text() == title && action->isEnabled()) {
                action->trigger();
                QCoreApplication::processEvents();
                return true;
            }
        return false;
    }

    QUuid noteID;
};

} // namespace

TEST_F(ReminderCardMenusTest, FolderAndNoteCardsSetAReminderAndThenOfferToRemoveIt)
{
    QTextEdit &text = textEditOf(*desktop->noteTextView(noteID));
    // The cards are child widgets of the text edit. Holding both as their common base lets one
    // loop handle them.
    ReferenceCardFrameView *folder = text.findChild<FloatingFolderShortcutView *>();
    ReferenceCardFrameView *reference = text.findChild<FloatingNoteReferenceView *>();
    ASSERT_TRUE(folder);
    ASSERT_TRUE(reference);
    struct Case
    {
        ReferenceCardFrameView *card;
        ReminderAnchor::Kind kind;
    };
    for (const Case &c : {Case{folder, ReminderAnchor::Kind::floatingFolderShortcut},
                          Case{reference, ReminderAnchor::Kind::floatingNoteReference}}) {
        ASSERT_TRUE(choose(*c.card, u"Set Reminder…"_s)) << int(c.kind);
        // The panel does not have to be there when the menu action returns, so the test waits for
        // it.
        ASSERT_TRUE(processEventsUntil([this] { return panelView() != nullptr; }));
        EXPECT_TRUE(panelView()->closesAfterSave());
        // Saves what the panel opened with, without any input. The panel must be gone as soon as
        // the save is done: the check below does not process events first.
        panelView()->save();
        const QList<NoteReminder> saved = stored(noteID).reminders;
        // Exactly one in the second pass too, because the first pass removed its own. The anchor
        // must name the kind and object id of the card whose menu was used.
        ASSERT_EQ(saved.size(), 1);
        EXPECT_EQ(saved.first().anchor, (ReminderAnchor{c.kind, c.card->objectID(), {}}));
        EXPECT_FALSE(panelView());

        // Succeeds only if the menu of the same card now offers removal.
        ASSERT_TRUE(choose(*c.card, u"Remove Reminder"_s));
        ASSERT_TRUE(processEventsUntil([&] { return stored(noteID).reminders.isEmpty(); }));
        // The guard against reopening at once after a close passes.
        scheduler.advanceSeconds(0.5);
    }
}
