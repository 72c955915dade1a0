/*
 * Removes a keyword in two passes over the notes. The first only reads, gathering the keyword list
 * of each unlocked note that has the keyword; the second changes just those notes, first in the
 * open view, then in the store. Between the two, the gathered lists go to the undo, which
 * therefore sees the state before any change.
 */
#include "windows/keywords/RemoveKeywordEverywhere.h"

#include "editor/host/NoteWindowServices.h"
#include "editor/inline/KeywordPills.h"
#include "editor/textview/reach/TextViewDocument.h"
#include "editor/textview/reach/TextViewText.h"
#include "model/inline/InlineKeywordRange.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/TextDocumentBridge.h"
#include "platform/time/Clock.h"
#include "store/NoteStore.h"
#include "store/keywords/KeywordIndexService.h"
#include "windows/keywords/KeywordRemovalUndo.h"

#include <algorithm>

namespace RemoveKeywordEverywhere {

namespace {

// Terms are compared by the id made from them, so different spellings that give the same id count
// as one keyword.
bool isKeyword(const InlineKeyword &pill, const QString &keywordID)
{
    return KeywordIndex::keywordID(pill.term) == keywordID;
}

} // namespace

QList<InlineKeyword> withoutKeyword(const QList<InlineKeyword> &keywords, const QString &keywordID)
{
    QList<InlineKeyword> kept;
    for (const InlineKeyword &pill : keywords)
        if (!isKeyword(pill, keywordID))
            kept.append(pill);
    return kept;
}

void remove(NoteWindowServices &windows, KeywordRemovalUndo &undo, KeywordIndexService &index,
            const KeywordIndex::Keyword &keyword)
{
    NoteStore &store = windows.store();
    KeywordRemovalUndo::Rosters rosters;
    const Date now = Clock::system().now();
    for (const NoteRecord &record : store.notes()) {
        if (record.isLocked)
            continue;
        QList<InlineKeyword> current = record.inlineKeywords;
        // For an open note the list is collected from the text in the view, which may differ from
        // the stored one; the stored list still supplies creation dates.
        if (MirvoTextView *view = windows.noteTextView(record.id))
            current = InlineKeyword::collect(
                TextDocumentBridge::content(noteDocument(*view)),
                KeywordPills::of(*view).keywordCreationDates(record.inlineKeywords), now);
        if (std::any_of(current.cbegin(), current.cend(),
                        [&](const InlineKeyword &pill) { return isKeyword(pill, keyword.id); }))
            rosters.insert(record.id, current);
    }
    undo.record(keyword.term, rosters);
    for (auto roster = rosters.cbegin(); roster != rosters.cend(); ++roster) {
        // The note is read again, as it may have gone or been locked since the first pass.
        const std::optional<NoteRecord> record = store.noteByID(roster.key());
        if (!record || record->isLocked)
            continue;
        if (MirvoTextView *view = windows.noteTextView(roster.key())) {
            // Read once for all pills: removing a pill leaves the words in place, so the later
            // ranges still fit.
            const QString text = noteText(*view);
            for (const InlineKeywordRange &pill : KeywordPills::of(*view).inlineKeywordRanges()) {
                // `sliced` must stay within the text: in a text of 20 characters, a pill at 15
                // with length 6 ends at 21 and is passed over.
                if (pill.range.location < 0 || pill.range.length < 0 ||
                    pill.range.end() > text.size())
                    continue;
                // A pill in the view is judged by the words it covers now, without the spaces
                // around them.
                const QStringView marked =
                    QStringView(text).sliced(pill.range.location, pill.range.length).trimmed();
                if (KeywordIndex::keywordID(marked) == keyword.id)
                    KeywordPills::of(*view).removeKeyword(pill.id);
            }
        }
        // The filter runs on the note's list as stored at this moment, not on the gathered one;
        // for a note without a view this is the whole removal.
        store.updateNote(roster.key(), true, [&keyword](NoteRecord &note) {
            note.inlineKeywords = withoutKeyword(note.inlineKeywords, keyword.id);
        });
    }
    index.rebuildNow();
}

} // namespace RemoveKeywordEverywhere
