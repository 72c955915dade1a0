/*
 * Opens a note's popover on a test desktop and exercises its header: the title editor, the row of
 * quick action icons and the folder menu. Input goes in through the widgets, and the results are
 * read back from the store, so both directions are covered. Changes reach the widgets again when
 * due work on the manual scheduler runs, which is why several tests call refresh between an action
 * and a look at the header. The notes must be seeded before the desktop starts.
 */
#include "../../windows/WindowsFixture.h"
#include "model/note/NoteFolder.h"
#include "model/popover/QuickActionLooks.h"
#include "popover/NoteContextPopover.h"
#include "popover/header/PopoverHeaderRow.h"
#include "popover/header/PopoverQuickActions.h"
#include "popover/header/PopoverTitleBox.h"
#include "widgets/input/AutoFocusTextField.h"
#include "widgets/pickers/FolderMultiPickerView.h"
#include "widgets/toolbar/DraggableToolbarIcon.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/panels/ContextMenuPanel.h"

#include <QtGui/QClipboard>
#include <QtGui/QFocusEvent>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidgetAction>

using namespace Qt::StringLiterals;

// The first note has no title and the second is called "Groceries", which gives the title tests
// both a fallback to show and a name to collide with.
class PopoverHeaderTest : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        record = note(u"alpha"_s, {500, 300, 300, 400});
        other = note(u"beta"_s, {100, 100, 300, 400});
        other.title = u"Groceries"_s;
        // Both reminders exist but are disabled, the state in which the reminders icon shows as
        // silenced.
        NoteReminder silenced;
        silenced.isEnabled = false;
        record.reminders = {silenced, silenced};
        seedNotes({record, other});
        startDesktop();
    }

    PopoverHeaderRow *open(const QUuid &noteID)
    {
        // The popover is presented first and then looked up by note id; value gives null for an id
        // without a panel. Null is passed on to the caller, so tests assert the result before
        // using it. The static_cast relies on the header slot holding a PopoverHeaderRow.
        desktop->room<NoteContextPopovers>().presentContextPopoverCentered(noteID, false);
        ContextMenuPanel *panel = desktop->contextPopovers().value(noteID);
        auto *popover = panel ? panel->findChild<NoteContextPopover *>() : nullptr;
        return popover ? static_cast<PopoverHeaderRow *>(
                             popover->section(NoteContextPopover::Slot::header))
                       : nullptr;
    }
    // Opens the editor of the note's title with a click on the title.
    AutoFocusTextField *edit(PopoverHeaderRow &header)
    {
        // The click is delivered synchronously, so the field can be fetched straight after it.
        QTest::mouseClick(header.titleBox()->titleText(), Qt::LeftButton);
        return header.titleBox()->field();
    }
    void refresh() { scheduler.runDue(); }

    NoteRecord record;
    NoteRecord other;
};

TEST_F(PopoverHeaderTest, TypingStoresTheRawTitleAndReturnStoresItOnceMadeDistinct)
{
    PopoverHeaderRow *header = open(record.id);
    ASSERT_TRUE(header);
    AutoFocusTextField *field = edit(*header);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->placeholderText(), u"Untitled"_s);
    // The trailing space is the point. Were the refresh to trim the field, typing "ies" next would
    // give "groceries" instead of "grocer ies".
    QTest::keyClicks(field, u"grocer "_s);
    // The space between words survives a refresh in the middle of typing.
    refresh();
    EXPECT_EQ(stored(record.id).title, u"grocer "_s);
    QTest::keyClicks(field, u"ies"_s);
    refresh();
    EXPECT_EQ(stored(record.id).title, u"grocer ies"_s);
    field->clear();
    // This equals the other note's "Groceries" but for case. The clash is tolerated on each
    // keystroke and settled on Return, which appends the first free number, 2.
    QTest::keyClicks(field, u"groceries"_s);
    EXPECT_EQ(stored(record.id).title, u"groceries"_s) << "no number while typing";
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(stored(record.id).title, u"groceries 2"_s);
    EXPECT_FALSE(header->titleBox()->isEditingName());
    EXPECT_EQ(header->titleBox()->titleText()->text(), u"groceries 2"_s);
    // The finished title has to reach the note's window as well as the header.
    EXPECT_EQ(desktop->windowWidget(record.id)->windowTitle().contains(u"groceries 2"_s), true);
}

TEST_F(PopoverHeaderTest, TheCounterShowsFromTwentyCharactersAndPastingIsCutToThirty)
{
    PopoverHeaderRow *header = open(record.id);
    ASSERT_TRUE(header);
    AutoFocusTextField *field = edit(*header);
    ASSERT_TRUE(field);
    QLabel *counter = header->titleBox()->counter();
    const QColor orange = QuickActionLooks::orange().toQColor();
    // 19 characters keep the counter hidden and the 20th brings it up in its normal colour. Eight
    // more make 28, where it is orange.
    QTest::keyClicks(field, QString(19, u'a'));
    // isHidden reports the label's own flag, whereas isVisible would also depend on whether its
    // parents are on screen.
    EXPECT_TRUE(counter->isHidden());
    QTest::keyClicks(field, u"a"_s);
    EXPECT_FALSE(counter->isHidden());
    EXPECT_EQ(counter->text(), u"20/30"_s);
    EXPECT_NE(counter->palette().color(QPalette::WindowText), orange);
    QTest::keyClicks(field, u"aaaaaaaa"_s);
    EXPECT_EQ(counter->text(), u"28/30"_s);
    EXPECT_EQ(counter->palette().color(QPalette::WindowText), orange);

    field->clear();
    // 40 characters are offered and 30 kept. The cut applies to the stored title too, not just to
    // what the field displays.
    QGuiApplication::clipboard()->setText(QString(40, u'x'));
    field->paste();
    EXPECT_EQ(stored(record.id).title, QString(30, u'x'));
    EXPECT_EQ(counter->text(), u"30/30"_s);
}

TEST_F(PopoverHeaderTest, LosingFocusOrClosingFinishesTheTitleAndBlankIsStoredEmpty)
{
    // Each case types a text, checks that it is stored raw, then ends the edit in one of two ways
    // and compares the tidied result: "  Plan " becomes "Plan", and three spaces become an empty
    // title.
    struct Case
    {
        const char *name;
        QString typed;
        bool close;
        QString stored;
    };
    const Case cases[] = {
        {"focus loss", u"  Plan "_s, false, u"Plan"_s},
        {"close", u"  Plan "_s, true, u"Plan"_s},
        {"blank", u"   "_s, false, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PopoverHeaderRow *header = open(record.id);
        ASSERT_TRUE(header);
        AutoFocusTextField *field = edit(*header);
        ASSERT_TRUE(field);
        // The cases share one note, so the editor may open with the title left by the case before.
        field->clear();
        QTest::keyClicks(field, c.typed);
        EXPECT_EQ(stored(record.id).title, c.typed);
        if (c.close) {
            desktop->closeContextPopover(record.id, true, false);
        } else {
            // The event is sent to the field directly, so the test doesn't depend on the window
            // system granting or moving focus.
            QFocusEvent lost(QEvent::FocusOut, Qt::MouseFocusReason);
            QApplication::sendEvent(field, &lost);
            EXPECT_FALSE(header->titleBox()->isEditingName());
        }
        EXPECT_EQ(stored(record.id).title, c.stored);
        // Closes the popover of the focus loss and blank cases; in the close case it has gone
        // already. Widgets given to deleteLater would otherwise wait for an event loop, so they
        // are destroyed here before the next case opens a popover.
        desktop->closeContextPopover(record.id, true, false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PopoverHeaderTest, AnUntitledNoteShowsItsFallbackInGrey)
{
    PopoverHeaderRow *header = open(record.id);
    ASSERT_TRUE(header);
    QLabel *title = header->titleBox()->titleText();
    // The expected text comes from the same numbering over all stored notes, so the test doesn't
    // fix the wording of the fallback. Its colour is that of placeholder text.
    EXPECT_EQ(title->text(), stored(record.id).numberedDisplayTitle(store->notes()));
    EXPECT_EQ(title->palette().color(QPalette::WindowText),
              header->palette().color(QPalette::PlaceholderText));
    AutoFocusTextField *field = edit(*header);
    ASSERT_TRUE(field);
    // The fallback is for display alone: the editor starts empty, so finishing it untouched can't
    // turn the fallback into a real title.
    EXPECT_TRUE(field->text().isEmpty());
}

TEST_F(PopoverHeaderTest, TheStoredOrderShowsInEveryNotesPopover)
{
    AppPreferences preferences = store->preferences();
    // A partial order with one name the row doesn't show. "lock" keeps its first place, "settings"
    // yields no icon, and the five icons not named follow in their default order, giving six.
    preferences.noteToolbarIconOrder = {u"lock"_s, u"settings"_s};
    store->setPreferences(preferences);
    PopoverHeaderRow *header = open(record.id);
    ASSERT_TRUE(header);
    ToolbarReorderRow *row = header->quickActions()->row();
    using enum NoteToolbarIcon;
    EXPECT_EQ(row->icons(), (QList<NoteToolbarIcon>{Lock, Folder, Favorite, Mic, Reminders,
                                                     NewNote}));

    // Calling the row's callback stands in for a finished drag. The new order is written back as
    // names, without the "settings" that was stored before.
    row->onCommit({NewNote, Lock, Folder, Favorite, Mic, Reminders});
    EXPECT_EQ(store->preferences().noteToolbarIconOrder,
              (QStringList{u"newNote"_s, u"lock"_s, u"folder"_s, u"favorite"_s, u"mic"_s,
                           u"reminders"_s}));
    PopoverHeaderRow *otherHeader = open(other.id);
    ASSERT_TRUE(otherHeader);
    // The order belongs to the preferences and not to a note, so a popover opened on another note
    // starts with the icon just moved to the front.
    EXPECT_EQ(otherHeader->quickActions()->row()->icons().first(), NewNote);
}

TEST_F(PopoverHeaderTest, IconsShowTheNotesStateAndFavoriteTogglesIt)
{
    PopoverHeaderRow *header = open(record.id);
    ASSERT_TRUE(header);
    ToolbarReorderRow *row = header->quickActions()->row();
    DraggableToolbarIcon *reminders = row->iconView(NoteToolbarIcon::Reminders);
    EXPECT_EQ(reminders->symbol(), u"zzz"_s);
    EXPECT_EQ(reminders->toolTip(), u"Reminders Silenced"_s);
    EXPECT_EQ(header->quickActions()->iconConfig(NoteToolbarIcon::Reminders).tint,
              QuickActionLooks::red().toQColor());

    DraggableToolbarIcon *favorite = row->iconView(NoteToolbarIcon::Favorite);
    // The press changes the stored note at once, but the icon's symbol and tooltip are read after
    // a refresh. The same icon pointer is used throughout, so a refresh must update the icon in
    // place.
    ASSERT_TRUE(favorite->accessibilityPress());
    EXPECT_TRUE(stored(record.id).isPinned);
    refresh();
    EXPECT_EQ(favorite->symbol(), u"star.fill"_s);
    EXPECT_EQ(favorite->toolTip(), u"Unfavorite"_s);
    ASSERT_TRUE(favorite->accessibilityPress());
    EXPECT_FALSE(stored(record.id).isPinned);
}

TEST_F(PopoverHeaderTest, TheFolderMenuTogglesMembershipAndAlwaysOffersANewFolder)
{
    PopoverHeaderRow *header = open(record.id);
    ASSERT_TRUE(header);
    // Separators become "-" so that their position can be compared along with the titles.
    const auto texts = [](const QMenu &menu) {
        QStringList shown;
        for (const QAction *action : menu.actions())
            shown << (action->isSeparator() ? u"-"_s : action->text());
        return shown;
    };
    // The test deletes the menus it has made. Without folders there is no picker and no separator.
    QMenu *empty = header->quickActions()->makeFolderMenu();
    EXPECT_EQ(texts(*empty), QStringList{u"New Folder…"_s});
    delete empty;

    NoteFolder beta;
    beta.id = Identifier::make();
    beta.name = u"beta"_s;
    // Copying beta and replacing id and name gives two folders that differ in nothing else. They
    // are stored as beta, alpha, so finding Alpha first shows that the picker sorts by name.
    NoteFolder alpha = beta;
    alpha.id = Identifier::make();
    alpha.name = u"Alpha"_s;
    AppPreferences preferences = store->preferences();
    preferences.folders = {beta, alpha};
    store->setPreferences(preferences);
    QMenu *menu = header->quickActions()->makeFolderMenu();
    // The first entry holds the picker widget and has no title to compare, so it is skipped here
    // and unwrapped next. The cast needs that entry to be a QWidgetAction.
    ASSERT_EQ(texts(*menu).mid(1), (QStringList{u"-"_s, u"New Folder…"_s}));
    auto *picker = qobject_cast<FolderMultiPickerView *>(
        static_cast<QWidgetAction *>(menu->actions().first())->defaultWidget());
    ASSERT_TRUE(picker);
    ASSERT_EQ(picker->folders().size(), 2);
    EXPECT_EQ(picker->folders().first().name, u"Alpha"_s);
    // The same call adds and then removes the folder, and each result is written to the note
    // straight away.
    picker->toggleFolder(beta.id);
    EXPECT_EQ(stored(record.id).folderIDs, QSet<QUuid>{beta.id});
    picker->toggleFolder(beta.id);
    EXPECT_TRUE(stored(record.id).folderIDs.isEmpty());
    delete menu;
}

TEST_F(PopoverHeaderTest, NewNoteClosesThePopoverAndMakesANote)
{
    PopoverHeaderRow *header = open(record.id);
    ASSERT_TRUE(header);
    // Counted before the press, so the test doesn't depend on how many notes the fixture seeded.
    const qsizetype before = store->notes().size();
    ASSERT_TRUE(header->quickActions()->row()->iconView(NoteToolbarIcon::NewNote)
                    ->accessibilityPress());
    // The outcome depends on real events and on the manual clock, so each attempt also advances
    // the clock by 0.05 s. Both conditions must hold together; on failure the message shows which
    // one didn't.
    ASSERT_TRUE(processEventsUntil([&] {
        scheduler.advanceSeconds(0.05);
        return !desktop->contextPopovers().value(record.id) && store->notes().size() == before + 1;
    })) << bool(desktop->contextPopovers().value(record.id))
        << " " << store->notes().size();
}
