/*
 * Tests an editor that lays a real line edit over one node of a painted card tree. The fixture
 * plays the owner: it opens the editor on a new anchor node, detaches the old tree's anchor before
 * that tree goes, ends the build, lays the new tree out and then has the field placed. Work the
 * editor puts off lands in a list that is run by hand, standing for a later turn of the event
 * loop. What the callbacks report is gathered as text, so the tests compare both its content and
 * its order.
 */
#include "library/cardbody/CardInlineEditor.h"
#include "library/cardbody/CardLayoutNodes.h"
#include "widgets/KeepsOwnUndo.h"

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace {

// A view with the field's anchor 10 points in and 20 down, and a second widget to move the
// focus to.
class CardInlineEditorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        view.resize(240, 120);
        elsewhere = new QLineEdit(&view);
        elsewhere->setGeometry(0, 90, 100, 20);
        view.show();
        view.activateWindow();
        // A widget has the keyboard focus only in an active window, so the focus checks need this.
        // A failure here keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    }

    // A new tree standing for the field of `identity`, laid out, as a rebuilt body shows it.
    void build(const QString &identity, const QString &text = QStringLiteral("Milk"))
    {
        auto anchor = std::make_unique<CardPaintNode>(QSizeF(120, 14), nullptr);
        // The reference outlives the move below: moving the pointer hands over ownership and
        // leaves the node where it is.
        editor.open(*anchor, identity, text, look, callbacks(), true);
        auto root = std::make_unique<CardInsetNode>(std::move(anchor), QMarginsF(10, 20, 0, 0));
        replaceTree(std::move(root));
    }

    void replaceTree(std::unique_ptr<CardNode> root)
    {
        // The old anchor is the root's first child and must be detached while it still exists,
        // since the assignment below destroys the old tree. When called from build, the editor has
        // already been opened on the new anchor by now.
        if (tree)
            editor.detach(*tree->children().front());
        tree = std::move(root);
        editor.buildEnded();
        if (tree) {
            tree->layout(240);
            // Comes after the layout, which gives the anchor the frame that the field is put over.
            editor.place();
        }
        runPosted();
    }

    void runPosted()
    {
        // The list is emptied before anything runs, so work posted meanwhile waits for the next
        // call instead of changing the list being walked.
        for (const std::function<void()> &work : std::exchange(posted, {}))
            work();
    }

    CardInlineEditor::Callbacks callbacks()
    {
        // Holds the text to five characters: typing "s and eggs" after "Milk" leaves "Milks".
        return {[](const QString &text) { return text.left(5); },
                [this](const QString &text) { heard.append(QStringLiteral("edited ") + text); },
                [this] { heard.append(QStringLiteral("submitted")); },
                [this] { heard.append(QStringLiteral("cancelled")); },
                [this] {
                    heard.append(QStringLiteral("focus lost"));
                }};
    }

    QWidget view;
    QLineEdit *elsewhere = nullptr;
    QList<std::function<void()>> posted;
    CardInlineEditor editor{view, [this](QPointF point) { pointer = point; },
                            [this](std::function<void()> work) {
                                posted.append(std::move(work));
                            }};
    CardInlineEditor::Look look{QFont(), Qt::darkBlue, QStringLiteral("Edit Checklist Item")};
    std::unique_ptr<CardNode> tree;
    QStringList heard;
    std::optional<QPointF> pointer;
};

} // namespace

TEST_F(CardInlineEditorTest, OpensOverItsNodeWithTheKeyboardAndReportsTheKeys)
{
    build(QStringLiteral("list/item"));
    QLineEdit *field = editor.field();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->parentWidget(), &view);
    // The position is the inset's left and top margin, the size that of the anchor.
    EXPECT_EQ(field->geometry(), QRect(10, 20, 120, 14));
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->text(), QStringLiteral("Milk"));
    EXPECT_EQ(field->accessibleName(), QStringLiteral("Edit Checklist Item"));
    EXPECT_FALSE(field->hasFrame());
    EXPECT_TRUE(field->placeholderText().isEmpty());
    EXPECT_TRUE(KeepsOwnUndo::isMarked(field));

    QTest::keyClicks(field, QStringLiteral("s and eggs"));
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Escape);
    // Every change is held to what the owner lets the text be.
    EXPECT_EQ(field->text(), QStringLiteral("Milks"));
    // Keys typed past the fifth character leave the same text, so an edit may be reported more
    // than once. Folding repeats keeps the first of each and with it the order: edit, Return,
    // Escape.
    heard.removeDuplicates();
    EXPECT_EQ(heard, QStringList({QStringLiteral("edited Milks"), QStringLiteral("submitted"),
                                  QStringLiteral("cancelled")}));
}

TEST_F(CardInlineEditorTest, TheFocusGoingIsHeardButNotForTheFieldsOwnMenu)
{
    build(QStringLiteral("list/item"));
    // Qt gives this reason when a popup takes or hands back the focus, as the context menu of a
    // line edit does, so the edit must not end here.
    elsewhere->setFocus(Qt::PopupFocusReason);
    EXPECT_TRUE(heard.isEmpty());
    editor.field()->setFocus(Qt::MouseFocusReason);
    elsewhere->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(heard, QStringList({QStringLiteral("focus lost")}));
}

TEST_F(CardInlineEditorTest, ARebuildKeepsTheFieldOfTheSameIdentityAndClosesTheOthers)
{
    build(QStringLiteral("list/item"));
    QPointer<QLineEdit> field = editor.field();
    QTest::keyClick(field, Qt::Key_Backspace);
    field->setCursorPosition(1);

    // The field is kept with its edited text, cursor and undo history; the text passed in counts
    // only when a field is newly opened.
    build(QStringLiteral("list/item"), QStringLiteral("ignored"));
    EXPECT_EQ(editor.field(), field.data());
    EXPECT_EQ(field->text(), QStringLiteral("Mil"));
    EXPECT_EQ(field->cursorPosition(), 1);
    EXPECT_TRUE(field->isUndoAvailable());

    // Another identity closes the open field, its edit ending as if its focus went.
    heard.clear();
    build(QStringLiteral("list/other"), QStringLiteral("Bread"));
    EXPECT_NE(editor.field(), field.data());
    EXPECT_EQ(editor.field()->text(), QStringLiteral("Bread"));
    // The guarded pointer turns null once the widget is deleted, so both a field already deleted
    // and one only hidden pass.
    EXPECT_TRUE(field.isNull() || field->isHidden());
    EXPECT_EQ(heard, QStringList({QStringLiteral("focus lost")}));

    // A build that no longer stands for the field closes it; the edit ends on a later turn, not
    // inside the build, and the keyboard is not taken inside the layout either.
    heard.clear();
    // Taken step by step instead of through replaceTree, which would run the posted work at once
    // and hide that the report comes late.
    editor.detach(*tree->children().front());
    tree.reset();
    editor.buildEnded();
    EXPECT_EQ(editor.field(), nullptr);
    EXPECT_TRUE(heard.isEmpty());
    runPosted();
    EXPECT_EQ(heard, QStringList({QStringLiteral("focus lost")}));
    // With no field open there is nothing to close, and the call says so.
    EXPECT_FALSE(editor.close());
}

TEST_F(CardInlineEditorTest, TheKeyboardGoesToTheFieldOnTheTurnAfterItsPlacing)
{
    auto anchor = std::make_unique<CardPaintNode>(QSizeF(120, 14), nullptr);
    // QLineEdit stops at 32767 characters by default, so 40000 get through only if that limit is
    // raised. The callbacks are left empty here.
    editor.open(*anchor, QStringLiteral("list/item"), QString(40000, u'x'), look, {}, true);
    tree = std::move(anchor);
    editor.buildEnded();
    tree->layout(240);
    editor.place();
    ASSERT_NE(editor.field(), nullptr);
    EXPECT_FALSE(editor.field()->hasFocus());
    runPosted();
    EXPECT_TRUE(editor.field()->hasFocus());
    EXPECT_EQ(editor.field()->text().size(), 40000) << "no length limit of the field's own";
}

TEST_F(CardInlineEditorTest, ThePointerOverTheFieldIsHeardInTheViewsCoordinates)
{
    build(QStringLiteral("list/item"));
    QEnterEvent enter(QPointF(4, 5), QPointF(4, 5), QPointF(4, 5));
    QCoreApplication::sendEvent(editor.field(), &enter);
    // The event's point (4, 5) is in the field's coordinates; the field's corner at (10, 20) is
    // added to it.
    EXPECT_EQ(pointer, QPointF(14, 25));
}
