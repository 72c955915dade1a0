/*
 * Drives the slash command palette through real key events and checks when it opens, what it
 * lists, which row is chosen and what running a command does to the text and the undo history.
 * Typing in the text view makes the controller open or narrow the palette; the arrow keys and the
 * pointer change the choice, and Return removes the query and runs the command. Tests replace the
 * controller's callbacks, such as situation and performSlashCommand, to set the note's state or to
 * record the command. The palette is also tested alone for its size, painting, scrolling and
 * accessibility. Palette windows disturb which window is active, so the tests restore the keyboard
 * before they type on.
 */
#include "EditorTestSupport.h"
#include "TestSupport.h"
#include "editor/bridge/NoteUndo.h"
#include "editor/slash/SlashCommandController.h"
#include "editor/textview/MirvoTextView.h"
#include "model/insert/InsertCommand.h"
#include "objects/hosting/host/FloatingInsertionReach.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/slash/SlashPaletteView.h"

#include <QtCore/QDeadlineTimer>
#include <QtGui/QAccessible>
#include <QtGui/QCursor>
#include <QtGui/QScreen>
#include <QtGui/QTextCursor>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A shown, active window holding one text view, built anew by each test that uses it. The window
// must stay declared before the view, whose initialiser takes it as parent; as the parent it also
// deletes the view.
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
        // An EXPECT, because the fatal ASSERT form returns from the function and cannot be used in
        // a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    SlashCommandController &slash() const { return *SlashCommandController::of(*view); }

    // Types, then lets the events run. The offscreen platform activates every window it
    // shows, the palette too, and leaves none active once it hides it, where a desktop keeps
    // the keyboard with the note: it is given back as a desktop would have kept it.
    void type(const QString &text)
    {
        keepKeyboard();
        typeInto(view, text);
        QCoreApplication::processEvents();
        keepKeyboard();
    }

    // Does nothing while the note's window is still active. Events run first so that a pending
    // change of activation has arrived before the active window is looked at.
    void keepKeyboard()
    {
        QCoreApplication::processEvents();
        if (QApplication::activeWindow() != &window) {
            window.activateWindow();
            view->setFocus();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        }
    }
};

} // namespace

TEST(SlashCommandController, opensAfterASpaceOrAtALineStartOnly)
{
    SlashWindow w;
    // The controller asks this callback about the note. With smart calc on, all 49 commands are
    // offered; without it there are 47.
    w.slash().situation = [] {
        SlashCommandController::Situation note;
        note.smartCalcEnabled = true;
        return note;
    };
    w.type(QStringLiteral("and/"));
    // The slash directly follows a letter, so it is ordinary text, as in "and/or".
    EXPECT_FALSE(w.slash().isOpen());
    w.type(QStringLiteral(" /"));
    ASSERT_TRUE(w.slash().isOpen());
    EXPECT_EQ(w.slash().matches().size(), 49);
    EXPECT_EQ(w.slash().palette()->rows().size(), 49);
    // All 49 rows are held, but the height stops at seven of them.
    EXPECT_EQ(w.slash().palette()->height(), SlashPaletteView::heightFor(7));
    // Each row: the command's symbol and "/" with its first keyword.
    const InsertCommand &first = w.slash().matches().first();
    const SlashPaletteView::Row &row = w.slash().palette()->rows().first();
    EXPECT_EQ(row.icon, first.icon);
    EXPECT_EQ(row.hint, u'/' + first.keywords.first());
    QTest::keyClick(w.view, Qt::Key_Escape);
    EXPECT_FALSE(w.slash().isOpen());
    // Escape only closes the palette; the typed slash stays in the text.
    EXPECT_EQ(w.view->string(), QStringLiteral("and/ /"));
}

TEST(SlashCommandController, queryRanksAndClosesWhenTooLong)
{
    SlashWindow w;
    // A space inside the query does not end it, so titles of several words can be typed in full.
    w.type(QStringLiteral("/mind map"));
    ASSERT_TRUE(w.slash().isOpen());
    EXPECT_EQ(w.slash().matches().first().title, QStringLiteral("Mind Map"));
    // The slash stands at a line start and could open the palette, so it is the query without a
    // match that keeps it closed.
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
    // Stands in for running the command, so what is left in the text is the work of the controller
    // alone.
    w.slash().performSlashCommand = [&](const InsertCommand &c, const QRect &) { ran = c; };
    w.type(QStringLiteral("Plan /tab"));
    ASSERT_TRUE(w.slash().isOpen());
    const InsertCommand top = w.slash().matches().first();
    // Down and Up cancel out, so the first row is chosen again. Both keys go to the palette: had
    // the caret moved, the query would no longer be replaced as expected below.
    QTest::keyClick(w.view, Qt::Key_Down);
    QTest::keyClick(w.view, Qt::Key_Up);
    QTest::keyClick(w.view, Qt::Key_Return);
    ASSERT_TRUE(ran);
    EXPECT_EQ(ran->id, top.id);
    // The slash goes together with the query, while the space before it stays.
    EXPECT_EQ(w.view->string(), QStringLiteral("Plan "));
    EXPECT_FALSE(w.slash().isOpen());
}

TEST(SlashCommandController, whatACommandMakesGoesToTheLineItWasTypedOn)
{
    SlashWindow w;
    w.view->setPlainText(QStringLiteral("one\ntwo\nthree\nfour\n"));
    // Puts the caret on the empty fifth line, clearly below the place where new objects go by
    // default.
    w.view->setSelectedRange({w.view->textLength(), 0});
    FloatingObjectHost &host = w.view->floatingObjectHost();
    const Size size{200, 60};
    // Works out where a new object would land at the moment of the call, so the same question can
    // be asked before, during and after the command.
    const auto newObjectAt = [&host, size] {
        return freeFloatingInsertionOrigin(host, size, fallbackFloatingInsertionOrigin(host, size));
    };
    const Point atTheTop = newObjectAt();
    std::optional<Point> whileRunning;
    w.slash().performSlashCommand = [&](const InsertCommand &, const QRect &) {
        whileRunning = newObjectAt();
    };
    w.type(QStringLiteral("/table"));
    // cursorRect is relative to the viewport, so the viewport's offset is added to get the view's
    // own coordinates. It is measured before Return closes the palette and removes the query.
    const double line = w.view->cursorRect().translated(w.view->viewport()->pos()).top();
    QTest::keyClick(w.view, Qt::Key_Return);
    ASSERT_TRUE(whileRunning);
    EXPECT_EQ(whileRunning->y, line);
    EXPECT_GT(whileRunning->y, atTheTop.y);
    // The line applies only while the command runs. Nothing was really inserted, so the origin
    // must be exactly the one from before.
    EXPECT_EQ(newObjectAt(), atTheTop) << "later inserts start at the top again";
}

// A row is 30 high with 8 added for the whole list: one row gives 30 + 8 = 38, and eight rows are
// cut to seven, 7 * 30 + 8 = 218.
TEST(SlashPaletteView, heightFollowsTheRowsUpToSeven)
{
    EXPECT_EQ(SlashPaletteView::heightFor(1), 38);
    EXPECT_EQ(SlashPaletteView::heightFor(8), 218);
}

TEST(SlashPaletteView, everyCommandHasItsSymbol)
{
    QList<InsertCommand> commands = InsertCommand::catalogue();
    // The list as adapted to a note is checked too, so a symbol that appears only there is not
    // missed.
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
    // The three colours are far apart so that the pixel tests below can tell them from each other:
    // the accent has much more blue than red, the grey has equal parts, and the white is too light
    // to count as either.
    colours.setColor(QPalette::Highlight, QColor(0, 120, 255));
    colours.setColor(QPalette::PlaceholderText, QColor(128, 128, 128));
    colours.setColor(QPalette::Window, Qt::white);
    palette.setPalette(colours);
    palette.setRows({{u"Checklist"_qs, u"checklist"_qs},
                     {u"Table"_qs, u"tablecells"_qs},
                     {u"Unknown"_qs, u"no.such.symbol"_qs}},
                    0, false);
    const QImage image = palette.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    // The symbol's frame in each row: 4 + 9 points in, 18 wide, centred on the row.
    const auto inks = [&](int row) {
        int accent = 0;
        int grey = 0;
        // Row 1, for example, is sampled from y 4 + 30 + 6 = 40 up to 57, which is 18 points like
        // the width. One pixel is read per point, scaled by the image's pixel ratio.
        for (int x = 13; x < 31; ++x)
            for (int y = 4 + 30 * row + 6; y < 4 + 30 * row + 24; ++y) {
                const QColor pixel = image.pixelColor(int(x * ratio), int(y * ratio));
                // The accent passes with 255 against 0 + 60. The grey fails here with 128 against
                // 188 and is caught by its lightness of 128, below 200.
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
    palette.setRows({{u"Table"_qs, u"tablecells"_qs, u"/table-of-many-columns-and-rows"_qs}}, 0,
                    false);
    EXPECT_GT(palette.width(), SlashPaletteView::minimumWidth);
}

TEST(SlashCommandController, undoingACommandGivesBackTheQueryWithTheCaretAfterIt)
{
    SlashWindow w;
    // The selection reaches from the start of the note to the end of the insert. It makes sure
    // that the caret after undo comes from the state before the command and not from where the
    // command left it.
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
    // Closes the command's step as well, so that undo takes back just the command.
    w.view->mirvoUndoManager()->closeStep();

    w.view->mirvoUndoManager()->undo();
    EXPECT_EQ(w.view->string(), QStringLiteral("Plan /tab"));
    // Position 9 is the end of "Plan /tab", with nothing selected.
    EXPECT_EQ(w.view->selectedRange(), (TextRange{9, 0}));
    w.view->mirvoUndoManager()->redo();
    EXPECT_EQ(w.view->string(), QStringLiteral("Plan [table]"));
    w.view->mirvoUndoManager()->undo();
    // Asked again after a redo, since the caret must come back on every undo and not just the
    // first.
    EXPECT_EQ(w.view->selectedRange(), (TextRange{9, 0}));
}

// The same command carries another title when the situation says so, and the search runs over
// those titles in the palette.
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
    // Taken after the Down key, as the place where the pointer rests while the keys have the
    // choice.
    const QPoint rest = QCursor::pos();
    w.slash().palette()->onHover(3, rest + QPoint(5, -5)); // the list moved under the pointer
    EXPECT_EQ(w.slash().chosen(), 1);
    // The distance is judged on each axis by itself: 5 on both axes is still rest, while 6 on one
    // axis is a movement.
    w.slash().palette()->onHover(3, rest + QPoint(6, 0));
    EXPECT_EQ(w.slash().chosen(), 3);
    // Back at the resting place the hover still counts, because the movement before it handed the
    // choice to the mouse until a key is used again.
    w.slash().palette()->onHover(4, rest);
    EXPECT_EQ(w.slash().chosen(), 4); // the mouse has it now
}

TEST(SlashCommandController, anotherQueryChoosesTheBestMatchAgainAndTheSameOneKeepsTheChoice)
{
    SlashWindow w;
    std::optional<InsertCommand> ran;
    w.slash().performSlashCommand = [&](const InsertCommand &c, const QRect &) { ran = c; };
    w.type(QStringLiteral("/t"));
    ASSERT_TRUE(w.slash().isOpen());
    QTest::keyClick(w.view, Qt::Key_Down);
    QTest::keyClick(w.view, Qt::Key_Down);
    ASSERT_EQ(w.slash().chosen(), 2);
    w.type(QStringLiteral("a"));
    EXPECT_EQ(w.slash().chosen(), 0) << "a further letter goes back to the best match";
    ASSERT_GT(w.slash().matches().size(), 2);
    QTest::keyClick(w.view, Qt::Key_Down);
    // Remembered by id, so the check below holds to the command itself and not to its row number.
    const QString chosen = w.slash().matches().at(1).id;
    w.type(QStringLiteral(" "));
    ASSERT_TRUE(w.slash().isOpen());
    EXPECT_EQ(w.slash().matches().at(w.slash().chosen()).id, chosen)
        << "a space at the end leaves the search, and the choice, as they were";
    // Down, then another letter, then Return: the best match of the new query runs.
    QTest::keyClick(w.view, Qt::Key_Backspace);
    QTest::keyClick(w.view, Qt::Key_Down);
    w.type(QStringLiteral("b"));
    ASSERT_TRUE(w.slash().isOpen());
    const InsertCommand best = w.slash().matches().first();
    QTest::keyClick(w.view, Qt::Key_Return);
    ASSERT_TRUE(ran);
    EXPECT_EQ(ran->id, best.id);
    // Names the command outright, so the test cannot pass just because both sides changed
    // together.
    EXPECT_EQ(ran->id, u"table");
}

// The first line takes 0 to 9, its newline is 10, and "Plan /tab" runs from 11 to the caret at 20.
// Left therefore gives 19, Home 11, and PageUp the end of the first line, 10. Right, End and
// PageDown have nowhere to go, yet they close the palette too.
TEST(SlashCommandController, caretKeysCloseItAndStillMoveTheCaret)
{
    // The caret from the end of "first line\nPlan /tab", by key.
    const struct
    {
        Qt::Key key;
        qsizetype caret;
    } cases[] = {{Qt::Key_Left, 19},  {Qt::Key_Right, 20},  {Qt::Key_Home, 11},
                 {Qt::Key_End, 20},   {Qt::Key_PageUp, 10}, {Qt::Key_PageDown, 20}};
    for (const auto &entry : cases) {
        // A new window for each key, because the key before it closed the palette and may have
        // moved the caret.
        SlashWindow w;
        w.type(QStringLiteral("first line\nPlan /tab"));
        ASSERT_TRUE(w.slash().isOpen()) << entry.key;
        QTest::keyClick(w.view, entry.key);
        EXPECT_FALSE(w.slash().isOpen()) << entry.key;
        EXPECT_EQ(w.view->selectedRange().location, entry.caret) << entry.key;
        EXPECT_EQ(w.view->string(), QStringLiteral("first line\nPlan /tab")) << entry.key;
    }
}

TEST(SlashCommandController, aMarkdownTokenAtALineStartOffersItsOneCommand)
{
    SlashWindow w;
    std::optional<InsertCommand> ran;
    w.slash().performSlashCommand = [&](const InsertCommand &c, const QRect &) { ran = c; };
    w.type(QStringLiteral("[["));
    ASSERT_TRUE(w.slash().isOpen());
    // Tells a token from a slash query; the palette has a matching mode of its own.
    EXPECT_EQ(w.slash().mode()->kind, SlashCommandController::Mode::Kind::markdown);
    ASSERT_EQ(w.slash().matches().size(), 1);
    EXPECT_EQ(w.slash().matches().first().title, u"Note");
    EXPECT_TRUE(w.slash().palette()->isMarkdownMode());
    w.type(QStringLiteral("x"));
    EXPECT_FALSE(w.slash().isOpen()) << "a further character is no token";

    // Only the whole line start: not after indentation or other text.
    for (const QString &typed : {u"\n  [["_s, u"\nsee [["_s}) {
        // Both strings begin with a newline, so what stands before the token on its own line is
        // all that differs from the case that opened.
        w.type(typed);
        EXPECT_FALSE(w.slash().isOpen()) << typed.toStdString();
    }
    w.type(QStringLiteral("\n---"));
    ASSERT_TRUE(w.slash().isOpen());
    EXPECT_EQ(w.slash().matches().first().title, u"Divider");
    QTest::keyClick(w.view, Qt::Key_Return);
    ASSERT_TRUE(ran);
    EXPECT_EQ(ran->title, u"Divider");
    // The callback inserts nothing, so the token's absence shows that the controller removed it.
    EXPECT_FALSE(w.view->string().contains(u"---")) << "the token gives way to the command";

    // Backspace back to a token re-reads no token; with the shortcuts off none is offered.
    w.type(QStringLiteral("\n```x"));
    EXPECT_FALSE(w.slash().isOpen());
    QTest::keyClick(w.view, Qt::Key_Backspace);
    EXPECT_FALSE(w.slash().isOpen());
    w.view->markdownShortcutsEnabled = false;
    w.type(QStringLiteral("\n|"));
    EXPECT_FALSE(w.slash().isOpen());
}

// The order matters: the bullet shortcut rewrites the line first, and the slash is then judged by
// the rewritten text, where it still counts as standing at a start.
TEST(SlashCommandController, typingShortcutsComeFirstAndOnlyTypingKeepsItOpen)
{
    SlashWindow w;
    // The bullet shortcut turns "- " into a list line; a "/" typed then still opens.
    w.type(QStringLiteral("- /"));
    ASSERT_TRUE(w.slash().isOpen());
    EXPECT_TRUE(w.view->string().startsWith(u"\u2022")) << w.view->string().toStdString();
    // A change that is not typing closes it, and a change made in code never opens it.
    QTextCursor cursor = w.view->textCursor();
    // Goes through a cursor and not through key events, which is how the controller is made to see
    // a change that is not typing.
    cursor.insertText(QStringLiteral("x"));
    w.view->setTextCursor(cursor);
    EXPECT_FALSE(w.slash().isOpen());
    cursor.insertText(QStringLiteral(" /"));
    w.view->setTextCursor(cursor);
    // Lets queued work run, so a palette that opened late would be noticed too.
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.slash().isOpen());
}

TEST(SlashCommandController, withoutSmartCalcItsTwoCommandsAreNotOffered)
{
    SlashWindow w;
    w.type(QStringLiteral("/smart"));
    // Both smart calc commands are left out before the search, so nothing matches "/smart" and the
    // palette does not stay open.
    EXPECT_FALSE(w.slash().isOpen());
    w.type(QStringLiteral("\n/"));
    ASSERT_TRUE(w.slash().isOpen());
    // 49 commands less the two that need smart calc.
    EXPECT_EQ(w.slash().matches().size(), 47);
    for (const InsertCommand &command : w.slash().matches())
        EXPECT_TRUE(command.id != u"smartcalc" && command.id != u"time") << command.id.toStdString();
    // Closes the palette first, so that the next slash opens it afresh with the new situation.
    QTest::keyClick(w.view, Qt::Key_Escape);
    w.slash().situation = [] {
        SlashCommandController::Situation note;
        note.smartCalcEnabled = true;
        return note;
    };
    w.type(QStringLiteral("\n/smart"));
    ASSERT_TRUE(w.slash().isOpen());
    EXPECT_EQ(w.slash().matches().first().id, u"smartcalc");
}

// Removing the query and inserting the result share one undo step named after the command, so a
// single undo brings back "/table". The step is closed before Return to keep the typing out of it.
TEST(SlashCommandController, aCommandThatFinishesAtOnceIsOneInsertStep)
{
    SlashWindow w;
    w.slash().performSlashCommand = [&](const InsertCommand &, const QRect &) {
        QTextCursor cursor = w.view->textCursor();
        cursor.insertText(QStringLiteral("[made]"));
        w.view->setTextCursor(cursor);
    };
    w.type(QStringLiteral("Plan /table"));
    w.view->mirvoUndoManager()->closeStep();
    QTest::keyClick(w.view, Qt::Key_Return);
    EXPECT_EQ(w.view->string(), u"Plan [made]");
    EXPECT_EQ(w.view->mirvoUndoManager()->undoActionName(), u"Insert Table");
    w.view->mirvoUndoManager()->undo();
    EXPECT_EQ(w.view->string(), u"Plan /table");

    // One that opens a chooser first leaves the removal an ordinary edit.
    w.slash().performSlashCommand = nullptr;
    w.type(QStringLiteral("\n/image"));
    ASSERT_TRUE(w.slash().isOpen());
    // Makes sure that Return runs the image command, without which the check of the step's name
    // would prove nothing.
    ASSERT_EQ(w.slash().matches().first().id, u"image");
    QTest::keyClick(w.view, Qt::Key_Return);
    EXPECT_NE(w.view->mirvoUndoManager()->undoActionName(), u"Insert Image");
}

TEST(SlashCommandController, itSaysTheChosenRowAndItsClose)
{
    SlashWindow w;
    QStringList said;
    w.slash().announce = [&](const QString &text) { said.append(text); };
    w.type(QStringLiteral("/ta"));
    ASSERT_TRUE(w.slash().isOpen());
    // The number of matches for "ta", not the whole catalogue: the first message says 47, while
    // the one after Down must use this narrowed count.
    const qsizetype count = w.slash().matches().size();
    // Guards the access to the second match below.
    ASSERT_GT(count, 1);
    const QString second = w.slash().matches().at(1).title;
    QTest::keyClick(w.view, Qt::Key_Down);
    QTest::keyClick(w.view, Qt::Key_Escape);
    // Said once it opens (on the "/", the whole catalogue), not as the query narrows it.
    EXPECT_EQ(said, (QStringList{u"Arrow, 1 of 47"_s, u"%1, 2 of %2"_s.arg(second).arg(count),
                                 u"Slash command palette closed"_s}));
}

TEST(SlashCommandController, itOpensAboveTheLineNearTheScreenFootAndStaysInsideTheScreen)
{
    SlashWindow w;
    const QRect screen = w.window.screen()->availableGeometry();
    // Leaves about 200 of the window's height on the screen, less than the 218 that a full palette
    // needs, and about 120 of its width. There is then no room below the line or to its right.
    w.window.move(screen.right() - 120, screen.bottom() - 200);
    // Waits for the move to take effect, with some slack for where the window system really puts
    // the window.
    ASSERT_TRUE(processEventsUntil([&] { return w.window.y() > screen.bottom() - 260; }));
    w.type(QStringLiteral("\n\n/"));
    ASSERT_TRUE(w.slash().isOpen());
    const QRect palette = w.slash().palette()->geometry();
    QTextCursor slash(w.view->document());
    // The slash follows two newlines, so it is at position 2. Its line is mapped to global
    // coordinates to compare with the palette's geometry, which is checked against the screen.
    slash.setPosition(2);
    const QPoint line = w.view->viewport()->mapToGlobal(w.view->cursorRect(slash).topLeft());
    EXPECT_LE(palette.bottom(), line.y() - 5) << "above the line";
    EXPECT_GE(palette.left(), screen.left() + 4);
    EXPECT_LE(palette.right(), screen.right() - 4) << "pulled in from the right edge";
    EXPECT_GE(palette.top(), screen.top() + 4);
}

TEST(SlashCommandController, itClosesWhenTheSlashScrollsAwayOrTheNoteLosesTheKeyboard)
{
    // As in a note: the text grows in a scroll area.
    QWidget note;
    auto *area = new QScrollArea(&note);
    auto *view = new MirvoTextView;
    area->setWidget(view);
    area->setWidgetResizable(true);
    auto *other = new QLineEdit(&note);
    auto *layout = new QVBoxLayout(&note);
    layout->addWidget(area);
    layout->addWidget(other);
    note.resize(400, 300);
    view->setPlainText(u"top\n"_s + QString(80, u'\n'));
    // Makes the view much taller than the 300 high note, so there is something to scroll.
    view->setMinimumHeight(1600);
    note.show();
    note.activateWindow();
    view->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&note));
    SlashCommandController &slash = *SlashCommandController::of(*view);
    QTextCursor cursor = view->textCursor();
    // Position 3 is the end of "top", so the slash is typed on the first line and leaves the
    // visible part once the area is scrolled down.
    cursor.setPosition(3);
    view->setTextCursor(cursor);
    typeInto(view, u" /ta"_s);
    ASSERT_TRUE(slash.isOpen());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    EXPECT_FALSE(slash.isOpen()) << "scrolled out of view";

    area->verticalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    // Hiding the palette may leave no window active, as in SlashWindow, so the keyboard is given
    // back before typing goes on.
    if (QApplication::activeWindow() != &note) {
        note.activateWindow();
        view->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&note));
    }
    // Closing by scrolling is not final: with the slash in view again, the next letter opens the
    // palette for "/tab".
    typeInto(view, u"b"_s);
    ASSERT_TRUE(slash.isOpen());
    other->setFocus();
    // Waits, because the loss of focus may be handled only when events run.
    EXPECT_TRUE(processEventsUntil([&] { return !slash.isOpen(); })) << "the keyboard went";
}

TEST(SlashPaletteView, rowsBeyondSevenScrollAndActiveStatesShowAndAreSaid)
{
    QWidget note;
    SlashPaletteView palette(&note);
    QList<SlashPaletteView::Row> rows;
    for (int i = 0; i < 8; ++i)
        rows.append({u"Row %1"_s.arg(i), u"checklist"_s, u"/row"_s, i == 1});
    palette.setRows(rows.first(1), 0, false);
    // Shown before the scroll bar is asked about, since Qt reports a child as visible only while
    // its parent is shown.
    palette.show();
    EXPECT_EQ(palette.height(), 38);
    EXPECT_FALSE(palette.scrollBar()->isVisible());
    palette.setRows(rows, 0, false);
    EXPECT_EQ(palette.height(), 218);
    EXPECT_TRUE(palette.scrollBar()->isVisible());
    // Rows scrolled out of view have an empty rectangle. Seven fit, so the row with index 7 is the
    // first one hidden.
    EXPECT_TRUE(palette.rowRect(7).isEmpty());
    // An angle delta of -120 is one notch of a usual wheel, turned downwards, and it must move the
    // list by a single row.
    QWheelEvent wheel(QPointF(50, 50), palette.mapToGlobal(QPointF(50, 50)), {}, {0, -120},
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&palette, &wheel);
    EXPECT_EQ(palette.firstShownRow(), 1);
    EXPECT_FALSE(palette.rowRect(7).isEmpty()) << "the wheel reaches the eighth row";

    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&palette);
    // All eight rows are reported, including the one scrolled out of view, so a screen reader can
    // reach the whole list.
    ASSERT_EQ(list->childCount(), 8);
    // Only the row with index 1 was built as active, and the state is spoken as part of its name.
    EXPECT_EQ(list->child(1)->text(QAccessible::Name), u"Row 1, On");
    EXPECT_EQ(list->child(2)->text(QAccessible::Name), u"Row 2");
    EXPECT_TRUE(list->child(0)->state().selected);
    EXPECT_GT(palette.widthFor(rows.first(2), false), palette.widthFor({rows.at(0)}, false) - 1);
}
