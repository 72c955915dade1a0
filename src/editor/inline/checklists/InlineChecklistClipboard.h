#pragma once

#include "model/inline/InlineChecklist.h"
#include "model/richtext/AttributedText.h"
#include "model/values/text/TextRange.h"

#include <QtCore/QLatin1StringView>
#include <QtCore/QSet>

class QMimeData;

// Inline checklists in copied note text. Their characters travel in the flat RTFD of the copy;
// their records beside it, as a JSON array, since a character alone only names a checklist of
// the note it came from. A paste keeping formatting takes the characters whose records came
// along and gives each checklist a new id, so a copy never shares a record with its original.
namespace InlineChecklistClipboard {

inline constexpr QLatin1StringView format{"com.mirvo.inlineChecklists"};

// The checklist a character names, when it is an inline checklist's character.
std::optional<QUuid> checklistAt(const AttributedText &text, qsizetype index);

// The records of the checklists whose characters lie in the selection of `note` (the note's
// text or a stretch of it); nothing is written when there are none.
void write(QMimeData &data, const AttributedText &note, const TextRange &selection,
           const QList<InlineChecklist> &checklists);
// The records a copy carries, read as a note's are (a malformed one is skipped); none without.
QList<InlineChecklist> read(const QMimeData &source);
QSet<QUuid> ids(const QList<InlineChecklist> &checklists);

struct Adoption
{
    AttributedText text;
    QList<InlineChecklist> checklists;
};
// The pasted text with every carried checklist under a new id, and those records, made now:
// placed, without row footnotes (those belong to the note copied from).
Adoption adopt(AttributedText pasted, const QList<InlineChecklist> &carried, const Date &now);

} // namespace InlineChecklistClipboard
