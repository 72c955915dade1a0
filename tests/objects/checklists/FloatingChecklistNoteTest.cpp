// Floating checklists in a real note window: inserted with the checklist defaults, widened by
// the badges of their footnote and reminder, and read aloud with the reminder's state.
#include "../../windows/WindowsFixture.h"
#include "editor/MirvoTextView.h"
#include "editor/NoteUndo.h"
#include "model/note/NoteReminder.h"
#include "model/note/ReminderAnchor.h"
#include "model/objects/ChecklistDefaults.h"
#include "objects/checklists/ChecklistHosting.h"
#include "objects/checklists/ChecklistRowTextView.h"
#include "objects/checklists/FloatingChecklistView.h"
#include "objects/hosting/FloatingObjectHost.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <memory>

namespace {

using FloatingChecklistNoteTest = WindowsFixture;

MirvoTextView *textViewOfNote(NoteWindowManager &windows, const QUuid &noteID)
{
    NoteWindow *window = windows.window(noteID);
    return window ? qobject_cast<MirvoTextView *>(window->textView()) : nullptr;
}

NoteReminder reminderAt(const ReminderAnchor &anchor, bool enabled = true)
{
    NoteReminder reminder;
    reminder.id = QUuid::createUuid();
    reminder.isEnabled = enabled;
    reminder.anchor = anchor;
    return reminder;
}

} // namespace

TEST_F(FloatingChecklistNoteTest, InsertingTakesTheDefaultsAndPutsTheFirstRowInEditing)
{
    const NoteRecord open = note(QStringLiteral("text"), {100, 200, 600, 480});
    seedNotes({open});
    defaults.setValue(ChecklistDefaults::completionStyleKey, QStringLiteral("xMark"));
    defaults.setValue(ChecklistDefaults::colorThemeKey, QStringLiteral("Rose"));
    defaults.setValue(ChecklistDefaults::customColorHexKey, QStringLiteral(" #a1b2c3 "));
    NoteWindowManager &windows = startManager();
    MirvoTextView *textView = textViewOfNote(windows, open.id);
    ASSERT_NE(textView, nullptr);

    windows.insertChecklist(open.id);
    ChecklistHosting &checklists = *ChecklistHosting::of(textView->floatingObjectHost());
    ASSERT_EQ(checklists.slot().records().size(), 1);
    const FloatingChecklist inserted = checklists.slot().records()[0];
    EXPECT_EQ(inserted.completionStyle, ChecklistCompletionStyle::xMark);
    EXPECT_EQ(inserted.colorTheme, FloatingObjectColorTheme::followNote) << "names match exactly";
    EXPECT_EQ(inserted.customColorHex, QStringLiteral("A1B2C3"));
    EXPECT_TRUE(inserted.showsBackground);
    EXPECT_TRUE(inserted.moveCompletedItemsToBottom);
    EXPECT_EQ(inserted.title, QString());
    EXPECT_EQ(inserted.width, 280);
    ASSERT_EQ(inserted.items.size(), 1);
    EXPECT_EQ(stored(open.id).floatingChecklists, checklists.slot().records());

    FloatingChecklistView *panel = checklists.panel(inserted.id);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isEditingItemText(inserted.items[0].id)) << "on the next turn";
    scheduler.runDue();
    EXPECT_TRUE(panel->isEditingItemText(inserted.items[0].id));

    letTheUndoStepClose();
    NoteUndo &undo = *textView->mirvoUndoManager();
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Insert Checklist"));
    undo.undo();
    EXPECT_TRUE(checklists.slot().records().isEmpty());
}

TEST_F(FloatingChecklistNoteTest, BadgesWidenThePanelAndTheReminderIsReadAloud)
{
    NoteRecord open = note(QStringLiteral("text"), {100, 200, 600, 480});
    FloatingChecklist both;
    both.id = QUuid::createUuid();
    both.items = {InlineChecklistItem::make(QStringLiteral("a"))};
    both.footnoteID = QUuid::createUuid();
    FloatingChecklist reminded = both;
    reminded.id = QUuid::createUuid();
    reminded.y = 400;
    reminded.footnoteID.reset();
    reminded.items = {InlineChecklistItem::make(QStringLiteral("b"))};
    FloatingChecklist silenced = reminded;
    silenced.id = QUuid::createUuid();
    silenced.y = 700;
    open.floatingChecklists = {both, reminded, silenced};
    const QUuid itemID = reminded.items[0].id;
    open.reminders = {
        reminderAt({ReminderAnchor::Kind::floatingChecklist, both.id, {}}),
        reminderAt({ReminderAnchor::Kind::floatingChecklist, reminded.id, {}}),
        reminderAt({ReminderAnchor::Kind::floatingChecklistItem, reminded.id, itemID}),
        reminderAt({ReminderAnchor::Kind::floatingChecklist, silenced.id, {}}, false),
    };
    seedNotes({open});
    NoteWindowManager &windows = startManager();
    ChecklistHosting &checklists =
        *ChecklistHosting::of(textViewOfNote(windows, open.id)->floatingObjectHost());

    const FloatingChecklistView &withBoth = *checklists.panel(both.id);
    EXPECT_EQ(withBoth.frame().width(), 280 + 56);
    EXPECT_EQ(withBoth.footnoteBadgeRect()->minX(), withBoth.reminderBadgeRect()->minX() + 26);
    const FloatingChecklistView &withReminder = *checklists.panel(reminded.id);
    EXPECT_EQ(withReminder.frame().width(), 280 + 30);
    EXPECT_TRUE(withReminder.layout().rows[0].reminderBadgeRect) << "the reminded item's badge";
    EXPECT_EQ(checklists.panel(silenced.id)->frame().width(), 280)
        << "a silenced reminder shows no badge";
    EXPECT_TRUE(withReminder.accessibleValue().endsWith(QStringLiteral("Right-click to silence")))
        << withReminder.accessibleValue().toStdString();
    EXPECT_TRUE(checklists.panel(silenced.id)
                    ->accessibleValue()
                    .endsWith(QStringLiteral("Reminders silenced. Right-click to re-enable")));

    // Removing the reminder from the header menu takes its badge away.
    FloatingChecklistView &panel = *checklists.panel(both.id);
    const std::unique_ptr<QMenu> menu(panel.headerMenu());
    QAction *remove = nullptr;
    for (QAction *action : menu->actions())
        if (action->text() == QStringLiteral("Remove Reminder"))
            remove = action;
    ASSERT_NE(remove, nullptr);
    remove->trigger();
    EXPECT_TRUE(processEventsUntil([&] { return panel.frame().width() == 280 + 30; }))
        << panel.frame().width();
    EXPECT_FALSE(panel.reminderBadgeRect());
}

TEST_F(FloatingChecklistNoteTest, CtrlZInARowEndsItsTypingAndTakesItBack)
{
    NoteRecord open = note(QStringLiteral("text"), {100, 200, 600, 480});
    FloatingChecklist checklist;
    checklist.id = QUuid::createUuid();
    checklist.items = {InlineChecklistItem::make(QStringLiteral("milk"))};
    open.floatingChecklists = {checklist};
    seedNotes({open});
    NoteWindowManager &windows = startManager();
    NoteWindow *window = windows.window(open.id);
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    QApplication::setActiveWindow(window);
    FloatingChecklistView &panel =
        *ChecklistHosting::of(textViewOfNote(windows, open.id)->floatingObjectHost())
             ->panel(checklist.id);
    const QUuid item = checklist.items[0].id;
    panel.beginEditingItem(item, std::nullopt);
    QWidget *row = panel.itemTextView(item);
    ASSERT_TRUE(row->hasFocus());
    QTest::keyClicks(row, QStringLiteral(" and eggs"));
    EXPECT_TRUE(panel.hasUncommittedEdits());

    QTest::keyClick(window->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(panel.isEditingItemText(item)) << "the typing ended";
    EXPECT_EQ(panel.record().items[0].text, QStringLiteral("milk")) << "and the key took it back";
    EXPECT_EQ(stored(open.id).floatingChecklists[0].items[0].text, QStringLiteral("milk"));
}
