/*
 * Answers queries on a built index by scanning its lists, without changing it. Results are copies,
 * so they stay usable after the index is gone. A restricted index is itself a full KeywordIndex,
 * with relation weights and kinds worked out again for the remaining notes, and can be queried in
 * the same way.
 */
#include "model/keywords/KeywordIndex.h"

#include <QtCore/QHash>
#include <algorithm>

namespace {

QList<QUuid> keptIn(const QList<QUuid> &ids, const QSet<QUuid> &scope)
{
    // The order of `ids` is kept, so restricted lists stay sorted as they were.
    QList<QUuid> kept;
    for (const QUuid &id : ids) {
        if (scope.contains(id))
            kept.append(id);
    }
    return kept;
}

// Compares weight, kind, `a` and `b` in turn; equal relations give false both ways, as sorting
// requires.
bool isStronger(const KeywordIndex::Relation &x, const KeywordIndex::Relation &y)
{
    if (x.weight != y.weight)
        return x.weight > y.weight;
    if (x.kind != y.kind)
        return x.kind == KeywordIndex::RelationKind::Paragraph;
    if (x.a != y.a)
        return KeywordIndex::precedesInStringOrder(x.a, y.a);
    return KeywordIndex::precedesInStringOrder(x.b, y.b);
}

} // namespace

const KeywordIndex &KeywordIndex::empty()
{
    // Built once on first use, even with several threads calling, so the returned reference stays
    // valid until the program exits.
    static const KeywordIndex none;
    return none;
}

std::optional<KeywordIndex::Keyword> KeywordIndex::keyword(QStringView id) const
{
    const auto found = std::find_if(keywords.cbegin(), keywords.cend(),
                                    [id](const Keyword &keyword) { return keyword.id == id; });
    return found == keywords.cend() ? std::nullopt : std::optional(*found);
}

KeywordIndex KeywordIndex::scoped(const std::optional<QSet<QUuid>> &noteIDs) const
{
    if (!noteIDs)
        return *this;
    const QSet<QUuid> &scope = *noteIDs;
    KeywordIndex restricted;
    QSet<QString> surviving;
    for (const Keyword &keyword : keywords) {
        Keyword kept = keyword;
        kept.anchorNoteIDs = keptIn(keyword.anchorNoteIDs, scope);
        kept.mentionNoteIDs = keptIn(keyword.mentionNoteIDs, scope);
        if (kept.anchorNoteIDs.isEmpty() && kept.mentionNoteIDs.isEmpty())
            continue;
        surviving.insert(kept.id);
        restricted.keywords.append(std::move(kept));
    }
    // Runs after the keyword loop because `surviving` must be complete: a relation needs both of
    // its ends.
    for (const Relation &relation : relations) {
        if (!surviving.contains(relation.a) || !surviving.contains(relation.b))
            continue;
        Relation kept = relation;
        kept.sharedNoteIDs = keptIn(relation.sharedNoteIDs, scope);
        if (kept.sharedNoteIDs.isEmpty())
            continue;
        kept.paragraphWeights.removeIf(
            [&scope](const auto &entry) { return !scope.contains(entry.key()); });
        // The weight is summed afresh. With paragraph weights of 2 in one note and 1 in another,
        // keeping only the first lowers it from 3 to 2. If neither stays but one shared note
        // without a common paragraph does, the sum is 0 and the relation becomes a note relation
        // of weight 1.
        qsizetype paragraphs = 0;
        for (const qsizetype weight : std::as_const(kept.paragraphWeights))
            paragraphs += weight;
        kept.kind = paragraphs >= 1 ? RelationKind::Paragraph : RelationKind::Note;
        kept.weight = paragraphs >= 1 ? paragraphs : kept.sharedNoteIDs.size();
        restricted.relations.append(std::move(kept));
    }
    for (const NoteSummary &note : notes) {
        if (scope.contains(note.id))
            restricted.notes.append(note);
    }
    return restricted;
}

QList<KeywordIndex::RelatedKeyword> KeywordIndex::related(QStringView id,
                                                          bool includeNoteRelations) const
{
    // Pointers into `relations` spare copies while sorting; they hold because nothing here alters
    // the list.
    QList<const Relation *> touching;
    for (const Relation &relation : relations) {
        if ((relation.a == id || relation.b == id) &&
            (includeNoteRelations || relation.kind == RelationKind::Paragraph))
            touching.append(&relation);
    }
    std::stable_sort(touching.begin(), touching.end(),
                     [](const Relation *x, const Relation *y) { return isStronger(*x, *y); });
    QHash<QString, const Keyword *> byID;
    for (const Keyword &keyword : keywords)
        byID.insert(keyword.id, &keyword);
    QList<RelatedKeyword> found;
    for (const Relation *relation : std::as_const(touching)) {
        const QString &other = relation->a == id ? relation->b : relation->a;
        // An id without a keyword gives a null pointer, and its relation is left out.
        if (const Keyword *keyword = byID.value(other))
            found.append(RelatedKeyword{*keyword, *relation});
    }
    return found;
}
