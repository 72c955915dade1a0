/*
 * Exercises in-place editing of checklist text, from the start of an edit to its commit or cancel.
 * The open edit and its draft live in a MiniViewState that the fake context finds by object ID,
 * and a commit reads that state and may report a FanObjectControl. The first fixture works on the
 * state directly. The second hosts the context's editor in a real window, so that keys, paste and
 * focus changes reach the same state through a QLineEdit. Its tests call rebuild after an edit
 * begins or ends, because the field follows the state when a build ends.
 */
#include "cardbody/FakeCardBodyContext.h"
#include "library/cardbody/CardInlineEditor.h"
#include "library/cardbody/CardLayoutNodes.h"
#include "library/minis/StructuredCardMiniView.h"
#include "library/minis/checklist/ChecklistEditing.h"
#include "library/minis/checklist/ChecklistEditorFieldNode.h"
#include "minis/MiniTestSupport.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace {

using Item = StructuredCardPreview::ChecklistItemPreview;
using ControlKind = FanObjectControl::Kind;

// One report as the owner hears it. The defaulted equality lets a test compare whole lists, which
// checks content, order and number of reports in one expectation.
struct Report
{
    QUuid objectID;
    FanObjectControl control;
    bool operator==(const Report &) const = default;
};

// Each item gets a fresh random ID, so a report can be matched to its item even where two texts
// are equal.
Item itemWith(const QString &text)
{
    Item item;
    item.id = QUuid::createUuid();
    item.text = text;
    return item;
}

// The control that a commit of this item's edit is expected to report. It dereferences the ID, so
// the item must have one, as those from itemWith do.
FanObjectControl setText(const Item &item, const QString &text)
{
    return FanObjectControl::withItem(ControlKind::checklistSetText, *item.id, text);
}

// Checklists of one body whose reports are heard, each recorded in its state as its build
// records it.
class ChecklistEditingTest : public testing::Test
{
protected:
    // Returns a view by value. Copies of it keep the object ID and so share one recorded state,
    // which lets a test alter a copy and still read the result through the first view.
    StructuredCardMiniView checklist(QList<Item> items)
    {
        StructuredCardMiniView mini;
        mini.preview.kind = StructuredCardPreview::Kind::checklist;
        mini.preview.objectID = QUuid::createUuid();
        mini.preview.items = std::move(items);
        mini.textColor = Qt::black;
        // The handler captures the fixture, so a view made here must not report after the test
        // object is gone.
        mini.onObjectControlTap = [this](const QUuid &objectID, const FanObjectControl &control) {
            reports.append({objectID, control});
        };
        // commit and cancel are handed the state alone, never the view. The object ID and the
        // handler that a report needs must therefore be in the state before either is called.
        MiniViewState &recorded = state(mini);
        recorded.checklistObjectID = mini.preview.objectID;
        recorded.checklistControlReport = mini.onObjectControlTap;
        return mini;
    }

    // The preview's object ID is the key, so two checklists have separate drafts while copies of
    // one view have a common draft.
    MiniViewState &state(const StructuredCardMiniView &mini)
    {
        return context.miniState(mini.preview.objectID);
    }

    FakeCardBodyContext context;
    QList<Report> reports;
    const Item milk = itemWith(QStringLiteral("Milk"));
    const Item bread = itemWith(QStringLiteral("Bread"));
    // Initialised by calling checklist, which reaches into the context, and from milk and bread.
    // Members are initialised in the order they are declared, so this one has to stay below those
    // three.
    const StructuredCardMiniView shopping = checklist({milk, bread});
};

// The same with the body's field in a shown, active window, the editor field built into a tree
// as the checklist's rows and footer place it.
class ChecklistEditorFieldTest : public ChecklistEditingTest
{
protected:
    // Makes the window ready for real key and focus events. The wait for activation matters
    // because a widget has keyboard focus only while its window is active; without it the hasFocus
    // checks and the commit on lost focus would depend on timing.
    void SetUp() override
    {
        context.hostEditorIn(view);
        view.resize(240, 120);
        // A second widget that can take the focus, so a test can make it leave the editor field.
        // The view is its parent and deletes it.
        elsewhere = new QLineEdit(&view);
        elsewhere->setGeometry(0, 90, 100, 20);
        view.show();
        view.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    }

    // The checklists' nodes built again: every one with an open edit shows its field.
    void rebuild(const QList<StructuredCardMiniView> &minis)
    {
        // The new tree is filled before it replaces the old one, so both exist while the editor
        // nodes are made. The order after that is fixed: the build ends, the tree is laid out, the
        // field is placed by that layout, and the due work runs last, including a commit that was
        // held back during the build.
        auto root = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, 0);
        for (const StructuredCardMiniView &mini : minis) {
            // A checklist with neither flag set adds no node, and a build that ends without a node
            // for the field closes it.
            const MiniViewState &shown = state(mini);
            if (shown.editingChecklistItem || shown.addingChecklistItem)
                root->add(ChecklistEditing::editorField(mini, context));
        }
        tree = std::move(root);
        context.editor->buildEnded();
        tree->layout(240);
        context.editor->place();
        context.manualScheduler.runDue();
    }

    // Asked of the editor at each call, since a rebuild may close the field. It is null while no
    // field is shown, so dereference it only after a rebuild with an open edit.
    QLineEdit *field() const { return context.editor->field(); }

    QWidget view;
    QLineEdit *elsewhere = nullptr;
    std::unique_ptr<CardNode> tree;
};

} // namespace

TEST_F(ChecklistEditingTest, AddingReportsOnlyADraftThatIsNotBlankAndAsTyped)
{
    // The blank draft of two spaces and a newline must give no report, while " a " must be
    // reported with both its spaces. Blankness is thus judged apart from the text that is sent,
    // which is not trimmed.
    const struct
    {
        QString draft;
        QList<Report> expected;
    } cases[] = {
        {QStringLiteral("  \n"), {}},
        {QStringLiteral(" a "), {{shopping.preview.objectID, FanObjectControl::appendText(" a ")}}},
    };
    for (const auto &test : cases) {
        reports.clear();
        // Stands for the text of an earlier edit. beginAdd has to empty it, or the new field would
        // open with old words in it.
        state(shopping).checklistDraft = QStringLiteral("left from before");
        ChecklistEditing::beginAdd(shopping, context);
        MiniViewState &adding = state(shopping);
        EXPECT_TRUE(adding.addingChecklistItem);
        EXPECT_TRUE(adding.checklistDraft.isEmpty());
        EXPECT_TRUE(adding.checklistTextFocused);

        adding.checklistDraft = test.draft;
        ChecklistEditing::commit(adding);
        EXPECT_EQ(reports, test.expected) << test.draft.toStdString();
        // A commit ends the edit even when the draft was blank and nothing was reported.
        EXPECT_FALSE(adding.addingChecklistItem);
        EXPECT_FALSE(adding.checklistTextFocused);
        // Ending an edit leaves the draft in place; it is the next beginAdd that clears it, as the
        // second round of the loop shows.
        EXPECT_EQ(adding.checklistDraft, test.draft);
    }
    EXPECT_GT(context.rebuilds, 0);
}

TEST_F(ChecklistEditingTest, StartingAnotherEditCommitsTheOpenOneFirst)
{
    ChecklistEditing::beginItemEdit(shopping, context, milk);
    EXPECT_EQ(state(shopping).editingChecklistItem, milk.id);
    EXPECT_EQ(state(shopping).checklistDraft, QStringLiteral("Milk"));
    // Changes the draft the way typing would, with no field involved.
    state(shopping).checklistDraft = QStringLiteral("Oat milk");

    ChecklistEditing::beginItemEdit(shopping, context, bread);
    // There is one draft per checklist, so "Oat milk" has to be reported under milk's ID before
    // "Bread" is loaded over it. In the other order the typed text would be lost or sent for the
    // wrong item.
    EXPECT_EQ(reports, QList<Report>({{shopping.preview.objectID,
                                       setText(milk, QStringLiteral("Oat milk"))}}));
    EXPECT_EQ(state(shopping).editingChecklistItem, bread.id);
    EXPECT_EQ(state(shopping).checklistDraft, QStringLiteral("Bread"));
    EXPECT_TRUE(state(shopping).checklistTextFocused);

    // "Add Item" while an item is edited: the item first, then an empty field.
    ChecklistEditing::beginAdd(shopping, context);
    EXPECT_EQ(reports.size(), 2);
    // Bread's text was never changed and is reported all the same: a commit does not compare the
    // draft with the item's text.
    EXPECT_EQ(reports.last().control, setText(bread, QStringLiteral("Bread")));
    EXPECT_FALSE(state(shopping).editingChecklistItem);
    EXPECT_TRUE(state(shopping).addingChecklistItem);
    EXPECT_TRUE(state(shopping).checklistDraft.isEmpty());
}

TEST_F(ChecklistEditingTest, AClickTheOwnerInterceptsChangesNothing)
{
    ChecklistEditing::beginItemEdit(shopping, context, milk);
    state(shopping).checklistDraft = QStringLiteral("Oat milk");
    const int rebuilds = context.rebuilds;
    // The copy alone carries the interceptor but has the same object ID, so whatever it changed
    // would show in state(shopping).
    StructuredCardMiniView intercepted = shopping;
    intercepted.interceptsObjectEdit = [] {
        return true;
    };

    // Interception has to be asked about before the open edit is committed. Otherwise a refused
    // click would already have reported "Oat milk" and closed milk's edit.
    ChecklistEditing::beginItemEdit(intercepted, context, bread);
    ChecklistEditing::beginAdd(intercepted, context);
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_EQ(state(shopping).editingChecklistItem, milk.id);
    EXPECT_EQ(state(shopping).checklistDraft, QStringLiteral("Oat milk"));
    EXPECT_TRUE(state(shopping).checklistTextFocused);
    // Not even a rebuild may be requested by a refused click, hence the count taken before the two
    // calls.
    EXPECT_EQ(context.rebuilds, rebuilds);

    intercepted.interceptsObjectEdit = [] {
        return false;
    };
    // An interceptor that answers false lets the same click through, and the edit moves on to
    // bread.
    ChecklistEditing::beginItemEdit(intercepted, context, bread);
    EXPECT_EQ(state(shopping).editingChecklistItem, bread.id);
}

TEST_F(ChecklistEditingTest, CancelEndsWithoutAReportAndKeepsTheDraft)
{
    ChecklistEditing::beginItemEdit(shopping, context, milk);
    state(shopping).checklistDraft = QStringLiteral("Oat");
    ChecklistEditing::cancel(state(shopping));
    // A commit after a cancel finds no open edit and reports nothing. The same sequence can arise
    // on screen when a field closed by Escape then loses its focus.
    ChecklistEditing::commit(state(shopping));
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_FALSE(state(shopping).editingChecklistItem);
    EXPECT_FALSE(state(shopping).checklistTextFocused);
    EXPECT_EQ(state(shopping).checklistDraft, QStringLiteral("Oat"));
}

// This fixture never hosts the editor in a widget, so the node itself has to draw the draft and
// still answer with its accessible name.
TEST_F(ChecklistEditingTest, WithoutABodyOnScreenTheFieldIsTheDraftDrawn)
{
    ChecklistEditing::beginItemEdit(shopping, context, milk);
    std::unique_ptr<CardNode> node = ChecklistEditing::editorField(shopping, context);
    // layout returns the size for a width of 120, and the frame must be set from it before the
    // node is painted.
    node->frame = QRectF(QPointF(), node->layout(120));
    EXPECT_EQ(node->frame.width(), 120);
    EXPECT_GT(node->frame.height(), 10);
    EXPECT_EQ(node->accessibleName(), QStringLiteral("Edit Checklist Item"));
    const QImage image = paintedOnWhite(*node);
    // Both loops stop at the first pixel that is not pure white, so one touched pixel is enough.
    // What the text looks like is not checked.
    bool inked = false;
    for (int x = 0; x < image.width() && !inked; ++x) {
        for (int y = 0; y < image.height() && !inked; ++y)
            inked = image.pixel(x, y) != qRgb(255, 255, 255);
    }
    EXPECT_TRUE(inked);
}

TEST_F(ChecklistEditorFieldTest, ReturnReportsTheTextAsTypedEvenEmptiedAndTheFieldCloses)
{
    ChecklistEditing::beginItemEdit(shopping, context, milk);
    rebuild({shopping});
    ASSERT_NE(field(), nullptr);
    EXPECT_EQ(field()->text(), QStringLiteral("Milk"));
    EXPECT_TRUE(field()->hasFocus());

    // Selecting all first makes a single Backspace empty the field.
    field()->selectAll();
    QTest::keyClick(field(), Qt::Key_Backspace);
    EXPECT_TRUE(state(shopping).checklistDraft.isEmpty());
    QTest::keyClick(field(), Qt::Key_Return);
    // An emptied item is reported with empty text, unlike an addition, where a blank draft is
    // dropped.
    EXPECT_EQ(reports, QList<Report>({{shopping.preview.objectID, setText(milk, {})}}));

    rebuild({shopping});
    EXPECT_EQ(field(), nullptr);
    EXPECT_EQ(reports.size(), 1) << "the focus going after the commit finds nothing open";
}

TEST_F(ChecklistEditorFieldTest, EscapeClosesWithoutAReportAndTheFocusGoingCommitsOnce)
{
    ChecklistEditing::beginAdd(shopping, context);
    rebuild({shopping});
    QTest::keyClicks(field(), QStringLiteral("Eggs"));
    QTest::keyClick(field(), Qt::Key_Escape);
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_FALSE(state(shopping).addingChecklistItem);
    // Escape keeps "Eggs" as the draft, so the empty field further down proves that beginAdd
    // cleared it.
    EXPECT_EQ(state(shopping).checklistDraft, QStringLiteral("Eggs"));
    rebuild({shopping});
    EXPECT_EQ(field(), nullptr);

    ChecklistEditing::beginAdd(shopping, context);
    rebuild({shopping});
    EXPECT_TRUE(field()->text().isEmpty());
    QTest::keyClicks(field(), QStringLiteral("Jam"));
    // Losing the focus commits at once, before any rebuild. The rebuild that follows closes the
    // field, and the count must stay at one because the edit has already ended.
    elsewhere->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(reports,
              QList<Report>({{shopping.preview.objectID, FanObjectControl::appendText("Jam")}}));
    rebuild({shopping});
    EXPECT_EQ(field(), nullptr);
    EXPECT_EQ(reports.size(), 1);
}

TEST_F(ChecklistEditorFieldTest, APasteOfSixHundredCharactersLeavesTheFirstFiveHundred)
{
    ChecklistEditing::beginAdd(shopping, context);
    rebuild({shopping});
    QString pasted;
    // The letters run through the alphabet, so text cut at the wrong end would differ from the
    // expected one. The last letter kept has index 499, and 499 % 26 is 5, an "f".
    for (int i = 0; i < 600; ++i)
        pasted.append(QChar(u'a' + i % 26));
    QGuiApplication::clipboard()->setText(pasted);
    field()->paste();
    EXPECT_EQ(field()->text(), pasted.left(500));
    // The draft must be cut as well as the field, since a commit reports the draft.
    EXPECT_EQ(state(shopping).checklistDraft, pasted.left(500));

    // An item already longer keeps its text when it is only opened and committed.
    const Item essay = itemWith(QString(700, u'x'));
    const StructuredCardMiniView notes = checklist({essay});
    ChecklistEditing::beginItemEdit(notes, context, essay);
    rebuild({notes});
    QTest::keyClick(field(), Qt::Key_Return);
    // All 700 characters come back, so the limit of 500 does not shorten text the item already
    // had. Shopping's addition was still open and has no node in this build, so the last report is
    // read and not the whole list.
    EXPECT_EQ(reports.last().control, setText(essay, essay.text));
}

TEST_F(ChecklistEditorFieldTest, TheFieldKeepsItsTextCursorAndUndoAcrossANewPreview)
{
    ChecklistEditing::beginItemEdit(shopping, context, milk);
    rebuild({shopping});
    // A QPointer turns null when its widget is deleted, so the later comparison with field() holds
    // only if the very same widget survived the rebuild.
    QPointer<QLineEdit> shown = field();
    QTest::keyClicks(shown, QStringLiteral(" and honey"));
    // Position 4 is right after "Milk", away from the end at 14. QLineEdit::setText would move the
    // cursor to the end and clear the undo history, so the checks below would catch a rebuild that
    // set the text again.
    shown->setCursorPosition(4);

    StructuredCardMiniView changed = shopping;
    // Another row changes and one is appended, while the edited item stays as it was.
    changed.preview.items[1].isChecked = true;
    changed.preview.items.append(itemWith(QStringLiteral("Tea")));
    rebuild({changed});
    EXPECT_EQ(field(), shown.data());
    EXPECT_EQ(shown->text(), QStringLiteral("Milk and honey"));
    EXPECT_EQ(shown->cursorPosition(), 4);
    EXPECT_TRUE(shown->isUndoAvailable());
    EXPECT_TRUE(shown->hasFocus());
}

TEST_F(ChecklistEditorFieldTest, AnEditInOneChecklistNeverCommitsAnItemOfAnother)
{
    const Item call = itemWith(QStringLiteral("Call Ann"));
    const StructuredCardMiniView chores = checklist({call});
    ChecklistEditing::beginItemEdit(shopping, context, milk);
    rebuild({shopping, chores});
    QTest::keyClicks(field(), QStringLiteral("s"));

    // The other checklist's field takes the focus: the open edit ends in its own checklist.
    ChecklistEditing::beginItemEdit(chores, context, call);
    rebuild({shopping, chores});
    // The report carries shopping's object ID and milk's item ID although chores is being edited
    // by now. Each checklist's draft stays with its own state.
    EXPECT_EQ(reports,
              QList<Report>({{shopping.preview.objectID, setText(milk, QStringLiteral("Milks"))}}));
    EXPECT_EQ(field()->text(), QStringLiteral("Call Ann"));
    QTest::keyClick(field(), Qt::Key_Return);
    EXPECT_EQ(reports.last(), (Report{chores.preview.objectID, setText(call, "Call Ann")}));
    EXPECT_FALSE(state(shopping).editingChecklistItem);
}

TEST_F(ChecklistEditorFieldTest, AnEditWhoseRowLeftThePreviewIsCommittedOnceAfterTheRebuild)
{
    ChecklistEditing::beginItemEdit(shopping, context, milk);
    rebuild({shopping});
    QTest::keyClicks(field(), QStringLiteral(" and honey"));

    // A new preview without the item's row builds no node for its field.
    tree = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, 0);
    // Called by hand in place of rebuild, which would run the due work straight away. This leaves
    // a gap between the end of the build and the commit in which to check that nothing was
    // reported yet.
    context.editor->buildEnded();
    EXPECT_EQ(field(), nullptr);
    EXPECT_TRUE(reports.isEmpty()) << "nothing is reported inside the build";
    context.manualScheduler.runDue();
    EXPECT_EQ(reports, QList<Report>({{shopping.preview.objectID,
                                       setText(milk, QStringLiteral("Milk and honey"))}}));
    // The edit is closed by now, so this build adds no node and causes no second report.
    rebuild({shopping});
    EXPECT_EQ(reports.size(), 1);
}

TEST_F(ChecklistEditorFieldTest, AnAdditionStartedAgainBeforeTheRebuildOpensAnEmptyField)
{
    ChecklistEditing::beginAdd(shopping, context);
    rebuild({shopping});
    QTest::keyClicks(field(), QStringLiteral("Eggs"));
    QTest::keyClick(field(), Qt::Key_Escape);
    // The cancel and the new start both fall between two builds, so each build sees an open
    // addition in the same checklist. The editor must still not carry "Eggs" over from the first
    // one.
    ChecklistEditing::beginAdd(shopping, context);
    rebuild({shopping});
    ASSERT_NE(field(), nullptr);
    EXPECT_TRUE(field()->text().isEmpty());
    EXPECT_TRUE(reports.isEmpty()) << "the cancelled draft is not committed";
}
