// Floating checklists in a real note window: inserted with the checklist defaults, widened by
// the badges of their footnote and reminder, and read aloud with the reminder's state.
#include "../../windows/WindowsFixture.h"
#include "LogCapture.h"
#include "NoteHistoryDriver.h"
#include "NoteTextViewDriver.h"
#include "TestKindSlot.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/floating/NoteRemindersForObjects.h"
#include "editor/textview/reach/TextViewFloatingSelection.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "model/note/NoteReminder.h"
#include "model/note/ReminderAnchor.h"
#include "model/objects/ChecklistDefaults.h"
#include "objects/checklists/ChecklistHosting.h"
#include "objects/checklists/ChecklistRowTextView.h"
#include "objects/checklists/FloatingChecklistView.h"
#include "objects/hosting/FloatingObjectAccessible.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "windows/insert/NoteInserts.h"
#include "windows/window/reach/NoteWindowTextView.h"

#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <limits>
#include <memory>

namespace {

using FloatingChecklistNoteTest = WindowsFixture;

// Finds the note's window by the note's id and takes the text view from it, so the desktop must
// have been started with that note open.
MirvoTextView *textViewOfNote(TestDesktop &windows, const QUuid &noteID)
{
    return asTextView(noteWindowTextView(windows.window(noteID)));
}

// Fills in only what these tests depend on and leaves the other fields at their defaults. A
// reminder that is not enabled counts as silenced: it is kept, but the panel shows no badge for
// it.
NoteReminder reminderAt(const ReminderAnchor &anchor, bool enabled = true)
{
    NoteReminder reminder;
    reminder.id = QUuid::createUuid();
    reminder.isEnabled = enabled;
    reminder.anchor = anchor;
    return reminder;
}

// Presses and releases on a panel of an active note, through the note's viewport.
class PanelMouse
{
public:
    PanelMouse(MirvoTextView &textView, const FloatingChecklistView &panel)
        : m_viewport(*textEditOf(textView).viewport()), m_panel(panel)
    {
        // This state belongs to the process and not to a fixture, so a value left by an earlier
        // test is cleared before the first press.
        FloatingObjectsProcessState::setFirstMouseEventNumber(std::nullopt);
    }
    void press(const QPointF &panelPoint) { send(QEvent::MouseButtonPress, panelPoint); }
    void release(const QPointF &panelPoint) { send(QEvent::MouseButtonRelease, panelPoint); }
    void click(const QPointF &panelPoint)
    {
        press(panelPoint);
        release(panelPoint);
    }

private:
    void send(QEvent::Type type, const QPointF &panelPoint)
    {
        // Panel points are first shifted by the panel's origin to widget points, then mapped up to
        // the viewport. mapTo() needs the viewport to be an ancestor of the panel.
        const QPointF at = m_panel.mapTo(&m_viewport, panelPoint + m_panel.panelOrigin());
        const bool down = type == QEvent::MouseButtonPress;
        // Qt reports the buttons held after the event, so a release names the left button as its
        // cause but has none down.
        QMouseEvent event(type, at, m_viewport.mapToGlobal(at), Qt::LeftButton,
                          down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        // Timestamps rise with each event, so the release is later than its press and a second
        // click later than the first.
        event.setTimestamp(++m_timestamp);
        QApplication::sendEvent(&m_viewport, &event);
    }

    // Both are references: the note's window must stay open for as long as this object is used.
    QWidget &m_viewport;
    const FloatingChecklistView &m_panel;
    qulonglong m_timestamp = 5000;
};

QPointF middleOf(const Rect &rect)
{
    return {rect.midX(), rect.midY()};
}

} // namespace

TEST_F(FloatingChecklistNoteTest, InsertingTakesTheDefaultsAndPutsTheFirstRowInEditing)
{
    const NoteRecord open = note(QStringLiteral("text"), {100, 200, 600, 480});
    seedNotes({open});
    // Three stored values of different quality: a valid style name, a theme name in the wrong
    // case, and a colour with spaces, a "#" and small letters.
    defaults.setValue(ChecklistDefaults::completionStyleKey, QStringLiteral("xMark"));
    defaults.setValue(ChecklistDefaults::colorThemeKey, QStringLiteral("Rose"));
    defaults.setValue(ChecklistDefaults::customColorHexKey, QStringLiteral(" #a1b2c3 "));
    TestDesktop &windows = startDesktop();
    MirvoTextView *textView = textViewOfNote(windows, open.id);
    ASSERT_NE(textView, nullptr);

    windows.room<NoteInserts>().insertChecklist(open.id);
    ChecklistHosting &checklists = *ChecklistHosting::of(objectHostOf(*textView));
    const TestKindSlot<FloatingChecklist, FloatingChecklistView> lists(objectHostOf(*textView));
    ASSERT_EQ(lists.records().size(), 1);
    // A copy, because the undo at the end empties the list it comes from.
    const FloatingChecklist inserted = lists.records()[0];
    EXPECT_EQ(inserted.completionStyle, ChecklistCompletionStyle::xMark);
    // "Rose" is not "rose", so the stored theme is passed over and the checklist follows the note.
    EXPECT_EQ(inserted.colorTheme, FloatingObjectColorTheme::followNote) << "names match exactly";
    // The colour is read more leniently than the names: spaces and "#" are dropped and the letters
    // made capitals, so " #a1b2c3 " becomes A1B2C3.
    EXPECT_EQ(inserted.customColorHex, QStringLiteral("A1B2C3"));
    // The test stored nothing for the values from here to the width, so these are what an
    // insertion gives by itself. The title is present but empty.
    EXPECT_TRUE(inserted.showsBackground);
    EXPECT_TRUE(inserted.moveCompletedItemsToBottom);
    EXPECT_EQ(inserted.title, QString());
    EXPECT_EQ(inserted.width, 280);
    ASSERT_EQ(inserted.items.size(), 1);
    // The stored note already holds the checklist before the scheduler has run; only the editing
    // waits for that.
    EXPECT_EQ(stored(open.id).floatingChecklists, lists.records());

    FloatingChecklistView *panel = checklists.panel(inserted.id);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isEditingItemText(inserted.items[0].id)) << "on the next turn";
    scheduler.runDue();
    EXPECT_TRUE(panel->isEditingItemText(inserted.items[0].id));

    // The step has to be closed before its name can be read and before it is undone as a whole.
    letTheUndoStepClose();
    const NoteHistoryDriver undo(*noteUndo(*textView));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Insert Checklist"));
    undo.undo();
    EXPECT_TRUE(lists.records().isEmpty());
}

TEST_F(FloatingChecklistNoteTest, AnOriginFromOutsideTakesItsFallbackOrIsClamped)
{
    const NoteRecord open = note(QStringLiteral("text"), {100, 200, 600, 480});
    seedNotes({open});
    TestDesktop &windows = startDesktop();
    MirvoTextView *textView = textViewOfNote(windows, open.id);
    ASSERT_NE(textView, nullptr);
    ChecklistHosting &checklists = *ChecklistHosting::of(objectHostOf(*textView));
    const TestKindSlot<FloatingChecklist, FloatingChecklistView> lists(objectHostOf(*textView));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A NaN compares false with any limit, so clamping alone would let it through. Both
    // coordinates take their fallback, 40 and 60, and the infinite one does so too instead of
    // going to the limit.
    const QUuid notFinite = checklists.insertChecklist({nan, -inf}, defaults);
    // Finite values keep their sign and stop at a million: 2e6 becomes 1'000'000 and -2e6 becomes
    // -1'000'000.
    const QUuid far = checklists.insertChecklist({2e6, -2e6}, defaults);
    ASSERT_TRUE(lists.record(notFinite) && lists.record(far));
    EXPECT_EQ(lists.record(notFinite)->x, 40);
    EXPECT_EQ(lists.record(notFinite)->y, 60);
    EXPECT_EQ(lists.record(far)->x, 1'000'000);
    EXPECT_EQ(lists.record(far)->y, -1'000'000);
}

TEST_F(FloatingChecklistNoteTest, BadgesWidenThePanelAndTheReminderIsReadAloud)
{
    NoteRecord open = note(QStringLiteral("text"), {100, 200, 600, 480});
    FloatingChecklist both;
    both.id = QUuid::createUuid();
    both.items = {InlineChecklistItem::make(QStringLiteral("a"))};
    both.footnoteID = QUuid::createUuid();
    // Copied for its size and place, then given its own id, item and position; with the id of the
    // first, the lookups by id below could not tell the two apart.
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
    // One reminder on each checklist, the last one silenced, and one more on the item of the
    // second checklist.
    open.reminders = {
        reminderAt({ReminderAnchor::Kind::floatingChecklist, both.id, {}}),
        reminderAt({ReminderAnchor::Kind::floatingChecklist, reminded.id, {}}),
        reminderAt({ReminderAnchor::Kind::floatingChecklistItem, reminded.id, itemID}),
        reminderAt({ReminderAnchor::Kind::floatingChecklist, silenced.id, {}}, false),
    };
    seedNotes({open});
    TestDesktop &windows = startDesktop();
    ChecklistHosting &checklists =
        *ChecklistHosting::of(objectHostOf(*textViewOfNote(windows, open.id)));

    const FloatingChecklistView &withBoth = *checklists.panel(both.id);
    // One badge adds 30 points and a second beside it 26 more, which makes 56. The same 26
    // separates the left edges of the two badges, with the footnote's on the right.
    EXPECT_EQ(withBoth.frame().width(), 280 + 56);
    EXPECT_EQ(withBoth.footnoteBadgeRect()->minX(), withBoth.reminderBadgeRect()->minX() + 26);
    const FloatingChecklistView &withReminder = *checklists.panel(reminded.id);
    EXPECT_EQ(withReminder.frame().width(), 280 + 30);
    // An item's badge sits inside its row, so this panel is still only 30 points wider, for the
    // checklist's own reminder.
    EXPECT_TRUE(withReminder.layout().rows[0].reminderBadgeRect) << "the reminded item's badge";
    EXPECT_EQ(checklists.panel(silenced.id)->frame().width(), 280)
        << "a silenced reminder shows no badge";
    EXPECT_TRUE(floatingObjectSpokenValue(withReminder).endsWith(u"Right-click to silence"))
        << floatingObjectSpokenValue(withReminder).toStdString();
    // Silencing takes the badge away but not the spoken hint, so the reminder can still be found
    // and enabled again.
    EXPECT_TRUE(floatingObjectSpokenValue(*checklists.panel(silenced.id))
                    .endsWith(u"Reminders silenced. Right-click to re-enable"));

    // Removing the reminder from the header menu takes its badge away.
    FloatingChecklistView &panel = *checklists.panel(both.id);
    const std::unique_ptr<QMenu> menu(panel.headerMenu());
    // The menu has this entry because the checklist carries a reminder; the assertion below stops
    // the test before a null action is triggered.
    QAction *remove = nullptr;
    for (QAction *action : menu->actions())
        if (action->text() == QStringLiteral("Remove Reminder"))
            remove = action;
    ASSERT_NE(remove, nullptr);
    remove->trigger();
    // The panel hears of the removal through the event loop, so the width is waited for. The
    // footnote badge remains and takes 30 points by itself, as the reminder badge did.
    EXPECT_TRUE(processEventsUntil([&] { return panel.frame().width() == 280 + 30; }))
        << panel.frame().width();
    EXPECT_FALSE(panel.reminderBadgeRect());
}

TEST_F(FloatingChecklistNoteTest, AssistiveToolsAreToldWhenOnlyTheReminderChanged)
{
    NoteRecord open = note(QStringLiteral("text"), {100, 200, 600, 480});
    FloatingChecklist checklist;
    checklist.id = QUuid::createUuid();
    checklist.items = {InlineChecklistItem::make(QStringLiteral("a"))};
    open.floatingChecklists = {checklist};
    const NoteReminder reminder =
        reminderAt({ReminderAnchor::Kind::floatingChecklist, checklist.id, {}});
    open.reminders = {reminder};
    seedNotes({open});
    TestDesktop &windows = startDesktop();
    MirvoTextView *textView = textViewOfNote(windows, open.id);
    const FloatingChecklistView &panel =
        *ChecklistHosting::of(objectHostOf(*textView))->panel(checklist.id);
    // Makes sure the badge was there to begin with; otherwise the width of 280 below would prove
    // nothing.
    ASSERT_EQ(panel.frame().width(), 280 + 30);
    // Kept only to show the earlier text if the comparison below fails.
    const QString spoken = floatingObjectSpokenValue(panel);

    // Capturing starts after the note is loaded, so lines logged while the panel was built are not
    // counted.
    const LogCapture log("com.mirvo.app.Editor");
    removeNoteReminder(*textView, reminder.id);
    ASSERT_TRUE(processEventsUntil([&] { return panel.frame().width() == 280; }))
        << "the last reminder of the note took its badge along";
    // Without a reminder the spoken value is just the count of finished items, with no hint after
    // it.
    EXPECT_EQ(floatingObjectSpokenValue(panel), QStringLiteral("0 of 1 items complete"))
        << spoken.toStdString();
    // Exactly one announcement: none would leave a screen reader with the old value, and a second
    // would repeat the new one.
    EXPECT_EQ(log.lines().filter(QStringLiteral("floating object value changed")).size(), 1)
        << log.lines().join(u'\n').toStdString();
}

TEST_F(FloatingChecklistNoteTest, AReminderBadgeOpensTheReminderPanelOnlyWhenReleasedOnIt)
{
    NoteRecord open = note(QStringLiteral("text"), {100, 200, 600, 480});
    FloatingChecklist checklist;
    checklist.id = QUuid::createUuid();
    checklist.title = QStringLiteral("Errands");
    // The two items test the label passed to the reminder panel: one holds only spaces, the other
    // is longer than a label may be.
    checklist.items = {InlineChecklistItem::make(QStringLiteral("   ")),
                       InlineChecklistItem::make(QString(100, u'x'))};
    open.floatingChecklists = {checklist};
    const QUuid blank = checklist.items[0].id;
    const QUuid longOne = checklist.items[1].id;
    open.reminders = {
        reminderAt({ReminderAnchor::Kind::floatingChecklist, checklist.id, {}}),
        reminderAt({ReminderAnchor::Kind::floatingChecklistItem, checklist.id, blank}),
        reminderAt({ReminderAnchor::Kind::floatingChecklistItem, checklist.id, longOne}),
    };
    seedNotes({open});
    TestDesktop &windows = startDesktop();
    QWidget *window = windows.windowWidget(open.id);
    ASSERT_NE(window, nullptr);
    // The clicks below are meant for a note that is active, so its window is activated before the
    // first press.
    window->activateWindow();
    QApplication::setActiveWindow(window);
    MirvoTextView &textView = *textViewOfNote(windows, open.id);
    QList<std::pair<ReminderAnchor, QString>> opened;
    // Replaces the call that opens the reminder panel with one that notes the anchor and label. It
    // refers to the local list, which must still exist whenever a badge is clicked.
    floatingSelection(textView).openFloatingObjectReminderPanel =
        [&opened](const ReminderAnchor &anchor, const QString &label) {
            opened.append({anchor, label});
        };
    const FloatingChecklistView &panel =
        *ChecklistHosting::of(objectHostOf(textView))->panel(checklist.id);
    PanelMouse mouse(textView, panel);
    const QPointF badge = middleOf(*panel.reminderBadgeRect());

    // The press alone opens nothing. The release decides, and it has to fall on the same target.
    mouse.press(badge);
    mouse.release(middleOf(panel.layout().footerRect));
    EXPECT_TRUE(opened.isEmpty()) << "released away from the badge";
    EXPECT_EQ(panel.record().items.size(), 2) << "and the footer under the release did nothing";

    mouse.click(badge);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].first,
              (ReminderAnchor{ReminderAnchor::Kind::floatingChecklist, checklist.id, {}}));
    EXPECT_EQ(opened[0].second, QStringLiteral("Errands"));

    const ChecklistPanelItemLayout &blankRow = panel.layout().rows[0];
    // Both points are on reminder badges but of different items, so the press and the release have
    // to agree on the item and not just on the kind of target.
    mouse.press(middleOf(*blankRow.reminderBadgeRect));
    mouse.release(middleOf(*panel.layout().rows[1].reminderBadgeRect));
    EXPECT_EQ(opened.size(), 1) << "another item's badge is not the one pressed";
    mouse.click(middleOf(*blankRow.reminderBadgeRect));
    mouse.click(middleOf(*panel.layout().rows[1].reminderBadgeRect));
    // One opening came from the checklist's badge and two from the items; the two releases
    // elsewhere added none.
    ASSERT_EQ(opened.size(), 3);
    EXPECT_EQ(opened[1].first,
              (ReminderAnchor{ReminderAnchor::Kind::floatingChecklistItem, checklist.id, blank}));
    EXPECT_EQ(opened[1].second, QStringLiteral("Errands")) << "a blank item takes the title";
    // The item's 100 characters are cut to 60 for the label, with no ellipsis added.
    EXPECT_EQ(opened[2].second, QString(60, u'x'));
}

TEST_F(FloatingChecklistNoteTest, CtrlZInARowEndsItsTypingAndTakesItBack)
{
    NoteRecord open = note(QStringLiteral("text"), {100, 200, 600, 480});
    FloatingChecklist checklist;
    checklist.id = QUuid::createUuid();
    checklist.items = {InlineChecklistItem::make(QStringLiteral("milk"))};
    open.floatingChecklists = {checklist};
    seedNotes({open});
    TestDesktop &windows = startDesktop();
    QWidget *window = windows.windowWidget(open.id);
    ASSERT_NE(window, nullptr);
    // The row can take the keyboard focus only in an active window, and the typing below relies on
    // that focus.
    window->activateWindow();
    QApplication::setActiveWindow(window);
    FloatingChecklistView &panel =
        *ChecklistHosting::of(objectHostOf(*textViewOfNote(windows, open.id)))->panel(checklist.id);
    const QUuid item = checklist.items[0].id;
    panel.beginEditingItem(item, std::nullopt);
    QWidget *row = panel.itemTextView(item);
    ASSERT_TRUE(row->hasFocus());
    // The keys change the row's editor to "milk and eggs" while the record still says "milk",
    // which is what counts as an uncommitted edit.
    QTest::keyClicks(row, QStringLiteral(" and eggs"));
    EXPECT_TRUE(panel.hasUncommittedEdits());

    // Sent to the window and not to the row, so Qt routes the key by focus as it would a real one.
    // The one key press does two things in order: it commits the typing, which ends the editing,
    // and then undoes that commit.
    QTest::keyClick(window->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(panel.isEditingItemText(item)) << "the typing ended";
    EXPECT_EQ(panel.record().items[0].text, QStringLiteral("milk")) << "and the key took it back";
    // The stored note has to agree with the panel; otherwise the text taken back would return when
    // the note is next loaded.
    EXPECT_EQ(stored(open.id).floatingChecklists[0].items[0].text, QStringLiteral("milk"));
}
