/*
 * Checks what a built checklist mini shows and what it reports: the title strip, the rows with
 * their boxes, chevrons, progress labels and connectors, the footer, and the edit handed back when
 * the mini disappears. The tests fill the preview, build, and then read frames, accessible names
 * or painted pixels. Many build the same items more than once with a flag or handler changed,
 * since the tree shows such a change after the next build.
 */
#include "ChecklistMiniFixture.h"
#include "library/minis/MiniViewState.h"
#include "model/objects/ChecklistCompletionStyle.h"
#include "widgets/CardSymbols.h"

class ChecklistMiniTest : public ChecklistMiniFixture
{
protected:
    // The rows' texts, top to bottom.
    QStringList rowTexts()
    {
        // Counts text nodes and not items: an item being edited shows the field instead of its
        // text node and so is absent from the list.
        QStringList texts;
        for (ChecklistItemTextNode *text : nodesOfType<ChecklistItemTextNode>(*root))
            texts.append(text->shownText());
        return texts;
    }
    // The painted row, one pixel per point.
    QImage paintedRow(int row)
    {
        // The whole tree is painted and the row cut out of it, so pixel positions in the result
        // are relative to the row. toAlignedRect rounds outwards, which keeps the edges of a row
        // that starts at a fraction of a pixel.
        const QImage whole = paintedOnWhite(*root);
        return whole.copy(rows()[std::size_t(row)]->rootFrame().toAlignedRect());
    }
    // QRect's right and bottom are the last pixels inside it, hence the inclusive loops. The area
    // has to lie within the image.
    static int pixelsBrighterThan(const QImage &image, const QRect &area, int grey)
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += qGray(image.pixel(x, y)) > grey ? 1 : 0;
        return count;
    }
};

TEST_F(ChecklistMiniTest, HiddenItemsEndTheAddRowWhenBandedAndTakeALineOfTheirOwnWhenPlain)
{
    takeControls();
    for (int index = 0; index < 5; ++index)
        addItem(QStringLiteral("Item %1").arg(index));
    // Set after the items, because addItem resets the total. With 5 items present and a total of
    // 8, the footer has 8 - 5 = 3 to announce.
    mini.preview.totalCount = 8;

    build();
    EXPECT_EQ(rows().size(), 5u);
    std::optional<QRectF> add = lineShowing(QStringLiteral("Add Item"));
    std::optional<QRectF> more = lineShowing(QStringLiteral("+3 more"));
    ASSERT_TRUE(add && more);
    // With the background on, the count shares the line of "Add Item" and ends 8 before the right
    // edge.
    EXPECT_NEAR(more->center().y(), add->center().y(), 1);
    EXPECT_NEAR(more->right(), root->frame.width() - 8, 1);

    mini.preview.checklistShowsBackground = false;
    build();
    add = lineShowing(QStringLiteral("Add Item"));
    more = lineShowing(QStringLiteral("+3 more"));
    ASSERT_TRUE(add && more);
    // Without the background the count goes below "Add Item" and starts at the left inset of 8.
    EXPECT_GT(more->top(), add->bottom());
    EXPECT_NEAR(more->left(), 8, 0.01);

    // The total now equals the items present, so the line has to go away and not read "+0 more".
    mini.preview.totalCount = 5;
    build();
    EXPECT_FALSE(lineShowing(QStringLiteral("+0 more")));
}

TEST_F(ChecklistMiniTest, TitleStripOnlyForAPresentTitleAndABlankOneIsUntitled)
{
    addItem(QStringLiteral("Milk"));
    build();
    // With no title set there is no strip, and the first row begins at the very top.
    EXPECT_NEAR(rows().front()->rootFrame().top(), 0, 0.01);

    // A title of nothing but white space still counts as present, so the strip appears with the
    // substitute text.
    mini.preview.title = QStringLiteral("  \n");
    build();
    const std::optional<QRectF> title = lineShowing(QStringLiteral("Untitled checklist"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->topLeft(), QPointF(8, 5));
    // The strip's insets and its rule come before the first row.
    EXPECT_NEAR(rows().front()->rootFrame().top(), title->bottom() + 5 + 0.5, 0.01);

    // Surrounding spaces are removed for display, so the line is found under the bare word.
    mini.preview.title = QStringLiteral(" Groceries ");
    build();
    EXPECT_TRUE(lineShowing(QStringLiteral("Groceries")));
}

TEST_F(ChecklistMiniTest, WithoutControlTapsTheAddRowAndTheChevronsAreBare)
{
    Item &parent = addItem(QStringLiteral("Trip"));
    parent.subtaskCount = 2;
    build();
    EXPECT_TRUE(named(QStringLiteral("Add Item")).empty());
    EXPECT_TRUE(named(QStringLiteral("Collapse Subtasks")).empty());
    EXPECT_TRUE(named(QStringLiteral("Edit Checklist Item")).empty());
    // The label is drawn even when nobody takes controls; what is absent then is the button.
    EXPECT_TRUE(lineShowing(QStringLiteral("Add Item")));

    takeControls();
    build();
    ASSERT_EQ(named(QStringLiteral("Collapse Subtasks")).size(), 1u);
    // Activating through accessibility runs the control without depending on where it was laid
    // out.
    named(QStringLiteral("Collapse Subtasks")).front()->accessibleActivate();
    ASSERT_EQ(controls.size(), 1);
    EXPECT_EQ(controls.front(), FanObjectControl::withItem(
                                    FanObjectControl::Kind::checklistToggleSubtasks, *parent.id));

    // The add control opens the field here; the owner never hears of it.
    ASSERT_EQ(named(QStringLiteral("Add Item")).size(), 1u);
    named(QStringLiteral("Add Item")).front()->accessibleActivate();
    // Still the one report from the chevron: starting an addition changes the mini's own state and
    // is not passed on.
    EXPECT_EQ(controls.size(), 1);
}

TEST_F(ChecklistMiniTest, ItemsWithoutSubtasksOrWithoutAnIDHaveNoChevron)
{
    takeControls();
    addItem(QStringLiteral("Plain"));
    Item &anonymous = addItem(QStringLiteral("Anonymous"));
    anonymous.subtaskCount = 3;
    // The toggle is reported by item ID, so an item with subtasks but no ID has nothing a chevron
    // could report.
    anonymous.id.reset();
    build();
    // The label depends on whether the subtasks are collapsed, so both are looked for.
    EXPECT_TRUE(named(QStringLiteral("Collapse Subtasks")).empty());
    EXPECT_TRUE(named(QStringLiteral("Expand Subtasks")).empty());
}

TEST_F(ChecklistMiniTest, ChevronPointsRightWhenCollapsedAndDownWhenExpanded)
{
    takeControls();
    Item &parent = addItem(QStringLiteral("Trip"));
    parent.subtaskCount = 2;
    // Taken from the same inputs as the build, because the images below are compared pixel for
    // pixel and a slightly different colour would fail.
    const Rgb accent = MiniColors::checklistAccent(miniColorInputs(mini));
    const auto expected = [&accent](CardSymbols::Symbol symbol) {
        // The image has the size expected of the toggle, 9 by 22, and the symbol is centred in it
        // at (4.5, 11). QImage equality also covers the size, so a toggle of other dimensions
        // fails too.
        QImage image(9, 22, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        CardSymbols::draw(painter, symbol, QPointF(4.5, 11), 6.5,
                          accent.withAlpha(0.58).toQColor());
        return image;
    };
    for (const bool collapsed : {true, false}) {
        mini.preview.items.front().subtasksCollapsed = collapsed;
        build();
        const QString label =
            collapsed ? QStringLiteral("Expand Subtasks") : QStringLiteral("Collapse Subtasks");
        ASSERT_EQ(named(label).size(), 1u);
        CardNode &toggle = *named(label).front();
        EXPECT_EQ(toggle.rootFrame().left(), 8);
        EXPECT_EQ(paintedOnWhite(toggle), expected(collapsed ? CardSymbols::Symbol::chevronRight
                                                             : CardSymbols::Symbol::chevronDown));
        // Comparing with the opposite symbol as well rules out a pass in which both drawings came
        // out the same.
        EXPECT_NE(paintedOnWhite(toggle), expected(collapsed ? CardSymbols::Symbol::chevronDown
                                                             : CardSymbols::Symbol::chevronRight));
    }
}

TEST_F(ChecklistMiniTest, HoverOverARowReportsItsItemWhileTheMiniTicksItemsOff)
{
    const QUuid first = *addItem(QStringLiteral("Milk")).id;
    const QUuid second = *addItem(QStringLiteral("Eggs")).id;
    // Without an ID this row has no item to report, so moving onto it can end a hover but not
    // begin one.
    addItem(QStringLiteral("Bread")).id.reset();
    takeToggles();
    build();
    const QRectF row = rows()[0]->rootFrame();
    // Two points inside the right edge, on the row but well away from its box.
    host.pointerMoved(QPointF(row.right() - 2, row.center().y()));
    // Onto the box of the same row: still the same item.
    host.pointerMoved(boxCentre(0));
    host.pointerMoved(boxCentre(1));
    host.pointerMoved(boxCentre(2));
    // Entering the first row gives one report and moving onto its box gives none. The second row
    // ends the first hover before beginning its own, and the third merely ends the second, which
    // makes four.
    EXPECT_EQ(hovers,
              (QList<Hover>{{first, true}, {first, false}, {second, true}, {second, false}}));

    hovers.clear();
    // Without a toggle handler the rows must report no hover. The point used below is still good,
    // since `row` is a copied rectangle and the items have not changed.
    mini.onChecklistItemToggle = {};
    build();
    host.pointerMoved(QPointF(row.right() - 2, row.center().y()));
    EXPECT_TRUE(hovers.isEmpty());
}

TEST_F(ChecklistMiniTest, ClickOnTheBoxReportsTheToggleAndItsButtonSpeaksForTheItem)
{
    Item &parent = addItem(QStringLiteral("Trip"));
    parent.completedSubtaskCount = 1;
    parent.subtaskCount = 2;
    addItem(QStringLiteral("Passport"), true, 1);
    addItem(QStringLiteral("No id")).id.reset();
    takeToggles();
    build();

    host.pointerMoved(boxCentre(0));
    EXPECT_EQ(cursor, Qt::PointingHandCursor);
    // Press and release at the same point make a click; the toggle is checked after both.
    host.pointerPressed(boxCentre(0));
    host.pointerReleased(boxCentre(0));
    EXPECT_EQ(toggled, QList<QUuid>{*mini.preview.items[0].id});

    // An indented item is announced with "Subtask: " before its text, and its checked state is the
    // value.
    ASSERT_EQ(named(QStringLiteral("Subtask: Passport")).size(), 1u);
    EXPECT_EQ(named(QStringLiteral("Subtask: Passport")).front()->accessibleValue(),
              QStringLiteral("Checked"));
    ASSERT_EQ(named(QStringLiteral("Trip")).size(), 1u);
    // The value joins the item's own state, its 1 of 2 completed subtasks and whether they are
    // expanded, in that order.
    EXPECT_EQ(named(QStringLiteral("Trip")).front()->accessibleValue(),
              QStringLiteral("Unchecked, 1 of 2 subtasks complete, Subtasks expanded"));

    // An item without an id has a box only to look at.
    EXPECT_EQ(root->interactiveNodeAt(boxCentre(2)), nullptr);
    host.pointerPressed(boxCentre(2));
    host.pointerReleased(boxCentre(2));
    // The count still stands at one, from the click on the first row.
    EXPECT_EQ(toggled.size(), 1);
}

TEST_F(ChecklistMiniTest, RingShowsItsLabelWithoutTheTrailingPercentOnlyForUncheckedProgress)
{
    Item &full = addItem(QStringLiteral("Read"));
    full.progressFraction = 1;
    full.progressValue = QStringLiteral("100%");
    Item &sign = addItem(QStringLiteral("Write"));
    sign.progressFraction = 0.3;
    // Removing the sign here would leave an empty label, so a lone "%" is kept, whereas "100%" is
    // shown as "100".
    sign.progressValue = QStringLiteral("%");
    Item &done = addItem(QStringLiteral("Done"), true);
    done.progressFraction = 1;
    // The item is checked, so its label stays hidden although a progress value is set.
    done.progressValue = QStringLiteral("Ready");
    build();
    EXPECT_TRUE(lineShowing(QStringLiteral("100")));
    EXPECT_TRUE(lineShowing(QStringLiteral("%")));
    EXPECT_FALSE(lineShowing(QStringLiteral("Ready")));
    // The labels in the rings are separate nodes and must not turn up among the rows' texts.
    EXPECT_EQ(rowTexts(), (QStringList{"Read", "Write", "Done"}));
}

TEST_F(ChecklistMiniTest, FilledBoxShowsNoMark)
{
    mini.textColor = QColor(20, 20, 20);
    addItem(QStringLiteral("Done"), true);
    // The box's inside, clear of its rounded edge; the fill is a mid grey, the mark white.
    const QRect inside(17 + 5, 5 + 5, 6, 6);

    mini.preview.checklistCompletionStyle = ChecklistCompletionStyle::checkmark;
    build();
    // One pixel brighter than 150 is enough, as the mark's strokes cover just part of the square.
    // The filled style must have none.
    EXPECT_GT(pixelsBrighterThan(paintedRow(0), inside, 150), 0);

    mini.preview.checklistCompletionStyle = ChecklistCompletionStyle::filledBox;
    build();
    EXPECT_EQ(pixelsBrighterThan(paintedRow(0), inside, 150), 0);
}

TEST_F(ChecklistMiniTest, SubtaskConnectorRunsOnIntoTheNextSubtaskOrEndsAtMidHeight)
{
    addItem(QStringLiteral("Parent"));
    addItem(QStringLiteral("First"), false, 1);
    addItem(QStringLiteral("Last"), false, 1);
    build();
    const auto lineBelowMiddle = [this](int row) {
        const QImage image = paintedRow(row);
        // Three quarters of the way down is clearly below the middle, so a connector that stops at
        // mid-height is not seen there.
        const int y = image.height() * 3 / 4;
        // The line may fall on either of two neighbouring columns, so both are tried. On a white
        // ground anything darker than 250 counts, which lets a faint line through.
        return qGray(image.pixel(25, y)) < 250 || qGray(image.pixel(24, y)) < 250;
    };
    // The parent has no line there, the first subtask's runs on towards the next one, and the last
    // subtask's has already ended.
    EXPECT_FALSE(lineBelowMiddle(0));
    EXPECT_TRUE(lineBelowMiddle(1));
    EXPECT_FALSE(lineBelowMiddle(2));
}

TEST_F(ChecklistMiniTest, RowTextIsAnEditButtonOnlyWhenTheOwnerTakesEdits)
{
    addItem(QStringLiteral("Milk"));
    addItem(QString());
    addItem(QStringLiteral("No id")).id.reset();
    build();
    EXPECT_TRUE(named(QStringLiteral("Edit Checklist Item")).empty());

    takeControls();
    build();
    const std::vector<CardNode *> buttons = named(QStringLiteral("Edit Checklist Item"));
    // Three items give two buttons: the empty text still gets one, while the item without an ID
    // gets none, as an edit could not name it.
    ASSERT_EQ(buttons.size(), 2u);
    // The empty item's button too takes a click across the row.
    for (const CardNode *button : buttons) {
        EXPECT_GE(button->frame.height(), 16);
        EXPECT_GT(button->frame.width(), 100);
    }

    // The edited item's text gives way to the field.
    state().editingChecklistItem = mini.preview.items[0].id;
    build();
    // Milk's button has gone with its text, leaving the one of the empty item.
    EXPECT_EQ(named(QStringLiteral("Edit Checklist Item")).size(), 1u);
    EXPECT_EQ(rowTexts(), (QStringList{"", "No id"}));
}

TEST_F(ChecklistMiniTest, DisappearingHandsBackTheOpenEditsCommitAndReportsNoHover)
{
    takeControls();
    // Set so that a hover sent by the mini itself would be recorded and fail the last check.
    takeHovers();
    takeToggles();
    build();
    // Building has stored the object ID and the control handler in the state. disappeared is given
    // nothing but that state, so it depends on both being there.
    EXPECT_EQ(state().checklistObjectID, mini.preview.objectID);
    EXPECT_TRUE(state().checklistControlReport);
    EXPECT_FALSE(ChecklistMini::disappeared(state())) << "nothing was open";

    state().addingChecklistItem = true;
    state().checklistDraft = QStringLiteral("Eggs");
    // The report comes back as a function that the caller runs later. The edit is already closed
    // by then, and the controls stay empty until the function is called.
    const std::function<void()> report = ChecklistMini::disappeared(state());
    EXPECT_FALSE(state().addingChecklistItem) << "the edit ends before anything is reported";
    EXPECT_TRUE(controls.isEmpty());
    ASSERT_TRUE(report);
    report();
    EXPECT_EQ(controls, QList<FanObjectControl>{FanObjectControl::appendText("Eggs")});
    // The body's hover ledger owns the exits; the mini sends none of its own.
    EXPECT_TRUE(hovers.isEmpty());
}
