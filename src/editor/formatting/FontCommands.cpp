/*
 * Toggles bold, italic, underline and strikethrough on the remembered formatting target, or on the
 * typing format when there is no usable target. Document edits keep one order: ask the view for
 * permission, restyle inside a single edit block, report the change, then restore the selection
 * and typing state. Bold and italic flip run by run, whereas underline and strikethrough first
 * look at all the runs and then treat them alike.
 */
#include "editor/formatting/FontCommands.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/MirvoTextViewScopes.h"
#include "editor/textview/RememberedSelection.h"
#include "editor/textview/layout/TextLines.h"
#include "model/richtext/NoteListPrefix.h"
#include "model/richtext/TextFormatMapping.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

FontCommands::FontCommands(MirvoTextView &view) : m_view(view) {}

FontCommands &FontCommands::of(const MirvoTextView &view)
{
    return view.fontCommands();
}

// Removing a trait writes normal weight or upright explicitly instead of clearing the property, so
// the run stays plain even when the base font is bold or italic.
QTextCharFormat FontCommands::formatTogglingTrait(QTextCharFormat format, FontTrait trait, bool add)
{
    if (trait == FontTrait::Bold)
        format.setFontWeight(add ? QFont::Bold : QFont::Normal);
    else
        format.setFontItalic(add);
    return format;
}

namespace {

// A run that says nothing about the trait takes it from the base font. With a bold base, a run
// without a weight counts as bold, and toggling makes it normal.
bool hasTrait(const QTextCharFormat &format, FontCommands::FontTrait trait, const QFont &fallback)
{
    if (trait == FontCommands::FontTrait::Bold)
        return format.hasProperty(QTextFormat::FontWeight) ? TextFormats::isBold(format)
                                                           : fallback.bold();
    return format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic() : fallback.italic();
}

} // namespace

void FontCommands::toggleFontTrait(FontTrait trait)
{
    if (trait != FontTrait::Bold && trait != FontTrait::Italic)
        return;
    const QFont base = m_view.baseFont();
    // Each run flips on its own: bold runs become plain, plain runs bold.
    const auto flipping = [trait, base](QTextCharFormat &format) {
        format = formatTogglingTrait(format, trait, !hasTrait(format, trait, base));
    };
    if (m_view.rememberedSelection().formattingTarget().length > 0) {
        transformFontsInTargetRange(flipping);
        return;
    }
    // With an empty target only the typing format flips, and the document stays untouched.
    QTextCharFormat typing = m_view.typingAttributes().format();
    flipping(typing);
    m_view.typingAttributes().setSanitized(typing);
}

void FontCommands::transformFontsInTargetRange(const MirvoTextView::Restyle &transform)
{
    const TextRange range = m_view.rememberedSelection().formattingTarget();
    // Once the view has agreed to the change, the path runs through to didChangeText with no early
    // return, so the two calls stay paired.
    if (!m_view.isUsableRange(range) || !m_view.shouldChangeText(range, range.length))
        return;
    // The typing format is saved before the edit, while it still describes the state the edit
    // starts from.
    m_view.typingAttributes().preEdit = m_view.typingAttributes().format();
    {
        // The inner scope ends the command change before didChangeText is called.
        const MirvoTextView::CommandChange change(m_view);
        QTextCursor cursor(m_view.document());
        cursor.beginEditBlock();
        m_view.restyleRuns(cursor, range, transform);
        cursor.endEditBlock();
    }
    m_view.didChangeText();
    m_view.setSelectedRangeQuietly(range);
    m_view.rememberedSelection().remember(range);
    m_view.typingAttributes().releaseKeywordException(range);
    m_view.typingAttributes().syncAtCaret();
}

namespace {

std::optional<qint64> attributeValue(const QTextCharFormat &format, TextAttribute key)
{
    return TextFormatMapping::characterAttributes(format).get<qint64>(key);
}

} // namespace

// A run counts as having the attribute only if its value is the one asked for. A different value
// is replaced, not removed.
void FontCommands::toggleTextAttribute(TextAttribute key, qint64 value)
{
    const TextRange target = m_view.rememberedSelection().formattingTarget();
    if (!m_view.isUsableRange(target)) {
        QTextCharFormat typing = m_view.typingAttributes().format();
        if (attributeValue(typing, key) == value)
            TextFormats::remove(typing, key);
        else
            TextFormats::set(typing, key, value);
        m_view.typingAttributes().setSanitized(typing);
        return;
    }
    if (!m_view.shouldChangeText(target, target.length))
        return;
    // Underlines skip the list markers; strikethrough covers the whole range.
    const QList<TextRange> ranges = key == TextAttribute::UnderlineStyle
                                        ? rangesAfterListMarkers(target)
                                        : QList<TextRange>{target};
    // The attribute is removed only when every run in the ranges has it. With one underlined and
    // one plain run the first toggle underlines both, and the second clears both. Without ranges
    // there is nothing to remove, so it starts as false.
    bool everyRunHasIt = !ranges.isEmpty();
    for (const TextRange &range : ranges) {
        TextFormats::forEachRun(
            *m_view.document(), range, [&](const TextRange &, const QTextCharFormat &format) {
                everyRunHasIt = everyRunHasIt && attributeValue(format, key) == value;
            });
    }
    {
        const MirvoTextView::CommandChange change(m_view);
        QTextCursor cursor(m_view.document());
        cursor.beginEditBlock();
        for (const TextRange &range : ranges) {
            m_view.restyleRuns(cursor, range, [&](QTextCharFormat &format) {
                if (everyRunHasIt)
                    TextFormats::remove(format, key);
                else
                    TextFormats::set(format, key, value);
            });
        }
        cursor.endEditBlock();
    }
    NoteUndoRegistration::setActionName(*m_view.mirvoUndoManager(),
                                        key == TextAttribute::UnderlineStyle
                                            ? MirvoTextView::tr("Underline")
                                            : MirvoTextView::tr("Strikethrough"));
    m_view.didChangeText();
    // As bold and italic do: the range stays selected for the next command, and the change is
    // persisted at once.
    m_view.setSelectedRangeQuietly(target);
    m_view.rememberedSelection().remember(target);
    m_view.typingAttributes().releaseKeywordException(target);
    m_view.typingAttributes().syncAtCaret();
    m_view.notifyMutationObserver();
}

// Splits the range by line and leaves out the list marker at the start of each. For two lines of 6
// and 5 characters with markers of 2, the range 0 to 11 gives the pieces 2 to 6 and 8 to 11.
QList<TextRange> FontCommands::rangesAfterListMarkers(const TextRange &range) const
{
    QList<TextRange> pieces;
    if (range.length <= 0)
        return pieces;
    const QString text = m_view.string();
    qsizetype position = range.location;
    while (true) {
        const TextRange line = TextLines::lineRange(text, position);
        const auto row = NoteListPrefix::parseRow(TextLines::lineText(text, line));
        // The later of the two positions counts, so a range that starts in the middle of a line,
        // past its marker, starts there and not at the marker's end.
        const qsizetype from = std::max(position, line.location + (row ? row->prefixLength() : 0));
        const qsizetype to = std::min(line.end(), range.end());
        // A range that ends within the marker leaves nothing of that line, and no empty piece is
        // added.
        if (to > from)
            pieces.append(TextRange{from, to - from});
        // An empty line range would leave the position where it is, so the loop has to stop there
        // as well as at the end of the range.
        if (line.length == 0 || line.end() >= range.end())
            break;
        position = line.end();
    }
    return pieces;
}
