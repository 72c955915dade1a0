#include "editor/slash/SlashCommandController.h"
#include "editor/bridge/NoteUndo.h"
#include "model/insert/InsertCommand.h"
#include "widgets/glyphs/SymbolRegistry.h"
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
    // Each row: the command's symbol and "/" with its first keyword.
    const InsertCommand &first = w.slash().matches().first();
    const SlashPaletteView::Row &row = w.slash().palette()->rows().first();
    EXPECT_EQ(row.icon, first.icon);
    EXPECT_EQ(row.hint, u'/' + first.keywords.first());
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

TEST(SlashPaletteView, everyCommandHasItsSymbol)
{
    QList<InsertCommand> commands = InsertCommand::catalogue();
    commands += InsertCommand::forNote(InsertCommand::catalogue(), true, false);
    for (const InsertCommand &command : std::as_const(commands))
        EXPECT_TRUE(SymbolRegistry::contains(command.icon))
            << command.id.toStdString() << ": " << command.icon.toStdString();
}

TEST(SlashPaletteView, rowsShowTheirSymbolTheChosenOneInTheAccent)
{
    QWidget note;
    SlashPaletteView palette(&note);
    QPalette colours = palette.palette();
    colours.setColor(QPalette::Highlight, QColor(0, 120, 255));
    colours.setColor(QPalette::PlaceholderText, QColor(128, 128, 128));
    colours.setColor(QPalette::Window, Qt::white);
    palette.setPalette(colours);
    palette.setRows({{u"Checklist"_qs, u"checklist"_qs},
                     {u"Table"_qs, u"tablecells"_qs},
                     {u"Unknown"_qs, u"no.such.symbol"_qs}},
                    0);
    const QImage image = palette.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    // The symbol's frame in each row: 4 + 9 points in, 18 wide, centred on the row.
    const auto inks = [&](int row) {
        int accent = 0;
        int grey = 0;
        for (int x = 13; x < 31; ++x)
            for (int y = 4 + 30 * row + 6; y < 4 + 30 * row + 24; ++y) {
                const QColor pixel = image.pixelColor(int(x * ratio), int(y * ratio));
                if (pixel.blue() > pixel.red() + 60)
                    ++accent;
                else if (pixel.lightness() < 200)
                    ++grey;
            }
        return std::pair(accent, grey);
    };
    EXPECT_GT(inks(0).first, 10) << "the chosen row's symbol in the accent";
    EXPECT_EQ(inks(1).first, 0);
    EXPECT_GT(inks(1).second, 10) << "another row's symbol in the secondary ink";
    EXPECT_EQ(inks(2), std::pair(0, 0)) << "an unknown symbol leaves its place empty";
    EXPECT_EQ(palette.width(), SlashPaletteView::minimumWidth);

    // A hint takes room of its own at the row's right: a long one widens the palette.
    palette.setRows({{u"Table"_qs, u"tablecells"_qs, u"/table-of-many-columns-and-rows"_qs}}, 0);
    EXPECT_GT(palette.width(), SlashPaletteView::minimumWidth);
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
