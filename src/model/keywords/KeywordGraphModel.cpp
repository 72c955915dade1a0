/*
 * Turns a keyword index into the nodes and edges to draw. The set of admitted keyword ids steers
 * the whole build: it filters the relations into edges, may then be narrowed to the ends of those
 * edges, and finally decides which keyword nodes, note nodes and note edges are made. The passes
 * therefore have to run in that order.
 */
#include "model/keywords/KeywordGraphModel.h"

#include "model/keywords/KeywordIndex.h"
#include "model/values/Identifier.h"

#include <QtCore/QSet>
#include <algorithm>

namespace {

QList<KeywordGraphModel::Edge> graphKeywordEdges(const KeywordIndex &index,
                                                 const QSet<QString> &keywordIDs,
                                                 bool showsSameNoteLinks)
{
    QList<KeywordGraphModel::Edge> edges;
    for (const KeywordIndex::Relation &relation : index.relations) {
        // Both ends must be keywords of this index, so no edge points at a node that cannot exist.
        if (!keywordIDs.contains(relation.a) || !keywordIDs.contains(relation.b))
            continue;
        const bool sameNote = relation.kind == KeywordIndex::RelationKind::Note;
        if (sameNote && !showsSameNoteLinks)
            continue;
        edges.append({relation.a, relation.b, relation.weight, sameNote});
    }
    return edges;
}

KeywordGraphModel::Node graphKeywordNode(const KeywordIndex::Keyword &keyword)
{
    KeywordGraphModel::Node node;
    node.id = keyword.id;
    node.kind = KeywordGraphModel::Node::Kind::keyword;
    node.label = keyword.term;
    // The floor of 1 covers a keyword with neither kind of note; 2 anchor and 3 mention notes give
    // 5.
    node.weight =
        std::max<qsizetype>(keyword.anchorNoteIDs.size() + keyword.mentionNoteIDs.size(), 1);
    node.keywordID = keyword.id;
    node.persistenceID = QStringLiteral("keyword:") + Identifier::text(keyword.definitionPillID);
    return node;
}

KeywordGraphModel::Node graphNoteNode(const KeywordIndex::NoteSummary &note)
{
    // Fills the paper base from the note; members not set below keep their defaults, so the weight
    // stays 1 and `keywordID` stays empty.
    KeywordGraphModel::Node node{note};
    node.id = QStringLiteral("note:") + Identifier::text(note.id);
    node.kind = KeywordGraphModel::Node::Kind::note;
    node.label = note.title;
    node.noteID = note.id;
    node.persistenceID = node.id;
    return node;
}

} // namespace

const KeywordGraphModel &KeywordGraphModel::empty()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const KeywordGraphModel model;
    return model;
}

KeywordGraphModel KeywordGraphModel::build(const KeywordIndex &index, bool showsNotes,
                                           bool showsSameNoteLinks, bool hidesLoners)
{
    QSet<QString> keywordIDs;
    for (const KeywordIndex::Keyword &keyword : index.keywords)
        keywordIDs.insert(keyword.id);
    KeywordGraphModel model;
    // Must come before the set is cleared below, since the loner step reads these edges. A keyword
    // with same-note relations alone has no edge here while those links are off, and so counts as
    // a loner.
    model.edges = graphKeywordEdges(index, keywordIDs, showsSameNoteLinks);
    if (hidesLoners) {
        // Only keyword edges count: a keyword joined to notes alone is still a loner.
        keywordIDs.clear();
        for (const Edge &edge : std::as_const(model.edges)) {
            keywordIDs.insert(edge.a);
            keywordIDs.insert(edge.b);
        }
    }
    // Walks the index again instead of the set, whose iteration order is not stable.
    for (const KeywordIndex::Keyword &keyword : index.keywords)
        if (keywordIDs.contains(keyword.id))
            model.nodes.append(graphKeywordNode(keyword));
    if (!showsNotes)
        return model;
    // With only A and B kept, a note listing A and C gets one edge, to A, and a note listing C
    // alone gets no node.
    for (const KeywordIndex::NoteSummary &note : index.notes) {
        QStringList kept;
        for (const QString &keywordID : note.keywordIDs)
            if (keywordIDs.contains(keywordID))
                kept.append(keywordID);
        if (kept.isEmpty())
            continue;
        const Node node = graphNoteNode(note);
        for (const QString &keywordID : std::as_const(kept))
            model.edges.append({keywordID, node.id, 1, false});
        model.nodes.append(node);
    }
    return model;
}

qsizetype KeywordGraphModel::keywordNodeCount() const
{
    return std::ranges::count(nodes, Node::Kind::keyword, &Node::kind);
}
