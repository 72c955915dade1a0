/*
 * Drives the block editor the way its host and a user would, with real key events on one side and
 * fresh settings on the other. EditorFixture plays the host: the bridge it hands out writes edited
 * text and rich text back into its fields, and configure() pushes changed settings into the
 * running editor. The tests check what may touch the document and what may not: typing and host
 * text change it, whereas theme colours and zoom must leave its text and undo history alone. The
 * later tests follow rich text through RTF, both as the editor loads it and as it stores it.
 */
#include "model/richtext/rtf/RtfReader.h"
#include "model/richtext/rtf/RtfWriter.h"
#include "model/richtext/TextDocumentBridge.h"
#include "model/codeblocks/TextHighlightPreset.h"
#include "objects/code/CodeColors.h"
#include "objects/code/CodeGutterTextView.h"
#include "objects/code/CodeTextBridgeCoordinator.h"
#include "objects/code/editor/CodeEditorCoordinator.h"
#include "objects/code/editor/CodeSyntaxColorizer.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextLayout>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

namespace {

// The block editor shown offscreen, with the host's side of the bindings.
struct EditorFixture
{
    QWidget window;
    // These two fields are the host's stored values. The editor's callbacks overwrite them, so a
    // test sees here what would be saved, which can differ from what the widget shows.
    QString code;
    std::optional<QByteArray> richData;
    // The counters tell a write of an identical value apart from no write at all, which comparing
    // the stored values could not do.
    int codeWrites = 0;
    int richWrites = 0;
    // The formatting toolbar's side, when the editor has one.
    CodeTextBridgeCoordinator *toolbar = nullptr;
    std::unique_ptr<EditableCodeTextBridge::Coordinator> owner;
    EditableCodeTextBridge::Coordinator *editor = nullptr;

    explicit EditorFixture(const QString &text, std::optional<QString> language = u"Python"_qs,
                           int tabSize = 4, std::optional<QByteArray> rich = std::nullopt,
                           CodeTextBridgeCoordinator *withToolbar = nullptr)
        : code(text), richData(std::move(rich)), toolbar(withToolbar)
    {
        window.resize(500, 300);
        // bridge() reads code, richData and toolbar, so those have to be set before this call.
        // They are, in the initializer list.
        editor = new EditableCodeTextBridge::Coordinator(bridge(std::move(language), tabSize), &window);
        view()->resize(500, 300);
        window.show();
    }

    EditableCodeTextBridge bridge(std::optional<QString> language, int tabSize)
    {
        EditableCodeTextBridge b;
        b.code = code;
        // The callbacks capture this, so a bridge made here is usable only while the fixture is
        // alive.
        b.setCode = [this](const QString &text) {
            code = text;
            ++codeWrites;
        };
        b.language = std::move(language);
        // The language decides the mode: a text language gets rich text and the system font, any
        // other gets plain code in a monospaced font.
        b.richTextMode = b.isTextLanguage();
        b.font = b.richTextMode ? Fonts::system(13) : Fonts::monospaced(13);
        b.textColor = QColor(u"#202020"_qs);
        b.surfaceColor = QColor(u"#FFFFF0"_qs);
        b.tabSize = tabSize;
        b.richData = richData;
        b.setRichData = [this](const std::optional<QByteArray> &data) {
            richData = data;
            ++richWrites;
        };
        b.matchCoordinator = toolbar;
        return b;
    }
    // Combines the settings the editor has now with the host's latest text. Tests change one field
    // of the result and pass it to configure(), so a stale text is not mistaken for a new one from
    // the host.
    EditableCodeTextBridge current() const
    {
        EditableCodeTextBridge b = editor->parent();
        b.code = code;
        b.richData = richData;
        return b;
    }

    CodeGutterTextView *view() const { return editor->textView(); }
    QString shown() const { return TextDocumentBridge::plainText(*view()->document()); }
    int caret() const { return view()->textCursor().position(); }
    void select(int start, int end)
    {
        QTextCursor cursor = view()->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        view()->setTextCursor(cursor);
    }
    // Sends key events, so pairing and indentation take part. Characters pass through toLatin1(),
    // which limits the keys to Latin-1.
    void type(const QString &keys)
    {
        for (QChar key : keys)
            QTest::keyClick(view(), key.toLatin1());
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(view(), key, modifiers);
    }
    // Qt counts commands here, which need not equal the steps a user undoes, so the tests compare
    // the value with zero or with an earlier reading.
    int undoSteps() const { return view()->document()->availableUndoSteps(); }
};

// One key typed over a given selection, with the text and the selection that have to result. Equal
// start and end values mean a bare caret.
struct PairCase
{
    const char *name;
    QString text;
    int selectionStart;
    int selectionEnd;
    char typed;
    QString expected;
    int expectedStart;
    int expectedEnd;
};

} // namespace

// Pairing depends on what surrounds the caret, on the language and on the text being typed. The
// first part follows one pair through its life, the table covers the surroundings, and the end
// covers a text language and an insertion without keys.
TEST(CodeEditorTest, BracketsAndQuotesPairStepOverAndDeleteTogether)
{
    EditorFixture f(QString(), u"Python"_qs);
    f.type(u"("_qs);
    EXPECT_EQ(f.shown(), u"()"_qs);
    EXPECT_EQ(f.caret(), 1) << "the caret stands inside the pair";
    f.type(u")"_qs);
    EXPECT_EQ(f.shown(), u"()"_qs) << "the closing bracket is stepped over";
    EXPECT_EQ(f.caret(), 2);
    f.press(Qt::Key_Left);
    f.press(Qt::Key_Backspace);
    EXPECT_EQ(f.shown(), QString()) << "Backspace between an empty pair deletes both";
    EXPECT_EQ(f.code, QString()) << "every edit reaches the host";

    // A quote after a letter or after a single backslash stays alone, since it closes a word or is
    // escaped. Two backslashes escape each other, so the quote after them opens a pair and the
    // caret lands at 3, between the two quotes. Wrapping keeps "word" selected, now from 1 to 5.
    const PairCase cases[] = {
        {"wraps a selection", u"word"_qs, 0, 4, '(', u"(word)"_qs, 1, 5},
        {"quote after a letter", u"a"_qs, 1, 1, '"', u"a\""_qs, 2, 2},
        {"quote after one backslash", u"\\"_qs, 1, 1, '"', u"\\\""_qs, 2, 2},
        {"quote after two backslashes", u"\\\\"_qs, 2, 2, '"', u"\\\\\"\""_qs, 3, 3},
        {"quote in the open", u"x = "_qs, 4, 4, '\'', u"x = ''"_qs, 5, 5},
    };
    for (const PairCase &c : cases) {
        EditorFixture e(c.text);
        e.select(c.selectionStart, c.selectionEnd);
        QTest::keyClick(e.view(), c.typed);
        EXPECT_EQ(e.shown(), c.expected) << c.name;
        EXPECT_EQ(e.view()->textCursor().selectionStart(), c.expectedStart) << c.name;
        EXPECT_EQ(e.view()->textCursor().selectionEnd(), c.expectedEnd) << c.name;
    }

    EditorFixture text(QString(), u"Text"_qs);
    text.type(u"("_qs);
    EXPECT_EQ(text.shown(), u"("_qs) << "a text block types plainly";

    EditorFixture pasted{QString()};
    // insertPlainText() changes the document without a key event, so the pairing must not see it.
    pasted.view()->insertPlainText(u"("_qs);
    EXPECT_EQ(pasted.shown(), u"("_qs) << "what is not typed is not paired";
}

TEST(CodeEditorTest, ReturnIndentsAndTabInsertsSpacesOrShiftsLines)
{
    EditorFixture f(u"if x:"_qs, u"Python"_qs);
    // The caret is behind the colon. Return adds a line break and one level of four spaces, so it
    // moves from 5 to 5 + 1 + 4 = 10.
    f.select(5, 5);
    f.press(Qt::Key_Return);
    EXPECT_EQ(f.code, u"if x:\n    "_qs);
    EXPECT_EQ(f.caret(), 10);

    EditorFixture zero(u"ab"_qs, u"Python"_qs, 0);
    zero.select(1, 1);
    zero.press(Qt::Key_Tab);
    EXPECT_EQ(zero.shown(), u"a b"_qs) << "a tab size of 0 counts as 1";

    EditorFixture lines(u"one\ntwo\nthree"_qs, u"Python"_qs, 2);
    // The range 1 to 5 starts inside "one" and ends inside "two", so both lines move by two spaces
    // although neither is fully selected.
    lines.select(1, 5);
    lines.press(Qt::Key_Tab);
    EXPECT_EQ(lines.shown(), u"  one\n  two\nthree"_qs);
    EXPECT_EQ(lines.view()->textCursor().selectedText(), u"  one\u2029  two"_qs)
        << "the shifted lines are selected whole";
    // Without a selection Backtab works on the caret's line alone, wherever in the line the caret
    // is.
    lines.select(3, 3);
    lines.press(Qt::Key_Backtab);
    EXPECT_EQ(lines.shown(), u"one\n  two\nthree"_qs);
    const int steps = lines.undoSteps();
    lines.select(0, 0);
    lines.press(Qt::Key_Backtab);
    EXPECT_EQ(lines.shown(), u"one\n  two\nthree"_qs) << "an unindented line stays";
    EXPECT_EQ(lines.undoSteps(), steps) << "and makes no undo step";
    EXPECT_FALSE(lines.shown().contains(u'\t'));

    // A hyphen is no list marker here, so Return adds nothing but the break.
    EditorFixture prose(u"- a"_qs, u"Text"_qs);
    prose.select(3, 3);
    prose.press(Qt::Key_Return);
    EXPECT_EQ(prose.shown(), u"- a\n"_qs) << "Return outside a list is a plain line break";
}

// CR LF, a lone CR and U+2029 each split a block, but the host's copy keeps its original breaks
// until the first real edit. From then on the text is written with "\n" only.
TEST(CodeEditorTest, LineBreaksOfEveryKindBecomeLineFeedsOnceEdited)
{
    EditorFixture f(u"a\r\nb\rc\u2029d"_qs, u"Plain Code"_qs);
    EXPECT_EQ(f.view()->document()->blockCount(), 4);
    // The stored text still has its mixed breaks, and configuring with it again must not write a
    // tidied copy back.
    f.editor->configure(f.current());
    EXPECT_EQ(f.codeWrites, 0) << "the same text again is no edit";
    f.select(0, 0);
    f.type(u"x"_qs);
    EXPECT_EQ(f.code, u"xa\nb\nc\nd"_qs);
    const int steps = f.undoSteps();
    EditableCodeTextBridge same = f.current();
    // Differs from the shown text only in the kind of one break. If that counted as new text, the
    // document would be reloaded and its undo history lost.
    same.code = u"xa\r\nb\nc\nd"_qs;
    f.editor->configure(same);
    EXPECT_EQ(f.undoSteps(), steps) << "a CR LF of the host's own keeps the undo history";
}

// configure() has to work out what changed. A theme alone leaves text, caret and history in place,
// while a different text from the host replaces the content and clears the history.
TEST(CodeEditorTest, TheHostsTextReplacesTheTextAndOnlyTheChangedSettingsApply)
{
    EditorFixture f(u"def f():\n    return 1"_qs, u"Python"_qs);
    f.select(4, 5);
    f.type(u"g"_qs);
    ASSERT_GT(f.undoSteps(), 0);

    EditableCodeTextBridge themed = f.current();
    themed.codeTheme = CodeThemePreset::dracula;
    f.editor->configure(themed);
    EXPECT_GT(f.undoSteps(), 0) << "a theme change keeps the undo history";
    EXPECT_EQ(f.caret(), 5) << "and the selection";
    EXPECT_EQ(f.view()->palette().color(QPalette::Text), QColor(u"#F8F8F2"_qs));

    EditableCodeTextBridge replaced = themed;
    // The caret was at 5 and the new text has one character, so it has to be pulled back to 1 to
    // stay a valid position.
    replaced.code = u"x"_qs;
    f.editor->configure(replaced);
    EXPECT_EQ(f.shown(), u"x"_qs);
    EXPECT_EQ(f.undoSteps(), 0) << "text from the host empties the undo history";
    EXPECT_EQ(f.caret(), 1) << "the selection is clamped to the new text";

    EditableCodeTextBridge text = replaced;
    text.language = u"Text"_qs;
    f.editor->configure(text);
    EXPECT_FALSE(f.view()->showsLineNumbers()) << "a text language shows no line numbers";
    // The gutter's width is part of the left inset only while line numbers show, so switching the
    // language moves the text sideways both ways.
    EXPECT_EQ(f.view()->leftTextInset(), CodeGutterTextView::baseLeftInset);
    text.language = std::nullopt;
    f.editor->configure(text);
    EXPECT_TRUE(f.view()->showsLineNumbers()) << "no language is code";
    EXPECT_EQ(f.view()->leftTextInset(), CodeGutterTextView::baseLeftInset + f.view()->currentGutterWidth());
}

namespace {

// The colour the display formats give the character at the position, if any.
std::optional<QColor> shownColorAt(const QTextDocument &document, int position)
{
    // Display colours sit in the block's layout and not in the document's character formats. Their
    // ranges count from the start of the block, include their start and exclude their end, hence
    // the subtraction below.
    const QTextBlock block = document.findBlock(position);
    for (const QTextLayout::FormatRange &range : block.layout()->formats())
        if (position - block.position() >= range.start
            && position - block.position() < range.start + range.length)
            return range.format.foreground().color();
    return std::nullopt;
}

// Runs the event loop for up to five seconds and returns as soon as the condition holds, which
// lets delayed recolouring happen without a fixed sleep.
bool waitFor(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, 5000);
}

} // namespace

// Syntax colours are applied as layout formats, so the document's content and undo history never
// learn of them. The rest of the test follows the timing: at once on load, on the next turn for a
// short text, and after a pause for a long one.
TEST(CodeEditorTest, ColouringStaysOutOfTheDocument)
{
    EditorFixture f(u"def f():\n    return 1"_qs, u"Python"_qs);
    EditableCodeTextBridge::Coordinator *editor = f.editor;
    QTextDocument &document = *f.view()->document();
    ASSERT_TRUE(shownColorAt(document, 0)) << "the keyword is coloured at once";
    const int steps = f.undoSteps();
    // The spy is set up after loading, so a count of zero covers exactly the theme change that
    // follows.
    QSignalSpy changes(&document, &QTextDocument::contentsChange);
    EditableCodeTextBridge themed = f.current();
    themed.codeTheme = CodeThemePreset::dracula;
    editor->configure(themed);
    EXPECT_EQ(*shownColorAt(document, 0), QColor(u"#FF79C6"_qs));
    EXPECT_EQ(changes.count(), 0) << "colour is no content change";
    EXPECT_EQ(f.undoSteps(), steps) << "nor an undo step";

    // characterCount() includes the final paragraph separator, so the last caret position is one
    // less and the last real character, read further down, is two less.
    f.select(int(document.characterCount() - 1), int(document.characterCount() - 1));
    f.press(Qt::Key_Return);
    f.type(u"while"_qs);
    EXPECT_TRUE(editor->recolorPending()) << "a short text recolours on the next turn";
    const int whileAt = int(document.characterCount() - 2);
    EXPECT_TRUE(waitFor([&] { return shownColorAt(document, whileAt).has_value(); }));

    // Taken before the insertion. The three quotes put in at the top shift the line, so it is
    // found again at lastLine + 3.
    const int lastLine = int(document.lastBlock().position());
    QTextCursor top(&document);
    top.insertText(u"\"\"\""_qs);
    editor->recolorInPlace();
    ASSERT_TRUE(shownColorAt(document, lastLine + 3));
    // Position 0 is now inside the opened string, so an equal colour on the last line shows that
    // the string state was carried through every block between them.
    EXPECT_EQ(shownColorAt(document, lastLine + 3), shownColorAt(document, 0))
        << "opening a string recolours every line after it";

    // Six characters times 3400 is 20400, and the next line makes sure that this is really above
    // the limit for immediate recolouring.
    QString longCode = u"x = 1\n"_qs.repeated(3400);
    ASSERT_GT(longCode.size(), EditableCodeTextBridge::Coordinator::immediateRecolorLimit);
    EditorFixture big(longCode, u"Python"_qs);
    big.select(0, 0);
    big.type(u"def "_qs);
    // The two ways of waiting exclude each other here: a long text must not also be queued for the
    // next turn, or each key would recolour it.
    EXPECT_FALSE(big.editor->recolorPending());
    EXPECT_TRUE(big.editor->hasDeferredRecolor()) << "a long text waits for typing to pause";
    EXPECT_TRUE(waitFor([&] { return shownColorAt(*big.view()->document(), 0).has_value(); }));
}

// Zoom scales what is drawn, while text, revision, undo count and the block's own font stay as
// they were. Scroll position, caret and hit testing have to follow the new scale together, or
// clicks would land beside the caret.
TEST(CodeEditorTest, ZoomChangesOnlyTheDisplay)
{
    EditorFixture f(u"def f():\n    return 1\n"_qs.repeated(40), u"Python"_qs);
    f.select(20, 20);
    f.type(u"ab"_qs);
    QTextDocument &document = *f.view()->document();
    const QString text = document.toRawText();
    const int steps = f.undoSteps();
    // The revision grows with formatting changes too, so it catches a zoom that is written into
    // the document even when the text and the undo count look the same.
    const int revision = document.revision();
    const QRect before = f.view()->cursorRect();
    f.view()->verticalScrollBar()->setValue(60);
    // The line at the top after scrolling is the anchor. Keeping the raw scroll value at double
    // size would show a different line there.
    const int topLine = f.view()->cursorForPosition(QPoint(2, 2)).block().blockNumber();

    EditableCodeTextBridge zoomed = f.current();
    zoomed.zoom = 2;
    f.editor->configure(zoomed);
    EXPECT_EQ(document.toRawText(), text);
    EXPECT_EQ(f.undoSteps(), steps);
    EXPECT_EQ(document.revision(), revision);
    EXPECT_EQ(f.editor->parent().font, Fonts::monospaced(13)) << "the block's font stays";
    EXPECT_EQ(f.view()->cursorForPosition(QPoint(2, 2)).block().blockNumber(), topLine)
        << "the top line stays put";
    const QRect after = f.view()->cursorRect();
    // Twice the zoom should roughly double the caret's height, and the factor 1.6 leaves room for
    // rounding in the font metrics.
    EXPECT_GT(after.height(), before.height() * 1.6) << "the caret grows with the text";
    EXPECT_EQ(f.view()->cursorForPosition(after.center()).position(), f.caret())
        << "clicks land where the caret shows";
    // Input methods place their window by this rectangle, so it has to match the scaled caret and
    // not the unscaled one.
    EXPECT_EQ(f.view()->inputMethodQuery(Qt::ImCursorRectangle).toRect(), after);
    f.view()->document()->undo();
    EXPECT_EQ(f.undoSteps(), steps - 1) << "undo still works on the text";

    EditableCodeTextBridge nearly = f.current();
    // Differs from the applied zoom by 0.0005, which is under the threshold, yet the exact value
    // still has to be recorded.
    nearly.zoom = 2.0005;
    f.editor->configure(nearly);
    EXPECT_EQ(f.editor->appliedZoom(), 2.0005) << "a zoom within 0.001 is only noted";

    EditableCodeTextBridge emptied = nearly;
    emptied.code = QString();
    f.editor->configure(emptied);
    f.editor->captureScrollAnchor();
    EXPECT_FALSE(f.editor->scrollAnchor()) << "an empty text has no place to keep";
    emptied.zoom = 1;
    f.editor->configure(emptied);
    EXPECT_EQ(f.view()->verticalScrollBar()->value(), 0);

    EditorFixture rich(u"big"_qs, u"Text"_qs);
    QTextCursor cursor(rich.view()->document());
    cursor.select(QTextCursor::Document);
    QTextCharFormat sized;
    // A run with its own point size does not follow the default font, so scaling that font alone
    // would leave this word at full size.
    sized.setFontPointSize(20);
    cursor.mergeCharFormat(sized);
    const QRect richBefore = rich.view()->cursorRect();
    EditableCodeTextBridge richZoomed = rich.current();
    richZoomed.zoom = 0.5;
    rich.editor->configure(richZoomed);
    EXPECT_LT(rich.view()->cursorRect().height(), richBefore.height() * 0.7)
        << "sized runs of a text block shrink too";
    // The document must still say 20 points after the zoom, otherwise the display size would end
    // up in the stored rich text.
    EXPECT_EQ(QTextCursor(rich.view()->document()).charFormat().fontPointSize(), 20);
}

namespace {

// Produces the RTF of "bold plain" with only the first word bold. A test that loads it has to pass
// the same words as its plain text.
QByteArray rtfWithBoldWord()
{
    QTextDocument source;
    QTextCursor writer(&source);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    writer.insertText(u"bold"_qs, bold);
    writer.insertText(u" plain"_qs, QTextCharFormat());
    return RtfWriter::write(TextDocumentBridge::content(source));
}

} // namespace

// Rich data exists only as long as some run differs from the default look. Formatting a word
// creates it, and removing the last formatting has to bring it back to none rather than store RTF
// without any.
TEST(CodeEditorTest, ATextBlockStoresRichTextOnlyWhileARunIsFormatted)
{
    EditorFixture plain(QString(), u"Text"_qs);
    plain.type(u"one word"_qs);
    EXPECT_EQ(plain.code, u"one word"_qs);
    EXPECT_EQ(plain.richData, std::nullopt) << "unformatted text stores no rich text";

    plain.select(4, 8);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // The format is merged through a cursor and not through a toolbar command, so the editor has
    // to notice the change from the document itself.
    plain.view()->textCursor().mergeCharFormat(bold);
    ASSERT_TRUE(plain.richData) << "one bold word stores the RTF of the whole text";
    const auto read = RtfReader::read(*plain.richData);
    ASSERT_TRUE(read);
    QTextDocument back;
    TextDocumentBridge::setContent(back, read->text);
    EXPECT_EQ(TextDocumentBridge::plainText(back), u"one word"_qs);

    EditorFixture loaded(u"bold plain"_qs, u"Text"_qs, 4, rtfWithBoldWord());
    EXPECT_EQ(loaded.shown(), u"bold plain"_qs);
    EXPECT_EQ(loaded.undoSteps(), 0) << "loading is no undo step";
    QTextCursor at(loaded.view()->document());
    // Position 2 reads the format of the second character, which is well inside the bold word.
    at.setPosition(2);
    EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
    loaded.select(0, 10);
    loaded.view()->textCursor().mergeCharFormat([] {
        QTextCharFormat normal;
        // The weight is set to Normal explicitly, not removed. Such a run still carries the
        // property but must count as unformatted.
        normal.setFontWeight(QFont::Normal);
        return normal;
    }());
    EXPECT_EQ(loaded.richData, std::nullopt) << "taking the bold away stores none again";

    // The first value is no RTF at all, and the second has a header but no text. In both cases the
    // host's plain text is shown, so a damaged value does not blank the block.
    for (const QByteArray &damaged : {QByteArray("not rtf"), QByteArray("{\\rtf1 \\b")}) {
        EditorFixture broken(u"kept"_qs, u"Text"_qs, 4, damaged);
        EXPECT_EQ(broken.shown(), u"kept"_qs) << "unreadable or emptied rich text shows the plain text";
    }
}

// A run written in the note's own text colour should drop it, so that it follows later colour
// changes. Which runs those are depends on knowing the colour the text was written in.
TEST(CodeEditorTest, RichTextInTheNotesColourFollowsIt)
{
    QTextDocument source;
    QTextCursor writer(&source);
    QTextCharFormat base;
    base.setForeground(QColor(u"#202020"_qs));
    QTextCharFormat red;
    red.setForeground(QColor(u"#CC0000"_qs));
    writer.insertText(u"note "_qs, base);
    writer.insertText(u"red"_qs, red);
    const QByteArray rtf = RtfWriter::write(TextDocumentBridge::content(source));

    struct Case
    {
        const char *name;
        std::optional<QString> baseHex;
        bool redKept;
    };
    // With #202020 given, only the run in that colour loses it and the red one stays. Without it a
    // chosen colour cannot be told from the base, so both runs lose theirs.
    for (const Case &c : {Case{"with the colour it was written in", u"#202020"_qs, true},
                          Case{"without it, every run follows", std::nullopt, false}}) {
        EditorFixture f(u"note red"_qs, u"Text"_qs, 4, rtf);
        EditableCodeTextBridge b = f.current();
        b.richBaseColorHex = c.baseHex;
        b.richData = rtf;
        b.code = u"x"_qs; // a text from the host reloads the rich text
        f.editor->configure(b);
        b.code = u"note red"_qs;
        f.editor->configure(b);
        QTextCursor at(f.view()->document());
        at.setPosition(2);
        EXPECT_FALSE(at.charFormat().hasProperty(QTextFormat::ForegroundBrush)) << c.name;
        // The red word covers characters 5 to 7, and position 7 reads character 6 in its middle.
        at.setPosition(7);
        EXPECT_EQ(at.charFormat().hasProperty(QTextFormat::ForegroundBrush), c.redKept) << c.name;
    }
}

// A highlight fitted to the paper it was written on takes the fill that stays readable on a new
// paper, and the block stores it once; a highlight that is no preset's keeps its colour.
TEST(CodeEditorTest, ANewPaperRetintsATextBlocksPresetHighlights)
{
    const QColor text(u"#202020"_qs);
    const QColor light(u"#FFFFF0"_qs);
    const QColor dark(u"#1E1E2E"_qs);
    // Computes the fill the yellow preset takes for a paper with this text colour, so the expected
    // values follow the preset's own rule and not fixed numbers.
    const auto yellowOn = [&](const QColor &paper) {
        return TextHighlightPresets::readableColor(TextHighlightPreset::yellow,
                                                   Rgb::fromQColor(paper), Rgb::fromQColor(text))
            .toQColor();
    };
    // If both papers gave the same fill, the checks below would pass without any retinting.
    ASSERT_NE(yellowOn(light), yellowOn(dark));
    QTextDocument source;
    QTextCursor writer(&source);
    QTextCharFormat marked;
    marked.setBackground(yellowOn(light));
    QTextCharFormat grey;
    grey.setBackground(QColor(u"#808080"_qs));
    writer.insertText(u"marked"_qs, marked);
    writer.insertText(u" grey"_qs, grey);
    // Declared before the fixture, which holds a pointer to it, so it is destroyed after the
    // fixture.
    CodeTextBridgeCoordinator toolbar;
    EditorFixture f(u"marked grey"_qs, u"Text"_qs, 4,
                    RtfWriter::write(TextDocumentBridge::content(source)), &toolbar);
    const auto fillAt = [&f](int position) {
        QTextCursor at(f.view()->document());
        at.setPosition(position);
        return at.charFormat().background().color();
    };

    EditableCodeTextBridge b = f.current();
    b.surfaceColor = dark;
    f.editor->configure(b);
    // Position 3 lies in "marked" and position 9 in " grey". The first is compared with a small
    // tolerance, while the grey one has to stay exactly as it was.
    EXPECT_TRUE(codeColorsEqual(fillAt(3), yellowOn(dark), 0.01));
    EXPECT_EQ(fillAt(9), QColor(u"#808080"_qs));
    EXPECT_EQ(f.richWrites, 1);
    ASSERT_TRUE(f.richData);
    // Reads the stored bytes back, because the fill shown in the widget does not prove that the
    // host received the same one.
    const auto stored = RtfReader::read(*f.richData);
    ASSERT_TRUE(stored);
    QTextDocument back;
    TextDocumentBridge::setContent(back, stored->text);
    QTextCursor at(&back);
    at.setPosition(3);
    EXPECT_TRUE(codeColorsEqual(at.charFormat().background().color(), yellowOn(dark), 0.01));

    // current() now carries the dark paper and the retinted rich data, so configuring with it must
    // find nothing left to change and write nothing.
    f.editor->configure(f.current());
    EXPECT_EQ(f.richWrites, 1) << "the same paper again retints nothing";
}
