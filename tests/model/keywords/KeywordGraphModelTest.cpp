/*
 * Checks how a keyword index is turned into the nodes and edges of the graph. One fixture index
 * goes into KeywordGraphModel::build with three switches: show notes, show same-note links, hide
 * loners. The results are compared as ordered lists, keyword nodes before note nodes and keyword
 * edges before note edges, so a change of order fails as well. Helpers derive ids from small
 * numbers, which lets expectations be written without copying ids.
 */
#include "model/keywords/KeywordGraphModel.h"
#include "model/keywords/KeywordIndex.h"
#include "model/values/Identifier.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Node = KeywordGraphModel::Node;
using Edge = KeywordGraphModel::Edge;
using Kind = KeywordIndex::RelationKind;

// The number fills the last group as 12 zero-padded decimal digits, so uuid(11) ends in
// 000000000011 and can be read off a failure message.
QUuid uuid(int n)
{
    return QUuid(u"00000000-0000-0000-0000-%1"_s.arg(n, 12, 10, QChar(u'0')));
}

// Pills, definition notes, anchors and mentions draw on separate number ranges, so an id put in
// the wrong field cannot pass by chance. The two counts set how many notes the keyword appears in,
// from which the node's weight follows.
KeywordIndex::Keyword keyword(const QString &id, int pill, qsizetype anchors, qsizetype mentions)
{
    KeywordIndex::Keyword k;
    k.id = id;
    k.term = id.toUpper();
    k.definitionNoteID = uuid(100 + pill);
    k.definitionPillID = uuid(pill);
    for (qsizetype i = 0; i < anchors; ++i)
        k.anchorNoteIDs.append(uuid(int(200 + i)));
    for (qsizetype i = 0; i < mentions; ++i)
        k.mentionNoteIDs.append(uuid(int(300 + i)));
    return k;
}

// The shared note is the same for all relations; the edges expected below depend on the ends, the
// kind and the weight.
KeywordIndex::Relation relation(const QString &a, const QString &b, Kind kind, qsizetype weight)
{
    KeywordIndex::Relation r;
    r.a = a;
    r.b = b;
    r.kind = kind;
    r.weight = weight;
    r.sharedNoteIDs = {uuid(900)};
    return r;
}

// The title, colours and font are given recognisable values so that a field copied to the wrong
// place shows up. The keyword ids decide which edges the note's node gets.
KeywordIndex::NoteSummary note(int n, QStringList keywordIDs)
{
    KeywordIndex::NoteSummary s;
    s.id = uuid(n);
    s.title = u"Note %1"_s.arg(n);
    s.colorHex = u"FFEE99"_s;
    s.topHex = u"FFF4B0"_s;
    s.borderHex = u"E0C040"_s;
    s.textHex = u"333333"_s;
    s.fontChoice = NoteFontChoice{.id = u"preset:serif"_s};
    s.keywordIDs = std::move(keywordIDs);
    return s;
}

// alpha and beta share a paragraph; alpha and gamma only a note; delta and epsilon have no
// relation; zeta is no keyword of the list.
KeywordIndex fixture()
{
    KeywordIndex index;
    // The last two arguments are anchor and mention counts: alpha has 2 + 3 notes, while epsilon
    // has none and tests the lowest weight.
    index.keywords = {keyword(u"alpha"_s, 1, 2, 3), keyword(u"beta"_s, 2, 1, 0),
                      keyword(u"gamma"_s, 3, 1, 0), keyword(u"delta"_s, 4, 1, 0),
                      keyword(u"epsilon"_s, 5, 0, 0)};
    // The relation to zeta has a valid first end but no keyword at the other, so it must not give
    // an edge, even with the highest weight here.
    index.relations = {relation(u"alpha"_s, u"beta"_s, Kind::Paragraph, 2),
                       relation(u"alpha"_s, u"gamma"_s, Kind::Note, 1),
                       relation(u"beta"_s, u"zeta"_s, Kind::Paragraph, 4)};
    // Note 11 names two keywords and so can keep one when the other is hidden; notes 12 and 14
    // name one each and disappear with it.
    index.notes = {note(11, {u"alpha"_s, u"gamma"_s}), note(12, {u"delta"_s}),
                   note(13, {u"zeta"_s}), note(14, {u"gamma"_s})};
    return index;
}

QStringList ids(const QList<Node> &nodes)
{
    QStringList list;
    for (const Node &node : nodes)
        list.append(node.id);
    return list;
}

QString noteNodeID(int n)
{
    return u"note:"_s + Identifier::text(uuid(n));
}

} // namespace

TEST(KeywordGraphModelTest, NodesCarryTheIndexFields)
{
    const KeywordGraphModel model = KeywordGraphModel::build(fixture(), true, false, false);
    ASSERT_EQ(model.keywordNodeCount(), 5);
    // Five keywords and three of the four notes: note 13 names only zeta and is left out.
    ASSERT_EQ(model.nodes.size(), 8);

    Node alpha;
    alpha.id = u"alpha"_s;
    alpha.kind = Node::Kind::keyword;
    alpha.label = u"ALPHA"_s;
    alpha.weight = 5; // two anchor notes and three mention notes
    alpha.keywordID = u"alpha"_s;
    // The saved identity comes from the definition pill and not from the keyword's id, so it does
    // not depend on the text of that id.
    alpha.persistenceID = u"keyword:"_s + Identifier::text(uuid(1));
    EXPECT_EQ(model.nodes[0], alpha);
    EXPECT_EQ(model.nodes[1].weight, 1);
    EXPECT_EQ(model.nodes[4].weight, 1) << "a keyword in no note still weighs 1";

    // The empty keyword list makes no difference to the comparison, since the node has no field
    // for it; links to keywords are edges.
    const KeywordIndex::NoteSummary summary = note(11, {});
    Node first;
    first.id = noteNodeID(11);
    first.kind = Node::Kind::note;
    first.label = summary.title;
    first.colorHex = summary.colorHex;
    first.topHex = summary.topHex;
    first.borderHex = summary.borderHex;
    first.textHex = summary.textHex;
    first.fontChoice = summary.fontChoice;
    first.noteID = summary.id;
    first.persistenceID = first.id;
    // Index 5 is the first place after the five keywords.
    EXPECT_EQ(model.nodes[5], first);
    // The expected id above is built with the same Identifier::text call as the helper uses, so
    // the literal is what pins the format: no braces, after the "note:" prefix.
    EXPECT_EQ(model.nodes[5].id, u"note:00000000-0000-0000-0000-000000000011"_s);
}

TEST(KeywordGraphModelTest, SwitchesChooseNodesAndEdges)
{
    const QString n11 = noteNodeID(11);
    const QString n12 = noteNodeID(12);
    const QString n14 = noteNodeID(14);
    // A paragraph relation gives a full edge with the relation's weight, and a note relation gives
    // a weak one, marked by the last field.
    const Edge alphaBeta{u"alpha"_s, u"beta"_s, 2, false};
    const Edge alphaGamma{u"alpha"_s, u"gamma"_s, 1, true};
    struct Case
    {
        const char *name;
        bool showsNotes;
        bool sameNoteLinks;
        bool hidesLoners;
        QStringList nodes;
        QList<Edge> edges;
    };
    // A keyword is a loner when no visible edge joins it to another keyword; an edge to a note
    // does not count. In the last case gamma and delta go, so note 11 keeps its edge to alpha
    // alone, and notes 12 and 14, left without a keyword, go too.
    const Case cases[] = {
        {"all off",
         false,
         false,
         false,
         {u"alpha"_s, u"beta"_s, u"gamma"_s, u"delta"_s, u"epsilon"_s},
         {alphaBeta}},
        {"same-note links",
         false,
         true,
         false,
         {u"alpha"_s, u"beta"_s, u"gamma"_s, u"delta"_s, u"epsilon"_s},
         {alphaBeta, alphaGamma}},
        // gamma's only relation is a same-note one: hidden, it is a loner.
        {"loners hidden", false, false, true, {u"alpha"_s, u"beta"_s}, {alphaBeta}},
        {"loners hidden, same-note links",
         false,
         true,
         true,
         {u"alpha"_s, u"beta"_s, u"gamma"_s},
         {alphaBeta, alphaGamma}},
        // A note naming only zeta, a keyword outside the list, gets no node.
        {"notes",
         true,
         false,
         false,
         {u"alpha"_s, u"beta"_s, u"gamma"_s, u"delta"_s, u"epsilon"_s, n11, n12, n14},
         {alphaBeta,
          {u"alpha"_s, n11, 1, false},
          {u"gamma"_s, n11, 1, false},
          {u"delta"_s, n12, 1, false},
          {u"gamma"_s, n14, 1, false}}},
        // delta is linked to a note only: a loner, gone with its note and that note's edge.
        {"notes, loners hidden",
         true,
         false,
         true,
         {u"alpha"_s, u"beta"_s, n11},
         {alphaBeta, {u"alpha"_s, n11, 1, false}}},
    };
    for (const Case &c : cases) {
        const KeywordGraphModel model =
            KeywordGraphModel::build(fixture(), c.showsNotes, c.sameNoteLinks, c.hidesLoners);
        // Nodes and edges are checked apart, so a failure shows whether a switch picked the wrong
        // nodes or the wrong links.
        EXPECT_EQ(ids(model.nodes), c.nodes) << c.name;
        EXPECT_EQ(model.edges, c.edges) << c.name;
    }
}

TEST(KeywordGraphModelTest, NoKeywordsMakeNoGraph)
{
    KeywordIndex index = fixture();
    // The relations and notes stay in the index, so the graph has to be empty because of the
    // missing keywords and not for lack of other input.
    index.keywords.clear();
    EXPECT_EQ(KeywordGraphModel::build(index, true, true, false), KeywordGraphModel::empty());
    EXPECT_EQ(KeywordGraphModel::build(index, true, true, true), KeywordGraphModel::empty());
}
