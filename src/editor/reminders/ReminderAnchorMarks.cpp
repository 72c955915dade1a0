/*
 * Puts reminder anchors on words, takes them off, finds the runs that carry one and swaps a piece
 * of text together with its anchor. An anchor is a character attribute holding the id as text, so
 * it travels with the words through edits and its place is looked up in the document when needed.
 * The marking methods restyle quietly and then notify the mutation observer themselves; the swap
 * goes through the view's change check and didChangeText instead.
 */
#include "editor/reminders/ReminderAnchorMarks.h"

#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/MirvoTextViewScopes.h"
#include "editor/textview/RememberedSelection.h"
#include "editor/textview/layout/TextLayers.h"
#include "model/richtext/TextAttribute.h"
#include "model/values/Identifier.h"

#include <QtCore/QScopedValueRollback>
#include <QtGui/QPainter>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <algorithm>

ReminderAnchorMarks &ReminderAnchorMarks::of(const MirvoTextView &view)
{
    return view.reminderAnchorMarks();
}

// Both painters capture `this`, so the object has to be alive whenever the text layers paint.
ReminderAnchorMarks::ReminderAnchorMarks(MirvoTextView &view) : m_view(view)
{
    m_view.textLayers().setLayerPainter(TextLayer::ReminderAnchorHighlights,
                                        [this](QPainter &painter, const QRect &dirty) {
                                            drawInlineReminderCapsules(painter, dirty);
                                        });
    m_view.textLayers().setLayerPainter(
        TextLayer::ReminderAnchorUnderlines,
        [this](QPainter &painter, const QRect &) { drawReminderAnchorUnderlines(painter); });
}

// A bold word inside anchored text splits it into pieces: 5..8, 8..12 and 12..15 are joined to
// 5..15, while a further piece at 20 starts a second run. The joining compares with the last run
// only, so it relies on the walk going in text order.
QList<TextRange> ReminderAnchorMarks::reminderAnchorRuns(const QUuid &anchorID) const
{
    const QString wanted = Identifier::text(anchorID);
    QList<TextRange> runs;
    TextFormats::forEachRun(*m_view.document(), TextRange{0, m_view.textLength()},
                            [&](const TextRange &run, const QTextCharFormat &format) {
                                if (TextFormats::text(format, TextAttribute::ReminderAnchor) !=
                                    wanted)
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

// The id is written in the form Identifier::text gives, the same one the run searches compare
// with; another spelling would not be found by them.
void ReminderAnchorMarks::addReminderAnchorMark(const TextRange &range, const QUuid &anchorID)
{
    m_view.restyleQuietly(range, [&anchorID](QTextCharFormat &format) {
        TextFormats::set(format, TextAttribute::ReminderAnchor, Identifier::text(anchorID));
    });
    m_view.notifyMutationObserver();
}

bool ReminderAnchorMarks::removeReminderAnchorMarks(const QUuid &anchorID)
{
    // Collected before the first restyle, so the document is not changed while it is being walked.
    const QList<TextRange> runs = reminderAnchorRuns(anchorID);
    for (const TextRange &run : runs)
        m_view.restyleQuietly(run, [](QTextCharFormat &format) {
            TextFormats::remove(format, TextAttribute::ReminderAnchor);
        });
    // One notification covers all the runs, and none is sent when the text is unchanged.
    if (!runs.isEmpty())
        m_view.notifyMutationObserver();
    return !runs.isEmpty();
}

// Notifies the observer even when the text held no anchor, unlike removeReminderAnchorMarks.
void ReminderAnchorMarks::removeAllReminderAnchorMarks()
{
    m_view.restyleQuietly(TextRange{0, m_view.textLength()}, [](QTextCharFormat &format) {
        TextFormats::remove(format, TextAttribute::ReminderAnchor);
    });
    m_view.notifyMutationObserver();
}

std::optional<TextRange> ReminderAnchorMarks::replaceReminderMarkerText(
    const TextRange &range, const std::optional<QString> &expected, const QString &replacement,
    const std::optional<QUuid> &anchor)
{
    const qsizetype length = m_view.textLength();
    // Compares by subtraction, so a very large length cannot overflow a sum. In a text of 10, a
    // range at 8 with length 3 is refused because 10 - 8 is less than 3.
    if (range.location < 0 || range.length <= 0 || length < range.location ||
        length - range.location < range.length)
        return std::nullopt;
    if (expected && m_view.string(range) != *expected)
        return std::nullopt;
    // Read before the edit, while the first character still exists. The object properties and the
    // attachment id are cleared because plain replacement text must not carry the identity of an
    // embedded object.
    QTextCharFormat look = TextFormats::formatAt(*m_view.document(), range.location);
    look.clearProperty(QTextFormat::ObjectType);
    look.clearProperty(QTextFormat::ObjectIndex);
    look.clearProperty(TextAttributeRegistry::attachmentIdProperty());
    TextFormats::remove(look, TextAttribute::ReminderAnchor);
    if (anchor)
        TextFormats::set(look, TextAttribute::ReminderAnchor, Identifier::text(*anchor));
    // The last point at which the swap can be refused; the document is still untouched here.
    if (!m_view.shouldChangeText(range, replacement.size()))
        return std::nullopt;

    // The anchor's words change hands: they are not gone.
    const QScopedValueRollback mutating(m_isMutatingInlineReminderEmbed, true);
    // Read before the edit, because removing and inserting text moves the view's cursor.
    const qsizetype caret = m_view.textCursor().position();
    {
        // The inner scope ends the programmatic change before didChangeText is called. The edit
        // block makes the removal and the insertion one change to the document.
        const MirvoTextView::ProgrammaticChange change(m_view);
        QTextCursor cursor(m_view.document());
        cursor.beginEditBlock();
        cursor.setPosition(int(range.location));
        cursor.setPosition(int(range.end()), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.insertText(replacement, look);
        cursor.endEditBlock();
    }
    m_view.didChangeText();

    // Works out the caret from its old position. When 5..8 becomes 5 characters, a caret at 12
    // goes to 12 + 5 - 3 = 14, one at 6 goes to the replacement's end at 10, and one at 3 stays.
    const qsizetype newLength = replacement.size();
    qsizetype moved = caret;
    if (caret >= range.end())
        moved = std::max<qsizetype>(0, caret + newLength - range.length);
    else if (caret >= range.location)
        moved = range.location + newLength;
    // The text may have changed again by now, so the caret is held within its present length.
    moved = std::min(moved, m_view.textLength());
    m_view.setSelectedRangeQuietly(TextRange{moved, 0});
    m_view.rememberedSelection().forget();
    m_view.typingAttributes().releaseKeywordException(TextRange{moved, 0});
    return TextRange{range.location, newLength};
}
