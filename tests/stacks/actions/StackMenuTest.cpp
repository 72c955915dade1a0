/*
 * Builds the stack menu from a live stack whose fields the tests set by hand, then reads back the
 * titles, images, check marks and data of its rows. A test changes the stack, the saved stacks or
 * the store first and calls `menu()` again afterwards, so each expectation is about a menu built
 * from the state just set. Rows are looked up by title, with "-" standing for a separator. The
 * last test needs no stack and paints a colour swatch straight into an image.
 */
#include "StackMenuFixture.h"
#include "model/appearance/StickyColor.h"
#include "model/note/NoteFolder.h"
#include "model/stacks/actions/StackMenuItemData.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/actions/StackMenus.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

// The stack menu as the controller builds it from the stack's state: its rows, their images,
// states and enabled rules, and what each names.
class StackMenuTest : public StackMenuFixture
{
protected:
    // The string form of the stack's id, which is what every row except a colour row carries as
    // its data.
    const QString stackData() const { return StackMenuItemData::forID(stack->id); }

    // Every item of the menu and its submenus, separators left out.
    static QList<QAction *> allItems(const QMenu &menu)
    {
        // Walks depth first: a row that opens a submenu is listed itself, followed by that
        // submenu's rows. "Color Notes" is therefore checked as well as "Spectrum" below it and
        // the colours below that.
        QList<QAction *> found;
        for (QAction *item : menu.actions()) {
            if (item->isSeparator())
                continue;
            found << item;
            if (item->menu())
                found << allItems(*item->menu());
        }
        return found;
    }
};

TEST_F(StackMenuTest, AnExpandedStackOffersEveryCommandWithItsImageAndNamesTheStack)
{
    launchStack(2);
    // Held for the whole test because `item()` gives plain pointers into this menu.
    const std::unique_ptr<QMenu> built = menu();
    EXPECT_EQ(
        titles(*built),
        (QStringList{"New Note", "-", "Compress Stack", "Arrange Stack", "Color Notes", "-",
                     "Rename Stack…", "Save Stack", "Save as Folder…", "-", "Glue to Desktop",
                     "Float on Top", "Show on All Desktops", "-", "Unstack Notes", "Close Stack"}));
    // The three member toggles are missing from this list on purpose: they carry a trailing symbol
    // instead of an image and are checked below.
    for (const QString title :
         {"New Note", "Compress Stack", "Arrange Stack", "Color Notes", "Rename Stack…",
          "Save Stack", "Save as Folder…", "Unstack Notes", "Close Stack"})
        EXPECT_FALSE(item(*built, title)->icon().isNull()) << title.toStdString();
    EXPECT_TRUE(item(*built, "New Note")->isEnabled());

    // The member toggles show their state and their symbol after the title, not as an image.
    stack->membersFloatOnTop = true;
    // A second menu, built after the flag was set; `built` still shows the stack as it was before.
    const std::unique_ptr<QMenu> floating = menu();
    for (const auto &[title, symbol, on] : {std::tuple{"Glue to Desktop", "pin", false},
                                            {"Float on Top", "square.on.square", true},
                                            {"Show on All Desktops", "square.grid.2x2", false}}) {
        QAction *toggle = item(*floating, title);
        const TrailingSymbolMenuItemView *row = TrailingSymbolMenuItemView::of(toggle);
        // Has to be fatal, as the row is dereferenced on the next lines.
        ASSERT_NE(row, nullptr) << title;
        EXPECT_EQ(row->symbolName(), symbol);
        EXPECT_FALSE(row->symbol().isNull()) << title;
        EXPECT_TRUE(row->showsState());
        EXPECT_TRUE(toggle->icon().isNull());
        // Only `membersFloatOnTop` was set, so exactly one of the three toggles may be checked.
        // This catches a toggle that reads another one's flag.
        EXPECT_EQ(toggle->isChecked(), on) << title;
    }

    // Every item names the stack, a colour row the stack and its colour.
    for (const QAction *each : allItems(*built)) {
        const QVariant data = each->data();
        // Data that parses as a colour row must name this stack; anything else must be the bare id
        // string. Rows that merely open a submenu take the second path, so they carry the id too.
        if (const auto row = StackMenuItemData::colorRowOf(data))
            EXPECT_EQ(row->stackID, stack->id) << each->text().toStdString();
        else
            EXPECT_EQ(data.toString(), stackData()) << each->text().toStdString();
    }
}

TEST_F(StackMenuTest, TheSubmenusSortAndColourInTheirOrder)
{
    launchStack(2);
    // Only the preparing flag is set here, so the check mark on "Custom" further down has to come
    // from it.
    stack->customSort.isCustomSortPreparing = true;
    const std::unique_ptr<QMenu> built = menu();
    const QMenu *arrange = item(*built, "Arrange Stack")->menu();
    ASSERT_NE(arrange, nullptr);
    EXPECT_EQ(titles(*arrange), (QStringList{"By Title, A to Z", "By Title, Z to A",
                                             "By Last Edited", "-", "Custom"}));
    // Checked while custom sort is still preparing.
    EXPECT_TRUE(item(*arrange, "Custom")->isChecked());

    const QMenu *colours = item(*built, "Color Notes")->menu();
    ASSERT_NE(colours, nullptr);
    EXPECT_EQ(titles(*colours), (QStringList{"Unique Colors", "Spectrum", "Same Color"}));
    const QStringList paper{"Yellow", "Blue", "Pink", "Green", "Gray", "Lavender", "Cream"};
    const QMenu *spectrum = item(*colours, "Spectrum")->menu();
    const QMenu *same = item(*colours, "Same Color")->menu();
    ASSERT_TRUE(spectrum && same);
    // Only the spectrum can draw its colour at random, so "Random" and its separator are absent
    // from "Same Color".
    EXPECT_EQ(titles(*spectrum), paper + QStringList({"-", "Random"}));
    EXPECT_EQ(titles(*same), paper);
    const QList<StickyColor> colors = StickyPalette::paperColors();
    // Row i belongs to palette colour i. The indexes line up because "Same Color" has no separator
    // that would shift them.
    for (qsizetype i = 0; i < colors.size(); ++i) {
        const QAction *row = same->actions().at(i);
        EXPECT_EQ(row->data().toString(), StackMenuItemData::forColorRow(stack->id, colors[i]));
        EXPECT_FALSE(row->icon().isNull());
    }

    // Each swatch is its colour's gradient top, in a 16-point circle.
    const QAction *yellow = item(*spectrum, "Yellow");
    const QImage swatch = yellow->icon().pixmap(16, 16).toImage();
    // `name()` gives "#rrggbb", so the "#" is dropped and the digits raised to upper case to match
    // the palette's form. Pixel (8, 8) is the middle of the 16-pixel swatch.
    EXPECT_EQ(QColor(swatch.pixel(8, 8)).name(QColor::HexRgb).mid(1).toUpper(),
              StickyPalette::topHex(StickyColor::Yellow));
    // The corner lies outside the circle and must stay fully transparent.
    EXPECT_EQ(qAlpha(swatch.pixel(0, 0)), 0);
}

TEST_F(StackMenuTest, ACollapsedStackStartsWithExpandAndLeavesOutTheMemberRows)
{
    launchStack(2);
    stack->isCollapsed = true;
    const QStringList rows = titles(*menu());
    // `first()` on an empty list is invalid, so an empty menu has to end the test here.
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.first(), "Expand Stack");
    for (const QString absent : {"New Note", "Compress Stack", "Uncompress Stack",
                                 "Glue to Desktop", "Float on Top", "Show on All Desktops"})
        EXPECT_FALSE(rows.contains(absent)) << absent.toStdString();
    EXPECT_TRUE(rows.contains("Close Stack"));
    // With its leading rows left out, the menu must not open with a separator.
    EXPECT_FALSE(rows.contains("-") && rows.indexOf("-") == 0);
    // Starts at 1 so that each row has one before it. Two separators in a row would mean that a
    // whole group dropped out but its separator stayed.
    for (qsizetype i = 1; i < rows.size(); ++i)
        EXPECT_FALSE(rows[i] == "-" && rows[i - 1] == "-") << i;
}

TEST_F(StackMenuTest, CompressingIsOfferedForTwoTuckedMembersWithWindows)
{
    launchStack(3);
    // One state of the stack and the compress row it should give. A null `offered` equals neither
    // title, so in that case both rows have to be absent.
    struct Case
    {
        const char *name;
        // Members taken out of the pile. Of the three members, none peeked leaves 3 tucked, one
        // leaves 2 and two leave 1, which is too few to compress.
        QList<QUuid> peeked;
        bool compressed;
        const char *offered;
    };
    const QList<Case> cases{
        {"three in the pile", {}, false, "Compress Stack"},
        {"two in the pile", {members[2]}, false, "Compress Stack"},
        {"one in the pile", {members[1], members[2]}, false, nullptr},
        {"compressed, whatever is peeked", {members[1], members[2]}, true, "Uncompress Stack"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both fields are overwritten on every pass, so no case inherits state from the one before
        // it.
        stack->peekedOutIDs = c.peeked;
        stack->isCompressed = c.compressed;
        const QStringList rows = titles(*menu());
        EXPECT_EQ(rows.contains("Compress Stack"), c.offered == QStringLiteral("Compress Stack"));
        EXPECT_EQ(rows.contains("Uncompress Stack"),
                  c.offered == QStringLiteral("Uncompress Stack"));
    }

    // A tucked member without a window does not count.
    stack->peekedOutIDs = {members[2]};
    // The loop ended with a compressed stack, which would offer "Uncompress Stack" whatever the
    // count.
    stack->isCompressed = false;
    desktop->closeNote(members[1], true, true);
    // The window may outlast the call that closes it, so the test waits until it has gone before
    // building the menu.
    ASSERT_TRUE(processEventsUntil([&] { return !hasWindow(members[1]); }));
    // Sets the full order again so that the closed note is surely a member and only its missing
    // window can rule it out. With members[2] peeked and members[1] closed, one countable member
    // remains.
    stack->orderedNoteIDs = members;
    EXPECT_FALSE(titles(*menu()).contains("Compress Stack"));
}

TEST_F(StackMenuTest, NewNoteNeedsRoomInTheStoreAndInTheStack)
{
    // 199 notes: two open members, 197 closed.
    launchStack(2, 197);
    // One place short of the store's limit of 200, so at first only the stack's own limit can
    // disable "New Note".
    ASSERT_EQ(store->notes().size(), 199);
    QList<QUuid> closed;
    for (const NoteRecord &record : store->notes()) {
        if (!members.contains(record.id))
            closed << record.id;
    }
    // The saved entry's notes count with the members, each once.
    const auto withSavedNotes = [&](int distinct) {
        // The two members plus `distinct - 2` closed notes. For 29 that is 27 closed notes and 2
        // members; counting the members again from the stack would give 31 and wrongly disable the
        // row.
        Entry entry = savedEntry(closed.mid(0, distinct - 2) + members);
        // Under the stack's own id the entry is the saved state of this stack, and each upsert
        // replaces the one before.
        entry.id = stack->id;
        controller().savedStacks.upsert(entry);
        return item(*menu(), "New Note")->isEnabled();
    };
    // 29 notes leave room for one more and 30 leave none. Going back to 2 shows that the row
    // follows the current entry and does not stay disabled.
    EXPECT_TRUE(withSavedNotes(29));
    EXPECT_FALSE(withSavedNotes(30));
    EXPECT_TRUE(withSavedNotes(2));

    // The 200th note takes the last place in the store.
    store->createNote(Rect(40, 60, 330, 480));
    // The entry is back to the two members, so the full store is now the only reason for a
    // disabled row.
    const std::unique_ptr<QMenu> full = menu();
    ASSERT_NE(item(*full, "New Note"), nullptr);
    EXPECT_FALSE(item(*full, "New Note")->isEnabled());
    // The check behind the row must agree with what the menu shows.
    EXPECT_FALSE(controller().stackMenus().canAddNoteToStack(*stack));
}

TEST_F(StackMenuTest, TitlesFollowTheSavedCopyAndTheFolder)
{
    launchStack(2);
    EXPECT_TRUE(titles(*menu()).contains("Save Stack"));
    Entry copy = savedEntry(members);
    // This link to the live stack makes the bookmark its saved copy and turns "Save Stack" into
    // "Update Saved Stack".
    copy.bookmarkSourceID = stack->id;
    controller().savedStacks.setBookmarks({copy});
    EXPECT_TRUE(titles(*menu()).contains("Update Saved Stack"));
    EXPECT_FALSE(titles(*menu()).contains("Save Stack"));

    const NoteFolder folder = store->createFolder(QStringLiteral("Trips"), std::nullopt);
    // The folder id alone changes the closing command's title. "Save as Folder…" stays until the
    // members are really filed in that folder.
    stack->folderID = folder.id;
    EXPECT_TRUE(titles(*menu()).contains("Remove Stack from Desktop"));
    EXPECT_TRUE(titles(*menu()).contains("Save as Folder…"));
    // Its notes filed in the folder: the stack is that folder already.
    store->addNotesToFolder(members, folder.id);
    EXPECT_FALSE(titles(*menu()).contains("Save as Folder…"));

    store->deleteFolder(folder.id);
    // Set again after the deletion, so the stack surely names a folder that no longer exists. Such
    // an id counts as no folder, and the title returns to "Unstack Notes".
    stack->folderID = folder.id;
    EXPECT_TRUE(titles(*menu()).contains("Unstack Notes"));
}

TEST(StackMenuSwatch, AnOvalOfTheHexColourOrMiddleGrayInsideAFaintRing)
{
    // The first value shows that a leading "#" is accepted. The second has only five digits,
    // cannot be read as a colour and falls back to gray 128.
    for (const auto &[hex, centre] :
         {std::pair{"#F0B090", QColor(0xF0, 0xB0, 0x90)}, {"F0E09", QColor(128, 128, 128)}}) {
        QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
        // A new QImage starts with undefined pixels, so without this the alpha checks would read
        // garbage.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        EXPECT_TRUE(
            StackMenus::drawColorSwatch(painter, QString::fromLatin1(hex), QRectF(0, 0, 16, 16)));
        // Painting must be finished before the pixels are read.
        painter.end();
        EXPECT_EQ(QColor(image.pixel(8, 8)), centre) << hex;
        // 1 pt inset: the corners stay clear, only the ring's outer half touches the edge.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        // Less than 40 of 255: the ring may only tint the outermost row.
        EXPECT_LT(qAlpha(image.pixel(8, 0)), 40);
        // The ring darkens the oval's edge a little.
        EXPECT_LT(qGreen(image.pixel(8, 1)), centre.green()) << hex;
    }
}
