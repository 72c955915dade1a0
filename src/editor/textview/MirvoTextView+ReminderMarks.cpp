/*
 * Finds, removes and rewrites text that carries a reminder's anchor. The anchor is an identifier
 * stored as text in the character formats, so its place is found by walking the document and
 * follows the words as they move. Removal works on the runs found that way, while replacement
 * swaps the words of a given range, keeps their look and puts the caret back in a sensible place.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/formatting/TextFormats.h"
#include "editor/textview/MirvoTextViewScopes.h"
#include "model/richtext/TextAttribute.h"
#include "model/values/Identifier.h"

#include <QtCore/QScopedValueRollback>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <algorithm>

QList<TextRange> MirvoTextView::reminderAnchorRuns(const QUuid &anchorID) const
{
    // The same text form is written when an anchor is set, so the two can be compared as strings.
    const QString wanted = Identifier::text(anchorID);
    QList<TextRange> runs;
    TextFormats::forEachRun(*document(), TextRange{0, textLength()},
                            [&](const TextRange &run, const QTextCharFormat &format) {
                                if (TextFormats::text(format, TextAttribute::ReminderAnchor) != wanted)
                                    return;
                                // Neighbouring pieces of one run come apart only by other
                                // attributes: they are one run of the anchor.
                                if (!runs.isEmpty() && runs.last().end() == run.location)
                                    runs.last().length += run.length;
                                else
                                    runs.append(run);
                            });
    return runs;
}

bool MirvoTextView::removeReminderAnchorMarks(const QUuid &anchorID)
{
    // One anchor may have several runs, for instance when unmarked text lies between its words;
    // all of them are cleared.
    const QList<TextRange> runs = reminderAnchorRuns(anchorID);
    for (const TextRange &run : runs)
        restyleQuietly(run, [](QTextCharFormat &format) {
            TextFormats::remove(format, TextAttribute::ReminderAnchor);
        });
    // The observer hears once for all runs, and not at all when nothing was marked.
    if (!runs.isEmpty())
        notifyMutationObserver();
    return !runs.isEmpty();
}

std::optional<TextRange> MirvoTextView::replaceReminderMarkerText(
    const TextRange &range, const std::optional<QString> &expected, const QString &replacement,
    const std::optional<QUuid> &anchor)
{
    const qsizetype length = textLength();
    // Subtracting from the length avoids adding location and length, which could overflow for a
    // huge length.
    if (range.location < 0 || range.length <= 0 || length < range.location ||
        length - range.location < range.length)
        return std::nullopt;
    // Text that no longer matches what the caller expects is left as it is.
    if (expected && string(range) != *expected)
        return std::nullopt;
    // The new words take the look of the first replaced character. Its object and attachment
    // properties are dropped, or plain words would carry the marks of an embedded object.
    QTextCharFormat look = TextFormats::formatAt(*document(), range.location);
    look.clearProperty(QTextFormat::ObjectType);
    look.clearProperty(QTextFormat::ObjectIndex);
    look.clearProperty(TextAttributeRegistry::attachmentIdProperty());
    TextFormats::remove(look, TextAttribute::ReminderAnchor);
    if (anchor)
        TextFormats::set(look, TextAttribute::ReminderAnchor, Identifier::text(*anchor));
    // This is the last point of refusal: an empty result means that no text was replaced.
    if (!shouldChangeText(range, replacement.size()))
        return std::nullopt;

    // The anchor's words change hands: they are not gone.
    const QScopedValueRollback mutating(m_isMutatingInlineReminderEmbed, true);
    // The caret is read before the edit, because removing and inserting text moves it.
    const qsizetype caret = textCursor().position();
    {
        const ProgrammaticChange change(*this);
        QTextCursor cursor(document());
        cursor.beginEditBlock();
        cursor.setPosition(int(range.location));
        cursor.setPosition(int(range.end()), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.insertText(replacement, look);
        cursor.endEditBlock();
    }
    // The mutating flag is still set here, so checkOrphanedReminderAnchors returns at once if it
    // is called during this notice.
    didChangeText();

    const qsizetype newLength = replacement.size();
    qsizetype moved = caret;
    // With {10, 5} replaced by 8 characters, a caret at 20 moves to 23, one at 12 goes to the end
    // of the new words at 18, and one at 4 stays.
    if (caret >= range.end())
        moved = std::max<qsizetype>(0, caret + newLength - range.length);
    else if (caret >= range.location)
        moved = range.location + newLength;
    moved = std::min(moved, textLength());
    setSelectedRangeQuietly(TextRange{moved, 0});
    setRememberedRanges(std::nullopt);
    releaseKeywordTypingException(TextRange{moved, 0});
    return TextRange{range.location, newLength};
}
