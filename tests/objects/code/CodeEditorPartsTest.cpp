/*
 * Exercises the line number gutter and the formatting, comment, indentation and list commands of
 * the code editor on real Qt text widgets. The gutter tests fill a shown view and read back the
 * labels it reports for an area. The coordinator tests load text into an Editor, place a
 * selection, call a command and then check the text, the caret and the number of undo steps.
 * Commands work on the widget's current selection, so select() has to come before the call it is
 * meant for. Where a test moves the selection and then reads the active formatting, it calls
 * refreshActiveFormatting() in between.
 */
#include "model/appearance/fonts/NoteFontChoice.h"
#include "model/appearance/fonts/PresetFont.h"
#include "model/codeblocks/TextHighlightPreset.h"
#include "objects/code/CodeGutterTextView.h"
#include "objects/code/CodeTextBridgeCoordinator.h"
#include "objects/code/LineGutterView.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QFontMetricsF>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>
#include <cmath>

namespace {

// Keeps the labels' own order and any repeats, so comparing against a list also catches a number
// shown twice or out of place.
QList<qint64> numbers(const QList<LineGutterView::Label> &labels)
{
    QList<qint64> result;
    for (const auto &label : labels)
        result.append(label.number);
    return result;
}

// Undo steps counted by undoing them all (QTextDocument counts commands, not steps).
int codeEditorUndoSteps(QTextDocument *document)
{
    // Rewinds to the oldest state and then redoes the same number of steps, which leaves the
    // document as it was found. A test can therefore count in the middle of a scenario and carry
    // on.
    int steps = 0;
    while (document->isUndoAvailable()) {
        document->undo();
        ++steps;
    }
    for (int i = 0; i < steps; ++i)
        document->redo();
    return steps;
}

// Shown with line numbers in a 12 pt monospaced font.
void showNumbered(CodeGutterTextView &view, int height)
{
    // The width makes a long line wrap once wrapping is on, and the height limits how many lines
    // are on screen, so tests that look at visible labels depend on both.
    view.resize(300, height);
    view.setFont(Fonts::monospaced(12));
    view.setLineNumbersVisible(true);
    view.show();
}

// A plain QTextEdit wired to a coordinator. The view is declared first, so it is destroyed last
// and the coordinator's textView pointer stays valid for the coordinator's whole life.
struct Editor
{
    QTextEdit view;
    CodeTextBridgeCoordinator coordinator;

    explicit Editor(const QString &text, std::optional<QString> language = std::nullopt)
    {
        view.setPlainText(text);
        // undoSteps() then counts from zero at the loaded text, so the tests can compare it with
        // exact numbers.
        view.document()->clearUndoRedoStacks();
        coordinator.textView = &view;
        coordinator.codeLanguage = std::move(language);
    }
    // Paragraph separators read as "\n", as the editor reads its text.
    QString text() const { return view.document()->toRawText().replace(QChar(0x2029), u'\n'); }
    // The start becomes the anchor and the end the caret, so equal values place a bare caret.
    // Positions count a block break as one character: in "a\nb" the range 0 to 3 covers
    // everything.
    void select(int start, int end)
    {
        QTextCursor cursor = view.textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        view.setTextCursor(cursor);
    }
    int undoSteps() { return codeEditorUndoSteps(view.document()); }
};

} // namespace

// The numbers are set smaller than the code and in whole points: 10 gives 9 and 14 gives 12, while
// an unknown editor size falls back to 11. The gutter's width has a floor of 28, which a single
// line does not exceed.
TEST(LineGutterTest, NumberFontFollowsTheEditorAndOneLineIsTheMinimumWidth)
{
    EXPECT_EQ(LineGutterView::numberFontPoints(10.0), 9);
    EXPECT_EQ(LineGutterView::numberFontPoints(14.0), 12);
    EXPECT_EQ(LineGutterView::numberFontPoints(std::nullopt), 11);

    CodeGutterTextView view;
    view.setFont(Fonts::monospaced(13));
    view.setPlainText(u"one line"_qs);
    view.setLineNumbersVisible(true);
    EXPECT_EQ(view.currentGutterWidth(), 28);

    // The trailing newline opens one more empty line, so this text has 100001 lines and its
    // highest number is six digits long.
    view.setPlainText(QString(u"x\n"_qs).repeated(100000));
    EXPECT_GT(view.currentGutterWidth(), 28) << "six digits need more room";
    view.setLineNumbersVisible(false);
    EXPECT_FALSE(view.gutter()->isVisible());
}

// A logical line ends at a block break or at a separator inside a block, while soft wrapping adds
// no number. The cases go from the empty text up to a scrolled document that is far longer than
// the view.
TEST(LineGutterTest, NumbersLogicalLinesOncePerLineAndOnlyTheVisibleOnes)
{
    CodeGutterTextView view;
    showNumbered(view, 200);
    // Much taller than the 200 pixel view, so the short texts below are not cut off by the area
    // asked for.
    const QRect all(0, 0, 28, 10000);

    view.setPlainText(u""_qs);
    EXPECT_EQ(numbers(view.gutter()->visibleLabels(all)), (QList<qint64>{1}));
    view.setPlainText(u"a\n"_qs);
    EXPECT_EQ(numbers(view.gutter()->visibleLabels(all)), (QList<qint64>{1, 2}));
    // U+2028 does not start a new QTextBlock. This text has two blocks but three lines, so
    // counting blocks would give 2 instead of 3.
    view.setPlainText(u"a\u2028b\nc"_qs);
    EXPECT_EQ(numbers(view.gutter()->visibleLabels(all)), (QList<qint64>{1, 2, 3}))
        << "a line separator ends a line inside one block";

    view.setLineWrapMode(QTextEdit::WidgetWidth);
    // A thousand characters in a 300 pixel wide view wrap into many rows, and the line after them
    // must still be number 2.
    view.setPlainText(QString(u"word "_qs).repeated(200) + u"\nnext"_qs);
    const auto wrapped = view.gutter()->visibleLabels(all);
    ASSERT_EQ(numbers(wrapped), (QList<qint64>{1, 2}));
    EXPECT_GT(wrapped[1].lineRect.top() - wrapped[0].lineRect.top(), 3 * wrapped[0].lineRect.height())
        << "the second number sits below every fragment of the first line";

    QStringList lines;
    for (int i = 1; i <= 2000; ++i)
        lines << QString::number(i);
    view.setPlainText(lines.join(u'\n'));
    // Scrolling to the middle keeps the first visible number away from 1, so a gutter that counted
    // from the top of the screen would fail.
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 2);
    const auto visible = view.gutter()->visibleLabels(view.gutter()->rect());
    ASSERT_FALSE(visible.isEmpty());
    EXPECT_LT(visible.size(), 40);
    // Each line's text is its own number, so the text at the top pixel gives the expected label
    // without relying on the gutter's counting.
    const int firstShown = view.cursorForPosition(QPoint(0, 0)).block().text().toInt();
    EXPECT_EQ(visible.front().number, firstShown);
}

// A block's number depends on the separators in the blocks before it. The edits here change a
// middle block, and the checks read the number of a later block that was not edited itself.
TEST(LineGutterTest, NumbersFollowEditsThatAddOrRemoveLineBreaksInsideAMiddleBlock)
{
    CodeGutterTextView view;
    showNumbered(view, 400);
    view.setPlainText(u"zero\none\ntwo\nthree\nfour"_qs);
    const QRect all(0, 0, 28, 10000);
    // Returns a separate cursor on the document, placed at an offset from the block's start. Edits
    // made with it do not pass through the view's key handling or its own caret.
    const auto at = [&](int block, int offset) {
        QTextCursor cursor(view.document()->findBlockByNumber(block));
        cursor.setPosition(cursor.position() + offset);
        return cursor;
    };
    // Finds the label by position, because labels carry no block. The layout's top is in document
    // coordinates, so the scroll value is taken off before comparing, and a difference below one
    // pixel absorbs fractional layout. The result is -1 when no label sits at the block's top.
    const auto numberOfBlock = [&](int block) {
        const QTextBlock target = view.document()->findBlockByNumber(block);
        const double top = view.document()->documentLayout()->blockBoundingRect(target).top()
                         - view.verticalScrollBar()->value();
        for (const auto &label : view.gutter()->visibleLabels(all))
            if (std::abs(label.lineRect.top() - top) < 1)
                return label.number;
        return qint64(-1);
    };
    const QList<qint64> fiveLines{1, 2, 3, 4, 5};

    at(2, 1).insertText(u"\u2028\u2028"_qs); // t, , wo
    EXPECT_EQ(numbers(view.gutter()->visibleLabels(all)), (QList<qint64>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(numberOfBlock(3), 6) << "the blocks after the edit move down by two";
    // U+0085 counts as a line break too. With three breaks inside block 2, block 4 goes from
    // number 5 to 8.
    at(2, 1).insertText(QString(QChar(0x0085)));
    EXPECT_EQ(numberOfBlock(4), 8);

    QTextCursor removal = at(2, 1);
    // The three characters after the "t" are the U+0085 and the two separators, so removing them
    // brings back "two" and the five original lines.
    removal.setPosition(removal.position() + 3, QTextCursor::KeepAnchor);
    removal.removeSelectedText();
    EXPECT_EQ(numbers(view.gutter()->visibleLabels(all)), fiveLines);
    EXPECT_EQ(numberOfBlock(4), 5);

    // A break typed inside a line that is then split into blocks, and undone.
    at(1, 2).insertText(u"\u2028x\ny"_qs); // on, x / ye
    // Block 1 was split, so block 4 is now "three". The lines before it are zero, on, x, ye and
    // two, which makes it number 6.
    EXPECT_EQ(numberOfBlock(4), 6);
    // A single undo has to take back both the separator and the block split, since they came from
    // one insertText() call.
    view.document()->undo();
    EXPECT_EQ(numbers(view.gutter()->visibleLabels(all)), fiveLines);
    EXPECT_EQ(numberOfBlock(4), 5);

    // Adds 999 breaks to five lines, which makes 1004. The edit goes straight to the document and
    // no event loop turn follows, so refreshGutter() is called before the width is read.
    at(3, 0).insertText(QString(u"\u2028"_qs).repeated(999));
    view.refreshGutter();
    const double fourDigits = view.currentGutterWidth();
    EXPECT_GT(fourDigits, 28) << "1004 lines need four digits";
    QTextCursor all1004 = at(3, 0);
    all1004.setPosition(all1004.position() + 999, QTextCursor::KeepAnchor);
    all1004.removeSelectedText();
    view.refreshGutter();
    // The width has to shrink again when digits are lost, not only grow.
    EXPECT_LT(view.currentGutterWidth(), fourDigits);
}

// Change signals may fire only when a published value differs from the last one. Repeated
// refreshes must stay silent, otherwise a listener would be told of changes that did not happen.
TEST(CodeTextBridgeCoordinatorTest, PublishesOnlyRealChanges)
{
    Editor editor(u"plain bold"_qs);
    QSignalSpy bold(&editor.coordinator, &CodeTextBridgeCoordinator::activeBoldChanged);
    QSignalSpy size(&editor.coordinator, &CodeTextBridgeCoordinator::activeFontSizeChanged);

    editor.coordinator.toggleBold(); // empty selection: the typing format only
    EXPECT_TRUE(editor.coordinator.activeBold());
    EXPECT_EQ(editor.text(), u"plain bold"_qs);
    EXPECT_EQ(editor.undoSteps(), 0);
    editor.coordinator.refreshActiveFormatting();
    // The one signal comes from the toggle, and the refresh that finds the same state adds none.
    EXPECT_EQ(bold.count(), 1);

    // Only the word "bold" gets the weight, so the wider selection that follows begins with the
    // plain "p" and reads as not bold.
    editor.select(6, 10);
    editor.coordinator.toggleBold();
    editor.select(0, 10);
    editor.coordinator.refreshActiveFormatting();
    EXPECT_FALSE(editor.coordinator.activeBold()) << "the selection's first character decides";

    // Sizes are held within 8 to 48 points: 60 ends at 48 and 4 ends at 8.
    editor.coordinator.setFontSize(60);
    EXPECT_EQ(editor.coordinator.activeFontSize(), 48);
    editor.coordinator.setFontSize(4);
    EXPECT_EQ(editor.coordinator.activeFontSize(), 8);
    const qsizetype sizeChanges = size.count();
    editor.coordinator.refreshActiveFormatting();
    EXPECT_EQ(size.count(), sizeChanges);

    // The view may be missing. A refresh then has to come through without one and report bold as
    // off.
    editor.coordinator.textView = nullptr;
    editor.coordinator.refreshActiveFormatting();
    EXPECT_FALSE(editor.coordinator.activeBold());
}

// Bold comes off only when the whole selection already has it. With "ab" bold and "cd" plain the
// first toggle makes all four letters bold, and the next one clears them.
TEST(CodeTextBridgeCoordinatorTest, ToggleOverMixedRunsAppliesToAllInOneStep)
{
    Editor editor(u"abcd"_qs);
    editor.select(0, 2);
    editor.coordinator.toggleBold();
    editor.select(0, 4);
    const int before = editor.undoSteps();
    editor.coordinator.toggleBold();
    EXPECT_TRUE(editor.coordinator.activeBold());
    EXPECT_EQ(editor.undoSteps(), before + 1);
    // Selecting just the "d" checks a letter that was plain before, as the selection's first
    // character alone would not show that the later run changed.
    editor.select(3, 4);
    editor.coordinator.refreshActiveFormatting();
    EXPECT_TRUE(editor.coordinator.activeBold());
    editor.select(0, 4);
    editor.coordinator.toggleBold();
    EXPECT_FALSE(editor.coordinator.activeBold());
}

// A highlight counts as active when part of the selection has one, but the active colour is valid
// only when the whole selection shares it. Here "one" is marked and " two" is not, so the first is
// true and the second invalid.
TEST(CodeTextBridgeCoordinatorTest, HighlightTogglesAndFollowsTheTextColour)
{
    Editor editor(u"one two"_qs);
    editor.select(0, 3);
    editor.coordinator.toggleHighlight();
    editor.select(0, 7);
    editor.coordinator.refreshActiveFormatting();
    EXPECT_TRUE(editor.coordinator.activeHighlight());
    EXPECT_FALSE(editor.coordinator.activeHighlightColor().isValid()) << "one run has none";

    editor.coordinator.toggleHighlight(); // half highlighted: all yellow
    EXPECT_TRUE(editor.coordinator.activeHighlightColor().isValid());
    const QColor before = editor.coordinator.activeHighlightColor();
    // The fill depends on the text colour, so changing the text to white refits it. The new colour
    // differs from the old one but still has to be recognised as the yellow preset.
    editor.coordinator.setTextColor(QColor(Qt::white));
    editor.coordinator.refreshActiveFormatting();
    EXPECT_EQ(TextHighlightPresets::matching(Rgb::fromQColor(editor.coordinator.activeHighlightColor())),
              TextHighlightPreset::yellow);
    EXPECT_NE(editor.coordinator.activeHighlightColor(), before) << "a lighter text gets its own fill";

    editor.coordinator.toggleHighlight(); // fully highlighted: removed
    EXPECT_FALSE(editor.coordinator.activeHighlight());
}

QTextCharFormat codeCharFormatAt(QTextDocument *document, int position)
{
    QTextCursor cursor(document);
    // QTextCursor::charFormat() describes the character before the cursor, so reading the
    // character at a position means standing one place after it.
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

// A font choice replaces the family but leaves size, weight and slant of the runs under it alone.
// When the named font is missing, the choice's fallback or its preset decides the family that
// shows.
TEST(CodeTextBridgeCoordinatorTest, FontChoiceKeepsSizeBoldAndItalicAndFallsBack)
{
    NoteFontChoice missing;
    missing.id = u"installed:NoSuchFont-Regular"_qs;
    missing.postScriptName = u"NoSuchFont-Regular"_qs;
    missing.familyName = u"No Such Font"_qs;
    missing.source = NoteFontSource::Installed;
    NoteFontChoice missingWithPreset = missing;
    missingWithPreset.preset = NoteFontStyle::Serif;
    // Pairs a choice with the preset style whose family has to appear once it is applied.
    const struct
    {
        const char *name;
        NoteFontChoice choice;
        NoteFontStyle shown;
    } cases[] = {
        {"a preset", NoteFontChoice::forPreset(NoteFontStyle::Monospaced), NoteFontStyle::Monospaced},
        {"a missing font, its fallback", [&] { auto c = missing; c.fallback = NoteFontStyle::Monospaced; return c; }(),
         NoteFontStyle::Monospaced},
        {"a missing font, its preset", missingWithPreset, NoteFontStyle::Serif},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Editor editor(u"bold italic"_qs);
        // The setup makes two different runs at 20 points, "bold" in bold and "italic" in italic,
        // so the font change has traits to lose in both of them.
        editor.select(0, 11);
        editor.coordinator.setFontSize(20);
        editor.select(0, 4);
        editor.coordinator.toggleBold();
        editor.select(5, 11);
        editor.coordinator.toggleItalic();
        editor.select(0, 11);
        const int before = editor.undoSteps();

        editor.coordinator.applyFontChoice(c.choice);
        EXPECT_EQ(editor.undoSteps(), before + 1);
        // The expected family is asked for at run time, because what a preset resolves to depends
        // on the fonts installed on the machine.
        const QString family = presetSystemFont(c.shown, 20).family();
        const QFont bold = codeCharFormatAt(editor.view.document(), 0).font();
        const QFont italic = codeCharFormatAt(editor.view.document(), 6).font();
        EXPECT_EQ(bold.family(), family);
        EXPECT_EQ(italic.family(), family);
        EXPECT_GE(bold.weight(), QFont::DemiBold);
        EXPECT_FALSE(bold.italic());
        EXPECT_TRUE(italic.italic());
        EXPECT_LT(italic.weight(), QFont::DemiBold);
        EXPECT_DOUBLE_EQ(Fonts::points(bold), 20);
        EXPECT_DOUBLE_EQ(Fonts::points(italic), 20);

        editor.coordinator.applyFontChoice(c.choice);
        EXPECT_EQ(editor.undoSteps(), before + 1) << "the same choice again changes nothing";
    }

    // Without a selection the choice goes to the format used for typing next, so the document is
    // unchanged and no undo step appears.
    Editor typing(u"x"_qs);
    typing.coordinator.applyFontChoice(NoteFontChoice::forPreset(NoteFontStyle::Serif));
    EXPECT_EQ(typing.view.currentCharFormat().font().family(),
              presetSystemFont(NoteFontStyle::Serif, 14).family());
    EXPECT_EQ(typing.undoSteps(), 0);
}

TEST(CodeTextBridgeCoordinatorTest, CommentCommandMovesTheCaretWithTheCommentColumn)
{
    Editor editor(u"  a\n  b"_qs, u"swift"_qs);
    // The caret stands after the "a". Inserting the three characters "// " at column 2 pushes it
    // from 3 to 6, and the text behind it stays the same.
    editor.select(3, 3);
    ASSERT_TRUE(editor.coordinator.toggleLineComment());
    EXPECT_EQ(editor.text(), u"  // a\n  b"_qs);
    EXPECT_EQ(editor.view.textCursor().position(), 6);
    EXPECT_EQ(editor.undoSteps(), 1);
    editor.select(1, 1);
    editor.coordinator.toggleLineComment();
    EXPECT_EQ(editor.text(), u"  a\n  b"_qs);
    EXPECT_EQ(editor.view.textCursor().position(), 1) << "a caret in the indentation stays";

    // Seven characters cover both lines. Two markers of three characters bring that to 13, so the
    // selection has grown to hold both commented lines whole.
    editor.select(0, 7);
    editor.coordinator.toggleLineComment();
    EXPECT_EQ(editor.text(), u"  // a\n  // b"_qs);
    EXPECT_EQ(editor.view.textCursor().selectedText().size(), 13);

    Editor html(u"<p>"_qs, u"html"_qs);
    EXPECT_FALSE(html.coordinator.toggleLineComment()) << "no marker: the key goes on";
    EXPECT_EQ(html.undoSteps(), 0);
}

// True shifts inwards by codeTabSize spaces and false shifts outwards. The command reports true
// even when there is nothing to outdent, but it must not leave an empty undo step behind.
TEST(CodeTextBridgeCoordinatorTest, ShiftAndReplaceAllAreSingleStepsOrNone)
{
    Editor editor(u"a\nb"_qs, u"swift"_qs);
    editor.coordinator.codeTabSize = 2;
    editor.select(0, 3);
    EXPECT_TRUE(editor.coordinator.shiftIndentation(true));
    EXPECT_EQ(editor.text(), u"  a\n  b"_qs);
    EXPECT_EQ(editor.undoSteps(), 1);
    editor.view.document()->undo();
    EXPECT_EQ(editor.text(), u"a\nb"_qs);

    editor.select(0, 0);
    EXPECT_TRUE(editor.coordinator.shiftIndentation(false)) << "nothing to outdent";
    EXPECT_EQ(editor.undoSteps(), 0);

    // Replacing the text with an equal one is no edit, so the history stays empty.
    editor.coordinator.replaceAllText(u"a\nb"_qs, 0, 0);
    EXPECT_EQ(editor.undoSteps(), 0);
    // The requested selection reaches far past the three characters, so it is cut at the end of
    // the text and covers only the "z".
    editor.coordinator.replaceAllText(u"xyz"_qs, 2, 40);
    EXPECT_EQ(editor.text(), u"xyz"_qs);
    EXPECT_EQ(editor.view.textCursor().selectionStart(), 2);
    EXPECT_EQ(editor.view.textCursor().selectionEnd(), 3);
}

// A pair is a start and a length. The match at or after the preferred start wins, even when an
// earlier one is nearer: 21 picks the match at 40, not the one at 20. Beyond the last start, as
// with 41, the last match is kept, and no preference gives no index.
TEST(CodeTextBridgeCoordinatorTest, PreferredMatchIndex)
{
    const QList<QPair<qsizetype, qsizetype>> matches = {{5, 3}, {20, 3}, {40, 3}};
    EXPECT_EQ(preferredMatchIndex(matches, QPair<qsizetype, qsizetype>{20, 3}), 1);
    EXPECT_EQ(preferredMatchIndex(matches, QPair<qsizetype, qsizetype>{21, 3}), 2);
    EXPECT_EQ(preferredMatchIndex(matches, QPair<qsizetype, qsizetype>{41, 3}), 2);
    EXPECT_EQ(preferredMatchIndex(matches, std::nullopt), std::nullopt);
}

TEST(CodeEditorListsTest, NumberingSkipsEmptyLinesAndTogglesBack)
{
    Editor editor(u"a\n\nb"_qs);
    // The four characters span all three lines. The empty one gets no marker and does not use up a
    // number, so "b" becomes 2 and not 3.
    editor.select(0, 4);
    editor.coordinator.toggleList(true);
    EXPECT_EQ(editor.text(), u"1. a\n\n2. b"_qs);
    EXPECT_EQ(editor.undoSteps(), 1);
    EXPECT_TRUE(editor.coordinator.activeNumbered());
    EXPECT_GT(editor.view.document()->firstBlock().blockFormat().leftMargin(), 0);

    editor.select(0, editor.text().size());
    editor.coordinator.toggleList(true);
    EXPECT_EQ(editor.text(), u"a\n\nb"_qs);
    EXPECT_EQ(editor.view.document()->firstBlock().blockFormat().leftMargin(), 0);

    // The old "3." is replaced and counting starts at 1, while "x." is no number and stays as part
    // of the text. Switching to bullets then swaps the markers instead of stacking them.
    Editor mixed(u"3. a\nx. b"_qs);
    mixed.select(0, 9);
    mixed.coordinator.toggleList(true);
    EXPECT_EQ(mixed.text(), u"1. a\n2. x. b"_qs);
    mixed.select(0, mixed.text().size());
    mixed.coordinator.toggleList(false);
    EXPECT_EQ(mixed.text(), u"\u2022\u00A0a\n\u2022\u00A0x. b"_qs);
}

// Return is taken over only for a bare caret behind a list marker. A false result means the
// command did nothing, so the key can act as a normal line break.
TEST(CodeEditorListsTest, ReturnContinuesEndsOrLeavesTheList)
{
    Editor editor(u"9. x"_qs);
    editor.select(4, 4);
    ASSERT_TRUE(editor.coordinator.continueListOnReturn());
    EXPECT_EQ(editor.text(), u"9. x\n10. "_qs);
    EXPECT_EQ(editor.undoSteps(), 1);

    ASSERT_TRUE(editor.coordinator.continueListOnReturn()) << "an empty item ends the list";
    EXPECT_EQ(editor.text(), u"9. x\n"_qs);

    // The next number is written in the digits of the previous one, so Arabic-Indic 9 is followed
    // by 10 in the same script.
    Editor arabic(u"\u0669. x"_qs);
    arabic.select(4, 4);
    arabic.coordinator.continueListOnReturn();
    EXPECT_EQ(arabic.text(), u"\u0669. x\n\u0661\u0660. "_qs);

    // Position 1 lies between the "1" and its dot, inside the marker, so there is no item to
    // continue.
    Editor inside(u"1. x"_qs);
    inside.select(1, 1);
    EXPECT_FALSE(inside.coordinator.continueListOnReturn());
    inside.select(0, 2);
    EXPECT_FALSE(inside.coordinator.continueListOnReturn()) << "a selection is never a list Return";
    Editor twoBullets(u"\u2022\u2022 x"_qs);
    twoBullets.select(4, 4);
    EXPECT_FALSE(twoBullets.coordinator.continueListOnReturn());
}

// The marker is inserted before formatted text but must not pick up its lines. On the next item
// typing continues underlined, whereas strikethrough is not carried over.
TEST(CodeEditorListsTest, MarkersCarryNoUnderlineOrStrikethrough)
{
    Editor editor(u"x"_qs);
    editor.select(0, 1);
    editor.coordinator.toggleUnderline();
    editor.coordinator.toggleStrikethrough();
    editor.coordinator.toggleList(false);
    QTextCursor marker(editor.view.document());
    // Position 1 reads the format of the bullet itself, the first character of the line.
    marker.setPosition(1);
    EXPECT_FALSE(marker.charFormat().fontUnderline());
    EXPECT_FALSE(marker.charFormat().fontStrikeOut());

    editor.select(3, 3);
    editor.coordinator.continueListOnReturn();
    EXPECT_TRUE(editor.view.currentCharFormat().fontUnderline());
    EXPECT_FALSE(editor.view.currentCharFormat().fontStrikeOut());
}

TEST(CodeEditorListsTest, LoadedListLinesGetTheirHangingIndentsAgain)
{
    QTextDocument document;
    // The blocks are a bullet item, a numbered item, a plain line, a double bullet that is not a
    // marker, and a bullet with nothing after it, which still counts as a list line.
    document.setPlainText(u"\u2022\u00A0a\n12. b\nplain\n\u2022\u2022 x\n\u2022"_qs);
    QTextCursor plain(document.findBlockByNumber(2));
    QTextBlockFormat indented;
    // A margin of its own on the plain line shows whether the pass resets lines that are not in a
    // list.
    indented.setLeftMargin(5);
    plain.setBlockFormat(indented);
    document.clearUndoRedoStacks();
    const QFont font = Fonts::system(14);

    CodeTextBridgeCoordinator::applyListIndents(&document, font, QTextBlockFormat());
    const struct
    {
        int block;
        QString marker; // empty: not a list line
    } cases[] = {{0, u"\u2022\u00A0"_qs}, {1, u"12. "_qs}, {3, {}}, {4, u"\u2022"_qs}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.block);
        const QTextBlockFormat format = document.findBlockByNumber(c.block).blockFormat();
        // The margin is the marker's width rounded up, and the first row's indent is the same
        // amount negative. The marker therefore starts at the left edge and wrapped rows line up
        // with the text after it.
        const double width = c.marker.isEmpty() ? 0 : std::ceil(QFontMetricsF(font).horizontalAdvance(c.marker));
        EXPECT_EQ(format.leftMargin(), width);
        EXPECT_EQ(format.textIndent(), -width);
    }
    EXPECT_EQ(document.findBlockByNumber(2).blockFormat().leftMargin(), 5) << "plain lines keep their style";
    EXPECT_EQ(codeEditorUndoSteps(&document), 1);

    CodeTextBridgeCoordinator::applyListIndents(&document, font, QTextBlockFormat());
    EXPECT_EQ(codeEditorUndoSteps(&document), 1) << "already indented: no edit";
    QTextDocument empty;
    CodeTextBridgeCoordinator::applyListIndents(&empty, font, QTextBlockFormat());
    EXPECT_EQ(codeEditorUndoSteps(&empty), 0);
}
