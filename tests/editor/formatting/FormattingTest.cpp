/*
 * Exercises character formatting in the note's text view: edits over a range with undo, bold and
 * other key commands, rainbow colours, font choices, the colour panel and the format for the next
 * typed character. A typical test types text, ends the undo step, formats a range and reads the
 * format at single positions, then may undo and redo. Two tests run the same steps on two views
 * and demand equal results, one view taking the shortcut and the other the plain way. The colour
 * panel is shared by all views and acts on the one that opened it last.
 */
#include "EditorTestSupport.h"
#include "NoteHistoryDriver.h"
#include "editor/formatting/FontCommands.h"
#include "editor/formatting/NoteFonts.h"
#include "editor/formatting/NoteTextColours.h"
#include "editor/formatting/TextColorPanel.h"
#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/RememberedSelection.h"
#include "widgets/color/HexField.h"
#include "widgets/color/MirvoColorPicker.h"

#include <QtCore/QSignalBlocker>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Colours a range through a separate cursor on the document, so the view's own caret and selection
// stay where they are. Merging sets the foreground and keeps the other attributes of the range.
void setColour(TextViewFixture &f, qsizetype location, qsizetype length, const QColor &colour)
{
    QTextCursor cursor(f.view->document());
    cursor.setPosition(int(location));
    // Moving on with the anchor kept selects from `location` up to, but not including, `location +
    // length`.
    cursor.setPosition(int(location + length), QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setForeground(colour);
    cursor.mergeCharFormat(format);
}

} // namespace

TEST(FormattingTest, UndoOfAFormattingEditRestoresEveryAttributeOfTheRange)
{
    TextViewFixture f;
    f.type(QStringLiteral("red and blue"));
    endUndoStep();
    // "red" covers 0 to 2 and "blue" 8 to 11, so the range edited below consists of three runs
    // with different formats.
    setColour(f, 0, 3, Qt::red);
    setColour(f, 8, 4, Qt::blue);
    const NoteHistoryDriver history(*f.view->mirvoUndoManager());
    // Counted after the colours are set, so the comparison below covers the formatting edit alone.
    const int steps = history.stepCount();

    ASSERT_TRUE(f.view->performFormattingEdit(TextRange{0, 12}, QStringLiteral("Change Text Size"),
                                              [](QTextCharFormat &format) {
                                                  format.setForeground(Qt::green);
                                                  format.setFontPointSize(30);
                                              }));
    EXPECT_EQ(f.formatAt(9).foreground().color(), QColor(Qt::green));
    // The caret stood at the end of the text, so it is the edit that selects its range and records
    // it in both remembered selections.
    EXPECT_EQ(f.view->selectedRange(), (TextRange{0, 12}));
    EXPECT_EQ(f.view->rememberedSelection().preserved(), (TextRange{0, 12}));
    EXPECT_EQ(f.view->rememberedSelection().external(), (TextRange{0, 12}));
    EXPECT_EQ(history.stepCount(), steps + 1);
    EXPECT_EQ(history.undoActionName(), QStringLiteral("Change Text Size"));

    history.undo();
    // Undo must restore each run's own format. One saved format for the whole range would make 1
    // and 9 the same colour again.
    EXPECT_EQ(f.formatAt(1).foreground().color(), QColor(Qt::red));
    EXPECT_EQ(f.formatAt(9).foreground().color(), QColor(Qt::blue));
    // Position 5 lies in "and", which had no colour set, so the uncoloured run is covered too.
    EXPECT_NE(f.formatAt(5).fontPointSize(), 30);
    EXPECT_EQ(history.redoActionName(), QStringLiteral("Change Text Size"));
    history.redo();
    EXPECT_EQ(f.formatAt(1).foreground().color(), QColor(Qt::green));
    EXPECT_EQ(f.formatAt(5).fontPointSize(), 30);
    EXPECT_EQ(f.text(), QStringLiteral("red and blue"));
}

TEST(FormattingTest, AnEditOutsideTheTextChangesNothingAndLeavesNoStep)
{
    TextViewFixture f;
    f.type(QStringLiteral("short"));
    endUndoStep();
    const int steps = noteHistory(*f.view).stepCount();
    const auto bold = [](QTextCharFormat &format) {
        format.setFontWeight(QFont::Bold);
    };
    // The text has 5 characters and the range {2, 9} would end at 11. It is refused as a whole and
    // not cut to fit, so position 3 stays unformatted although it lies inside both.
    EXPECT_FALSE(f.view->performFormattingEdit(TextRange{2, 9}, QStringLiteral("Bold"), bold));
    // An empty range is refused as well and leaves no undo step.
    EXPECT_FALSE(f.view->performFormattingEdit(TextRange{2, 0}, QStringLiteral("Bold"), bold));
    EXPECT_EQ(noteHistory(*f.view).stepCount(), steps);
    EXPECT_LT(f.formatAt(3).fontWeight(), QFont::Bold);
}

TEST(FormattingTest, BoldFlipsEachRunOfAMixedSelectionOnItsOwn)
{
    TextViewFixture f;
    f.type(QStringLiteral("bold plain"));
    // Making the first four characters bold gives the next selection one bold and one plain run.
    f.select(0, 4);
    f.key(Qt::Key_B, Qt::ControlModifier);
    ASSERT_EQ(f.formatAt(0).fontWeight(), QFont::Bold);
    f.select(0, 10);
    f.key(Qt::Key_B, Qt::ControlModifier);
    // The same key press takes bold away from 0 to 3 and sets it on the rest; a single decision
    // for the whole selection would have left one of the two checks wrong.
    EXPECT_LT(f.formatAt(0).fontWeight(), QFont::Bold);
    EXPECT_EQ(f.formatAt(6).fontWeight(), QFont::Bold);
    EXPECT_EQ(f.view->selectedRange(), (TextRange{0, 10}));
}

TEST(FormattingTest, RainbowColoursCycleOverVisibleCharactersAndStayPut)
{
    TextViewFixture f;
    f.type(QStringLiteral("ab c"));
    f.view->textColours().rainbowColors = QList<QColor>{Qt::red, Qt::green, Qt::blue};
    f.view->textColours().applyRainbowPalette();
    const auto colourAt = [&f](qsizetype i) {
        return f.formatAt(i).foreground().color();
    };
    // The visible characters a, b and c take red, green and blue. The space at 2 shows the blue
    // that is due next, and c then uses that same blue.
    EXPECT_EQ(colourAt(0), QColor(Qt::red));
    EXPECT_EQ(colourAt(1), QColor(Qt::green));
    EXPECT_EQ(colourAt(2), QColor(Qt::blue)) << "a space takes the next colour";
    EXPECT_EQ(colourAt(3), QColor(Qt::blue)) << "but does not advance the cycle";

    // A character typed in the middle takes the colour after the one before it; the others
    // keep theirs.
    f.caret(1);
    // The text is now "axb c". The "x" follows a red character and becomes green, and "b" stays
    // green beside it, so neighbours can share a colour after an insertion.
    f.type(QStringLiteral("x"));
    f.view->textColours().applyRainbowPalette();
    EXPECT_EQ(colourAt(0), QColor(Qt::red));
    EXPECT_EQ(colourAt(1), QColor(Qt::green));
    EXPECT_EQ(colourAt(2), QColor(Qt::green));
    EXPECT_EQ(colourAt(4), QColor(Qt::blue));
}

// After the first pass only the lines edited since are walked; the colours must be those a
// pass over the whole text gives.
TEST(FormattingTest, RainbowRecolouringOfEditedLinesMatchesAWholePass)
{
    const QList<QColor> palette{Qt::red, Qt::green, Qt::blue, Qt::magenta};
    // It shares no colour with `palette`, so each visible character really changes when the second
    // view switches over and back.
    const QList<QColor> other{Qt::black, Qt::white, Qt::gray, Qt::yellow};
    TextViewFixture edited;
    TextViewFixture whole;
    // Runs one edit on both views and recolours them. `edited` keeps its palette and so takes the
    // shorter way, while `whole` is forced through a full pass and serves as the reference.
    const auto both = [&](const std::function<void(TextViewFixture &)> &edit) {
        for (TextViewFixture *f : {&edited, &whole}) {
            edit(*f);
            if (f == &whole) {
                // Another palette in between makes the next pass walk everything.
                f->view->textColours().rainbowColors = other;
                f->view->textColours().applyRainbowPalette();
            }
            f->view->textColours().rainbowColors = palette;
            f->view->textColours().applyRainbowPalette();
        }
    };
    both([](TextViewFixture &f) { f.type(QStringLiteral("one two\nthree\n\nfour five")); });
    // Backspaces are pressed at `at` first, then `typed` is entered where the caret ended up.
    struct Edit
    {
        qsizetype at;
        QString typed;
        int backspaces;
    };
    // The edits build on each other and include joining and splitting lines. At the third, offset
    // 12 is just behind the first line break, so three backspaces remove "wo" and the break and
    // join the first two lines.
    const QList<Edit> edits{
        {3, QStringLiteral("X"), 0},  {0, QStringLiteral("ab "), 0}, {12, QString(), 3},
        {9, QStringLiteral("\n"), 0}, {20, QStringLiteral("😀 é"), 0}, {5, QString(), 1},
        {14, QStringLiteral("z\ny"), 0}, {2, QString(), 2},
    };
    for (const Edit &edit : edits) {
        both([&edit](TextViewFixture &f) {
            // Offsets are limited to the current length, which varies as the edits add and remove
            // text.
            f.caret(std::min(edit.at, f.view->textLength()));
            for (int i = 0; i < edit.backspaces; ++i)
                f.key(Qt::Key_Backspace);
            if (!edit.typed.isEmpty())
                f.type(edit.typed);
        });
        ASSERT_EQ(edited.text(), whole.text());
        // The index counts UTF-16 units, so a character made of two units, such as the emoji, is
        // checked at both.
        for (qsizetype i = 0; i < edited.text().size(); ++i) {
            EXPECT_EQ(edited.formatAt(i).foreground().color(), whole.formatAt(i).foreground().color())
                << "at " << i << " of " << edited.text().toStdString();
            // The Rainbow attribute is compared besides the visible colour: a difference there
            // could stay hidden now and show in a later pass.
            EXPECT_EQ(TextFormats::integer(edited.formatAt(i), TextAttribute::Rainbow),
                      TextFormats::integer(whole.formatAt(i), TextAttribute::Rainbow));
        }
        // The format for the next typed character must agree as well, or the two views would drift
        // apart with the next edit.
        EXPECT_EQ(edited.view->typingAttributes().format().foreground().color().name(),
                  whole.view->typingAttributes().format().foreground().color().name())
            << edited.text().toStdString();
    }
}

TEST(FormattingTest, AFontChoiceChangesOnlyTheFaceAndUndoesWhole)
{
    TextViewFixture f;
    f.type(QStringLiteral("Heading body"));
    endUndoStep();
    // Two runs are prepared that differ in weight, slant and size, so that a font choice which
    // overwrote more than the face would show.
    ASSERT_TRUE(f.view->performFormattingEdit(TextRange{0, 7}, QStringLiteral("Heading"),
                                              [](QTextCharFormat &format) {
                                                  format.setFontWeight(QFont::Bold);
                                                  format.setFontPointSize(20);
                                              }));
    ASSERT_TRUE(f.view->performFormattingEdit(TextRange{8, 4}, QStringLiteral("Body"),
                                              [](QTextCharFormat &format) {
                                                  format.setFontItalic(true);
                                                  format.setFontPointSize(14);
                                              }));
    // Without this the font change could join the preparation's step, and one undo would take back
    // too much.
    endUndoStep();
    const QStringList before = f.formatAt(2).fontFamilies().toStringList();

    const NoteFontChoice serif = NoteFontChoice::forPreset(NoteFontStyle::Serif);
    f.view->fontCommands().applyFontChoice(TextRange{0, 12}, QStringLiteral("Change Font"), serif);
    // The expected family is asked for with the size and weight of the heading, as the family
    // behind a preset depends on the fonts installed.
    const QString serifFamily = NoteFonts::fontForChoice(serif, 20, QFont::Bold, false).family();
    EXPECT_EQ(f.formatAt(2).fontFamilies().toStringList().value(0), serifFamily);
    EXPECT_EQ(f.formatAt(2).fontPointSize(), 20);
    EXPECT_EQ(f.formatAt(2).fontWeight(), QFont::Bold);
    EXPECT_EQ(f.formatAt(9).fontPointSize(), 14);
    EXPECT_TRUE(f.formatAt(9).fontItalic());
    EXPECT_TRUE(f.has(9, TextAttribute::FontChoice));

    // One undo has to restore the face of both runs and remove the FontChoice attribute, while the
    // sizes set earlier remain.
    f.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.formatAt(2).fontFamilies().toStringList(), before);
    EXPECT_FALSE(f.has(9, TextAttribute::FontChoice));
    EXPECT_EQ(f.formatAt(2).fontPointSize(), 20);

    // The note's own font takes back every run that had a face of its own.
    f.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    f.view->fontCommands().applyNoteFontChoice(NoteFontChoice::systemDefault());
    EXPECT_FALSE(f.has(2, TextAttribute::FontChoice));
    EXPECT_FALSE(f.has(9, TextAttribute::FontChoice));
    EXPECT_TRUE(f.formatAt(9).fontItalic());
}

TEST(FormattingTest, TheColourPanelColoursTheTextOfTheViewThatOpenedItLast)
{
    // The user types a colour into the panel's hex field.
    const auto choose = [](const QString &hex) {
        QLineEdit *field = TextColorPanel::picker().hexField()->lineEdit();
        field->setText(hex);
        QTest::keyClick(field, Qt::Key_Return);
    };
    TextViewFixture first;
    first.type(QStringLiteral("abc"));
    first.select(0, 2);
    first.view->textColours().showColorPanel();
    QWidget &panel = TextColorPanel::shared();
    EXPECT_TRUE(first.view->textColours().isColorPanelTarget());
    choose(QStringLiteral("FF0000"));
    EXPECT_EQ(first.formatAt(1).foreground().color(), QColor(Qt::red));
    // Position 2 is just outside the selection {0, 2}. It must have no foreground property at all,
    // which is stricter than having a different colour.
    EXPECT_FALSE(first.formatAt(2).hasProperty(QTextFormat::ForegroundBrush));

    {
        TextViewFixture second;
        second.type(QStringLiteral("xyz"));
        second.select(0, 3);
        // Opening the panel from the second view takes it over, so the blue goes to that view and
        // the first one keeps its red.
        second.view->textColours().showColorPanel();
        EXPECT_FALSE(first.view->textColours().isColorPanelTarget());
        choose(QStringLiteral("0000FF"));
        EXPECT_EQ(second.formatAt(0).foreground().color(), QColor(Qt::blue));
        EXPECT_EQ(first.formatAt(1).foreground().color(), QColor(Qt::red));
    }
    // When the target view is destroyed the panel has no target. It does not fall back to the
    // first view, as the next choice shows.
    EXPECT_EQ(TextColorPanel::target(), nullptr) << "a view that goes lets the panel go";
    choose(QStringLiteral("00FF00"));
    EXPECT_EQ(first.formatAt(1).foreground().color(), QColor(Qt::red));
    // The panel is shared and outlives the views here, so it is closed to keep it from staying
    // open for later tests.
    panel.close();
}

TEST(FormattingTest, UnderlineAndStrikethroughKeysActAsBoldAndItalicDo)
{
    const struct
    {
        Qt::KeyboardModifiers modifiers;
        Qt::Key key;
        TextAttribute attribute;
        QString actionName;
    } cases[] = {
        {Qt::ControlModifier, Qt::Key_U, TextAttribute::UnderlineStyle,
         QStringLiteral("Underline")},
        {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_X, TextAttribute::StrikethroughStyle,
         QStringLiteral("Strikethrough")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.actionName.toStdString());
        EditorFixture f(QStringLiteral("one two"));
        // The range {4, 3} is "two", and position 5 checked below is in its middle. The selection
        // and both remembered ranges must come through the key press unchanged.
        f.view()->setSelectedRange(TextRange{4, 3});
        // Taken before the key press. The scheduler is not run afterwards, so the additional
        // delivery must come from the key press itself.
        const int delivered = f.deliveries.size();
        f.key(c.key, c.modifiers);
        EXPECT_TRUE(f.has(5, c.attribute));
        EXPECT_EQ(noteHistory(*f.view()).undoActionName(), c.actionName);
        EXPECT_EQ(f.view()->selectedRange(), (TextRange{4, 3}));
        EXPECT_EQ(f.view()->rememberedSelection().preserved(), (TextRange{4, 3}));
        EXPECT_EQ(f.view()->rememberedSelection().external(), (TextRange{4, 3}));
        // Persisted at once, without the typing pause.
        EXPECT_EQ(f.deliveries.size(), delivered + 1);
    }
}

// While the caret is held, the view's real cursor may lag behind the wanted typing format. These
// cases compare a held view with one that applies each step directly, both during the hold and
// after it.
TEST(FormattingTest, CaretFormatsSetWhileHeldEndAsIfSetOneByOne)
{
    const auto coloured = [](const QColor &colour, double size) {
        QTextCharFormat format;
        format.setForeground(colour);
        format.setFontPointSize(size);
        return format;
    };
    // The caret moved with no word to the view, as a load's edit moves it.
    const auto moveUnseen = [](TextViewFixture &f, int position) {
        // With the view's signals blocked, its cursor change signal does not go out. The blocker
        // lasts until the lambda returns and so covers `setTextCursor`.
        const QSignalBlocker blocker(f.view);
        QTextCursor cursor = f.view->textCursor();
        cursor.setPosition(position);
        f.view->setTextCursor(cursor);
    };
    const struct
    {
        const char *name;
        std::function<void(TextViewFixture &)> steps;
    } cases[] = {
        {"the last of two formats",
         [&](TextViewFixture &f) {
             f.view->typingAttributes().setSanitized(coloured(Qt::red, 20));
             f.view->typingAttributes().setSanitized(coloured(Qt::blue, 24));
         }},
        {"a format the caret moved away from",
         [&](TextViewFixture &f) {
             // The caret goes from 3 to 1 behind the view's back after the format was set, so the
             // hold must end just as it does for the view without one.
             f.view->typingAttributes().setSanitized(coloured(Qt::red, 20));
             moveUnseen(f, 1);
         }},
        {"a format after the caret moved",
         [&](TextViewFixture &f) {
             f.caret(1);
             f.view->typingAttributes().setSanitized(coloured(Qt::green, 18));
         }},
        {"the caret's own format once it follows the caret",
         [&](TextViewFixture &f) {
             // Here the caret moves in the normal way after the format was set, so the red format
             // is given up for that of the text at the new place.
             f.view->typingAttributes().setSanitized(coloured(Qt::red, 20));
             f.caret(2);
         }},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        TextViewFixture oneByOne;
        TextViewFixture held;
        for (TextViewFixture *f : {&oneByOne, &held}) {
            f->type(QStringLiteral("abc"));
            // Dark yellow differs from the colours the cases set, so a format taken from the text
            // can be told from one that was set.
            setColour(*f, 0, 3, Qt::darkYellow);
        }
        test.steps(oneByOne);
        held.view->typingAttributes().holdCaret();
        test.steps(held);
        // The typing format must be right while the caret is still held; the cursor's own format
        // is compared only after the release.
        EXPECT_EQ(held.view->typingAttributes().format(),
                  oneByOne.view->typingAttributes().format());
        held.view->typingAttributes().releaseCaret();
        EXPECT_EQ(held.view->textCursor().charFormat(), oneByOne.view->textCursor().charFormat());
        oneByOne.type(QStringLiteral("x"));
        held.type(QStringLiteral("x"));
        // Typing leaves the caret behind the new character, so it is one before the caret: with
        // the caret at 3 the "x" lands at 3 and the selection then starts at 4.
        const qsizetype typed = oneByOne.view->selectedRange().location - 1;
        EXPECT_EQ(held.formatAt(typed), oneByOne.formatAt(typed));
    }
}
