#include "editor/slash/SlashCommandController.h"
#include "editor/bridge/NoteUndo.h"
#include "widgets/slash/SlashPaletteView.h"

#include "EditorTestSupport.h"

#include <QtCore/QDeadlineTimer>
#include <QtGui/QCursor>
#include <QtGui/QTextCursor>
#include <QtWidgets/QVBoxLayout>
#include <gtest/gtest.h>

namespace {

struct SlashWindow
{
    QWidget window;
    MirvoTextView *view = new MirvoTextView(&window);

    SlashWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(view);
        window.resize(500, 300);
        window.show();
        window.activateWindow();
        view->setFocus();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    SlashCommandController &slash() const { return *SlashCommandController::of(*view); }

    // Types, then lets the queued palette update run.
    void type(const QString &text) const
    {
        typeInto(view, text);
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST(SlashCommandController, opensAfterASpaceOrAtALineStartOnly)
{
    SlashWindow w;
    w.type(QStringLiteral("and/"));
    EXPECT_FALSE(w.slash().isOpen());
    w.type(QStringLiteral(" /"));
    ASSERT_TRUE(w.slash().isOpen());
    EXPECT_EQ(w.slash().matches().size(), 49);
    EXPECT_EQ(w.slash().palette()->rows().size(), 49);
    EXPECT_EQ(w.slash().palette()->height(), SlashPaletteView::heightFor(7));
    QTest::keyClick(w.view, Qt::Key_Escape);
    EXPECT_FALSE(w.slash().isOpen());
    EXPECT_EQ(w.view->string(), QStringLiteral("and/ /"));
}

TEST(SlashCommandController, queryRanksAndClosesWhenTooLong)
{
    SlashWindow w;
    w.type(QStringLiteral("/mind map"));
    ASSERT_TRUE(w.slash().isOpen());
    EXPECT_EQ(w.slash().matches().first().title, QStringLiteral("Mind Map"));
    w.type(QStringLiteral("\n/") + QString(80, u'x'));
    EXPECT_FALSE(w.slash().isOpen()); // nothing matches
    w.view->setPlainText(QString());
    w.type(QStringLiteral("/"));
    ASSERT_TRUE(w.slash().isOpen());
    QTextCursor cursor = w.view->textCursor();
    cursor.insertText(QString(81, u' '));
    w.view->setTextCursor(cursor);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.slash().isOpen());
}

TEST(SlashCommandController, returnRunsTheChosenCommandInPlaceOfTheQuery)
{
    SlashWindow w;
    std::optional<InsertCommand> ran;
    w.slash().performSlashCommand = [&](const InsertCommand &c, const QRect &) { ran = c; };
    w.type(QStringLiteral("Plan /tab"));
    ASSERT_TRUE(w.slash().isOpen());
    const InsertCommand top = w.slash().matches().first();
    QTest::keyClick(w.view, Qt::Key_Down);
    QTest::keyClick(w.view, Qt::Key_Up);
    QTest::keyClick(w.view, Qt::Key_Return);
    ASSERT_TRUE(ran);
    EXPECT_EQ(ran->id, top.id);
    EXPECT_EQ(w.view->string(), QStringLiteral("Plan "));
    EXPECT_FALSE(w.slash().isOpen());
}

TEST(SlashPaletteView, heightFollowsTheRowsUpToSeven)
{
    EXPECT_EQ(SlashPaletteView::heightFor(1), 38);
    EXPECT_EQ(SlashPaletteView::heightFor(8), 218);
}

TEST(SlashCommandController, undoingACommandGivesBackTheQueryWithTheCaretAfterIt)
{
    SlashWindow w;
    w.slash().performSlashCommand = [&](const InsertCommand &, const QRect &) {
        QTextCursor cursor = w.view->textCursor();
        cursor.insertText(QStringLiteral("[table]"));
        cursor.setPosition(0, QTextCursor::KeepAnchor);
        w.view->setTextCursor(cursor); // the command leaves a selection behind
    };
    w.type(QStringLiteral("Plan /tab"));
    ASSERT_TRUE(w.slash().isOpen());
    w.view->mirvoUndoManager()->closeStep(); // the typing is a step of its own
    QTest::keyClick(w.view, Qt::Key_Return);
    ASSERT_EQ(w.view->string(), QStringLiteral("Plan [table]"));
    w.view->mirvoUndoManager()->closeStep();

    w.view->mirvoUndoManager()->undo();
    EXPECT_EQ(w.view->string(), QStringLiteral("Plan /tab"));
    EXPECT_EQ(w.view->selectedRange(), (TextRange{9, 0}));
    w.view->mirvoUndoManager()->redo();
    EXPECT_EQ(w.view->string(), QStringLiteral("Plan [table]"));
    w.view->mirvoUndoManager()->undo();
    EXPECT_EQ(w.view->selectedRange(), (TextRange{9, 0}));
}

TEST(SlashCommandController, rowsAreTitledForANoteInAStack)
{
    SlashWindow w;
    w.slash().situation = [] { return SlashCommandController::Situation{true, true}; };
    w.type(QStringLiteral("/float"));
    ASSERT_TRUE(w.slash().isOpen());
    EXPECT_EQ(w.slash().matches().first().title, QStringLiteral("Float Stack on Top"));
}

TEST(SlashCommandController, hoverChoosesARowUnlessThePointerRestsSinceTheKeysChose)
{
    SlashWindow w;
    w.type(QStringLiteral("/"));
    ASSERT_TRUE(w.slash().isOpen());
    QTest::keyClick(w.view, Qt::Key_Down);
    ASSERT_EQ(w.slash().chosen(), 1);
    const QPoint rest = QCursor::pos();
    w.slash().palette()->onHover(3, rest + QPoint(5, -5)); // the list moved under the pointer
    EXPECT_EQ(w.slash().chosen(), 1);
    w.slash().palette()->onHover(3, rest + QPoint(6, 0));
    EXPECT_EQ(w.slash().chosen(), 3);
    w.slash().palette()->onHover(4, rest);
    EXPECT_EQ(w.slash().chosen(), 4); // the mouse has it now
}
