#pragma once

#include "model/inline/InlineKeyword.h"
#include "model/keywords/KeywordIndex.h"

#include <QtCore/QList>
#include <QtCore/QString>

class KeywordIndexService;
class KeywordRemovalUndo;
class NoteWindowServices;

// Takes a keyword's pills out of every unlocked note, the words left as they are: from the
// open text views as one undoable edit each, and from the stored notes. The notes' keyword
// lists from before are recorded first, so that the removal can be taken back as one step, and
// the index is rebuilt after. Locked notes are neither read nor changed.
namespace RemoveKeywordEverywhere {

// The keywords whose term folds to `keywordID` taken out, the others kept in order.
QList<InlineKeyword> withoutKeyword(const QList<InlineKeyword> &keywords, const QString &keywordID);

void remove(NoteWindowServices &windows, KeywordRemovalUndo &undo, KeywordIndexService &index,
            const KeywordIndex::Keyword &keyword);

} // namespace RemoveKeywordEverywhere
