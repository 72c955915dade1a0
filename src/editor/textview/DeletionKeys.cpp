/*
 * Carries out Backspace and Delete as a chain of handlers, in which the first that takes the key
 * ends it and the plain character deletion comes last. Before that deletion the range about to go
 * is compared with the reminder anchors in the document, and a partial hit turns the key press
 * into a selection. A heading join is captured before the text changes and applied after it, so
 * both halves must stay around the edit.
 */
#include "editor/textview/DeletionKeys.h"

#include "editor/floating/FloatingSelection.h"
#include "editor/formatting/HeadingRules.h"
#include "editor/formatting/ListEditing.h"
#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/RememberedSelection.h"
#include "editor/textview/TextScrollGuard.h"

#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

namespace {

using Direction = HeadingRules::DeletionDirection;

// The characters a deletion key would remove: the selection, else the one character (both
// halves of a surrogate pair) beside the caret.
std::optional<TextRange> deletedCharacters(const QString &text, const TextRange &selection,
                                           Direction direction)
{
    // A range outside the text yields nothing, which the caller reads as no anchor being cut.
    if (selection.location < 0 || selection.end() > text.size())
        return std::nullopt;
    if (selection.length > 0)
        return selection;
    const qsizetype caret = selection.location;
    if (direction == Direction::Forward) {
        if (caret >= text.size())
            return std::nullopt;
        const bool pair = text[caret].isHighSurrogate() && caret + 1 < text.size() &&
                          text[caret + 1].isLowSurrogate();
        return TextRange{caret, pair ? 2 : 1};
    }
    if (caret == 0)
        return std::nullopt;
    // With an emoji at 0 and 1 and the caret at 2, the result is {0, 2}; caret >= 2 keeps the
    // look-back inside the text.
    const bool pair =
        text[caret - 1].isLowSurrogate() && caret >= 2 && text[caret - 2].isHighSurrogate();
    return pair ? TextRange{caret - 2, 2} : TextRange{caret - 1, 1};
}

TextRange unite(const TextRange &a, const TextRange &b)
{
    // {2, 3} and {4, 5} end at 5 and 9, so the result is {2, 7}; a gap between the ranges is
    // covered too.
    const qsizetype start = std::min(a.location, b.location);
    return TextRange{start, std::max(a.end(), b.end()) - start};
}

// A deletion that would cut into text anchored to a reminder selects the whole anchored text
// instead; nothing when no anchor is cut.
std::optional<TextRange> reminderAnchorDeletionRange(const QTextDocument &document,
                                                     const QString &text,
                                                     const TextRange &selection,
                                                     Direction direction)
{
    const auto deleted = deletedCharacters(text, selection, direction);
    if (!deleted)
        return std::nullopt;
    QSet<QString> anchors;
    TextFormats::forEachRun(
        document, *deleted, [&anchors](const TextRange &, const QTextCharFormat &format) {
            if (const auto anchor = TextFormats::text(format, TextAttribute::ReminderAnchor))
                anchors.insert(*anchor);
        });
    if (anchors.isEmpty())
        return std::nullopt;
    // An anchor can be split into several runs by other formatting, so the whole document is
    // scanned and every run of a touched anchor widens the result.
    TextRange result = *deleted;
    bool cutsIntoAnchor = false;
    TextFormats::forEachRun(document, TextRange{0, text.size()},
                            [&](const TextRange &run, const QTextCharFormat &format) {
                                const auto anchor =
                                    TextFormats::text(format, TextAttribute::ReminderAnchor);
                                if (!anchor || !anchors.contains(*anchor))
                                    return;
                                result = unite(result, run);
                                // Backspace at 8 in an anchor at {5, 5} would delete {7, 1}; the
                                // run starts before 7, so {5, 5} is returned. On the next press
                                // that selection covers the run and nothing is returned, so the
                                // text goes.
                                cutsIntoAnchor = cutsIntoAnchor ||
                                                 run.location < deleted->location ||
                                                 run.end() > deleted->end();
                            });
    return cutsIntoAnchor ? std::optional(result) : std::nullopt;
}

} // namespace

DeletionKeys::DeletionKeys(MirvoTextView &view) : m_view(view) {}

DeletionKeys &DeletionKeys::of(const MirvoTextView &view)
{
    return view.deletionKeys();
}

void DeletionKeys::deleteBackward()
{
    if (m_view.floatingSelection().handleFloatingObjectDeletion())
        return;
    // Captured ahead of the list handler, which may itself edit the text; the result serves either
    // path below.
    const auto join = m_view.headingRules().captureLineJoinHeading(Direction::Backward);
    if (m_view.listEditing().handleListBackspace()) {
        if (join)
            m_view.headingRules().applyLineJoinHeading(*join);
        return;
    }
    if (m_view.headingRules().clearHeadingOnEmptyLine())
        return;
    const QString text = m_view.string();
    const TextRange selection = m_view.selectedRange();
    if (const auto anchored =
            reminderAnchorDeletionRange(*m_view.document(), text, selection, Direction::Backward)) {
        selectInsteadOfDeleting(*anchored);
        return;
    }
    // Backspace at the very start of a note whose first line is empty takes that line away.
    if (selection == TextRange{0, 0} && !text.isEmpty() && text.front() == u'\n') {
        // deletePreviousChar does nothing at position 0, so the newline is removed from its other
        // side: "\nabc" becomes "abc". The forward path makes its own anchor check and heading
        // capture.
        deleteForward();
        return;
    }
    // textCursor() returns a copy, so the changed cursor has to be set back on the view.
    QTextCursor cursor = m_view.textCursor();
    cursor.deletePreviousChar();
    m_view.setTextCursor(cursor);
    if (join)
        m_view.headingRules().applyLineJoinHeading(*join);
}

void DeletionKeys::deleteForward()
{
    if (m_view.floatingSelection().handleFloatingObjectDeletion())
        return;
    const TextRange selection = m_view.selectedRange();
    if (const auto anchored = reminderAnchorDeletionRange(*m_view.document(), m_view.string(),
                                                          selection, Direction::Forward)) {
        selectInsteadOfDeleting(*anchored);
        return;
    }
    // Captured once the anchor check has let the deletion through, and still before deleteChar
    // changes the lines.
    const auto join = m_view.headingRules().captureLineJoinHeading(Direction::Forward);
    QTextCursor cursor = m_view.textCursor();
    cursor.deleteChar();
    m_view.setTextCursor(cursor);
    if (join)
        m_view.headingRules().applyLineJoinHeading(*join);
}

void DeletionKeys::selectInsteadOfDeleting(const TextRange &range)
{
    m_view.setSelectedRangeQuietly(range);
    // An empty range is remembered as no selection.
    m_view.rememberedSelection().remember(range.length > 0 ? std::optional(range) : std::nullopt);
    m_view.typingAttributes().releaseKeywordException(range);
    m_view.scrollGuard().scrollRangeToVisible(range);
}
