/*
 * Checks a floating link preview card: its layout numbers, what each press zone does, resizing,
 * keys, menu titles, colours and the caption editor. Apart from the layout test, each test builds
 * a LinkViewFixture, which places one link card in an active note and records menus and requests
 * to edit the address. Pointer steps go through the viewport, and their results are read from the
 * stored record, the recorders, the clipboard or the undo stack. A step must be closed with
 * endHostingUndoStep() before its name is read.
 */
#include "CardPointerSteps.h"
#include "LinkFixture.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "objects/references/links/FloatingLinkPreviewView.h"
#include "objects/references/links/LinkPreviewGeometry.h"
#include "widgets/InlineTitleEditor.h"

#include <QtGui/QClipboard>
#include <QtGui/QColor>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

namespace {

// Points of the viewport for a card whose body is (60, 60, 250, 56): its frame starts at
// (54, 54); the tile, the open and the menu button sit on the body's middle line, y 88.
constexpr QPoint onText{204, 74};
// With the 76-point action column ending at the body's right edge, 310, the column starts at 234
// and holds both button points, x 257 and x 289.
constexpr QPoint onTile{89, 88};
constexpr QPoint onOpen{257, 88};
constexpr QPoint onMenu{289, 88};
// Lies between the frame's left edge at 54 and the body's at 60, so it is on the card's widget but
// outside its visible body.
constexpr QPoint besideBody{57, 84};
// Exactly the body's corner: 60 + 250 and 60 + 56.
constexpr QPoint onLowerRightHandle{310, 116};

// A link card with recorders around it. The address prompt is replaced by a function that counts
// the request and returns no address, so no dialog opens and the link stays as it was.
struct LinkViewFixture : LinkFixture
{
    LinkViewFixture()
    {
        area.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&area));
        links.askForAddress = [this](const QString &, const std::optional<QString> &) {
            ++editsAsked;
            return std::optional<QUrl>();
        };
        ReferenceCardFrameView::setMenuRunner([this](QMenu &menu, const QPoint &) {
            menus.append(menuItemTitles(menu));
        });
        id = add(linkAt(60, 60));
    }
    // Clears the shared static runner, whose captured pointer would dangle once this fixture is
    // gone.
    ~LinkViewFixture() { ReferenceCardFrameView::setMenuRunner({}); }

    static QStringList menuItemTitles(const QMenu &menu)
    {
        QStringList titles;
        for (const QAction *action : menu.actions())
            titles.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        return titles;
    }

    void play(const QList<CardPointerStep> &steps)
    {
        playSteps(*textEditOf(*view).viewport(), steps, clock);
    }
    Point bodyOrigin() const { return {stored(id).x, stored(id).y}; }

    QUuid id;
    int editsAsked = 0;
    QList<QStringList> menus;
    // Starts at 1000 in each fixture; the activating cases derive the number of their first press
    // from it.
    qulonglong clock = 1000;
};

} // namespace

TEST(FloatingLinkPreviewViewTest, TheBodyLaysOutItsTileColumnAndTextSizes)
{
    using LinkPreviewGeometry::layout;
    const LinkPreviewGeometry::Layout smallest = layout({6, 6, 130, 48});
    // At the minimum body the tile is 10 from the left and centred in the height: 6 + 24 - 15 =
    // 15. It ends at 46 and the action column starts at 60, which leaves at most 14 points between
    // them for text.
    EXPECT_EQ(smallest.iconTile, (Rect{16, 15, 30, 30}));
    EXPECT_EQ(smallest.actionColumn, (Rect{60, 6, 76, 48}));
    // No room for text at the minimum: the block is under 34 wide.
    EXPECT_LT(smallest.textBlock.width(), LinkPreviewGeometry::Layout::narrowestText);
    // Heights 69 and 70 lie on either side of the limit: both text sizes change together, and 70
    // already gets the larger pair.
    for (const auto &[height, title, second] : {std::tuple{69.0, 14.0, 12.0}, {70.0, 17.0, 14.0}}) {
        const LinkPreviewGeometry::Layout parts = layout({6, 6, 300, height});
        EXPECT_EQ(parts.titleSize, title) << height;
        EXPECT_EQ(parts.secondSize, second) << height;
    }
}

TEST(FloatingLinkPreviewViewTest, PressesGoToTheZoneTheyStartOn)
{
    // With Shift, the move by (10, 3) keeps only its longer part, so the body goes to (70, 60);
    // the release at the same point is given without Shift and must not bring the 3 back. An
    // activating press neither opens nor selects, yet a drag that starts with it still moves the
    // card, here from y 60 to 80.
    const struct
    {
        const char *name;
        QList<CardPointerStep> steps;
        bool selected;
        int opened;
        int edits;
        int menus;
        Point bodyOrigin;
        bool activating = false;
    } cases[] = {
        {"a click on the text selects", {pressAt(onText), releaseAt(onText)}, true, 0, 0, 0, {60, 60}},
        {"the open button opens without selecting", {pressAt(onOpen), releaseAt(onOpen)}, false, 1, 0, 0, {60, 60}},
        {"the tile opens like the button", {pressAt(onTile), releaseAt(onTile)}, false, 1, 0, 0, {60, 60}},
        {"a release on another zone does nothing", {pressAt(onOpen), releaseAt(onMenu)}, false, 0, 0, 0, {60, 60}},
        {"the menu button opens the menu", {pressAt(onMenu), releaseAt(onMenu)}, false, 0, 0, 1, {60, 60}},
        {"the first move drags",
         {pressAt(onText), moveTo(onText + QPoint(1, 0)), releaseAt(onText + QPoint(1, 0))},
         true, 0, 0, 0, {61, 60}},
        {"Shift keeps a drag to its longer axis",
         {pressAt(onText), moveTo(onText + QPoint(10, 3), Qt::ShiftModifier),
          releaseAt(onText + QPoint(10, 3))},
         true, 0, 0, 0, {70, 60}},
        {"a double click edits the address",
         {pressAt(onText), releaseAt(onText), doubleClickAt(onText), releaseAt(onText)},
         true, 0, 1, 0, {60, 60}},
        {"the window's activating click presses no zone and selects nothing",
         {pressAt(onOpen), releaseAt(onOpen)}, false, 0, 0, 0, {60, 60}, true},
        {"a drag from the activating click moves the card",
         {pressAt(onOpen), moveTo(onOpen + QPoint(0, 20)), releaseAt(onOpen + QPoint(0, 20))},
         false, 0, 0, 0, {60, 80}, true},
    };
    for (const auto &c : cases) {
        LinkViewFixture f;
        // Must come before the steps are played, since the press is recognised by its number,
        // clock + 1.
        if (c.activating)
            FloatingObjectsProcessState::setFirstMouseEventNumber(f.clock + 1);
        f.play(c.steps);
        // The mark is process-wide and the next fixture reuses the same numbers, so it is cleared
        // in every round.
        FloatingObjectsProcessState::setFirstMouseEventNumber(std::nullopt);
        // Runs the work queued by the presses before the counters are compared. No waiting is
        // needed, because the address prompt is a plain function here.
        QCoreApplication::processEvents();
        EXPECT_EQ(f.host().selectedObject().has_value(), c.selected) << c.name;
        EXPECT_EQ(f.opened.size(), c.opened) << c.name;
        EXPECT_EQ(f.editsAsked, c.edits) << c.name;
        EXPECT_EQ(f.menus.size(), c.menus) << c.name;
        EXPECT_EQ(f.bodyOrigin(), c.bodyOrigin) << c.name;
    }
}

TEST(FloatingLinkPreviewViewTest, MarginsLetPressesThroughAndHandlesResizeOnlyWhenSelected)
{
    LinkViewFixture f;
    FloatingLinkPreviewView &card = *f.links.view(f.id);
    // The constants are viewport points, while hitTest() takes the card's own coordinates.
    const QPointF inCard = card.mapFrom(textEditOf(*f.view).viewport(), besideBody);
    EXPECT_EQ(card.hitTest(inCard), nullptr);
    // The card is not selected yet, so even the exact corner is no target. The same point becomes
    // a resize handle after the select() below.
    EXPECT_EQ(card.hitTest(card.mapFrom(textEditOf(*f.view).viewport(), onLowerRightHandle)),
              nullptr);

    f.links.select(f.id);
    f.play({pressAt(onLowerRightHandle), moveTo(onLowerRightHandle + QPoint(30, 10)),
            releaseAt(onLowerRightHandle + QPoint(30, 10))});
    // The drag by (30, 10) is added directly to the stored size: 250 + 30 and 56 + 10.
    EXPECT_EQ((Size{f.stored(f.id).widthPoints, f.stored(f.id).heightPoints}), (Size{280, 66}));
    EXPECT_EQ(f.bodyOrigin(), (Point{60, 60})) << "the opposite corner stays";
    endHostingUndoStep();
    EXPECT_EQ(f.undoName(), QStringLiteral("Resize Link"));
}

TEST(FloatingLinkPreviewViewTest, KeysCopyDeleteAndOpen)
{
    LinkViewFixture f;
    f.play({pressAt(onText), releaseAt(onText)});
    FloatingLinkPreviewView &card = *f.links.view(f.id);
    ASSERT_TRUE(card.hasFocus());
    QTest::keyClick(&card, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("https://example.com/page"));
    QTest::keyClick(&card, Qt::Key_Return);
    EXPECT_EQ(f.opened.size(), 1);
    QTest::keyClick(&card, Qt::Key_Backspace);
    // The record itself is looked up, because the deletion must reach the stored cards and not
    // just the view.
    EXPECT_FALSE(f.cards.record(f.id));
}

TEST(FloatingLinkPreviewViewTest, TheMenuNamesTheCaptionAndFootnoteByTheCard)
{
    LinkViewFixture f;
    f.links.view(f.id)->presentContextMenu({});
    const QStringList plain = f.menus.value(0);
    EXPECT_EQ(plain.mid(0, 7), (QStringList{"Open Link", "Refresh Preview", "-", "Copy Link", "-",
                                            "Edit Link…", "Caption…"}));
    EXPECT_TRUE(plain.contains(QStringLiteral("Insert Footnote…")));
    EXPECT_EQ(plain.last(), QStringLiteral("Delete Link"));

    // A caption and a footnote are added so that the second menu must switch both titles; the
    // first menu was taken while the card had neither.
    f.links.setCaption(f.id, QStringLiteral("Later"));
    f.links.insertFootnote(f.id);
    f.links.view(f.id)->presentContextMenu({});
    EXPECT_TRUE(f.menus.value(1).contains(QStringLiteral("Edit Caption…")));
    EXPECT_TRUE(f.menus.value(1).contains(QStringLiteral("Remove Footnote")));
}

TEST(FloatingLinkPreviewViewTest, TheCardDrawsInItsRecordsColourChoice)
{
    LinkViewFixture f;
    EXPECT_EQ(f.links.view(f.id)->overrideColor(), std::nullopt) << "it follows the note";

    FloatingLinkPreview themed = linkAt(60, 200);
    themed.colorTheme = FloatingObjectColorTheme::rose;
    FloatingLinkPreview custom = linkAt(60, 300);
    custom.colorTheme = FloatingObjectColorTheme::rose;
    // The hex value is stored without "#". With a theme set as well, the custom colour is the one
    // expected to win.
    custom.customColorHex = QStringLiteral("3366CC");
    f.add(themed);
    f.add(custom);
    EXPECT_EQ(f.links.view(themed.id)->overrideColor(),
              FloatingObjectColors::fixedColor(FloatingObjectColorTheme::rose)->toQColor());
    EXPECT_EQ(f.links.view(custom.id)->overrideColor(), QColor(QStringLiteral("#3366CC")));
}

TEST(FloatingLinkPreviewViewTest, TheCaptionEditorCommitsTrimmedAndEscapeKeepsTheOld)
{
    LinkViewFixture f;
    f.links.setCaption(f.id, QStringLiteral("Old"));
    // Closes the step made by setCaption(), so that the count taken next is a firm base for the
    // check that nothing was added.
    endHostingUndoStep();
    const int steps = f.undo().stepCount();
    FloatingLinkPreviewView &card = *f.links.view(f.id);

    card.beginCaptionEditing();
    ASSERT_TRUE(card.captionEditor());
    // The editor is a child of the viewport and not of the card, so it has to be reached through
    // captionEditor().
    EXPECT_EQ(card.captionEditor()->parentWidget(), textEditOf(*f.view).viewport());
    card.captionEditor()->setText(QStringLiteral("Changed"));
    QTest::keyClick(card.captionEditor(), Qt::Key_Escape);
    EXPECT_EQ(f.stored(f.id).caption, QStringLiteral("Old"));

    card.beginCaptionEditing();
    QTest::keyClick(card.captionEditor(), Qt::Key_Return);
    EXPECT_EQ(f.undo().stepCount(), steps) << "the unchanged caption is no step";

    f.links.view(f.id)->beginCaptionEditing();
    // Three spaces trim to nothing, and an empty caption is stored as no caption at all. That is
    // why the step is named as a removal and not as an edit.
    f.links.view(f.id)->captionEditor()->setText(QStringLiteral("   "));
    QTest::keyClick(f.links.view(f.id)->captionEditor(), Qt::Key_Return);
    EXPECT_EQ(f.stored(f.id).caption, std::nullopt);
    endHostingUndoStep();
    EXPECT_EQ(f.undoName(), QStringLiteral("Remove Caption"));
}
