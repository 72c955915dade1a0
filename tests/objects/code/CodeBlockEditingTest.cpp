/*
 * Checks how edits to floating code and text blocks travel from the hosting or the editor window
 * into the stored record and the undo history. A change that leaves the record equal adds no step,
 * and successive editor saves of one block merge into a single step. The editor window holds its
 * own text and passes it on after a pause in typing, on Ctrl+S or when it closes. Tests close each
 * undo step with endUndoStep() and move the scheduler by hand. Clipboard contents and the snippets
 * given to search are derived from the same records.
 */
#include "CodeBlockFixture.h"
#include "editor/floating/FloatingObjectInserter.h"
#include "editor/textview/reach/TextViewObjectInserter.h"
#include "model/richtext/TextDocumentBridge.h"
#include "model/richtext/rtf/RtfReader.h"
#include "model/richtext/rtf/RtfWriter.h"
#include "objects/code/CodeBlockClipboard.h"
#include "objects/code/FloatingCodeBlockView.h"
#include "objects/code/viewer/CodeBlockViewers.h"

#include <QtCore/QMimeData>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>

namespace {

// The snippet comes in by value, so the caller's copy keeps its old code and can serve as the base
// for several edits. All other fields, the id among them, stay as they were.
CodeSnippet editedTo(CodeSnippet snippet, const QString &code)
{
    snippet.code = code;
    return snippet;
}

} // namespace

TEST(CodeBlockEditingTest, LanguageChoices)
{
    CodeBlockFixture f;
    const FloatingCodeBlock block = CodeBlockFixture::blockAt(40, 40);
    f.blocks().reload({block});
    CodeBlockFixture::endUndoStep();
    // This string is a marker for automatic detection, not a language name: it clears the stored
    // language. The block starts without one, so nothing changes and no step is added.
    f.hosting->changeLanguage(block.id, QStringLiteral("__mirvo.auto__"));
    CodeBlockFixture::endUndoStep();
    EXPECT_FALSE(f.undo().canUndo()) << "it already detects its language";

    // The plain marker is translated as well, and the record gets "Plain Code". That still counts
    // as code, not as a text block. Ordinary names such as "Rust" are stored as given.
    f.hosting->changeLanguage(block.id, QStringLiteral("__mirvo.plain__"));
    EXPECT_EQ(f.record().language, QStringLiteral("Plain Code"));
    EXPECT_FALSE(f.record().isTextBlock());
    f.hosting->changeLanguage(block.id, QStringLiteral("__mirvo.auto__"));
    EXPECT_EQ(f.record().language, std::nullopt);
    CodeBlockFixture::endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Change Language"));
    f.hosting->changeLanguage(block.id, QStringLiteral("Rust"));
    EXPECT_EQ(f.record().language, QStringLiteral("Rust"));
}

TEST(CodeBlockEditingTest, ThemesOfOneBlockOrOfAKind)
{
    CodeBlockFixture f;
    FloatingCodeBlock plain = CodeBlockFixture::blockAt(0, 0);
    FloatingCodeBlock swift = CodeBlockFixture::blockAt(0, 200);
    swift.language = QStringLiteral("Swift");
    const FloatingCodeBlock text = CodeBlockFixture::textBlockAt(0, 400);
    f.blocks().reload({plain, swift, text});
    CodeBlockFixture::endUndoStep();

    f.hosting->changeTheme(text.id, CodeThemePreset::mirvoDefault);
    f.hosting->applyTextThemeToAllBlocks(CodeThemePreset::mirvoDefault);
    CodeBlockFixture::endUndoStep();
    EXPECT_FALSE(f.undo().canUndo()) << "every text block has it already";

    f.hosting->changeTheme(swift.id, CodeThemePreset::nord);
    CodeBlockFixture::endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Change Code Theme"));
    // The theme of the named block, nord, goes to all blocks of its kind. Code and text are
    // separate kinds, so the block without a language gets it and the text block keeps its own.
    f.hosting->applyThemeToAll(swift.id);
    EXPECT_EQ(f.blocks().record(plain.id)->codeTheme, CodeThemePreset::nord)
        << "a block without a language is code";
    EXPECT_EQ(f.blocks().record(text.id)->codeTheme, CodeThemePreset::mirvoDefault);
    CodeBlockFixture::endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Apply Code Theme"));
    // Just the spreading is undone. The Swift block got nord in an earlier step and keeps it,
    // which the last check of this test relies on.
    f.undo().undo();
    EXPECT_EQ(f.blocks().record(plain.id)->codeTheme, CodeThemePreset::mirvoDefault);

    f.hosting->changeTheme(text.id, CodeThemePreset::ayuDark);
    // Each kind has its own default. Saving the text block's theme must not create the code key,
    // which is why its absence is checked before the Swift block writes it.
    f.hosting->setThemeAsDefault(text.id);
    EXPECT_EQ(f.defaults.value<QString>("mirvo.defaultTextBlockTheme"), QStringLiteral("ayu-dark"));
    EXPECT_FALSE(f.defaults.contains("mirvo.defaultCodeTheme"));
    f.hosting->setThemeAsDefault(swift.id);
    EXPECT_EQ(f.defaults.value<QString>("mirvo.defaultCodeTheme"), QStringLiteral("nord"));
}

TEST(CodeBlockEditingTest, EditorSavesOfOneBlockMergeIntoOneUndo)
{
    CodeBlockFixture f;
    const FloatingCodeBlock a = CodeBlockFixture::blockAt(0, 0);
    const FloatingCodeBlock b = CodeBlockFixture::blockAt(0, 200);
    f.blocks().reload({a, b});
    CodeBlockFixture::endUndoStep();
    const CodeSnippet snippet = CodeBlockHosting::snippetOf(a);
    for (const char *code : {"1", "12", "123"}) {
        f.hosting->applyEditedSnippet(a.id, editedTo(snippet, QString::fromLatin1(code)));
        // The step is closed after every save, so the three saves aren't joined by sharing one
        // group. They become one step because each merges with the step before it, which belongs
        // to the same block.
        CodeBlockFixture::endUndoStep();
    }
    EXPECT_EQ(f.record().code, QStringLiteral("123"));
    EXPECT_EQ(f.undo().stepCount(), 1);
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Edit Code Block"));
    f.undo().undo();
    EXPECT_EQ(f.record().code, QString()) << "three saves, one undo";
    f.undo().redo();
    EXPECT_EQ(f.record().code, QStringLiteral("123"));

    // A save of another block in between splits the chain.
    f.hosting->applyEditedSnippet(b.id,
                                  editedTo(CodeBlockHosting::snippetOf(b), QStringLiteral("b")));
    CodeBlockFixture::endUndoStep();
    // The latest step now belongs to the other block, so this save can't merge and becomes the
    // third step. Joining it to the first one would undo changes out of order.
    f.hosting->applyEditedSnippet(a.id, editedTo(snippet, QStringLiteral("1234")));
    CodeBlockFixture::endUndoStep();
    EXPECT_EQ(f.undo().stepCount(), 3);
    f.hosting->setTitle(a.id, std::nullopt);
    CodeBlockFixture::endUndoStep();
    EXPECT_EQ(f.undo().stepCount(), 3) << "the same title changes nothing";
    // The title change finds a step of the same block on top and merges into it, so the count
    // stays at 3 although the record changes.
    f.hosting->setTitle(a.id, QStringLiteral("Setup"));
    CodeBlockFixture::endUndoStep();
    EXPECT_EQ(f.undo().stepCount(), 3) << "a title joins the editor's saves";
    EXPECT_EQ(f.record().title, QStringLiteral("Setup"));
}

TEST(CodeBlockEditingTest, TheViewerSavesAsTheUserTypesOnCtrlSAndOnClosing)
{
    CodeBlockFixture f;
    FloatingCodeBlock block = CodeBlockFixture::blockAt(0, 0);
    block.code = QStringLiteral("start");
    f.blocks().reload({block});
    CodeBlockFixture::endUndoStep();
    f.hosting->openEditorWindow(block.id);
    CodeBlockViewerWindow *window = CodeBlockViewers::openFor(block.id);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->textEditor()->toPlainText(), QStringLiteral("start"));
    f.hosting->openEditorWindow(block.id);
    EXPECT_EQ(CodeBlockViewers::openFor(block.id), window) << "one window per block";

    window->textEditor()->setPlainText(QStringLiteral("typed"));
    // The delay is half a second. After 0.4 s nothing is saved yet, and another 0.2 s makes 0.6 s,
    // which is past it.
    f.scheduler.advanceSeconds(0.4);
    EXPECT_EQ(f.record().code, QStringLiteral("start"));
    f.scheduler.advanceSeconds(0.2);
    EXPECT_EQ(f.record().code, QStringLiteral("typed")) << "half a second after typing stops";
    CodeBlockFixture::endUndoStep();

    EXPECT_EQ(window->titleField(), nullptr) << "a code block's title is not edited here";
    window->textEditor()->setPlainText(QStringLiteral("saved"));
    window->activateWindow();
    // Qt delivers a shortcut only to the active window, so the key press has to wait until the
    // window system has activated this one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window->textEditor(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(f.record().code, QStringLiteral("saved")) << "Ctrl+S, before the delay ran out";
    CodeBlockFixture::endUndoStep();
    // The delayed save and the Ctrl+S save were closed as separate steps but belong to the same
    // block, so they merged into one.
    EXPECT_EQ(f.undo().stepCount(), 1);

    // No time passes between this text and the close, so the delayed save can't have run. The
    // closing itself has to store the text.
    window->textEditor()->setPlainText(QStringLiteral("again"));
    window->close();
    EXPECT_EQ(f.record().code, QStringLiteral("again")) << "closing saves";
    // The closed window is deleted through a posted event, which has to be delivered by hand here
    // because the test doesn't return to an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CodeBlockViewers::openFor(block.id), nullptr);
}

namespace {

// Whether the character at the index is bold in the stored rich text.
bool storedBoldAt(const QByteArray &rtf, int index)
{
    const auto read = RtfReader::read(rtf);
    // Unreadable data gives the same answer as text that isn't bold, so a false result means
    // something only next to a true one for the same data.
    if (!read)
        return false;
    QTextDocument document;
    TextDocumentBridge::setContent(document, read->text);
    QTextCursor cursor(&document);
    // A cursor's charFormat() describes the character before it, so the cursor goes one past the
    // index: for index 1 it stands at 2.
    cursor.setPosition(index + 1);
    return cursor.charFormat().fontWeight() == QFont::Bold;
}

} // namespace

TEST(CodeBlockEditingTest, TheEditorWindowKeepsATextBlocksFormattingThroughAnEdit)
{
    CodeBlockFixture f;
    FloatingCodeBlock block = CodeBlockFixture::textBlockAt(0, 0);
    QTextDocument source;
    QTextCursor writer(&source);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    writer.insertText(QStringLiteral("bold"), bold);
    writer.insertText(QStringLiteral(" plain"), QTextCharFormat());
    // The plain code and the rich text hold the same characters, so an index means the same place
    // in both.
    block.code = QStringLiteral("bold plain");
    block.richTextData = RtfWriter::write(TextDocumentBridge::content(source));
    ASSERT_TRUE(storedBoldAt(*block.richTextData, 1));
    f.blocks().reload({block});
    f.hosting->openEditorWindow(block.id);
    CodeBlockViewerWindow *window = CodeBlockViewers::openFor(block.id);
    ASSERT_NE(window, nullptr);

    window->titleField()->setText(QStringLiteral("Notes"));
    // Saves at once instead of waiting for the typing delay. Only the title has changed, so the
    // stored rich text must not be written anew: a fresh export could differ in its bytes even
    // with equal formatting.
    window->state().requestSave();
    EXPECT_EQ(f.record().title, QStringLiteral("Notes"));
    EXPECT_EQ(f.record().richTextData, block.richTextData) << "untouched text, the same bytes";

    QTextCursor end(window->textEditor()->document());
    end.movePosition(QTextCursor::End);
    end.insertText(QStringLiteral(" more"), QTextCharFormat());
    window->state().requestSave();
    EXPECT_EQ(f.record().code, QStringLiteral("bold plain more"));
    ASSERT_TRUE(f.record().richTextData);
    EXPECT_TRUE(storedBoldAt(*f.record().richTextData, 1)) << "the bold run survives the edit";
    // In "bold plain more" the first four characters are bold. Index 7 is the "a" of "plain", so
    // the bold must not have spread.
    EXPECT_FALSE(storedBoldAt(*f.record().richTextData, 7));
    window->close();
}

TEST(CodeBlockEditingTest, TheEditorWindowFollowsItsNoteAndItsBlock)
{
    CodeBlockFixture f;
    const FloatingCodeBlock block = CodeBlockFixture::blockAt(0, 0);
    f.blocks().reload({block});
    // The flag is set before the area is shown, because changing window flags hides a widget that
    // is already visible. The editor window takes the flag over when it opens.
    f.area.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    f.area.show();
    f.hosting->openEditorWindow(block.id);
    // A QPointer becomes null when its object is deleted, so the last check can tell that the
    // window is gone. A plain pointer would be left dangling.
    QPointer<CodeBlockViewerWindow> window = CodeBlockViewers::openFor(block.id);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    CodeBlockTheme dark = f.theme;
    dark.textHex = QStringLiteral("EEEEEE");
    f.hosting->controller().setTheme(dark);
    EXPECT_EQ(window->state().theme(), dark) << "the note's colours reach the window";

    // Reloading without the block takes its window along. The deletion is deferred, so the pending
    // events are sent before the pointer is tested.
    f.blocks().reload({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window) << "the window goes with its block";
}

TEST(CodeBlockEditingTest, CopyAndSearchSnippets)
{
    CodeBlockFixture f;
    FloatingCodeBlock code = CodeBlockFixture::blockAt(0, 0);
    code.code = QStringLiteral("a < b");
    // Both settings differ from what search is expected to receive, 4 and true. The snippet for
    // search keeps the block's id but not its own tab size or wrapping.
    code.tabSize = 8;
    code.wrapLines = false;
    FloatingCodeBlock text = CodeBlockFixture::textBlockAt(0, 200);
    text.code = QStringLiteral("plain");
    f.blocks().reload({code, text});

    QMimeData data;
    CodeBlockClipboard::write(data, code, f.theme);
    EXPECT_EQ(data.text(), QStringLiteral("a < b"));
    EXPECT_TRUE(data.html().contains(QStringLiteral("monospace")));
    EXPECT_TRUE(data.html().contains(QStringLiteral("#202020")));
    // The code goes into the HTML escaped. A raw "<" could be read as the start of a tag and
    // swallow part of the code when pasted.
    EXPECT_TRUE(data.html().contains(QStringLiteral("a &lt; b")));
    QMimeData textData;
    CodeBlockClipboard::write(textData, text, f.theme);
    EXPECT_EQ(textData.text(), QStringLiteral("plain"));
    EXPECT_FALSE(textData.hasHtml()) << "no rich text to give";

    const QList<CodeSnippet> snippets = objectInserter(*f.view).codeSnippetsForSearch();
    ASSERT_EQ(snippets.size(), 2);
    EXPECT_EQ(snippets.first().id, code.id);
    EXPECT_EQ(snippets.first().tabSize, 4);
    EXPECT_TRUE(snippets.first().wrapLines);
    // A text block is offered to search too and is marked by the language name "Text".
    EXPECT_EQ(snippets.last().language, QStringLiteral("Text"));
}
