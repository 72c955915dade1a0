#include "editor/textview/MirvoTextView.h"

#include "editor/textview/MirvoTextViewScopes.h"
#include "editor/bridge/NoteUndo.h"
#include "editor/formatting/TextFormats.h"
#include "editor/textview/TextLines.h"
#include "model/richtext/TextFormatMapping.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

bool MirvoTextView::isUsableRange(const TextRange &range) const
{
    return range.location >= 0 && range.length > 0 && range.length <= textLength() - range.location;
}

void MirvoTextView::restyleRuns(QTextCursor &cursor, const TextRange &range, const Restyle &restyle)
{
    QList<std::pair<TextRange, QTextCharFormat>> runs;
    TextFormats::forEachRun(*document(), range,
                            [&runs](const TextRange &run, const QTextCharFormat &format) {
                                runs.append({run, format});
                            });
    for (auto &[run, format] : runs) {
        restyle(format);
        cursor.setPosition(int(run.location));
        cursor.setPosition(int(run.end()), QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
}

bool MirvoTextView::performFormattingEdit(const TextRange &range, const QString &actionName,
                                          const Restyle &restyle)
{
    if (!isUsableRange(range))
        return false;
    {
        const CommandChange change(*this);
        // The document's own record of the change is the undo step; it restores every
        // attribute of the range.
        QTextCursor cursor(document());
        cursor.beginEditBlock();
        restyleRuns(cursor, range, restyle);
        cursor.endEditBlock();
    }
    mirvoUndoManager()->setActionName(actionName);
    didChangeText();
    setSelectedRangeQuietly(range);
    setRememberedRanges(range);
    releaseKeywordTypingException(range);
    notifyMutationObserver();
    return true;
}

QTextCharFormat MirvoTextView::formatTogglingTrait(QTextCharFormat format, FontTrait trait,
                                                   bool add)
{
    if (trait == FontTrait::Bold)
        format.setFontWeight(add ? QFont::Bold : QFont::Normal);
    else
        format.setFontItalic(add);
    return format;
}

namespace {

bool hasTrait(const QTextCharFormat &format, MirvoTextView::FontTrait trait, const QFont &fallback)
{
    if (trait == MirvoTextView::FontTrait::Bold)
        return format.hasProperty(QTextFormat::FontWeight) ? TextFormats::isBold(format)
                                                           : fallback.bold();
    return format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic() : fallback.italic();
}

} // namespace

void MirvoTextView::toggleFontTrait(FontTrait trait)
{
    if (trait != FontTrait::Bold && trait != FontTrait::Italic)
        return;
    const QFont base = baseFont();
    // Each run flips on its own: bold runs become plain, plain runs bold.
    const auto flipping = [trait, base](QTextCharFormat &format) {
        format = formatTogglingTrait(format, trait, !hasTrait(format, trait, base));
    };
    if (formattingTargetRange().length > 0) {
        transformFontsInTargetRange(flipping);
        return;
    }
    QTextCharFormat typing = typingAttributes();
    flipping(typing);
    setSanitizedTypingAttributes(typing);
}

void MirvoTextView::transformFontsInTargetRange(const Restyle &transform)
{
    const TextRange range = formattingTargetRange();
    if (!isUsableRange(range) || !shouldChangeText(range, range.length))
        return;
    preEditTypingAttributes = typingAttributes();
    {
        const CommandChange change(*this);
        QTextCursor cursor(document());
        cursor.beginEditBlock();
        restyleRuns(cursor, range, transform);
        cursor.endEditBlock();
    }
    didChangeText();
    setSelectedRangeQuietly(range);
    setRememberedRanges(range);
    releaseKeywordTypingException(range);
    syncTypingAttributesAtCaret();
}

namespace {

std::optional<qint64> attributeValue(const QTextCharFormat &format, TextAttribute key)
{
    return TextFormatMapping::characterAttributes(format).get<qint64>(key);
}

} // namespace

void MirvoTextView::toggleTextAttribute(TextAttribute key, qint64 value)
{
    const TextRange target = formattingTargetRange();
    if (!isUsableRange(target)) {
        QTextCharFormat typing = typingAttributes();
        if (attributeValue(typing, key) == value)
            TextFormats::remove(typing, key);
        else
            TextFormats::set(typing, key, value);
        setSanitizedTypingAttributes(typing);
        return;
    }
    if (!shouldChangeText(target, target.length))
        return;
    // Underlines skip the list markers; strikethrough covers the whole range.
    const QList<TextRange> ranges = key == TextAttribute::UnderlineStyle
                                        ? rangesAfterListMarkers(target)
                                        : QList<TextRange>{target};
    bool everyRunHasIt = !ranges.isEmpty();
    for (const TextRange &range : ranges) {
        TextFormats::forEachRun(
            *document(), range, [&](const TextRange &, const QTextCharFormat &format) {
                everyRunHasIt = everyRunHasIt && attributeValue(format, key) == value;
            });
    }
    {
        const CommandChange change(*this);
        QTextCursor cursor(document());
        cursor.beginEditBlock();
        for (const TextRange &range : ranges) {
            restyleRuns(cursor, range, [&](QTextCharFormat &format) {
                if (everyRunHasIt)
                    TextFormats::remove(format, key);
                else
                    TextFormats::set(format, key, value);
            });
        }
        cursor.endEditBlock();
    }
    mirvoUndoManager()->setActionName(key == TextAttribute::UnderlineStyle ? tr("Underline")
                                                                           : tr("Strikethrough"));
    didChangeText();
    // As bold and italic do: the range stays selected for the next command, and the change is
    // persisted at once.
    setSelectedRangeQuietly(target);
    setRememberedRanges(target);
    releaseKeywordTypingException(target);
    syncTypingAttributesAtCaret();
    notifyMutationObserver();
}

QList<TextRange> MirvoTextView::rangesAfterListMarkers(const TextRange &range) const
{
    QList<TextRange> pieces;
    if (range.length <= 0)
        return pieces;
    const QString text = string();
    qsizetype position = range.location;
    while (true) {
        const TextRange line = TextLines::lineRange(text, position);
        const auto row = NoteListPrefix::parseRow(TextLines::lineText(text, line));
        const qsizetype from = std::max(position, line.location + (row ? row->prefixLength() : 0));
        const qsizetype to = std::min(line.end(), range.end());
        if (to > from)
            pieces.append(TextRange{from, to - from});
        if (line.length == 0 || line.end() >= range.end())
            break;
        position = line.end();
    }
    return pieces;
}
