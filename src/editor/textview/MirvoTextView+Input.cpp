/*
 * Turns keys, input method commits, drops and plain text pastes into edits of the note. A key goes
 * to the slash palette, the inline items, the smart calculator and routeKey in turn, and reaches
 * QTextEdit only if none of them takes it. The text insertions here ask shouldChangeText first and
 * beep when it refuses. Typed text then passes through typedTextDidChange, which runs the slash
 * palette's hook or the Markdown shortcuts, while m_isHandlingTypedText is set.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/clipboard/TextClipboard.h"
#include "editor/floating/FloatingKeyNavigation.h"
#include "editor/floating/FloatingQuickLook.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/formatting/FontCommands.h"
#include "editor/formatting/HeadingRules.h"
#include "editor/formatting/ListEditing.h"
#include "editor/formatting/MarkdownShortcutTyping.h"
#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/inline/InlineItems.h"
#include "editor/inline/KeywordPills.h"
#include "editor/links/TextLinks.h"
#include "editor/paste/PasteChain.h"
#include "editor/slash/SlashCommandController.h"
#include "editor/smartcalc/SmartCalcController.h"
#include "editor/smartcalc/SmartCalcSwitch.h"
#include "editor/suggest/ReminderSuggestController.h"
#include "editor/textview/DeletionKeys.h"
#include "editor/textview/TextScrollGuard.h"
#include "editor/textview/layout/TextLines.h"
#include "model/richtext/TextAttribute.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QMimeData>
#include <QtCore/QScopeGuard>
#include <QtCore/QScopedValueRollback>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextLayout>
#include <QtWidgets/QApplication>

namespace {

// Drops the keypad and group switch bits, so that shortcut comparisons with == also hold for keys
// on the keypad.
Qt::KeyboardModifiers editingModifiers(const QKeyEvent *event)
{
    return event->modifiers() &
           (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

// Control and Meta mark a command, while Shift and Alt may still produce a character. Each
// character must be printable or a tab, which keeps the control characters of Escape or Backspace
// out of the note.
bool isTypedText(const QKeyEvent *event)
{
    const QString text = event->text();
    if (text.isEmpty() || (editingModifiers(event) & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.isPrint() || c == u'\t'; });
}

} // namespace

void MirvoTextView::keyPressEvent(QKeyEvent *event)
{
    SlashCommandController *slash = SlashCommandController::of(*this);
    // While an input method is composing, keys belong to the composition, so the palette is passed
    // over; the calculator below has the same condition.
    if (slash && !hasMarkedText() && slash->handleKeyDown(*event)) {
        event->accept();
        return;
    }
    if (inlineItems().endTallyHoldForKey(*event) ||
        (smartCalc().smartCalcController() && !hasMarkedText() &&
         smartCalc().smartCalcController()->handleKeyDown(*event)) ||
        routeKey(event)) {
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

// Returns true when the key has been dealt with, and false to let QTextEdit handle it. The order
// matters: select all and copy come before the editable test because they work in a read-only
// view, and the commands come before typed text.
bool MirvoTextView::routeKey(QKeyEvent *event)
{
    if (event == QKeySequence::SelectAll) {
        selectAll();
        return true;
    }
    if (event == QKeySequence::Copy) {
        textClipboard().copyToClipboard();
        return true;
    }
    // A read-only view (a long text still loading in) takes no edit from the keys; Qt's own
    // handling of the rest still moves and selects.
    if (!(textInteractionFlags() & Qt::TextEditable))
        return false;
    if (event == QKeySequence::Undo) {
        undo();
        return true;
    }
    // Control+Shift+Z is accepted next to the platform's own redo keys, which may differ.
    if (event == QKeySequence::Redo ||
        (event->key() == Qt::Key_Z &&
         editingModifiers(event) == (Qt::ControlModifier | Qt::ShiftModifier))) {
        redo();
        return true;
    }
    if (event == QKeySequence::Cut) {
        textClipboard().cutToClipboard();
        return true;
    }
    if (event == QKeySequence::Paste) {
        pasteChain().pasteFromClipboard();
        return true;
    }

    const Qt::KeyboardModifiers modifiers = editingModifiers(event);
    if (modifiers == Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_B:
            fontCommands().toggleFontTrait(FontCommands::FontTrait::Bold);
            notifyMutationObserver();
            return true;
        case Qt::Key_I:
            fontCommands().toggleFontTrait(FontCommands::FontTrait::Italic);
            notifyMutationObserver();
            return true;
        case Qt::Key_U:
            fontCommands().toggleTextAttribute(TextAttribute::UnderlineStyle,
                                               UnderlineStyleBits::Single);
            return true;
        default:
            break;
        }
    }
    if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && event->key() == Qt::Key_X) {
        fontCommands().toggleTextAttribute(TextAttribute::StrikethroughStyle,
                                           UnderlineStyleBits::Single | UnderlineStyleBits::Thick);
        return true;
    }
    if (fontCommands().handleSizeKey(event))
        return true;
    if (floatingKeys().handleFloatingObjectKey(*event))
        return true;

    // Shift does not count here, so Shift+Backspace deletes like Backspace. With Control, Alt or
    // Meta the deletion is left to QTextEdit.
    const bool plain = !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete: {
        if (!plain)
            return false;
        // The flag returns to its former value when the block is left, so it covers both the
        // deletion and the follow-up in typedTextDidChange.
        const QScopedValueRollback typing(m_isHandlingTypedText, true);
        if (event->key() == Qt::Key_Backspace)
            deletionKeys().deleteBackward();
        else
            deletionKeys().deleteForward();
        typedTextDidChange(true);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return with Shift, Control, Alt or Meta held goes to QTextEdit instead of insertNewline.
        if (modifiers != Qt::NoModifier && modifiers != Qt::KeypadModifier)
            return false;
        // A shown suggestion is accepted; the line break still goes in.
        if (ReminderSuggestController *suggestions = ReminderSuggestController::of(*this))
            suggestions->acceptFromReturn();
        insertNewline();
        return true;
    default:
        break;
    }
    // If there is no file chip to preview, the test fails and the space is typed as usual below.
    if (event->key() == Qt::Key_Space && modifiers == Qt::NoModifier &&
        quickLook().previewSelectedFileChip())
        return true;
    if (isTypedText(event)) {
        insertTypedText(event->text());
        return true;
    }
    return false;
}

// Replaces the selection, if there is one, with the text in the current typing format. Returns
// false, with the text unchanged, when shouldChangeText refuses; a floating selection has already
// been cleared by then.
bool MirvoTextView::insertTypedText(const QString &text)
{
    // Typing ends a floating selection first.
    if (floatingSelection().floatingSelectionIsActive())
        floatingSelection().deselectAllFloatingObjects();
    const TextRange selection = selectedRange();
    if (!shouldChangeText(selection, text.size())) {
        QApplication::beep();
        return false;
    }
    // Must run before the insertion, while the document and the selection are still as they were.
    keywordPills().keywordTypingWillInsert(text);
    const QScopedValueRollback typing(m_isHandlingTypedText, true);
    QTextCursor cursor = textCursor();
    cursor.insertText(text, typingAttributes().format());
    setTextCursor(cursor);
    // A space or line break ends a web address. The position passed is that of the character just
    // typed: after an address at 0 to 10 and a space at 11, the cursor is at 12 and 11 is passed.
    if (!text.isEmpty() && TextCharacters::isWhitespaceOrNewline(text.back().unicode()))
        textLinks().linkTypedWebAddress(cursor.position() - 1);
    typedTextDidChange(false);
    // The selection is read anew, as the link and shortcut steps may have changed the text since
    // the insertion.
    scrollGuard().scrollRangeToVisible(selectedRange());
    return true;
}

// Follows up a typed change. The palette is told of insertions and deletions alike; without a
// palette, a deletion needs no follow-up, so removing characters never sets off a Markdown
// shortcut.
void MirvoTextView::typedTextDidChange(bool deletion)
{
    // The palette's hook applies the typing shortcuts first.
    if (SlashCommandController *slash = SlashCommandController::of(*this))
        slash->textDidChange(deletion);
    else if (!deletion)
        markdownShortcutTyping().applyMarkdownShortcuts();
}

// Checks committed text like typed text, but leaves the insertion and the composition display to
// QTextEdit. An event that only updates the composition has an empty commit string and skips both
// the check and the follow-up.
void MirvoTextView::inputMethodEvent(QInputMethodEvent *event)
{
    const QString committed = event->commitString();
    if (!committed.isEmpty() && !shouldChangeText(selectedRange(), committed.size())) {
        QApplication::beep();
        // Only the commit is emptied, along with its replacement range. The event still goes to
        // QTextEdit, so the composition on screen is updated or ended properly.
        event->setCommitString(QString());
    }
    if (!event->commitString().isEmpty())
        keywordPills().keywordTypingWillInsert(event->commitString());
    const QScopedValueRollback typing(m_isHandlingTypedText, true);
    QTextEdit::inputMethodEvent(event);
    // The follow-up waits while a new composition is already open after the commit, so that
    // shortcuts do not rewrite text around it.
    if (!event->commitString().isEmpty() && !hasMarkedText())
        typedTextDidChange(false);
}

// Content without text, such as a bare image, is turned down here and so never reaches
// insertFromMimeData through Qt's own paste or drop.
bool MirvoTextView::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasText();
}

void MirvoTextView::insertFromMimeData(const QMimeData *source)
{
    // Qt's drop of text lands here: text dragged in the program comes with all it carries, in
    // its own formatting, as its paste would.
    if (!pasteChain().pasteOwnRichText(*source, true))
        insertPlainTextFrom(*source);
}

void MirvoTextView::insertPlainTextFrom(const QMimeData &source)
{
    if (!source.hasText())
        return;
    QString text = source.text();
    // The pairs must go first: replacing single carriage returns before them would turn each
    // "\r\n" into two line feeds. "a\r\nb\rc" becomes "a\nb\nc", and the size checked below is
    // that of the result.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!shouldChangeText(selectedRange(), text.size())) {
        QApplication::beep();
        return;
    }
    // The format and the start are taken before the insertion, which replaces the selection and
    // moves the cursor. Both are needed afterwards to find and tag the pasted range.
    const QTextCharFormat typingBefore = typingAttributes().format();
    QTextCursor cursor = textCursor();
    const qsizetype start = cursor.selectionStart();
    cursor.insertText(text, typingBefore);
    setTextCursor(cursor);
    // Measured from the cursor, not from the source text: a start of 10 and a cursor at 25 give 15
    // characters.
    const qsizetype inserted = std::max<qsizetype>(0, cursor.position() - start);
    textClipboard().tagPastedFontChoices(start, inserted, typingBefore);
    textClipboard().restoreHeadingRuns(source, start, inserted);
}

// True while an input method composes in the caret's block. Qt keeps that text in the block's
// layout, not in the document, so text() and the length do not show it.
bool MirvoTextView::hasMarkedText() const
{
    const QTextLayout *layout = textCursor().block().layout();
    return layout && !layout->preeditAreaText().isEmpty();
}

// Breaks the line at the caret. List handling comes first and may take the Return completely;
// otherwise a line feed is inserted and the list paragraph style applied to the new line.
void MirvoTextView::insertNewline()
{
    if (floatingSelection().floatingSelectionIsActive())
        floatingSelection().deselectAllFloatingObjects();
    // A new line ends a typed web address, unless the Return removed text instead.
    const qsizetype addressEnd = selectedRange().location;
    // The guard runs on each way out, including the list return and the refusal. Only growth
    // counts: a Return in a text of 50 makes 51 and links the address, while one that replaces
    // five selected characters makes 46 and does not.
    const qsizetype lengthBefore = textLength();
    const auto linkAddress = qScopeGuard([this, addressEnd, lengthBefore] {
        if (textLength() > lengthBefore)
            textLinks().linkTypedWebAddress(addressEnd);
    });
    if (listEditing().handleListReturn())
        return;
    if (!shouldChangeText(selectedRange(), 1)) {
        QApplication::beep();
        return;
    }
    const QTextCharFormat typing = typingAttributes().format();
    QTextCursor cursor = textCursor();
    cursor.insertText(QStringLiteral("\n"), typing);
    setTextCursor(cursor);
    listEditing().applyListParagraphStyle(cursor.position());
    // A heading ends with its line: Return at its end goes on in body text.
    const QString text = string();
    // The typing format from before the break tells whether this was a heading. If text follows on
    // the new line, as when a heading is split in the middle, the heading format stays.
    if (TextFormats::has(typing, TextAttribute::HeadingLevel) &&
        TextLines::lineText(text, TextLines::lineRange(text, cursor.position())).isEmpty()) {
        QTextCharFormat body = typingAttributes().format();
        headingRules().applyHeadingState(body, std::nullopt);
        typingAttributes().setSanitized(body);
    }
    scrollGuard().scrollRangeToVisible(selectedRange());
}
