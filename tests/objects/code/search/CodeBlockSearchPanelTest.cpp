/*
 * Checks the search across a note's code blocks, from the search state through the panel to the
 * controller that ties both to a note. Typing in the field sets the state's query, the state works
 * out the matches, and the list shows them. Picking a row by key or by accessible action makes the
 * state emit pickRequested. In the last test the controller answers a pick by opening the block's
 * editor with the hit selected, and it feeds later edits of the note back into the state. The
 * first three tests use a state and a panel alone, with no note.
 */
#include "../CodeBlockFixture.h"
#include "model/codeblocks/CodeBlockSearchState.h"
#include "objects/code/FloatingCodeBlockView.h"
#include "objects/code/search/CodeBlockSearchController.h"
#include "objects/code/search/CodeBlockSearchField.h"
#include "objects/code/search/CodeBlockSearchPanel.h"
#include "objects/code/search/CodeBlockSearchResultsList.h"
#include "objects/code/viewer/CodeBlockViewerWindow.h"
#include "objects/code/viewer/CodeBlockViewers.h"

#include <QtGui/QAccessible>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QListView>
#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>

namespace {

// Each snippet gets a fresh id, so two with the same code still count as separate blocks.
CodeSnippet snippet(const QString &code)
{
    CodeSnippet s;
    s.id = QUuid::createUuid();
    s.code = code;
    return s;
}

// Reads what a screen reader would be told as the widget's value.
QString accessibleValue(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Value);
}

} // namespace

TEST(CodeBlockSearchPanelTest, ShowsTheStateAndCountsForScreenReaders)
{
    CodeBlockSearchState state;
    // "one" occurs on two lines of the first snippet and once in the second, which makes the 3
    // matches below.
    state.setSnippets({snippet(QStringLiteral("one\ntwo one\nthree")), snippet(QStringLiteral("one"))});
    CodeBlockSearchPanel panel(state);
    panel.show();
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Find in Code"));
    EXPECT_TRUE(panel.windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(panel.message(),
              QStringLiteral("Start typing to search across every code block in this note."));
    // isHidden reads the button's own state, whether or not its parents are on screen.
    EXPECT_TRUE(panel.clearButton()->isHidden());

    QTest::keyClicks(panel.field(), QStringLiteral("  "));
    // The state keeps the query as typed. Spaces are left out of account when matching, but they
    // are text in the field, so the clear button appears.
    EXPECT_EQ(state.query(), QStringLiteral("  "));
    EXPECT_FALSE(panel.message().isEmpty()) << "spaces keep the start message";
    EXPECT_FALSE(panel.clearButton()->isHidden());
    EXPECT_EQ(accessibleValue(panel.field()), QString());

    // The field now holds "  ONE". It still finds the lower-case words, so matching trims the
    // query and ignores case.
    QTest::keyClicks(panel.field(), QStringLiteral("ONE"));
    EXPECT_EQ(panel.message(), QString());
    EXPECT_EQ(panel.list()->model()->rowCount(), 3);
    EXPECT_EQ(accessibleValue(panel.field()), QStringLiteral("3 matches"));

    QTest::keyClicks(panel.field(), QStringLiteral("x"));
    EXPECT_EQ(panel.message(), QStringLiteral("No matches."));
    EXPECT_EQ(accessibleValue(panel.field()), QStringLiteral("No matches"));

    panel.clearButton()->click();
    EXPECT_EQ(panel.field()->text(), QString());
    EXPECT_EQ(panel.message(),
              QStringLiteral("Start typing to search across every code block in this note."));
}

// Focus stays in the field, which passes the arrow keys, Return and Escape on to the list and the
// panel.
TEST(CodeBlockSearchPanelTest, KeysInTheFieldActOnTheList)
{
    CodeBlockSearchState state;
    state.setSnippets({snippet(QStringLiteral("a1\na2\na3"))});
    CodeBlockSearchPanel panel(state);
    QSignalSpy picked(&state, &CodeBlockSearchState::pickRequested);
    QSignalSpy closed(&panel, &CodeBlockSearchPanel::closed);
    panel.show();
    QTest::keyClicks(panel.field(), QStringLiteral("a"));
    // Drops any selection made by typing, so that Up is tested from none.
    state.setSelectedID(std::nullopt);

    QTest::keyClick(panel.field(), Qt::Key_Up);
    EXPECT_EQ(state.selectedIndex(), 0) << "Up with none selected";
    EXPECT_EQ(panel.list()->currentIndex().row(), 0);
    // From row 0, two presses of Down reach row 2, the last.
    QTest::keyClick(panel.field(), Qt::Key_Down);
    QTest::keyClick(panel.field(), Qt::Key_Down);
    EXPECT_EQ(panel.list()->currentIndex().row(), 2);
    EXPECT_EQ(panel.field()->text(), QStringLiteral("a")) << "the field keeps its text";

    QTest::keyClick(panel.field(), Qt::Key_Return);
    QTest::keyClick(panel.field(), Qt::Key_Enter, Qt::KeypadModifier);
    // Return and the keypad's Enter each pick once. The assert guards the indexing that follows.
    ASSERT_EQ(picked.size(), 2);
    EXPECT_EQ(picked[0][0].value<CodeBlockSearchMatch>().lineNumber, 3);

    // Changing the list's current row stands for the click; the state has to follow the list as
    // well as lead it.
    panel.list()->setCurrentIndex(panel.list()->model()->index(1, 0));
    EXPECT_EQ(state.selectedIndex(), 1) << "a click selects";

    QTest::keyClick(panel.field(), Qt::Key_Escape);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(closed.size(), 1);
}

// Goes through the accessibility tree as a screen reader would: list, row, then the row's action.
TEST(CodeBlockSearchPanelTest, EveryRowOffersScreenReadersToOpenItsBlock)
{
    CodeBlockSearchState state;
    state.setSnippets({snippet(QStringLiteral("a1\na2\na3"))});
    CodeBlockSearchPanel panel(state);
    QSignalSpy picked(&state, &CodeBlockSearchState::pickRequested);
    panel.show();
    QTest::keyClicks(panel.field(), QStringLiteral("a"));
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(panel.list());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 3);
    QAccessibleInterface *row = list->child(2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->role(), QAccessible::ListItem);
    EXPECT_EQ(row->parent(), list);
    EXPECT_EQ(list->indexOfChild(row), 2);
    EXPECT_TRUE(row->text(QAccessible::Name).endsWith(QStringLiteral("line 3, a3")))
        << row->text(QAccessible::Name).toStdString();
    EXPECT_EQ(row->text(QAccessible::Description), QStringLiteral("Opens this code block"));
    QAccessibleActionInterface *actions = row->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(), QStringList{QStringLiteral("Open Code Block")});

    // The action both selects the row and emits the pick, as Return does in the field.
    actions->doAction(QStringLiteral("Open Code Block"));
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked[0][0].value<CodeBlockSearchMatch>().lineNumber, 3);
    EXPECT_EQ(state.selectedIndex(), 2);
    EXPECT_TRUE(row->state().selected);

    // The query becomes "a3", leaving one hit. Its element is the same object as before, now at
    // index 0 where it was at 2, so a screen reader's hold on it lasts through filtering.
    QTest::keyClicks(panel.field(), QStringLiteral("3"));
    ASSERT_EQ(list->childCount(), 1);
    EXPECT_EQ(list->child(0), row) << "the element stays with its hit";
    EXPECT_EQ(list->indexOfChild(row), 0);
}

TEST(CodeBlockSearchControllerTest, OpensTheHitSelectedAndFollowsTheNote)
{
    CodeBlockFixture f;
    FloatingCodeBlock block = CodeBlockFixture::blockAt(0, 0);
    block.code = QStringLiteral("y = 2\nlet x = 1");
    f.blocks().apply({block});
    const QUuid noteID = QUuid::createUuid();

    // A second call with the same note id returns the controller that is already open instead of
    // making another.
    CodeBlockSearchController &controller =
        CodeBlockSearchController::show(noteID, *f.view, textEditOf(*f.view).window());
    EXPECT_EQ(&CodeBlockSearchController::show(noteID, *f.view, textEditOf(*f.view).window()),
              &controller)
        << "one panel a note";
    // The trailing space is trimmed, so "X =" is searched for and the selection is three
    // characters long.
    controller.state().setQuery(QStringLiteral("X = "));
    ASSERT_EQ(controller.state().matches().size(), 1);
    controller.state().openSelection();
    CodeBlockViewerWindow *window = CodeBlockViewers::openFor(block.id);
    ASSERT_NE(window, nullptr);
    const QTextCursor cursor = window->textEditor()->textCursor();
    EXPECT_EQ(cursor.selectedText(), QStringLiteral("x ="));
    // The first line and its break take positions 0 to 5 and "let " takes 6 to 9, so x is at 10.
    EXPECT_EQ(cursor.selectionStart(), 10);
    EXPECT_TRUE(controller.panel().isVisible()) << "the panel stays open";
    window->close();

    // Both lines now match the unchanged query, so the count rises from 1 to 2 without typing.
    block.code = QStringLiteral("x = 1\nx = 2");
    f.blocks().apply({block});
    EXPECT_EQ(controller.state().matches().size(), 2) << "edits reach the open panel";
    EXPECT_EQ(controller.state().query(), QStringLiteral("X = "));

    QPointer<CodeBlockSearchController> weak(&controller);
    // The lookup forgets the controller at once, but the object itself goes by deferred delete.
    // Those events are sent by hand below, as no event loop is running here to do it. The
    // controller reference must not be used after that.
    CodeBlockSearchController::closeFor(noteID);
    EXPECT_EQ(CodeBlockSearchController::openFor(noteID), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(weak.isNull());
}
