/*
 * Remembers removed keywords as a bounded stack of entries, each a term with its keywords per
 * note, and puts the latest entry back on undo. Restoring checks every keyword against the note's
 * present text and keywords, because either may have changed since the removal. An open note is
 * read from and repainted in its editor, and the keyword index is rebuilt once after all notes are
 * done.
 */
#include "windows/keywords/KeywordRemovalUndo.h"

#include "editor/host/NoteWindowServices.h"
#include "editor/textview/MirvoTextView.h"
#include "model/keywords/KeywordIndex.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/TextDocumentBridge.h"
#include "model/values/Identifier.h"
#include "platform/time/Clock.h"
#include "store/NoteStore.h"
#include "store/keywords/KeywordIndexService.h"
#include "editor/inline/KeywordPills.h"

#include <algorithm>

namespace {

// Ranges come from before the removal and the text may have changed since: checked in 64 bits.
std::optional<TextRange> rangeInText(const InlineKeyword &keyword, qint64 textLength)
{
    // Comparing the length with the space left avoids adding two stored numbers, which could
    // overflow. In a text of 10, location 7 with length 3 fits and length 4 does not; location 10
    // passes the first test but has no room for even one character.
    if (keyword.location < 0 || keyword.location > textLength || keyword.length < 1 ||
        keyword.length > textLength - keyword.location)
        return std::nullopt;
    return TextRange{qsizetype(keyword.location), qsizetype(keyword.length)};
}

bool overlapsAnyFitting(const TextRange &range, const QList<InlineKeyword> &keywords,
                        qint64 textLength)
{
    // Ranges that only touch do not overlap: 0 to 4 and 4 to 6 can stand side by side. Keywords
    // that do not fit the text occupy nothing and are passed over.
    return std::any_of(keywords.cbegin(), keywords.cend(), [&](const InlineKeyword &other) {
        const std::optional<TextRange> taken = rangeInText(other, textLength);
        return taken && taken->location < range.end() && range.location < taken->end();
    });
}

bool holdsID(const QList<InlineKeyword> &keywords, const QUuid &id)
{
    return std::any_of(keywords.cbegin(), keywords.cend(),
                       [&](const InlineKeyword &keyword) { return keyword.id == id; });
}

} // namespace

KeywordRemovalUndo::KeywordRemovalUndo(NoteWindowServices &windows, KeywordIndexService &index,
                                       const Clock &clock, QObject *parent)
    : QObject(parent), m_windows(windows), m_index(index), m_clock(clock)
{}

void KeywordRemovalUndo::record(const QString &term, const Rosters &rosters)
{
    // A removal that touched no note would make an undo step without effect.
    if (rosters.isEmpty())
        return;
    // Taken before the stack changes, so the signal goes out only on the step from nothing to undo
    // to something.
    const bool could = canUndo();
    // At capacity the oldest removal is given up to make room, so the stack never grows past the
    // limit.
    if (m_stack.size() >= capacity)
        m_stack.removeFirst();
    m_stack.append(Entry{term, rosters});
    if (!could)
        Q_EMIT canUndoChanged(true);
}

std::optional<QString> KeywordRemovalUndo::undo()
{
    if (m_stack.isEmpty())
        return std::nullopt;
    // The entry is taken off before restoring, so it is used up even when none of its keywords can
    // be put back.
    const Entry entry = m_stack.takeLast();
    if (m_stack.isEmpty())
        Q_EMIT canUndoChanged(false);
    const QString target = KeywordIndex::keywordID(entry.term);
    for (auto roster = entry.rosters.cbegin(); roster != entry.rosters.cend(); ++roster)
        restore(roster.key(), roster.value(), target);
    // One rebuild after the loop covers all restored notes, and the index is current before the
    // term is returned.
    m_index.rebuildNow();
    return entry.term;
}

void KeywordRemovalUndo::clear()
{
    if (m_stack.isEmpty())
        return;
    m_stack.clear();
    Q_EMIT canUndoChanged(false);
}

void KeywordRemovalUndo::restore(const QUuid &noteID, const QList<InlineKeyword> &roster,
                                 const QString &target)
{
    NoteStore &store = m_windows.store();
    const std::optional<NoteRecord> record = store.noteByID(noteID);
    // Deleted and locked notes are skipped; the entry's other notes are still restored.
    if (!record || record->isLocked)
        return;
    MirvoTextView *view = m_windows.noteTextView(noteID);
    QString text = record->text;
    QList<InlineKeyword> current = record->inlineKeywords;
    // An open editor can be ahead of the record, so text and keywords are both taken from its
    // document. Mixing the two sources would check ranges against the wrong text.
    if (view) {
        const AttributedText content = TextDocumentBridge::content(*view->document());
        text = content.text();
        current = InlineKeyword::collect(
            content, view->keywordPills().keywordCreationDates(record->inlineKeywords),
            m_clock.now());
    }
    const qint64 length = text.size();
    for (const InlineKeyword &keyword : roster) {
        // The roster may hold other terms too, and only the removed one comes back. A keyword
        // whose identifier is already present is left alone, so it is not added twice.
        if (KeywordIndex::keywordID(keyword.term) != target || holdsID(current, keyword.id))
            continue;
        const std::optional<TextRange> range = rangeInText(keyword, length);
        // The range is tested before the text is sliced, since slicing outside the string is not
        // allowed. The text there must still give the same keyword ID: if typing ahead of it moved
        // the word, the old range covers other characters and the keyword stays removed.
        if (!range ||
            KeywordIndex::keywordID(QStringView(text).sliced(range->location, range->length)) !=
                target ||
            overlapsAnyFitting(*range, current, length))
            continue;
        // Added to the list being checked, so later roster entries cannot overlap one restored a
        // moment ago.
        current.append(keyword);
    }
    // Restored keywords were appended at the end, so the list is put back into text order before
    // it is stored.
    std::stable_sort(current.begin(), current.end(),
                     [](const InlineKeyword &a, const InlineKeyword &b) {
                         return a.location < b.location;
                     });
    store.updateNote(noteID, true, [&current](NoteRecord &note) { note.inlineKeywords = current; });
    if (!view)
        return;
    // The open text shows the pills again at once, outside its undo history, and is saved
    // with them.
    const QList<InlineKeyword> shown = InlineKeyword::validKeywords(current, view->string());
    for (const InlineKeyword &keyword : shown)
        view->applyAttributeQuietly(TextRange{qsizetype(keyword.location), qsizetype(keyword.length)},
                                    TextAttribute::Keyword, Identifier::text(keyword.id));
    // The restored creation dates are handed to the pills, which supply them when keywords are
    // next collected from the text.
    view->keywordPills().rememberKeywordDates(shown);
    view->viewport()->update();
    view->notifyMutationObserver();
}
