/*
 * Builds the pop-up menus behind the insert buttons and checks their rows, what a choice does to
 * the note, and what dismissal leaves untouched. Rows are tinted widgets inside widget actions, so
 * helpers unwrap them to find titles. Most tests trigger an action without showing its menu, then
 * let scheduled work and events run until the popover has closed before reading the stored note.
 * The emoji picker is one shared object, so a test that opens it must also close it.
 */
#include "../../windows/WindowsFixture.h"
#include "NoteTextViewDriver.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "editor/textview/reach/TextViewText.h"
#include "model/objects/FloatingShape.h"
#include "popover/insert/InsertMenus.h"
#include "popover/menus/TintedMenuItemView.h"
#include "popover/menus/TintedMenus.h"
#include "store/NoteStore.h"
#include "widgets/pickers/EmojiStickerPickerCoordinator.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/panels/ContextMenuPanel.h"

#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QWidgetAction>

using namespace Qt::StringLiterals;

namespace {

using MakeMenu = QMenu *(*)(NotePopoverHost &, const QUuid &, QWidget *);

const QString thumbsUp = u"\U0001F44D"_s;

// The menu's rows as titles, a separator as "—".
QStringList rowsOf(const QMenu &menu)
{
    QStringList rows;
    for (QAction *action : menu.actions()) {
        if (action->isSeparator()) {
            rows << u"—"_s;
            continue;
        }
        auto *item = qobject_cast<QWidgetAction *>(action);
        auto *row = item ? qobject_cast<TintedMenuItemView *>(item->defaultWidget()) : nullptr;
        // An entry that isn't a tinted row is listed with a "(plain) " prefix, so it can't match
        // an expected title by accident.
        rows << (row ? row->title() : u"(plain) "_s + action->text());
    }
    return rows;
}

QAction *itemTitled(const QMenu &menu, const QString &title)
{
    // Gives the first match, or null when no tinted row has the title; separators and plain
    // entries are passed over.
    for (QAction *action : menu.actions())
        if (auto *item = qobject_cast<QWidgetAction *>(action))
            if (auto *row = qobject_cast<TintedMenuItemView *>(item->defaultWidget());
                row && row->title() == title)
                return action;
    return nullptr;
}

} // namespace

class InsertMenusTest : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        record = note(u"abcdef"_s, {500, 300, 300, 400});
        seedNotes({record});
        startDesktop();
        ASSERT_TRUE(desktop->window(record.id));
    }

    ContextMenuPanel *openPopover()
    {
        desktop->room<NoteContextPopovers>().presentContextPopoverCentered(record.id, false);
        return desktop->contextPopovers().value(record.id);
    }

    // The lookup gives a null pointer once the panel is gone from the map, and that converts to
    // false.
    bool popoverIsOpen() const { return desktop->contextPopovers().value(record.id); }

    // Builds the menu in the open popover, as its button would, and chooses the titled row.
    void choose(MakeMenu make, const QString &title)
    {
        ContextMenuPanel *panel = openPopover();
        ASSERT_TRUE(panel);
        // The panel becomes the menu's parent, so closing the popover can destroy the menu along
        // with it. The QPointer turns null in that case, which the check at the end relies on.
        QPointer<QMenu> menu = make(desktop->room<NoteContextPopovers>(), record.id, panel);
        QAction *item = itemTitled(*menu, title);
        // A failure here returns from choose but not from the test, whose later checks then fail
        // as well.
        ASSERT_TRUE(item) << title.toStdString();
        // Triggering runs the action's handler as a click would. Work it has put off is then run,
        // so callers see the note after the insert has been carried out.
        item->trigger();
        scheduler.runDue();
        if (menu)
            menu->close();
    }

    NoteRecord record;
};

TEST_F(InsertMenusTest, EachMenuListsItsChoicesInOrderAtOneWidth)
{
    struct Case
    {
        const char *name;
        MakeMenu make;
        QStringList rows;
    };
    const Case cases[] = {
        {"list style", &InsertMenus::makeListStyleMenu, {u"Mirvo Style"_s, u"Plain Text"_s}},
        {"table",
         &InsertMenus::makeTableMenu,
         {u"Blank 2 × 2"_s, u"Blank 3 × 3"_s, u"Budget"_s, u"—"_s, u"Import…"_s}},
        {"shape",
         &InsertMenus::makeShapeMenu,
         {u"Arrow"_s, u"Diamond"_s, u"Ellipse"_s, u"Rectangle"_s, u"Rounded Rectangle"_s,
          u"Triangle"_s}},
        {"emoji", &InsertMenus::makeEmojiMenu, {u"Emoji"_s, u"Emoji Sticker"_s}},
    };
    // A custom text colour gives the tint a source in the note itself, so rows that ignored the
    // note's colour would stand out.
    store->updateNote(record.id, false, [](NoteRecord &n) { n.customTextColorHex = u"#336699"_s; });
    const QColor tint =
        TintedMenus::menuTint(stored(record.id).textColorHex(store->preferences().isDarkMode));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Built without a parent, so the unique_ptr is the one owner.
        std::unique_ptr<QMenu> menu(
            c.make(desktop->room<NoteContextPopovers>(), record.id, nullptr));
        EXPECT_EQ(rowsOf(*menu), c.rows);
        // Declared inside the loop, so widths are compared within one menu and may differ between
        // menus.
        std::optional<double> width;
        for (QAction *action : menu->actions()) {
            auto *item = qobject_cast<QWidgetAction *>(action);
            if (auto *row = item ? qobject_cast<TintedMenuItemView *>(item->defaultWidget())
                                 : nullptr) {
                EXPECT_TRUE(row->hasImage()) << row->title().toStdString();
                EXPECT_EQ(row->tint(), tint);
                ASSERT_TRUE(row->explicitWidth());
                // For the first row there is no earlier width, so it is compared with itself and
                // passes; each later row is held to the one before it.
                EXPECT_EQ(*row->explicitWidth(), width.value_or(*row->explicitWidth()));
                width = row->explicitWidth();
            }
        }
    }
}

TEST_F(InsertMenusTest, AChoiceInsertsIntoTheNoteThenClosesThePopover)
{
    // The check gets the stored note after the insert. Each case looks at its own kind of object
    // and expects exactly one, so leftovers from earlier cases don't matter.
    struct Case
    {
        const char *name;
        MakeMenu make;
        QString title;
        std::function<void(const NoteRecord &)> check;
    };
    // In turn on one note.
    const Case cases[] = {
        {"a 3 × 3 table", &InsertMenus::makeTableMenu, u"Blank 3 × 3"_s,
         [](const NoteRecord &after) {
             ASSERT_EQ(after.floatingTables.size(), 1);
             EXPECT_EQ(after.floatingTables[0].columns.size(), 3);
             EXPECT_EQ(after.floatingTables[0].rows.size(), 3);
         }},
        {"a triangle", &InsertMenus::makeShapeMenu, u"Triangle"_s,
         [](const NoteRecord &after) {
             ASSERT_EQ(after.floatingShapes.size(), 1);
             EXPECT_EQ(after.floatingShapes[0].kind, FloatingShapeKind::triangle);
         }},
        {"the program's checklist", &InsertMenus::makeListStyleMenu, u"Mirvo Style"_s,
         [](const NoteRecord &after) { EXPECT_EQ(after.floatingChecklists.size(), 1); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A caret in the middle of "abcdef", without a selection. It is set again each round
        // because the previous insert may have moved it.
        setSelectedRange(*desktop->noteTextView(record.id), {3, 0});
        // Opens a new popover each time, as the choice before has closed the last one.
        choose(c.make, c.title);
        ASSERT_TRUE(processEventsUntil([&] { return !popoverIsOpen(); }));
        scheduler.runDue();
        c.check(stored(record.id));
    }
}

TEST_F(InsertMenusTest, PlainTextStartsACircleRowBelowTheCaretsLine)
{
    setSelectedRange(*desktop->noteTextView(record.id), {3, 0});
    choose(&InsertMenus::makeListStyleMenu, u"Plain Text"_s);
    ASSERT_TRUE(processEventsUntil([&] { return !popoverIsOpen(); }));
    MirvoTextView *view = desktop->noteTextView(record.id);
    // The caret stood inside "abcdef", yet the line isn't split: the row goes below it. Six
    // letters, a newline, the circle and a no-break space make 9 characters, so the caret ends up
    // after them, ready for typing.
    EXPECT_EQ(noteText(*view), u"abcdef\n\u25EF\u00A0"_s);
    EXPECT_EQ(selectedRange(*view), (TextRange{9, 0}));
}

TEST_F(InsertMenusTest, BothEmojiChoicesOpenThePickerWithThePopoverAlreadyClosing)
{
    EmojiStickerPickerCoordinator &picker = EmojiStickerPickerCoordinator::shared();
    // The caret goes to the end of the six letters, so the picked emoji is expected right after
    // them.
    setSelectedRange(*desktop->noteTextView(record.id), {6, 0});

    choose(&InsertMenus::makeEmojiMenu, u"Emoji"_s);
    // Checked without waiting for events: the popover must be gone by the time choose returns, and
    // the picker's panel must be there.
    EXPECT_FALSE(popoverIsOpen());
    ASSERT_TRUE(picker.panel());
    // Stands in for a pick made by the user. Closing the picker afterwards lets the second choice
    // open it afresh.
    picker.handlePick(thumbsUp);
    picker.close();
    EXPECT_EQ(textEditOf(*desktop->noteTextView(record.id)).toPlainText(), u"abcdef"_s + thumbsUp)
        << "in the text";
    // The two choices share one picker and differ in where the pick ends up: here in the text,
    // with no floating shape made.
    EXPECT_TRUE(stored(record.id).floatingShapes.isEmpty());

    choose(&InsertMenus::makeEmojiMenu, u"Emoji Sticker"_s);
    EXPECT_FALSE(popoverIsOpen());
    ASSERT_TRUE(picker.panel());
    picker.handlePick(thumbsUp);
    picker.close();
    const NoteRecord after = stored(record.id);
    ASSERT_EQ(after.floatingShapes.size(), 1) << "a sticker";
    EXPECT_EQ(after.floatingShapes[0].kind, FloatingShapeKind::emoji);
    // The sticker carries the picked emoji as the text of a floating shape.
    EXPECT_EQ(after.floatingShapes[0].text, thumbsUp);
}

TEST_F(InsertMenusTest, DismissingAMenuLeavesThePopoverAndTheNoteAsTheyWere)
{
    const MakeMenu menus[] = {&InsertMenus::makeListStyleMenu, &InsertMenus::makeTableMenu,
                              &InsertMenus::makeShapeMenu, &InsertMenus::makeEmojiMenu};
    ContextMenuPanel *panel = openPopover();
    ASSERT_TRUE(panel);
    // Taken after the popover has opened, so whatever opening it may change isn't blamed on the
    // menus.
    const NoteRecord before = stored(record.id);
    for (MakeMenu make : menus) {
        // A QPointer again, because a hidden menu may delete itself. The wait below accepts a menu
        // that is gone as well as one that is merely hidden.
        QPointer<QMenu> menu = make(desktop->room<NoteContextPopovers>(), record.id, panel);
        TintedMenus::popUpAtPointer(*menu);
        ASSERT_TRUE(processEventsUntil([&] { return menu->isVisible(); }));
        menu->hide();
        ASSERT_TRUE(processEventsUntil([&] { return !menu || !menu->isVisible(); }));
        // A full second passes, so a close put off by a timer would show up before the popover is
        // checked.
        scheduler.advanceSeconds(1);
        EXPECT_TRUE(popoverIsOpen());
    }
    // The whole record is compared, not just the objects these menus can insert. The picker must
    // also have stayed shut, although the emoji menu was among those dismissed.
    EXPECT_EQ(stored(record.id), before);
    EXPECT_FALSE(EmojiStickerPickerCoordinator::shared().panel());
}
