#pragma once

#include "model/values/text/TextRange.h"

#include <QtCore/QString>
#include <optional>

// Where a jot goes at the end of a note's text and how it is written there: as rows of the
// list the text ends in, as rows of the note's own list style, or as it was typed; separated
// by nothing, one line break or enough blank lines to clear the note's floating objects. The
// stored note and the open editor both follow these rules. Lengths count UTF-16 units.
namespace JotLayout {

// The most characters a note's text may hold after a jot, the editor's own limit: a jot that
// would pass it goes whole into a new note instead.
inline constexpr qsizetype noteCharacterLimit = 100000;
bool fitsInNote(qsizetype existingLength, qsizetype separatorLength, qsizetype jotLength);

// The template rows of a checklist or bullet note.
QString checklistRow();
QString bulletRow();

struct JotText
{
    QString text;
    bool continuesList = false; // the text's own last row is continued
};
// The jot as it is appended to existing text whose last non-blank line is a heading or not.
JotText jotText(const QString &existing, bool endsInHeading, bool isChecklist, bool isBulletList,
                const QString &jot);
// The jot of a new note in the default list style.
QString newNoteText(const QString &jot, bool isChecklist, bool isBulletList);

// Between existing text and the jot; blankLines is the estimate below the floating objects.
QString separator(bool existingIsEmpty, const JotText &jot, bool isListNote, int blankLines);

// The extra line breaks that bring a jot below objects reaching down to objectBottom, under
// text ending at textBottom: 0 for a gap of 2 points or less, at most maximumBlankLines.
inline constexpr int maximumBlankLines = 600;
int blankLinesFor(double objectBottom, double textBottom, double lineHeight);
// The same for a gap already measured: lines of the height that fill it.
int blankLinesForGap(double gap, double lineHeight);

// The appended jot in the note's current text: the reported range while it still fits, else
// the last occurrence of the jot, else nothing.
std::optional<TextRange> resolveJotRange(const std::optional<TextRange> &reported,
                                         const QString &jot, const QString &text);

} // namespace JotLayout
