/*
 * Checks how the hosting object keeps records, views and undo history in step when text boxes are
 * inserted, shown, edited, duplicated or deleted. Tests about frames, stacking and badges mostly
 * put records in through reload, while tests about commands start from add and then look at the
 * step each command leaves behind. A step is still being collected until the event loop has waited
 * once, so endUndoStep comes before a step's name or the step count is read. The fixture hands
 * each record change on to a note record and holds footnotes in memory.
 */
#include "NoteTextViewDriver.h"
#include "TextBoxFixture.h"
#include "editor/floating/FloatingObjectDeletion.h"
#include "editor/floating/FloatingObjectInserter.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/textview/reach/TextViewFloatingSelection.h"
#include "editor/textview/reach/TextViewObjectInserter.h"
#include "objects/footnotes/FloatingFootnoteBadgeView.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/text/FloatingTextBoxControlsView.h"
#include "objects/text/FloatingTextBoxFontSliderView.h"
#include "objects/text/FloatingTextBoxView.h"

#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSlider>
#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Counts the stacking changes of the widgets it watches.
struct RestackCounter : QObject
{
    int count = 0;
    // Returning false lets the event go on to the widget, so watching does not change the
    // stacking.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ZOrderChange)
            ++count;
        return false;
    }
};

} // namespace

TEST(TextBoxHostingTest, InsertingGivesASelectedBoxWithABackgroundThatOneUndoRemoves)
{
    TextBoxFixture f;
    f.setLayoutWidth(400);
    const auto id = objectInserter(*f.view).insertFloatingTextBox();
    // The inserter may give no id, and the lines below dereference it.
    ASSERT_TRUE(id);
    f.endUndoStep();
    const FloatingTextBox &box = f.record();
    EXPECT_EQ(box.width, 200);
    EXPECT_EQ(box.height, 100);
    EXPECT_TRUE(box.hasBorder);
    EXPECT_EQ(box.colorTheme, FloatingObjectColorTheme::followNote);
    // The body of 200 × 100 plus 3 on every side; there is no badge or caption yet.
    EXPECT_EQ(f.viewOf(*id)->frame().size, (Size{206, 106}));
    EXPECT_TRUE(f.viewOf(*id)->isSelected());
    EXPECT_FALSE(f.viewOf(*id)->isEditingMode()) << "a new box is not put into editing";
    // The change reached the note through the record mutation handler that the fixture installs.
    EXPECT_EQ(f.note.floatingTextBoxes.size(), 1) << "the note has it";
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Insert Text Box"));

    f.undo().undo();
    EXPECT_TRUE(f.slot().records().isEmpty());
    EXPECT_TRUE(f.note.floatingTextBoxes.isEmpty());
    // Undoing has to remove the view as well as the record.
    EXPECT_EQ(f.viewOf(*id), nullptr);

    f.setLayoutWidth(150);
    f.slot().reload({TextBoxFixture::boxAt(20, 20)});
    // The record asks for 200, but a layout of 150 allows a body of only 150 + 18 = 168.
    EXPECT_EQ(f.viewOf(f.record().id)->body().width(), 168);
}

TEST(TextBoxHostingTest, RecordsAreShownWithinTheLayoutAndStackedLargestInFront)
{
    TextBoxFixture f;
    f.setLayoutWidth(300);
    const FloatingTextBox narrow = TextBoxFixture::boxAt(40, 20, 20, 50);
    const FloatingTextBox wide = TextBoxFixture::boxAt(40, 200, 500, 60);
    const FloatingTextBox left = TextBoxFixture::boxAt(-50, 400, 100, 100);
    f.slot().reload({narrow, wide, left});
    const double leftLimit = FloatingObjectsShared::contentBand(*f.view).minX;
    // The narrow box is widened from 20 to the minimum of 80, the wide one is cut from 500 to 300
    // + 18, and the third is moved in from −50. These limits apply to the views only.
    EXPECT_EQ(f.viewOf(narrow.id)->body().width(), 80);
    EXPECT_EQ(f.viewOf(wide.id)->body().width(), 318);
    EXPECT_EQ(f.viewOf(left.id)->frame().minX() + 3, leftLimit);
    EXPECT_EQ(f.slot().records(), (QList<FloatingTextBox>{narrow, wide, left}))
        << "the records keep their geometry";

    // Areas in the ratio 100 : 400 : 900, the largest listed first.
    const FloatingTextBox large = TextBoxFixture::boxAt(20, 20, 294, 294);
    const FloatingTextBox medium = TextBoxFixture::boxAt(30, 30, 190, 190);
    const FloatingTextBox small = TextBoxFixture::boxAt(40, 40, 92, 92);
    // The list order matches neither growing nor shrinking size, so a stacking that simply
    // followed the list would fail below.
    f.slot().reload({large, small, medium});
    // Qt paints a widget's children in list order, so a higher index lies further in front.
    const QObjectList children = textEditOf(*f.view).viewport()->children();
    const auto stackIndex = [&](const QUuid &id) {
        return children.indexOf(f.viewOf(id));
    };
    EXPECT_LT(stackIndex(small.id), stackIndex(medium.id));
    EXPECT_LT(stackIndex(medium.id), stackIndex(large.id));

    RestackCounter counter;
    // The filters go on after the reload, so the stacking it caused is not counted.
    for (const FloatingTextBox &box : {large, medium, small})
        f.viewOf(box.id)->installEventFilter(&counter);
    f.slot().reconcile();
    EXPECT_EQ(counter.count, 0) << "the same order re-adds nothing";
}

TEST(TextBoxHostingTest, BadgesSitRightOfTheBodyAndLeaveWithTheBoxBehindTheText)
{
    TextBoxFixture f;
    FloatingTextBox box = TextBoxFixture::boxAt(40, 40, 200, 100);
    box.footnoteID = QUuid::createUuid();
    // The fixture answers the reminder question from this set, so the id goes in before the reload
    // that builds the view.
    f.reminders.insert(box.id);
    f.slot().reload({box});
    FloatingTextBoxView *view = f.viewOf(box.id);
    EXPECT_EQ(view->badgeCount(), 2);
    EXPECT_EQ(view->badgeStripWidth(), 57);
    EXPECT_EQ(view->frame().width(), 206 + 57);
    const Rect body = view->body();
    // The badges are 20 across and 25 apart, starting 8 right of the body. With a body ending at
    // 203, 103 the reminder sits at 211, 78 and the footnote at 236, 78.
    EXPECT_EQ(view->reminderBadgeFrame(),
              (Rect{std::round(body.maxX() + 8), std::round(body.maxY() - 25), 20, 20}));
    EXPECT_EQ(view->footnoteBadgeFrame(),
              (Rect{std::round(body.maxX() + 8) + 25, std::round(body.maxY() - 25), 20, 20}));
    EXPECT_TRUE(view->controls().isVisible());

    // With the reminder gone, the footnote badge moves up into the first place, and the strip
    // shrinks from 57 to 32.
    f.reminders.clear();
    box.footnoteID.reset();
    box.footnoteID = QUuid::createUuid();
    f.slot().reload({box});
    EXPECT_EQ(view->badgeStripWidth(), 32);
    EXPECT_EQ(view->footnoteBadgeFrame()->minX(), std::round(view->body().maxX() + 8));

    box.isBehindText = true;
    f.slot().reload({box});
    // The record still has its footnote; a box behind the text just shows no badges or controls,
    // so it needs no strip.
    EXPECT_EQ(view->badgeCount(), 0);
    EXPECT_FALSE(view->footnoteBadgeFrame());
    EXPECT_FALSE(view->controls().isVisible());
    EXPECT_EQ(view->body().width(), 200) << "the body regains the strip";
}

TEST(TextBoxHostingTest, TheSliderSetsWholeSizesOneStepEach)
{
    TextBoxFixture f;
    const FloatingTextBox box = TextBoxFixture::boxAt(40, 40);
    f.add({box});
    FloatingTextBoxFontSliderView slider(*f.viewOf(box.id));
    const struct
    {
        // 15.4 goes down and 15.6 up to the nearest whole size, and the exact half 16.5 goes up.
        // Each value ends on a new size, so each one leaves a step.
        double value;
        std::optional<double> size;
    } steps[] = {{15.4, 15}, {15.6, 16}, {16.5, 17}};
    for (const auto &step : steps) {
        slider.sliderChanged(step.value);
        f.endUndoStep();
        EXPECT_EQ(f.record().fontSize, step.size) << step.value;
        EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Change Text Size"));
    }
    const int count = f.undo().stepCount();
    // 16.6 rounds to 17, which the record already has. Dragging a slider passes many such values,
    // and a step for each would fill the undo history with changes that do nothing.
    slider.sliderChanged(16.6);
    f.endUndoStep();
    EXPECT_EQ(f.undo().stepCount(), count) << "17 again registers nothing";
    EXPECT_EQ(f.viewOf(box.id)->effectiveFont().pixelSize(), 17);

    // One undo goes straight from 17 to 16, which also shows that the repeated 17 left nothing
    // behind.
    f.undo().undo();
    EXPECT_EQ(f.record().fontSize, 16);

    // The slider's own steps are tenths, so its rounding is real.
    slider.slider().setValue(184);
    f.endUndoStep();
    EXPECT_EQ(f.record().fontSize, 18);
}

TEST(TextBoxHostingTest, DuplicateCopiesWithinTheLimits)
{
    TextBoxFixture f;
    // The source is deliberately out of range: its width of 0 becomes 200 in the copy, and its
    // font size of 60 becomes 48.
    FloatingTextBox source = TextBoxFixture::boxAt(10, 20, 0, 80);
    source.text = QStringLiteral("See it");
    source.title = QStringLiteral("Title");
    source.caption = QStringLiteral("Caption");
    source.colorTheme = FloatingObjectColorTheme::blue;
    source.fontSize = 60;
    // The copy gets a footnote of its own with the same text. Sharing the id would tie both boxes
    // to one footnote.
    source.footnoteID = f.footnotes.createFootnote();
    f.footnotes.setFootnoteText(*source.footnoteID, QStringLiteral("a note"));
    f.add({source});
    f.hosting->duplicate(*f.viewOf(source.id));
    f.endUndoStep();
    ASSERT_EQ(f.slot().records().size(), 2);
    const FloatingTextBox &copy = f.record(1);
    EXPECT_NE(copy.id, source.id);
    // The copy is set off by 14 each way: 10 + 14 and 20 + 14.
    EXPECT_EQ((Point{copy.x, copy.y}), (Point{24, 34}));
    // The blue theme is not carried over, unlike the text, title and caption.
    EXPECT_EQ(copy.colorTheme, FloatingObjectColorTheme::followNote);
    EXPECT_EQ(copy.fontSize, 48);
    EXPECT_EQ(copy.width, 200);
    EXPECT_EQ(copy.text, source.text);
    EXPECT_EQ(copy.title, source.title);
    EXPECT_EQ(copy.caption, source.caption);
    ASSERT_TRUE(copy.footnoteID);
    EXPECT_NE(copy.footnoteID, source.footnoteID);
    EXPECT_EQ(f.footnotes.texts.value(*copy.footnoteID), QStringLiteral("a note"));
    EXPECT_TRUE(f.viewOf(copy.id)->isSelected());
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Duplicate Text Box"));
    f.undo().undo();
    EXPECT_EQ(f.slot().records().size(), 1);
}

TEST(TextBoxHostingTest, CommandsNameTheirStepsAndSkipUnchangedValues)
{
    TextBoxFixture f;
    const FloatingTextBox box = TextBoxFixture::boxAt(40, 40);
    f.add({box});
    FloatingTextBoxView &view = *f.viewOf(box.id);
    // The commands run in this order on one box, and each name depends on the state the previous
    // one left. The box starts with its background, so the first toggle hides it; setting a
    // caption adds it when there is none, edits it when there is one and removes it when given no
    // value.
    const struct
    {
        std::function<void()> command;
        QString name;
    } commands[] = {
        {[&] { f.hosting->toggleBackground(view); }, QStringLiteral("Hide Background")},
        {[&] { f.hosting->toggleBackground(view); }, QStringLiteral("Show Background")},
        {[&] { f.hosting->toggleLinking(view); }, QStringLiteral("Link Contained Objects")},
        {[&] { f.hosting->setCaption(view, QStringLiteral("One")); },
         QStringLiteral("Add Caption")},
        {[&] { f.hosting->setCaption(view, QStringLiteral("Two")); },
         QStringLiteral("Edit Caption")},
        {[&] { f.hosting->setCaption(view, std::nullopt); }, QStringLiteral("Remove Caption")},
        {[&] { f.hosting->setTitle(view, QStringLiteral("T")); }, QStringLiteral("Edit Title")},
        {[&] { f.hosting->removeTitle(view); }, QStringLiteral("Remove Title")},
        {[&] { f.hosting->toggleBehindText(view); }, QStringLiteral("Send to Back")},
        {[&] { f.hosting->toggleBehindText(view); }, QStringLiteral("Bring to Front")},
    };
    for (const auto &c : commands) {
        const int before = f.undo().stepCount();
        c.command();
        f.endUndoStep();
        // Counting steps as well as reading the name catches a command that would split its change
        // in two.
        EXPECT_EQ(f.undo().stepCount(), before + 1) << c.name.toStdString();
        EXPECT_EQ(f.undo().undoActionName(), c.name);
    }
    // The loop ended with no caption and no title, and the font size was never set, so all three
    // calls below ask for what is already there.
    const int count = f.undo().stepCount();
    f.hosting->setCaption(view, std::nullopt);
    f.hosting->removeTitle(view);
    f.hosting->setFontSize(view, std::nullopt);
    f.endUndoStep();
    EXPECT_EQ(f.undo().stepCount(), count) << "unchanged values register nothing";
}

TEST(TextBoxHostingTest, DeleteAsksForAFootnoteAndTakesItAlongInOneStep)
{
    TextBoxFixture f;
    FloatingTextBox box = TextBoxFixture::boxAt(40, 40);
    box.footnoteID = f.footnotes.createFootnote();
    f.add({box});
    int asked = 0;
    bool answer = false;
    // The lambda refers to answer itself, so changing the variable later changes the reply without
    // installing a new callback.
    floatingSelection(*f.view).confirmFloatingObjectDeletion = [&](const auto &statuses) {
        ++asked;
        EXPECT_TRUE(statuses.value(0).hasFootnote);
        return answer;
    };
    EXPECT_FALSE(f.hosting->deleteSelected()) << "nothing selected";
    f.hosting->select(box.id);
    // The result tells that there was a selection to deal with, not that something was deleted: it
    // is true here although the reply was no and the box stays.
    EXPECT_TRUE(f.hosting->deleteSelected());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(f.slot().records().size(), 1) << "cancelled";

    answer = true;
    // No new select is needed, because the cancelled attempt left the box selected.
    f.hosting->deleteSelected();
    f.endUndoStep();
    EXPECT_TRUE(f.slot().records().isEmpty());
    // The footnote goes in the same step as its box, and the undo below brings back the record
    // with its old footnote id.
    EXPECT_TRUE(f.footnotes.texts.isEmpty());
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Delete Text Box"));
    f.undo().undo();
    EXPECT_EQ(f.slot().records().size(), 1);
    EXPECT_EQ(f.record().footnoteID, box.footnoteID);
}

TEST(TextBoxHostingTest, BoxesBehindTheTextAreFoundInnermostFirst)
{
    TextBoxFixture f;
    // The outer box covers 40 to 440 across and 40 to 340 down, with the inner one wholly inside
    // it. The point 120, 120 lies in both and the inner box must win; 60, 300 lies in the outer
    // one only.
    FloatingTextBox outer = TextBoxFixture::boxAt(40, 40, 400, 300);
    FloatingTextBox inner = TextBoxFixture::boxAt(100, 100, 100, 80);
    FloatingTextBox front = TextBoxFixture::boxAt(40, 500);
    outer.isBehindText = inner.isBehindText = true;
    f.add({outer, inner, front});
    EXPECT_EQ(f.hosting->behindTextViewAt({120, 120}), f.viewOf(inner.id));
    EXPECT_EQ(f.hosting->behindTextViewAt({60, 300}), f.viewOf(outer.id));
    EXPECT_EQ(f.hosting->behindTextViewAt({60, 520}), nullptr) << "a box in front is no answer";
    // The test takes ownership of the menu, so it is deleted when the test ends.
    std::unique_ptr<QMenu> menu(objectInserter(*f.view).behindTextBoxMenu({120, 120}));
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("Bring to Front"));

    // Painted under the text: a faint tint, and with a background its border.
    QImage paper(600, 400, QImage::Format_ARGB32_Premultiplied);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    f.hosting->paintBehindText(painter, QRectF(0, 0, 600, 400));
    // Painting is finished before the pixels are read.
    painter.end();
    // 300, 250 is inside the outer box and clear of the inner one and of the borders, so a change
    // there comes from the tint alone.
    EXPECT_NE(paper.pixelColor(300, 250), QColor(Qt::white)) << "tinted";
    EXPECT_EQ(paper.pixelColor(20, 20), QColor(Qt::white)) << "outside every box";
}

TEST(TextBoxHostingTest, TheFootnoteBadgeIsAViewThatOpensTheBalloonOnRelease)
{
    TextBoxFixture f;
    f.setLayoutWidth(400);
    FloatingTextBox box = TextBoxFixture::boxAt(20, 20);
    box.footnoteID = QUuid::createUuid();
    f.slot().reload({box});
    FloatingTextBoxView *view = f.viewOf(box.id);
    // The anchor is in the view's coordinates, as hitTest expects; the mouse events further down
    // need the same point in the badge's own coordinates, hence the mapping.
    const QPointF centre = view->footnoteAnchor(*box.footnoteID)->center();
    auto *badge = qobject_cast<QWidget *>(view->hitTest(centre));
    // The cast gives null both when nothing was hit and when something other than a badge was, so
    // this covers the two cases before badge is used.
    ASSERT_TRUE(dynamic_cast<FloatingFootnoteBadgeView *>(badge));
    EXPECT_TRUE(badge->isVisible());
    const QPoint inBadge = badge->mapFrom(view, centre.toPoint());
    QTest::mousePress(badge, Qt::LeftButton, {}, inBadge);
    // The press alone must open nothing; the balloon waits for the release over the badge.
    EXPECT_TRUE(f.footnotes.presentedBalloons.isEmpty());
    QTest::mouseRelease(badge, Qt::LeftButton, {}, inBadge);
    EXPECT_EQ(f.footnotes.presentedBalloons, QList<QUuid>{*box.footnoteID});
}
