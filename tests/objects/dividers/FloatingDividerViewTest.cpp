/*
 * Works the divider views as a user would, with mouse and key events, the context menu, the colour
 * controller and accessibility actions. What a view receives is passed on to the hosting, so the
 * tests check both sides: the view's frame and state, and the hosting's records, stored list and
 * undo history. The mouse helpers aim at points given relative to the divider's line by offLine(),
 * and a press can be held open to look at the state in mid-drag. As in the hosting tests,
 * endStep() finishes a change before its action name is read.
 */
#include "DividerFixture.h"
#include "NoteTextViewDriver.h"
#include "TestSupport.h"
#include "editor/floating/FloatingObjectViews.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/textview/reach/TextViewFloatingSelection.h"
#include "editor/textview/reach/TextViewObjectViews.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "editor/textview/reach/TextViewTitle.h"
#include "editor/title/EmbeddedTitleBand.h"
#include "editor/title/MirvoTitleField.h"
#include "editor/title/NoteTitleStrip.h"
#include "objects/color/ObjectColorController.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "widgets/color/MirvoColorPicker.h"

#include <QtGui/QImage>
#include <QtGui/QTextCursor>
#include <QtWidgets/QMenu>

using FloatingDividerViewTest = DividerFixture;

TEST_F(FloatingDividerViewTest, EightPointsOffTheLineSelectsNineSetsTheCaret)
{
    // Seven lines put text on both sides of the divider, so a click that misses it has somewhere
    // to place the caret.
    textEditOf(*textView).setPlainText(QStringLiteral("one\ntwo\nthree\nfour\nfive\nsix\nseven"));
    FloatingDividerView *view = insert(divider(40));
    for (const int offset : {8, -8}) {
        // The selection is cleared on each pass, so the second offset can't succeed on what the
        // first one left behind.
        hosting->selectFloatingDivider(std::nullopt);
        click(offLine(*view, 120, offset));
        EXPECT_TRUE(view->isSelected()) << offset;
    }
    for (const int offset : {9, -9}) {
        hosting->selectFloatingDivider(std::nullopt);
        QTextCursor cursor = textEditOf(*textView).textCursor();
        // The caret is parked at the end of the text, so that the click has to move it to pass the
        // checks below.
        cursor.movePosition(QTextCursor::End);
        textEditOf(*textView).setTextCursor(cursor);
        const QPoint point = offLine(*view, 120, offset);
        click(point);
        EXPECT_FALSE(view->isSelected()) << offset;
        // The caret must land where the text view itself would put it for this point, as if the
        // divider were not there.
        EXPECT_EQ(textEditOf(*textView).textCursor().position(),
                  textEditOf(*textView).cursorForPosition(point).position())
            << offset;
        // characterCount() includes the closing paragraph separator, so one less is the end
        // position where the caret was parked.
        EXPECT_NE(textEditOf(*textView).textCursor().position(),
                  textEditOf(*textView).document()->characterCount() - 1);
    }
}

TEST_F(FloatingDividerViewTest, DragMovesTheRuleAndIsOneUndoableStep)
{
    const FloatingDivider record = divider(60);
    FloatingDividerView *view = insert(record);
    const QPoint start = offLine(*view, 100, 0);
    // Of the 30 across and 40 down, just the vertical part counts: 60 + 40 = 100.
    drag(start, start + QPoint(30, 40));
    endStep();
    // An auto-resize divider moves only vertically.
    EXPECT_EQ(hosting->records()[0].y, 100);
    EXPECT_FALSE(hosting->records()[0].x);
    EXPECT_EQ(view->frame().y(), 100);
    // The view keeps a record of its own, which must follow the hosting's.
    EXPECT_EQ(view->record().y, 100);
    EXPECT_FALSE(view->isDragging());
    EXPECT_EQ(history().undoActionName(), QStringLiteral("Move Divider"));

    history().undo();
    // Undo and redo have to move the view as well as the record, with no further event from the
    // mouse.
    EXPECT_EQ(hosting->records()[0].y, 60);
    EXPECT_EQ(view->frame().y(), 60);
    history().redo();
    EXPECT_EQ(hosting->records()[0].y, 100);
    EXPECT_EQ(view->frame().y(), 100);
}

TEST_F(FloatingDividerViewTest, TheTitleStripStaysAboveADividerBeingHandled)
{
    // The title views are created before the dividers. New child widgets go on top, so without
    // extra care the dividers would cover the title.
    embeddedTitleBand(*textView).set(true, 30);
    titleStrip(*textView).ensureEmbeddedTitleViews();
    FloatingDividerView *view = insert(divider(80));
    // Another object above the divider, as a later insert puts it.
    FloatingDividerView *above = insert(divider(160));
    // A parent's children() run from the bottom of the stack to the top. The reference stays live,
    // so the lookups after the press see the new order.
    const QObjectList &layers = textEditOf(*textView).viewport()->children();
    ASSERT_LT(layers.indexOf(view), layers.indexOf(above));
    const QPoint start = offLine(*view, 100, 0);
    // The button stays down during the checks, since the divider comes forward at the press and
    // not at the release.
    press(start);
    EXPECT_GT(layers.indexOf(view), layers.indexOf(above)) << "the handled divider comes forward";
    // Raising the divider must not lift it over the title field, which has to remain nearer the
    // end of the list.
    EXPECT_GT(layers.indexOf(titleStrip(*textView).embeddedTitleField()), layers.indexOf(view));
    release(start);
}

TEST_F(FloatingDividerViewTest, ThePressThatBringsTheNoteForwardMovesWithoutSelecting)
{
    const FloatingDivider record = divider(60);
    FloatingDividerView *view = insert(record);
    QWidget other;
    other.show();
    // Another window is made active, so the press on the divider arrives while the note's window
    // is in the background.
    QApplication::setActiveWindow(&other);
    const QPoint start = offLine(*view, 100, 0);
    drag(start, start + QPoint(0, 30));
    // Such a press still drags, 60 + 30 = 90, but leaves the selection alone.
    EXPECT_FALSE(view->isSelected());
    EXPECT_EQ(hosting->records()[0].y, 90);

    // With the note's window active again, an ordinary click selects.
    QApplication::setActiveWindow(&area);
    click(offLine(*view, 100, 0));
    EXPECT_TRUE(view->isSelected());
}

TEST_F(FloatingDividerViewTest, FixedWidthMoveSendsXAndASmallDragNothing)
{
    // The arguments are y 60, x 40 and width 100; having a width is what lets this divider move
    // sideways too.
    FloatingDividerView *view = insert(divider(60, 40, 100));
    const QPoint start = offLine(*view, 50, 0);
    const int steps = history().stepCount();
    drag(start, start); // no movement at all
    EXPECT_EQ(history().stepCount(), steps);

    // Both directions count now: 40 - 15 = 25 and 60 + 20 = 80.
    drag(start, start + QPoint(-15, 20));
    EXPECT_EQ(hosting->records()[0].x, 25);
    EXPECT_EQ(hosting->records()[0].y, 80);
}

TEST_F(FloatingDividerViewTest, SnapIndicatorShowsWhileSnappedAndGoesAtMouseUp)
{
    FloatingDividerView *view = insert(divider(60, 40, 100));
    const QPoint start = offLine(*view, 50, 0);
    // The distance the divider has to travel for its middle to meet the centre of the text.
    const double centreShift = DividerGeometry::centerX(hosting->textSpan()) - view->frame().midX();
    press(start);
    // int() cuts off a fraction, so the divider's free position is more than 4 and less than 6
    // points off the centre. That is within the 7 at which it still snaps.
    moveTo(start + QPoint(int(centreShift) + 5, 0));
    EXPECT_TRUE(view->isSnappedAtCenter());
    // The frame sits exactly on the centre although the pointer is a few points past it.
    EXPECT_DOUBLE_EQ(view->frame().midX(), DividerGeometry::centerX(hosting->textSpan()));
    release(start + QPoint(int(centreShift) + 5, 0));
    // The release happens at the snapped spot, so it is the end of the drag, not the distance,
    // that clears the indicator.
    EXPECT_FALSE(view->isSnappedAtCenter());
}

TEST_F(FloatingDividerViewTest, HandleDragResizesASelectedFixedDividerNoNarrowerThan80)
{
    const FloatingDivider record = divider(60, 60, 150);
    FloatingDividerView *view = insert(record);
    hosting->selectFloatingDivider(record.id);
    // The right handle is centred 16 in from the right end, at the height of the line.
    const QPoint rightHandle(int(view->frame().maxX()) - 16, int(view->frame().midY()));
    // Pulling 200 to the left would turn a width of 150 into -50. It stops at 80, and the left end
    // stays at 60.
    drag(rightHandle, rightHandle - QPoint(200, 0));
    endStep();
    EXPECT_EQ(history().undoActionName(), QStringLiteral("Resize Divider"));
    EXPECT_EQ(hosting->records()[0].widthPoints, 80);
    EXPECT_EQ(hosting->records()[0].x, 60);
}

TEST_F(FloatingDividerViewTest, AutoResizeDividerHasNoHandlesAndMenuShowsItOn)
{
    const FloatingDivider record = divider(60);
    FloatingDividerView *view = insert(record);
    hosting->selectFloatingDivider(record.id);
    // This point is where the left handle of a fixed divider would be. With auto resize on it just
    // offers to move the divider, even when selected.
    EXPECT_EQ(view->cursorAt(QPointF(16, 22)), Qt::OpenHandCursor);

    // The menu has no parent, so the unique_ptr owns it together with its actions.
    std::unique_ptr<QMenu> menu(view->makeContextMenu(nullptr));
    const QList<QAction *> items = menu->actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0]->text(), QStringLiteral("Auto Resize"));
    EXPECT_TRUE(items[0]->isChecked());
    EXPECT_EQ(items[1]->text(), QStringLiteral("Color"));
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(items[3]->text(), QStringLiteral("Delete Divider"));

    // Unchecking the item gives the record a width. The divider is still selected, so the same
    // point now acts as a resize handle.
    items[0]->trigger();
    EXPECT_TRUE(hosting->records()[0].widthPoints);
    EXPECT_EQ(view->cursorAt(QPointF(16, 22)), Qt::SizeHorCursor);
}

TEST_F(FloatingDividerViewTest, ColourChoiceIsAppliedAsOneNamedStep)
{
    const FloatingDivider record = divider(60);
    FloatingDividerView *view = insert(record);
    // The theme name goes through the view's colour controller to the hosting, so records and
    // stored list must agree on it.
    view->colorController()->themeSelected(QStringLiteral("rose"));
    endStep();
    EXPECT_EQ(hosting->records()[0].colorTheme, FloatingObjectColorTheme::rose);
    EXPECT_EQ(stored[0].colorTheme, FloatingObjectColorTheme::rose);
    EXPECT_EQ(history().undoActionName(), QStringLiteral("Change Divider Color"));
}

TEST_F(FloatingDividerViewTest, CustomColourSessionIsOneStepOfTheNotesHistory)
{
    FloatingDividerView *view = insert(divider(60));
    // Counted after the insert, so that the colour session is measured by itself.
    const int steps = history().stepCount();
    FloatingObjectColorController *colors = view->colorController();
    colors->customSelected();
    // The picker is created some time after customSelected() returns, so events have to run before
    // it can be used.
    ASSERT_TRUE(processEventsUntil([colors] { return colors->picker() != nullptr; }));
    for (const QString &hex : {QStringLiteral("AA0000"), QStringLiteral("00AA00")})
        Q_EMIT colors->picker()->hexChanged(hex);
    // Each colour is stored as soon as it is picked, while the history stays as it was until the
    // popover closes.
    EXPECT_EQ(stored[0].customColorHex, QStringLiteral("00AA00"));
    EXPECT_EQ(history().stepCount(), steps);
    colors->popover()->close();
    endStep();
    EXPECT_EQ(history().stepCount(), steps + 1);
    EXPECT_EQ(history().undoActionName(), QStringLiteral("Change Divider Color"));
    // One undo goes past AA0000 as well, back to having no custom colour.
    history().undo();
    EXPECT_EQ(hosting->records()[0].customColorHex, std::nullopt);
}

TEST_F(FloatingDividerViewTest, AClickInTheTextEndsItsSelectionSoBackspaceEditsTheText)
{
    textEditOf(*textView).setPlainText(QStringLiteral("one\ntwo\nthree\nfour\nfive\nsix\nseven"));
    FloatingDividerView *view = insert(divider(40));
    click(offLine(*view, 120, 0));
    ASSERT_TRUE(view->isSelected());
    // Counted before the click, so that the Backspace below can be seen to take exactly one
    // character.
    const int characters = textEditOf(*textView).document()->characterCount();

    // 30 below the line is outside the band of 8 and also past the view's lower edge, 22 from its
    // middle, so the text gets the click.
    click(offLine(*view, 120, 30));
    EXPECT_FALSE(view->isSelected());
    // The note as a whole must have no selected object either, or Backspace could still be taken
    // as a request to delete it.
    EXPECT_FALSE(selectedFloatingObject(floatingObjectHost(*textView)));
    QTest::keyClick(&textEditOf(*textView), Qt::Key_Backspace);
    EXPECT_EQ(hosting->records().size(), 1);
    EXPECT_EQ(textEditOf(*textView).document()->characterCount(), characters - 1);
}

TEST_F(FloatingDividerViewTest, DeleteKeyRemovesItUnlessObjectsAreMultiSelected)
{
    const FloatingDivider record = divider(60);
    FloatingDividerView *view = insert(record);
    hosting->selectFloatingDivider(record.id);
    // The divider's own id is among the three, so the key press could mean this divider alone or
    // the whole group.
    floatingSelection(*textView).setFloatingMultiSelectedIDs(
        {QUuid::createUuid(), QUuid::createUuid(), record.id});
    bool textViewAsked = false;
    // The callback notes that it was asked and then refuses, so the divider is still there for the
    // second half.
    floatingSelection(*textView).confirmFloatingObjectDeletion = [&](const auto &) {
        textViewAsked = true;
        return false;
    };
    QTest::keyClick(view, Qt::Key_Delete);
    // The text view's multi-selection deletion took the key.
    EXPECT_TRUE(textViewAsked);
    EXPECT_EQ(hosting->records().size(), 1);

    // Without the refusing callback and the multi-selection, the key applies to the divider
    // itself. Backspace does the same as Delete.
    floatingSelection(*textView).confirmFloatingObjectDeletion = {};
    floatingSelection(*textView).setFloatingMultiSelectedIDs({});
    QTest::keyClick(view, Qt::Key_Backspace);
    EXPECT_TRUE(hosting->records().isEmpty());
}

TEST_F(FloatingDividerViewTest, AccessibilityNamesItsStateAndOffersItsActions)
{
    const FloatingDivider record = divider(60);
    FloatingDividerView *view = insert(record);
    EXPECT_EQ(view->accessibleLabel(), QStringLiteral("Divider"));
    EXPECT_EQ(view->accessibleHelp(), QStringLiteral("A floating divider in the note"));
    EXPECT_EQ(view->accessibleValue(), QStringLiteral("Auto resize on"));

    // The list describes the state at the time of the call. Its entries are triggered one after
    // another below, while the new label is read from a fresh list.
    QList<FloatingObjectView::AccessibleAction> actions = view->accessibleActions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0].name, QStringLiteral("Select Divider"));
    EXPECT_EQ(actions[1].name, QStringLiteral("Turn Off Auto Resize"));
    EXPECT_EQ(actions[2].name, QStringLiteral("Delete Divider"));
    actions[0].trigger();
    // The value is put together from the current state, so selecting adds its part in front
    // without touching the auto resize part.
    EXPECT_EQ(view->accessibleValue(), QStringLiteral("Selected, Auto resize on"));
    actions[1].trigger();
    EXPECT_EQ(view->accessibleValue(), QStringLiteral("Selected, Auto resize off"));
    // The action keeps its place in the list and changes its name, offering the opposite of the
    // present state.
    EXPECT_EQ(view->accessibleActions()[1].name, QStringLiteral("Turn On Auto Resize"));
    view->accessibleActions()[2].trigger();
    EXPECT_TRUE(hosting->records().isEmpty());
}

TEST_F(FloatingDividerViewTest, TheObjectAlphaFadesThePaintedRule)
{
    FloatingDividerView *view = insert(divider(60));
    // Paints the view into a transparent image and returns the highest alpha found, which belongs
    // to the strongest pixel of the rule. The empty render flags leave out the window background
    // and child widgets, so neither can add to the result.
    const auto strongestAlpha = [view] {
        QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        view->render(&image, {}, {}, QWidget::RenderFlags());
        int strongest = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                strongest = std::max(strongest, qAlpha(image.pixel(x, y)));
        return strongest;
    };
    const int opaque = strongestAlpha();
    // The rule needs enough alpha for a quarter of it to be told from the full value despite the
    // tolerance of 2.
    ASSERT_GT(opaque, 40);

    floatingObjectViews(*textView).applyFloatingObjectAlpha(0.25);
    EXPECT_EQ(view->objectAlpha(), 0.25);
    // A strongest alpha of 80, for example, would have to fall to about 20; the tolerance allows
    // for rounding to whole steps.
    EXPECT_NEAR(strongestAlpha(), opaque * 0.25, 2);
}
