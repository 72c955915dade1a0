/*
 * Checks code blocks that stand in the note's text as cards. A card is one U+FFFC character whose
 * format carries the block's id, while the code and language sit in a list kept by
 * CodeBlockController, so tests change one side and check that the other follows, after Undo too.
 * endUndoStep closes a change as a step before Undo is tried or the ids are compared, and running
 * the test scheduler delivers the changed list to onCodeBlocksChange. The last tests open the
 * card's own editor window and count how often cards are drawn.
 */
#include "EditorTestSupport.h"
#include "NoteHistoryDriver.h"
#include "editor/inline/InlineItemText.h"
#include "editor/inline/InlineItems.h"
#include "editor/textview/MirvoTextView.h"
#include "model/richtext/StoredRichText.h"
#include "model/values/Identifier.h"
#include "objects/code/CodeBlockController.h"
#include "objects/code/inline/CodeBlockCard.h"
#include "objects/code/inline/CodeBlockCardHandler.h"
#include "objects/code/viewer/CodeBlockViewers.h"

#include <QtCore/QPointer>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>

namespace {

// Gives a new id on each call, so two blocks with the same code are still different blocks.
CodeSnippet blockOf(const QString &code, std::optional<QString> language = std::nullopt)
{
    CodeSnippet block;
    block.id = QUuid::createUuid();
    block.code = code;
    block.language = std::move(language);
    return block;
}

// Text whose U+FFFC characters are cards of the given ids (none: a bare character).
AttributedText textWithCards(const QString &text, const QList<std::optional<QUuid>> &ids)
{
    AttributedText result;
    // Moves on just at U+FFFC characters: in "a", card, "b", card, the cards take ids 0 and 1. The
    // list needs an entry for each of them, with nullopt for a bare one.
    qsizetype next = 0;
    for (const QChar c : text) {
        if (c != AttributedText::attachmentCharacter) {
            result.append(QStringView(&c, 1), {});
            continue;
        }
        const std::optional<QUuid> id = ids.at(next++);
        if (!id) {
            result.append(QStringView(&c, 1), {});
            continue;
        }
        TextAttributes attributes;
        // The id travels as text in the character's attributes; this is what ties the card to its
        // block.
        attributes.set(TextAttribute::CodeBlockId, Identifier::text(*id));
        result.appendAttachment(TextAttachment{.kind = AttachmentKind::CodeBlock}, attributes);
    }
    return result;
}

// An editor loaded with the text and its blocks. It keeps the lists the editor reports, and reads
// ids from both the document and the controller for comparison.
struct CardEditor
{
    CardEditor(const AttributedText &text, const QList<CodeSnippet> &blocks)
        : editor(text.text(), [&](RichTextEditor &value) {
              value.richTextDataV2 = StoredRichText::richTextDataV2(text);
              value.codeBlocks = blocks;
              // The inner hook captures just this, since it can be called after the constructor's
              // arguments are gone.
              value.onCodeBlocksChange = [this](const QList<CodeSnippet> &list) {
                  reports.append(list);
              };
          })
    {}

    MirvoTextView &view() const { return *editor.view(); }
    CodeBlockController &blocks() const
    {
        return CodeBlockController::of(view().floatingObjectHost());
    }
    NoteHistoryDriver history() const { return NoteHistoryDriver(*view().mirvoUndoManager()); }
    QList<QUuid> cardIDs() const
    {
        QList<QUuid> ids;
        for (const auto &card :
             InlineItemText::characters(*view().document(), AttachmentKind::CodeBlock))
            ids.append(card.id);
        return ids;
    }
    QList<QUuid> listIDs() const
    {
        QList<QUuid> ids;
        for (const CodeSnippet &block : blocks().codeBlocks())
            ids.append(block.id);
        return ids;
    }

    // Declared before editor, so it exists before the editor can report and is destroyed after it.
    QList<QList<CodeSnippet>> reports;
    EditorFixture editor;
};

const QChar card = AttributedText::attachmentCharacter;

} // namespace

TEST(InlineCodeBlocksTest, CardSizeAndPreview)
{
    // A card is 4 narrower than the width given, held between 220 and 520: 300 gives 296, while
    // 100 and 1000 meet the limits.
    EXPECT_EQ(CodeBlockCard::width(100), 220);
    EXPECT_EQ(CodeBlockCard::width(300), 296);
    EXPECT_EQ(CodeBlockCard::width(1000), 520);
    QStringList lines;
    for (int i = 0; i < 10; ++i)
        lines.append(QString::number(i));
    const CodeBlockFaceInputs code =
        CodeBlockCard::faceInputs(blockOf(lines.join(u'\n')), CodeBlockTheme{});
    EXPECT_EQ(code.previewLines, lines.first(6));
    EXPECT_EQ(code.totalLineCount, 10);
    const CodeBlockFaceInputs text =
        CodeBlockCard::faceInputs(blockOf(u"a\nb"_qs, u"Text"_qs), CodeBlockTheme{});
    // A "Text" block gets no preview lines, and its count is 1 although the text has two lines.
    EXPECT_TRUE(text.previewLines.isEmpty());
    EXPECT_EQ(text.totalLineCount, 1);
}

TEST(InlineCodeBlocksTest, TheSameListAgainChangesNothing)
{
    const CodeSnippet block = blockOf(u"print(1)"_qs);
    CardEditor f(textWithCards(QString(card) + u"\nafter"_qs, {block.id}), {block});
    // Lets reports left over from loading arrive, then drops them, so that what is counted below
    // comes from setting the list again.
    f.editor.scheduler.runDue();
    f.reports.clear();
    int notified = 0;
    QObject::connect(&CodeBlocksHub::shared(), &CodeBlocksHub::codeBlocksChanged, &f.view(),
                     [&notified] { ++notified; });
    const int steps = f.history().stepCount();
    f.blocks().setCodeBlocks({block});
    // Both kinds of delayed work are brought to an end before the checks; without that, no report
    // could just mean too early.
    endUndoStep();
    f.editor.scheduler.runDue();
    EXPECT_TRUE(f.reports.isEmpty());
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(f.history().stepCount(), steps);
}

TEST(InlineCodeBlocksTest, DeletingACardTakesItsLineFeedAndUndoesInOneStep)
{
    const CodeSnippet block = blockOf(u"print(1)"_qs);
    CardEditor f(textWithCards(u"a"_qs + card + u"\nb"_qs, {block.id}), {block});
    f.editor.scheduler.runDue();
    // The card is at 1 and its line feed at 2; the range holds both, so deleting it joins "a" and
    // "b".
    EXPECT_EQ(f.blocks().rangeOfCodeBlock(block.id), (TextRange{1, 2}));
    f.blocks().deleteCodeBlock(block.id);
    endUndoStep();
    EXPECT_EQ(f.view().string(), u"ab"_qs);
    EXPECT_TRUE(f.blocks().codeBlocks().isEmpty());
    f.editor.scheduler.runDue();
    ASSERT_FALSE(f.reports.isEmpty());
    EXPECT_TRUE(f.reports.last().isEmpty());
    f.history().undo();
    EXPECT_EQ(f.view().string(), u"a"_qs + card + u"\nb"_qs);
    EXPECT_EQ(f.blocks().codeBlocks(), QList<CodeSnippet>{block});
    EXPECT_EQ(f.cardIDs(), QList<QUuid>{block.id});
}

TEST(InlineCodeBlocksTest, EditingFollowsTheCards)
{
    const CodeSnippet first = blockOf(u"one"_qs);
    const CodeSnippet second = blockOf(u"two"_qs);
    const CodeSnippet unplaced = blockOf(u"three"_qs);
    CardEditor f(textWithCards(QString(card) + u"x"_qs + card, {first.id, second.id}),
                 {second, first, unplaced});
    // The list is given in another order than the cards, and its third block has no card.
    EXPECT_EQ(f.blocks().markerlessSinceLoad(), QSet<QUuid>{unplaced.id});
    f.view().setSelectedRange(TextRange{0, 1});
    f.view().insertPlainText(u"y"_qs);
    endUndoStep();
    EXPECT_EQ(f.listIDs(), (QList<QUuid>{second.id, unplaced.id}))
        << "the typed-over card leaves, the unplaced block stays at the end";
}

// Only stored text is matched by position; afterwards a bare U+FFFC is text, and a pasted copy
// of a shown card becomes a block of its own.
TEST(InlineCodeBlocksTest, PositionalMatchOnlyOnLoadAndIdsStayUnique)
{
    const CodeSnippet first = blockOf(u"one"_qs);
    const CodeSnippet second = blockOf(u"two"_qs);
    CardEditor f(textWithCards(QString(card) + u" "_qs + card, {first.id, std::nullopt}),
                 {first, second});
    // The second card had no id; as the second U+FFFC it was given the second block of the list.
    EXPECT_EQ(f.cardIDs(), (QList<QUuid>{first.id, second.id}));

    f.view().setSelectedRange(TextRange{f.view().textLength(), 0});
    f.view().insertPlainText(QString(card));
    endUndoStep();
    EXPECT_EQ(f.cardIDs().size(), 2) << "a lone U+FFFC pasted later is no card";
    EXPECT_EQ(f.listIDs(), (QList<QUuid>{first.id, second.id}));

    // A copy of the first card (its format with its id) pasted at the end.
    QTextCursor cursor(f.view().document());
    cursor.setPosition(0);
    cursor.setPosition(1, QTextCursor::KeepAnchor);
    // charFormat describes the character before the position, here 1, so this is the format of the
    // card at 0.
    const QTextCharFormat copied = cursor.charFormat();
    // Moving without KeepAnchor drops the selection; otherwise the insert would replace the first
    // card.
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QString(card), copied);
    endUndoStep();
    const QList<QUuid> ids = f.cardIDs();
    ASSERT_EQ(ids.size(), 3);
    EXPECT_EQ(ids.first(), first.id);
    // The original keeps its id and the copy gets a new one, so deleting the copy leaves the
    // original alone.
    EXPECT_NE(ids.last(), first.id);
    EXPECT_EQ(f.listIDs(), ids);
    EXPECT_EQ(f.blocks().codeBlocks().last().code, first.code);
    f.blocks().deleteCodeBlock(ids.last());
    endUndoStep();
    EXPECT_EQ(f.cardIDs(), (QList<QUuid>{first.id, second.id}));
}

TEST(InlineCodeBlocksTest, LanguageMenuChecksAndTextBlockMenu)
{
    const CodeSnippet plain = blockOf(u"x"_qs, u"Plain Code"_qs);
    const CodeSnippet detected = blockOf(u"x"_qs, u"code"_qs);
    const CodeSnippet lower = blockOf(u"x"_qs, u"swift"_qs);
    const CodeSnippet text = blockOf(u"x"_qs, u"Text"_qs);
    CardEditor f(textWithCards(QString(card) + card + card + card,
                               {plain.id, detected.id, lower.id, text.id}),
                 {plain, detected, lower, text});
    // Builds the menu anew for each block. With no parent given, the unique_ptr is what deletes
    // it.
    const auto checked = [&f](const QUuid &id) {
        std::unique_ptr<QMenu> menu(f.blocks().contextMenu(id, nullptr));
        QMenu *languages = menuItem(*menu, u"Language"_qs)->menu();
        QStringList titles;
        for (QAction *action : languages->actions())
            if (action->isChecked())
                titles.append(action->text());
        return titles;
    };
    // Stored names and menu titles differ: "Plain Code" ticks Plain and "code" ticks Auto Detect.
    // The lower-case "swift" ticks nothing.
    EXPECT_EQ(checked(plain.id), QStringList{u"Plain"_qs});
    EXPECT_EQ(checked(detected.id), QStringList{u"Auto Detect"_qs});
    EXPECT_EQ(checked(lower.id), QStringList{});

    std::unique_ptr<QMenu> menu(f.blocks().contextMenu(text.id, nullptr));
    const QStringList titles = menuTitles(*menu);
    EXPECT_FALSE(titles.contains(u"Language"_qs));
    EXPECT_EQ(titles.first(), u"Edit Text…"_qs);
    EXPECT_EQ(titles.last(), u"Delete Text Block"_qs);
    EXPECT_TRUE(menuTitles(*menuItem(*menu, u"Themes"_qs)->menu())
                    .contains(u"Apply to All Text Blocks in This Note"_qs));
}

TEST(InlineCodeBlocksTest, MenuLanguageChoiceAndConversion)
{
    const CodeSnippet block = blockOf(u"def f():\n    pass"_qs);
    CardEditor f(textWithCards(u"a"_qs + card, {block.id}), {block});
    {
        std::unique_ptr<QMenu> menu(f.blocks().contextMenu(block.id, nullptr));
        menuItem(*menuItem(*menu, u"Language"_qs)->menu(), u"Python"_qs)->trigger();
    }
    // Separates the language choice from the conversion, so the undo below takes back just the
    // latter.
    endUndoStep();
    EXPECT_EQ(f.blocks().find(block.id)->language, u"Python"_qs);
    f.blocks().convertToPlainText(block.id);
    endUndoStep();
    EXPECT_EQ(f.view().string(), u"a"_qs + block.code);
    EXPECT_EQ(f.view().selectedRange(), (TextRange{f.view().textLength(), 0}));
    EXPECT_TRUE(f.blocks().codeBlocks().isEmpty());
    f.history().undo();
    EXPECT_EQ(f.cardIDs(), QList<QUuid>{block.id});
}

// Typing in the card's window that has not been saved yet is kept by a deletion: Undo brings
// the block back as typed.
TEST(InlineCodeBlocksTest, TheCardsEditorWindowIsFlushedAndClosedByADeletion)
{
    const CodeSnippet block = blockOf(u"x = 1"_qs);
    CardEditor f(textWithCards(QString(card) + u"\nb"_qs, {block.id}), {block});
    f.blocks().setTheme(CodeBlockTheme{});
    f.blocks().openEditor(block.id);
    // A QPointer turns null when the window is deleted, instead of dangling.
    const QPointer<CodeBlockViewerWindow> window = CodeBlockViewers::openFor(block.id);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    f.blocks().openEditor(block.id);
    EXPECT_EQ(CodeBlockViewers::openFor(block.id), window.data()) << "one window per block";

    // The scheduler is not advanced, so this typing is still unsaved when the block is deleted.
    window->textEditor()->setPlainText(u"x = 2"_qs);
    f.blocks().deleteCodeBlock(block.id);
    endUndoStep();
    EXPECT_EQ(f.view().string(), u"b"_qs);
    // Deletion by deleteLater waits for the event loop, which is not running here, so its events
    // are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CodeBlockViewers::openFor(block.id), nullptr);
    f.history().undo();
    ASSERT_EQ(f.blocks().codeBlocks().size(), 1);
    EXPECT_EQ(f.blocks().codeBlocks().first().code, u"x = 2"_qs);
    EXPECT_EQ(f.cardIDs(), QList<QUuid>{block.id});
}

// The note's own Undo of what the card's window typed is not put back by the open window: it
// follows the note, and closing it saves nothing over the undone block.
TEST(InlineCodeBlocksTest, TheCardsEditorWindowFollowsTheNotesUndo)
{
    const CodeSnippet block = blockOf(u"x = 1"_qs);
    CardEditor f(textWithCards(QString(card) + u"\nb"_qs, {block.id}), {block});
    f.blocks().setTheme(CodeBlockTheme{});
    // Closes what loading and the theme may have changed, so the undo below meets the typing
    // alone.
    endUndoStep();
    f.blocks().openEditor(block.id);
    const QPointer<CodeBlockViewerWindow> window = CodeBlockViewers::openFor(block.id);
    ASSERT_TRUE(window);
    window->textEditor()->setPlainText(u"x = 2"_qs);
    // Moves the test's scheduler past the delay of the save, with no real waiting.
    f.editor.scheduler.advanceSeconds(0.6);
    ASSERT_EQ(f.blocks().find(block.id)->code, u"x = 2"_qs) << "saved as typing stopped";
    endUndoStep();

    f.history().undo();
    EXPECT_EQ(f.blocks().find(block.id)->code, u"x = 1"_qs);
    EXPECT_EQ(window->textEditor()->toPlainText(), u"x = 1"_qs) << "the window follows";
    window->close();
    EXPECT_EQ(f.blocks().find(block.id)->code, u"x = 1"_qs) << "closing keeps the undo";

    // Redo still works, so closing the window added no step of its own.
    f.history().redo();
    EXPECT_EQ(f.blocks().find(block.id)->code, u"x = 2"_qs);
}

// A new note colour reaches the cards: their faces are drawn again in it, and only then.
TEST(InlineCodeBlocksTest, ANewNoteColourDrawsTheCardsAgain)
{
    const CodeSnippet block = blockOf(u"x = 1"_qs);
    CardEditor f(textWithCards(QString(card) + u"\nb"_qs, {block.id}), {block});
    const auto *cards = f.view().findChild<CodeBlockCardHandler *>();
    ASSERT_NE(cards, nullptr);
    // Grabs the area of the character at 0, the card; a null image means that it has no box.
    const auto cardFace = [&f] {
        const auto box = f.view().inlineItems().inlineItemBox(0);
        return box ? f.view().viewport()->grab(box->toRect()).toImage() : QImage();
    };
    const QImage before = cardFace();
    ASSERT_FALSE(before.isNull());
    const int renders = cards->renderCount();
    EXPECT_GE(renders, 1);
    cardFace();
    EXPECT_EQ(cards->renderCount(), renders) << "an unchanged card is drawn from its image";

    f.editor.value.notePaperHex = u"1E1E2E"_qs;
    f.editor.host->update(f.editor.value);
    const QImage after = cardFace();
    // Exactly one more draw: the new paper colour makes the card's image stale once.
    EXPECT_EQ(cards->renderCount(), renders + 1);
    EXPECT_NE(after, before);
}
