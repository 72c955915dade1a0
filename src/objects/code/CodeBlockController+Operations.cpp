/*
 * Deletes, converts, restyles and opens single blocks, and restyles all blocks of one kind.
 * Deleting and converting first close the block's editor window, which can still save into the
 * list, then look up the card, ask the view for permission and change list and text inside one
 * undo group. Changes that leave the text alone edit a copy of the list and pass it to
 * setCodeBlocks. An opened editor window reaches back here through callbacks that hold the
 * controller weakly.
 */
#include "objects/code/CodeBlockController.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/inline/InlineItemText.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/RememberedSelection.h"
#include "objects/code/CodeBlockHostingReach.h"
#include "objects/code/SnippetFields.h"
#include "objects/code/viewer/CodeBlockViewers.h"
#include "objects/hosting/FloatingObjectHost.h"

#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

namespace {

QList<CodeSnippet> without(const QList<CodeSnippet> &blocks, const QUuid &id)
{
    QList<CodeSnippet> kept;
    for (const CodeSnippet &block : blocks)
        if (block.id != id)
            kept.append(block);
    return kept;
}

} // namespace

// A card at 5 with a line break after it gives {5, 2}; one followed by a letter, or standing last
// in the text, gives {5, 1}. An id without a card gives none.
std::optional<TextRange> CodeBlockController::rangeOfCodeBlock(const QUuid &id) const
{
    const QTextDocument &document = *textView().document();
    const std::optional<qsizetype> position =
        InlineItemText::positionOf(document, AttachmentKind::CodeBlock, id);
    if (!position)
        return std::nullopt;
    const QChar next = document.characterAt(int(*position + 1));
    // The length check comes into play when the card is the last character: QTextDocument reports
    // a closing paragraph separator there, which must not count as a line feed to be removed.
    const bool lineFeed = *position + 1 < textView().textLength() &&
                          (next == QChar::ParagraphSeparator || next == u'\n');
    return TextRange{*position, lineFeed ? 2 : 1};
}

void CodeBlockController::closeEditorWindow(const QUuid &id)
{
    // Typing still waiting for the window's save reaches the list first, as a step of its own:
    // undoing what follows brings the block back as typed.
    CodeBlockViewerWindow *window = CodeBlockViewers::openFor(id);
    if (window && window->state().hasPendingSave()) {
        window->state().flushPendingSave();
        NoteUndoRegistration::closeStep(*textView().mirvoUndoManager());
    }
    CodeBlockViewers::closeViewer(id);
}

// The caller has already found the range and had the view's consent; nothing is checked again
// here.
void CodeBlockController::replaceCard(const QUuid &id, const TextRange &range,
                                      const QString &replacement, const QTextCharFormat &format,
                                      const QString &actionName)
{
    NoteUndo *history = textView().mirvoUndoManager();
    NoteUndoRegistration::beginGroup(*history);
    // The block leaves the list before its card leaves the text. A sync run by the text change
    // then finds cards and list in agreement and does not set the list a second time.
    setCodeBlocks(without(m_codeBlocks, id));
    QTextCursor cursor(textView().document());
    cursor.setPosition(int(range.location));
    cursor.setPosition(int(range.end()), QTextCursor::KeepAnchor);
    // Converting an empty block with no line feed after it also arrives here with an empty
    // replacement, so its card is simply removed. Otherwise insertText replaces the selection.
    if (replacement.isEmpty())
        cursor.removeSelectedText();
    else
        cursor.insertText(replacement, format);
    NoteUndoRegistration::setActionName(*history, actionName);
    NoteUndoRegistration::endGroup(*history);
}

// An id with no card is left alone, so its editor window stays open too.
void CodeBlockController::deleteCodeBlock(const QUuid &id)
{
    if (!rangeOfCodeBlock(id))
        return;
    closeEditorWindow(id);
    // Looked up afresh, because closing the window may have saved typing and run other code since
    // the first lookup.
    const std::optional<TextRange> range = rangeOfCodeBlock(id);
    MirvoTextView &view = textView();
    // A refusal leaves both card and block in place, though the editor window has been closed by
    // then.
    if (!range || !view.shouldChangeText(*range, 0))
        return;
    replaceCard(id, *range, QString(), QTextCharFormat(), QStringLiteral("Delete Code Block"));
}

void CodeBlockController::convertToPlainText(const QUuid &id)
{
    // This must come before find: a save on closing replaces the list, which would leave an
    // earlier pointer into it dangling and its code out of date.
    closeEditorWindow(id);
    const CodeSnippet *block = find(id);
    const std::optional<TextRange> range = rangeOfCodeBlock(id);
    MirvoTextView &view = textView();
    if (!block || !range)
        return;
    // The range swallows the line feed after the card, so it is put back here. Code "a\nb" before
    // a line break becomes "a\nb\n", four characters in place of two. The text is copied now
    // because replaceCard takes the block out of the list.
    const QString replacement = block->code + (range->length == 2 ? u"\n"_qs : QString());
    if (!view.shouldChangeText(*range, replacement.size()))
        return;
    // Starting from an empty format keeps the card's object type and block id off the inserted
    // text.
    QTextCharFormat format;
    const QTextCharFormat typing = view.typingAttributes().format();
    format.setFont(typing.hasProperty(QTextFormat::FontFamilies) ? typing.font() : view.baseFont());
    if (typing.hasProperty(QTextFormat::ForegroundBrush))
        format.setForeground(typing.foreground());
    else if (view.textColor().isValid())
        format.setForeground(view.textColor());
    replaceCard(id, *range, replacement, format, QStringLiteral("Convert to Plain Text"));
    // The caret goes behind the inserted text: a card at 10 replaced by four characters leaves it
    // at 14.
    const TextRange caret{range->location + replacement.size(), 0};
    view.setSelectedRange(caret);
    view.rememberedSelection().forget();
    view.typingAttributes().releaseKeywordException(caret);
}

// The change works on a copy, so setCodeBlocks can still compare old with new and keep the old
// list for undo. It returns false to say that nothing changed, which ends the call before the
// list, the signature or the editor window is touched.
void CodeBlockController::changeBlock(const QUuid &id,
                                      const std::function<bool(CodeSnippet &)> &change)
{
    QList<CodeSnippet> changed = m_codeBlocks;
    const auto found = std::ranges::find(changed, id, &CodeSnippet::id);
    if (found == changed.end() || !change(*found))
        return;
    setCodeBlocks(changed);
    // setCodeBlocks redraws just the cards whose block differs; clearing the signature makes the
    // next syncAttachmentsIfNeeded redraw them all.
    invalidateAttachmentsSignature();
    refreshOpenEditor(id);
}

void CodeBlockController::refreshOpenEditor(const QUuid &id) const
{
    if (const CodeSnippet *block = find(id); block && m_theme)
        CodeBlockViewers::refreshSnippet(*block, *m_theme);
}

void CodeBlockController::setLanguage(const QUuid &id, const std::optional<QString> &language)
{
    changeBlock(id, [&language](CodeSnippet &block) {
        block.language = language;
        return true;
    });
}

void CodeBlockController::setCodeTheme(const QUuid &id, CodeThemePreset preset)
{
    changeBlock(id, [preset](CodeSnippet &block) {
        // The exchange yields the former preset, so picking the one already set answers false and
        // leaves no undo step.
        return std::exchange(block.codeTheme, preset) != preset;
    });
}

void CodeBlockController::applyEditedSnippet(const CodeSnippet &edited)
{
    changeBlock(edited.id, [&edited](CodeSnippet &block) {
        // The kind is read before the fields are copied, so the answer describes the stored block
        // and not the edited one.
        const bool textBlock = block.isTextBlock();
        copySnippetFields(block, edited);
        if (!textBlock)
            block.language = edited.language;
        return true;
    });
}

// Every matching block is changed in one copy and the list is set once, giving one undo entry for
// the lot. With three code blocks, one of them already on the preset, two change; if none differs,
// nothing is set.
void CodeBlockController::applyThemeToKind(bool textBlocks, CodeThemePreset preset)
{
    QList<CodeSnippet> changed = m_codeBlocks;
    bool changes = false;
    for (CodeSnippet &block : changed) {
        if (block.isTextBlock() == textBlocks && block.codeTheme != preset) {
            block.codeTheme = preset;
            changes = true;
        }
    }
    if (!changes)
        return;
    setCodeBlocks(changed);
    invalidateAttachmentsSignature();
}

void CodeBlockController::applyCodeThemeToAllCodeBlocks(CodeThemePreset preset)
{
    applyThemeToKind(false, preset);
}

void CodeBlockController::applyTextThemeToAllTextBlocks(CodeThemePreset preset)
{
    applyThemeToKind(true, preset);
}

void CodeBlockController::openEditor(const QUuid &id)
{
    const CodeSnippet *block = find(id);
    if (!block || !m_theme)
        return;
    MirvoTextView &view = textView();
    const bool textBlock = block->isTextBlock();
    // The window may outlive the controller, so each callback tests this pointer before using it.
    const QPointer<CodeBlockController> weak(this);
    CodeBlockViewers::OpenRequest request;
    // The request takes copies of block and theme, since the pointer from find does not survive
    // the next change of the list. The kind is likewise captured by value, as it was on opening.
    request.snippet = *block;
    request.theme = *m_theme;
    request.noteWindow = view.window();
    request.owner = &view;
    request.themeDefaults = {codeBlockUserDefaults(m_host), m_host.noteColor()};
    CodeBlockViewerWindow::Callbacks &callbacks = request.callbacks;
    callbacks.save = [weak](const CodeSnippet &edited) {
        if (weak)
            weak->applyEditedSnippet(edited);
    };
    callbacks.applyThemeToAll = [weak, textBlock](CodeThemePreset preset) {
        if (!weak)
            return;
        // If the wider call answers false, the preset is applied to this controller's own blocks
        // of that kind.
        if (!applyThemeToAllBlocks(weak->m_host, textBlock, preset))
            weak->applyThemeToKind(textBlock, preset);
    };
    CodeBlockViewers::present(std::move(request), view.scheduler());
}
