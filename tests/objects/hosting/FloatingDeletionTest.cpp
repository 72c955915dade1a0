/*
 * Checks what Backspace, Delete, the arrow keys and Select All do to the floating objects of a
 * note: what leaves the records, what stays in the text and how many undo steps result. Each test
 * builds its own HostingFixture, loads records through a slot's reload, selects something and then
 * sends a key to the text edit or calls the selection and key handlers directly. Where steps are
 * counted, endHostingUndoStep closes the step of the setup first, so that the deletion or move
 * stands alone. Questions go through confirmFloatingObjectDeletion, which tests replace with an
 * answer of their own.
 */
#include "NoteTextViewDriver.h"
#include "TestObjectViews.h"
#include "editor/floating/FloatingKeyNavigation.h"
#include "editor/floating/FloatingObjectDeletion.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/floating/FloatingSelectionReach.h"
#include "editor/footnotes/FloatingFootnotes.h"
#include "editor/textview/reach/TextViewFloatingKeys.h"
#include "editor/textview/reach/TextViewFloatingSelection.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "editor/textview/reach/TextViewText.h"
#include "model/objects/FloatingChecklist.h"
#include "model/objects/FloatingDivider.h"
#include "model/objects/media/FloatingImage.h"
#include "objects/checklists/ChecklistHosting.h"
#include "objects/checklists/FloatingChecklistView.h"
#include "objects/dividers/DividerHosting.h"
#include "objects/dividers/FloatingDividerView.h"
#include "objects/hosting/FloatingKind.h"

#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>

namespace {

using DividerSlot = DividerHosting::Slot;

// The note's own dividers: the hosting that deletes and moves the selected one addresses this
// slot, so a test must not put another in its place.
DividerSlot &installTestDividers(HostingFixture &f)
{
    return DividerHosting::of(f.host())->slot();
}

// Footnotes that remember which were removed.
class RemovedFootnotes final : public FloatingFootnotes
{
public:
    // No test here makes a footnote, so having none to give is enough.
    std::optional<QUuid> createFootnote() override { return std::nullopt; }
    void removeFootnote(const QUuid &id) override { removed.append(id); }
    void presentBalloon(const QUuid &) override {}
    void dismissBalloonIfShowing(const QUuid &) override {}

    // Kept in the order of the calls, which the checklist test compares along with the ids.
    QList<QUuid> removed;
};

// Sets no x, and the arrow key test depends on that: a divider without one sits at its default
// place and moves only up and down.
FloatingDivider testDivider(double y)
{
    FloatingDivider divider;
    divider.id = QUuid::createUuid();
    divider.y = y;
    return divider;
}

} // namespace

// The key is sent to the text edit, but the selected divider has to take it before the text does:
// the record goes while the four letters stay.
TEST(FloatingDeletionTest, UndoOfDeleteDividerShowsItAtOnce)
{
    HostingFixture f;
    DividerSlot &dividers = installTestDividers(f);
    const FloatingDivider rule = testDivider(60);
    dividers.reload({rule});
    textEditOf(*f.view).setPlainText(QStringLiteral("text"));
    f.host().select(FloatingKind::divider, rule.id);
    endHostingUndoStep();

    QTest::keyClick(&textEditOf(*f.view), Qt::Key_Backspace);
    EXPECT_TRUE(dividers.records().isEmpty());
    EXPECT_EQ(noteText(*f.view), QStringLiteral("text")) << "the key went to the divider";
    EXPECT_FALSE(dividers.selectedID());
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Delete Divider"));

    // No step is ended and no event loop is run between the undo and the checks below, so a view
    // made on a later turn would be missed here.
    f.undo().undo();
    ASSERT_EQ(dividers.records(), QList<FloatingDivider>({rule}));
    ASSERT_NE(dividers.view(rule.id), nullptr) << "back in the same turn";
    // Compared with the frame the hosting works out from the record, so the view has to be in its
    // place and not just exist.
    EXPECT_EQ(dividers.view(rule.id)->frame(), DividerHosting::of(f.host())->floatingDividerFrame(rule));
    f.undo().redo();
    EXPECT_TRUE(dividers.records().isEmpty());
}

// Refusing the question has to leave three things as they were: the image record, the text and the
// undo count. The image carries a footnote id, which the question has to report.
TEST(FloatingDeletionTest, ACancelledQuestionKeepsTheObjectAndLeavesNoStep)
{
    HostingFixture f;
    textEditOf(*f.view).setPlainText(QStringLiteral("text"));
    FloatingImage image;
    image.id = QUuid::createUuid();
    image.footnoteID = QUuid::createUuid();
    auto &images = f.host().recordSlot<FloatingImage>();
    images.reload({image});
    f.host().select(FloatingKind::image, image.id);
    endHostingUndoStep();
    const int steps = f.undo().stepCount();
    // Gathers the statuses of every question in one list, so a size of 1 below shows that the
    // question came and that it named one object once.
    QList<FloatingObjectDeletionAttachmentStatus> asked;
    floatingSelection(*f.view).confirmFloatingObjectDeletion =
        [&asked](const QList<FloatingObjectDeletionAttachmentStatus> &statuses) {
            asked += statuses;
            return false;
        };

    QTest::keyClick(&textEditOf(*f.view), Qt::Key_Delete);
    // Closed before counting, so that a step left open by the refused deletion would show in the
    // count.
    endHostingUndoStep();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().hasFootnote);
    EXPECT_EQ(asked.first().reminderAnchor,
              (ReminderAnchor{ReminderAnchor::Kind::floatingImage, image.id, {}}));
    EXPECT_EQ(images.records().size(), 1);
    EXPECT_EQ(noteText(*f.view), QStringLiteral("text"));
    EXPECT_EQ(f.undo().stepCount(), steps);
}

// Select All covers the text and both clickers. Right gives that up and puts the caret behind the
// last letter, so the Backspace that follows takes one letter, "keep me" to "keep m", and no
// object. The answer is yes, so that a deletion started by mistake would go through and show in
// the records as well as in the counter.
TEST(FloatingDeletionTest, SelectAllThenACaretMoveDeletesNothingUnasked)
{
    HostingFixture f;
    textEditOf(*f.view).setPlainText(QStringLiteral("keep me"));
    f.slot->reload({testClicker(20, 20), testClicker(150, 20)});
    int asked = 0;
    floatingSelection(*f.view).confirmFloatingObjectDeletion = [&asked](const auto &) {
        ++asked;
        return true;
    };

    QTest::keyClick(&textEditOf(*f.view), Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(isFloatingSelectAllActive(*f.view));
    QTest::keyClick(&textEditOf(*f.view), Qt::Key_Right);
    EXPECT_FALSE(isFloatingSelectAllActive(*f.view));
    EXPECT_FALSE(f.slot->liveViews().first()->isSelected());
    QTest::keyClick(&textEditOf(*f.view), Qt::Key_Backspace);
    EXPECT_EQ(f.slot->records().size(), 2) << "no object went";
    EXPECT_EQ(noteText(*f.view), QStringLiteral("keep m"));
    EXPECT_EQ(asked, 0);

    // In an empty note the caret cannot move, and the key ends it all the same.
    textEditOf(*f.view).setPlainText(QString());
    // With no caret movement to notice, the key itself has to end Select All. The Backspace after
    // it finds no letter to take, and both records must still be there.
    QTest::keyClick(&textEditOf(*f.view), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&textEditOf(*f.view), Qt::Key_Right);
    EXPECT_FALSE(isFloatingSelectAllActive(*f.view));
    QTest::keyClick(&textEditOf(*f.view), Qt::Key_Backspace);
    EXPECT_EQ(f.slot->records().size(), 2);

    // A click in the text ends it as well, even where the caret stays.
    QTest::keyClick(&textEditOf(*f.view), Qt::Key_A, Qt::ControlModifier);
    // Well away from the clickers at (20, 20) and (150, 20), so that the text gets the click.
    QTest::mouseClick(textEditOf(*f.view).viewport(), Qt::LeftButton, {}, QPoint(300, 250));
    EXPECT_FALSE(isFloatingSelectAllActive(*f.view));
}

// Picks the first and third of three clickers, so that b is left standing alone. The undo is
// checked against the whole list: a and c have to come back on either side of b, not appended
// behind it.
TEST(FloatingDeletionTest, AMultiSelectionGoesAsOneStepAndComesBackWithOneUndo)
{
    HostingFixture f;
    const FloatingClicker a = testClicker(20, 20);
    const FloatingClicker b = testClicker(150, 20);
    const FloatingClicker c = testClicker(20, 150);
    f.slot->reload({a, b, c});
    extendFloatingMultiSelection(*f.view, a.id);
    extendFloatingMultiSelection(*f.view, c.id);
    endHostingUndoStep();
    const int steps = f.undo().stepCount();

    QTest::keyClick(&textEditOf(*f.view), Qt::Key_Backspace);
    endHostingUndoStep();
    EXPECT_EQ(f.slot->records(), QList<FloatingClicker>({b}));
    EXPECT_TRUE(floatingMultiSelectedIDs(*f.view).isEmpty());
    EXPECT_EQ(f.undo().stepCount(), steps + 1);
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Delete Attachments"));
    f.undo().undo();
    EXPECT_EQ(f.slot->records(), QList<FloatingClicker>({a, b, c}));
}

// Without an x there is no horizontal place to change. Left is still reported as handled, but
// record and undo count stay as they were; Down adds one to y, 60 to 61, and leaves x unset.
TEST(FloatingDividerKeysTest, ADividerAtItsDefaultPlaceMovesOnlyUpAndDown)
{
    HostingFixture f;
    DividerSlot &dividers = installTestDividers(f);
    FloatingDivider rule = testDivider(60);
    dividers.reload({rule});
    f.host().select(FloatingKind::divider, rule.id);
    endHostingUndoStep();
    const int steps = f.undo().stepCount();
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);

    EXPECT_TRUE(floatingKeys(*f.view).handleFloatingObjectArrowKey(left));
    endHostingUndoStep();
    EXPECT_EQ(dividers.records(), QList<FloatingDivider>({rule}));
    EXPECT_EQ(f.undo().stepCount(), steps);

    EXPECT_TRUE(floatingKeys(*f.view).handleFloatingObjectArrowKey(down));
    endHostingUndoStep();
    EXPECT_FALSE(dividers.records().first().x);
    EXPECT_EQ(dividers.records().first().y, 61);
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Move Divider"));

    // Once it has an x of its own, it moves both ways and keeps it.
    rule.x = 50;
    rule.widthPoints = 100;
    // The reload puts y back to 60 along with the new x and width. Nothing is selected again, so
    // the selection has to outlast the reload for Left to take x from 50 to 49.
    dividers.reload({rule});
    EXPECT_TRUE(floatingKeys(*f.view).handleFloatingObjectArrowKey(left));
    EXPECT_EQ(dividers.records().first().x, 49);
}

// Deletes a checklist and an image together and looks at which footnotes go with them: first the
// list's own, then the one of its item, but not the image's.
TEST(FloatingDeletionTest, ChecklistsTakeTheirFootnotesAlongWhenEverythingGoes)
{
    HostingFixture f;
    RemovedFootnotes footnotes;
    f.host().setFootnotes(&footnotes);
    FloatingChecklist list;
    list.id = QUuid::createUuid();
    list.footnoteID = QUuid::createUuid();
    InlineChecklistItem item;
    item.id = QUuid::createUuid();
    item.footnoteID = QUuid::createUuid();
    list.items = {item};
    FloatingImage image;
    image.id = QUuid::createUuid();
    image.footnoteID = QUuid::createUuid();
    // Both kinds shown, so that Select All reaches them.
    auto &checklists = ChecklistHosting::of(f.host())->slot();
    // Images with plain views of the test's own in place of the image views.
    f.host().installSlot(std::make_unique<FloatingKindSlot<FloatingImage>>(
        f.host().context(), floatingKindTraits<FloatingImage>()));
    auto &images = f.host().slotFor<FloatingImage>();
    // Only the id comes from the record. The frame is a fixed one, as the image here is given no
    // place of its own.
    images.setAdapter({.makeView = [](const FloatingImage &record) {
        auto *view = new FloatingObjectView(record.id);
        view->setFrame({200, 20, 80, 80});
        return view;
    }});
    checklists.reload({list});
    images.reload({image});
    floatingSelection(*f.view).confirmFloatingObjectDeletion = [](const auto &) {
        return true;
    };

    // The deletion on the next line works on the Select All state, so this has to come first.
    selectAll(*f.view);
    EXPECT_TRUE(floatingSelection(*f.view).deleteFloatingSelectAll());
    EXPECT_TRUE(checklists.records().isEmpty());
    EXPECT_TRUE(images.records().isEmpty());
    EXPECT_EQ(footnotes.removed, QList<QUuid>({*list.footnoteID, *item.footnoteID}))
        << "an image's footnote stays with the text";
}
