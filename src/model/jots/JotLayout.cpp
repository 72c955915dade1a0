/*
 * Holds the text rules for appending a jot: its rows, the separator before it, the length limit
 * and finding it again afterwards. jotText comes first, because separator depends on whether it
 * continued a list.
 */
#include "model/jots/JotLayout.h"

#include "model/richtext/NoteListPrefix.h"

#include <cmath>

namespace JotLayout {

bool fitsInNote(qsizetype existingLength, qsizetype separatorLength, qsizetype jotLength)
{
    return existingLength + separatorLength + jotLength <= noteCharacterLimit;
}

QString checklistRow()
{
    return QString(QChar(NoteListPrefix::uncheckedCircle)) + QChar(NoteListPrefix::noBreakSpace);
}

QString bulletRow()
{
    return QString(QChar(NoteListPrefix::bullet)) + QChar(NoteListPrefix::noBreakSpace);
}

QString newNoteText(const QString &jot, bool isChecklist, bool isBulletList)
{
    std::optional<QString> rows;
    // Checklist wins when both flags are set. If continuingList yields nothing, the jot stays as
    // typed.
    if (isChecklist)
        rows = NoteListPrefix::continuingList(checklistRow(), jot);
    else if (isBulletList)
        rows = NoteListPrefix::continuingList(bulletRow(), jot);
    return rows.value_or(jot);
}

JotText jotText(const QString &existing, bool endsInHeading, bool isChecklist, bool isBulletList,
                const QString &jot)
{
    // After a heading the last line is not tried as a list row, so the note's own list style
    // decides.
    if (!existing.isEmpty() && !endsInHeading) {
        if (const auto last = NoteListPrefix::lastNonBlankLine(existing)) {
            if (auto continued = NoteListPrefix::continuingList(*last, jot))
                return {std::move(*continued), true};
        }
    }
    return {newNoteText(jot, isChecklist, isBulletList), false};
}

QString separator(bool existingIsEmpty, const JotText &jot, bool isListNote, int blankLines)
{
    if (existingIsEmpty)
        return {};
    // List rows stay adjacent, so the blank-line estimate is ignored here.
    if (jot.continuesList || isListNote)
        return QStringLiteral("\n");
    // Leaving n blank lines takes n + 1 breaks, and at least one blank line is kept: 0 gives 2
    // breaks, 3 gives 4.
    return QString(std::max(blankLines, 1) + 1, QLatin1Char('\n'));
}

int blankLinesFor(double objectBottom, double textBottom, double lineHeight)
{
    if (!(objectBottom > 0))
        return 0;
    // The text's end counts 10 points lower than measured. Objects to 200 and text to 150 leave a
    // gap of 40, which at a line height of 18 takes 3 lines.
    return blankLinesForGap(objectBottom - (textBottom + 10), lineHeight);
}

int blankLinesForGap(double gap, double lineHeight)
{
    // Written as a negation so that a NaN gap also gives 0.
    if (!(gap > 2))
        return 0;
    const double height = std::isfinite(lineHeight) ? std::max(lineHeight, 1.0) : 1.0;
    const double lines = std::ceil(gap / height);
    // Compared as a double before the cast, so a huge or infinite count becomes the maximum
    // without overflowing int.
    return lines < maximumBlankLines ? int(lines) : maximumBlankLines;
}

std::optional<TextRange> resolveJotRange(const std::optional<TextRange> &reported,
                                         const QString &jot, const QString &text)
{
    // Subtracting the location avoids the overflow that adding location and length could cause.
    // Only the bounds are checked, not whether the range still holds the jot.
    if (reported && reported->location >= 0 && reported->length > 0 &&
        text.size() >= reported->location && text.size() - reported->location >= reported->length)
        return reported;
    if (jot.isEmpty())
        return std::nullopt;
    // Jots go at the end, so the last occurrence is preferred over an earlier identical passage.
    const qsizetype found = text.lastIndexOf(jot);
    if (found < 0)
        return std::nullopt;
    return TextRange{found, jot.size()};
}

} // namespace JotLayout
