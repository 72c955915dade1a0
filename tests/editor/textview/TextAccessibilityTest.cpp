/*
 * Reads the text view the way assistive technology does, through Qt's accessibility interfaces,
 * and compares the result with the objects placed in the note. Floating countdowns, inline
 * ratings, tallies and checklists each appear as children of the viewport's interface, and the
 * tests ask that interface again after a change to see the list follow. Ratings and tallies also
 * offer actions; these change the note through the undo history, so the tests close undo steps by
 * hand to control what one undo takes back.
 */
#include "EditorTestSupport.h"
#include "NoteHistoryDriver.h"
#include "editor/floating/FloatingObjectViews.h"
#include "editor/inline/InlineItems.h"
#include "editor/inline/RatingController.h"
#include "editor/inline/TallyController.h"
#include "editor/inline/TallyCountEditor.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/TextViewAccessibility.h"
#include "model/inline/InlineChecklist.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/TextDocumentBridge.h"
#include "model/values/Identifier.h"
#include "objects/cards/countdown/CountdownHosting.h"
#include "objects/cards/countdown/FloatingCountdownView.h"
#include "objects/hosting/slots/FloatingRecords.h"

#include <QtGui/QAccessible>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

TEST(TextAccessibilityTest, TheTextAreaListsTheObjectsAUserCanSeeOnceEach)
{
    TextViewFixture f;
    QAccessibleInterface *area = QAccessible::queryAccessibleInterface(f.view->viewport());
    ASSERT_TRUE(area);
    EXPECT_EQ(area->childCount(), 0) << "a note without objects reports only its text";

    CountdownHosting &countdowns = *CountdownHosting::of(f.view->floatingObjectHost());
    // Three records 120 apart from y = 10 on; the ids are what their views are looked up by later.
    QList<FloatingCountdown> records(3);
    for (qsizetype i = 0; i < records.size(); ++i) {
        records[i].id = QUuid::createUuid();
        records[i].y = 10 + 120 * double(i);
    }
    // The reload has to come before the lookups below, which dereference the view belonging to
    // each record id.
    FloatingRecords<FloatingCountdown>::reload(f.view->floatingObjectHost(), records);
    // Two ways for an object to be out of sight: a hidden widget and an alpha of 0. Both drop out
    // of the list, which leaves the first record alone.
    countdowns.view(records[1].id)->hide();
    countdowns.view(records[2].id)->setObjectAlpha(0);

    const QList<QWidget *> children = f.view->floatingObjectViews().accessibilityChildren();
    ASSERT_EQ(children, QList<QWidget *>{countdowns.view(records[0].id)});
    ASSERT_EQ(area->childCount(), 1);
    QAccessibleInterface *child = area->child(0);
    ASSERT_TRUE(child);
    EXPECT_EQ(child->object(), countdowns.view(records[0].id));
    EXPECT_EQ(area->indexOfChild(child), 0);

    // Half transparent counts as visible again. The interface obtained at the start reports it
    // without being fetched anew; the hidden record stays out, hence 2 and not 3.
    countdowns.view(records[2].id)->setObjectAlpha(0.5);
    EXPECT_EQ(area->childCount(), 2);
}

namespace {

// The text area's interface as assistive technology reaches it: a child of the text view's.
QAccessibleInterface *textAreaOf(MirvoTextView &view)
{
    // Goes through the children of the view's interface and picks the one whose object is the
    // viewport. The result is null when there is no such child, so callers assert it before use.
    QAccessibleInterface *textView = QAccessible::queryAccessibleInterface(&view);
    for (int i = 0; textView && i < textView->childCount(); ++i) {
        QAccessibleInterface *child = textView->child(i);
        if (child && child->object() == view.viewport())
            return child;
    }
    return nullptr;
}

} // namespace

TEST(TextAccessibilityTest, RatingsAndTalliesAreElementsWhoseActionsAreUndoSteps)
{
    EditorFixture f(QStringLiteral("Mood"));
    MirvoTextView *view = f.view();
    // Position 4 is the end of "Mood"; the tally then goes in at the new end of the text, behind
    // the rating, which fixes the child order checked below.
    f.caret(4);
    const std::optional<QUuid> rating = view->inlineItems().ratingController().insertRating();
    ASSERT_TRUE(rating);
    view->inlineItems().ratingController().setValue(*rating, 3.5);
    f.caret(view->textLength());
    const std::optional<QUuid> tally = view->inlineItems().tallyController().insertTally();
    ASSERT_TRUE(tally);
    // Closes the step holding the insertions, so that the undo further down takes back the rating
    // change and not the rating itself.
    endUndoStep();

    QAccessibleInterface *area = textAreaOf(*view);
    ASSERT_TRUE(area);
    ASSERT_EQ(area->childCount(), 2) << "the items in text order";
    QAccessibleInterface *stars = area->child(0);
    QAccessibleInterface *counter = area->child(1);
    ASSERT_TRUE(stars && counter);
    EXPECT_EQ(area->indexOfChild(counter), 1);
    EXPECT_EQ(counter->parent(), area);
    // Asking twice must give the same interface and not a second one for the same item.
    EXPECT_EQ(area->child(0), stars) << "one element per item";
    EXPECT_EQ(stars->role(), QAccessible::Grouping);
    EXPECT_EQ(stars->text(QAccessible::Name), QStringLiteral("Rating, 3.5 of 5 stars"));
    ASSERT_TRUE(stars->valueInterface());
    EXPECT_EQ(stars->valueInterface()->currentValue().toDouble(), 3.5);
    EXPECT_EQ(stars->valueInterface()->maximumValue().toDouble(), 5);
    // rect() and childAt() both work in screen coordinates, so the centre can be passed on
    // unchanged.
    const QRect starsRect = stars->rect();
    ASSERT_FALSE(starsRect.isEmpty());
    EXPECT_EQ(area->childAt(starsRect.center().x(), starsRect.center().y()), stars);

    // Ten half-star values, clearing and the menu; each change is one undo step.
    QAccessibleActionInterface *starActions = stars->actionInterface();
    ASSERT_TRUE(starActions);
    const QStringList names = starActions->actionNames();
    // Ten values from 0.5 to 5 in steps of 0.5, plus clearing and the settings menu, make 12.
    // Index 9 is therefore the last value, and mid(9) returns it with the two extra actions.
    ASSERT_EQ(names.size(), 12);
    EXPECT_EQ(names.first(), QStringLiteral("Set rating to 0.5"));
    EXPECT_EQ(names.mid(9), (QStringList{"Set rating to 5", "Clear Rating", "Settings"}));
    starActions->doAction(QStringLiteral("Set rating to 4.5"));
    EXPECT_EQ(stars->text(QAccessible::Name), QStringLiteral("Rating, 4.5 of 5 stars"));
    EXPECT_EQ(noteHistory(*view).undoActionName(), QStringLiteral("Change Rating"));
    // The step must be closed before undo, so that the undo covers exactly this one change and
    // returns the value to 3.5.
    endUndoStep();
    view->undo();
    EXPECT_EQ(view->inlineItems().ratingController().find(*rating)->displayedValue(), 3.5);

    starActions->doAction(QStringLiteral("Settings"));
    // The action returns while its menu is still open, so the menu can be found as the active
    // popup. It is closed again before the tally part begins.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu) << "the rating's menu pops up";
    EXPECT_TRUE(menuItem(*menu, QStringLiteral("Gold Stars")));
    menu->close();

    EXPECT_EQ(counter->text(QAccessible::Name), QStringLiteral("Tally, count 0"));
    QAccessibleActionInterface *tallyActions = counter->actionInterface();
    ASSERT_TRUE(tallyActions);
    EXPECT_EQ(tallyActions->actionNames(),
              (QStringList{QAccessibleActionInterface::increaseAction(),
                           QAccessibleActionInterface::decreaseAction(), "Edit", "Remove Tally"}));
    tallyActions->doAction(QAccessibleActionInterface::increaseAction());
    // Separates the two increases: the count goes from 0 to 1 to 2, and one undo returns it to 1.
    endUndoStep();
    tallyActions->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(counter->text(QAccessible::Name), QStringLiteral("Tally, count 2"));
    EXPECT_EQ(counter->valueInterface()->currentValue().toLongLong(), 2);
    endUndoStep();
    view->undo();
    EXPECT_EQ(view->inlineItems().tallyController().count(*tally), 1) << "one step per action";

    tallyActions->doAction(QStringLiteral("Edit"));
    ASSERT_TRUE(TallyCountEditor::active()) << "the count editor opens over the number";
    // Ends the count editor before its tally is removed from the note.
    TallyCountEditor::active()->commit(false);

    tallyActions->doAction(QStringLiteral("Remove Tally"));
    EXPECT_TRUE(view->inlineItems().tallyController().items().isEmpty());
    // The area interface from the start of the test is asked again; the rating is what remains.
    EXPECT_EQ(area->childCount(), 1) << "the removed tally is no child any more";
}

TEST(TextAccessibilityTest, AnInlineChecklistReadsItsRows)
{
    InlineChecklist checklist;
    checklist.id = QUuid::createUuid();
    // Two rows with the first one ticked give "1 of 2 done" in the name, where the word "Checked"
    // follows Milk and nothing follows Eggs.
    checklist.items = {InlineChecklistItem::make(QStringLiteral("Milk")),
                       InlineChecklistItem::make(QStringLiteral("Eggs"))};
    checklist.items[0].isChecked = true;
    // The rows come in with the editor's value, while the text holds just an attachment. The
    // checklist id set on that attachment ties the two together.
    EditorFixture f(QString(),
                    [&](RichTextEditor &value) { value.inlineChecklists = {checklist}; });
    MirvoTextView *view = f.view();
    AttributedText text(QStringLiteral("List\n"));
    TextAttributes item;
    item.set(TextAttribute::ChecklistId, Identifier::text(checklist.id));
    text.appendAttachment(TextAttachment{AttachmentKind::Checklist, {}, {}, {}}, item);
    TextDocumentBridge::setContent(*view->document(), text);
    // The content was written straight into the document, so the view has to be told before its
    // children are read.
    view->documentReplaced();

    QAccessibleInterface *area = textAreaOf(*view);
    ASSERT_TRUE(area);
    ASSERT_EQ(area->childCount(), 1);
    EXPECT_EQ(area->child(0)->text(QAccessible::Name),
              QStringLiteral("Checklist, 1 of 2 done, Milk, Checked, Eggs"));
    // The element does have an action interface, but with no entries: a checklist is read out here
    // and not operated.
    EXPECT_TRUE(area->child(0)->actionInterface()->actionNames().isEmpty());
}
