/*
 * Checks what can be asked of a finished index: looking up a keyword, narrowing the index to a set
 * of notes, and ranking related keywords. Most tests share one sample of four notes whose keywords
 * meet in paragraphs in some notes and only in the same note in others. Scoping has to recompute
 * relation kinds and weights from the notes that remain, not just filter the lists.
 */
#include "KeywordSourceTestSupport.h"
#include "model/keywords/KeywordIndex.h"

#include <gtest/gtest.h>

using namespace KeywordSourceTestSupport;
using namespace Qt::StringLiterals;
using RelationKind = KeywordIndex::RelationKind;

namespace {

// alpha and beta share paragraphs in notes 1 and 2 and note 3 without one; gamma is defined in
// note 4 and mentioned in note 3; delta shares only notes with alpha.
KeywordIndex sample()
{
    return KeywordIndex::build({
        source(1, {"alpha beta", "delta"},
               {pill(1, "alpha", 1, 0), pill(2, "beta", 2, 0), pill(5, "delta", 5, 1)}, 100),
        source(2, {"beta alpha"}, {}, 200),
        source(3, {"alpha", "beta", "gamma"}, {}, 300),
        source(4, {"gamma"}, {pill(3, "Gamma", 3, 0)}, 400),
    });
}

QStringList idsOf(const QList<KeywordIndex::Keyword> &keywords)
{
    QStringList ids;
    for (const KeywordIndex::Keyword &keyword : keywords)
        ids.append(keyword.id);
    return ids;
}

// IDs are in folded form, so "gamma" finds the keyword written "Gamma", while the written term
// itself finds nothing. Callers must fold before looking up.
TEST(KeywordIndexQueriesTest, KeywordsAreLookedUpByExactID)
{
    const KeywordIndex index = sample();
    ASSERT_TRUE(index.keyword(u"gamma"));
    EXPECT_EQ(index.keyword(u"gamma")->term, u"Gamma"_s);
    EXPECT_FALSE(index.keyword(u"Gamma"));
    EXPECT_FALSE(index.keyword(u"zeta"));
}

TEST(KeywordIndexQueriesTest, ScopingKeepsWhatTheNotesStillShow)
{
    const KeywordIndex index = sample();
    // No scope at all means every note, whereas an empty set means none; the two must not be
    // confused.
    EXPECT_EQ(index.scoped(std::nullopt), index);
    EXPECT_EQ(index.scoped(QSet<QUuid>{}), KeywordIndex::empty());

    // Delta occurs only in note 1, so it drops out. Gamma stays through its mention in note 3 and
    // still names note 4 as its definition, although that note is out of scope.
    const KeywordIndex scoped = index.scoped(QSet<QUuid>{noteID(2), noteID(3)});
    EXPECT_EQ(idsOf(scoped.keywords), (QStringList{"alpha", "beta", "gamma"}));
    const KeywordIndex::Keyword gamma = *scoped.keyword(u"gamma");
    EXPECT_TRUE(gamma.anchorNoteIDs.isEmpty()) << "defined outside, mentioned inside";
    EXPECT_EQ(gamma.mentionNoteIDs, QList<QUuid>{noteID(3)});
    EXPECT_EQ(gamma.definitionNoteID, noteID(4));

    // Alpha, beta and gamma all meet in note 3, giving three pairs.
    ASSERT_EQ(scoped.relations.size(), 3);
    const KeywordIndex::Relation &alphaBeta = scoped.relations[0];
    EXPECT_EQ(alphaBeta.b, u"beta"_s);
    EXPECT_EQ(alphaBeta.kind, RelationKind::Paragraph);
    // The full index gives this pair weight 2, one paragraph each in notes 1 and 2. Only note 2's
    // remains in scope, yet note 3 still counts as shared.
    EXPECT_EQ(alphaBeta.weight, 1);
    EXPECT_EQ(alphaBeta.sharedNoteIDs, (QList<QUuid>{noteID(2), noteID(3)}));

    // Only note 3 is left, where they share no paragraph.
    const KeywordIndex alone = index.scoped(QSet<QUuid>{noteID(3)});
    // Without a shared paragraph the relation is not dropped but turns into a note relation, and
    // its weight becomes the number of shared notes.
    ASSERT_FALSE(alone.relations.isEmpty());
    EXPECT_EQ(QString(alone.relations[0].a + alone.relations[0].b), u"alphabeta"_s);
    EXPECT_EQ(alone.relations[0].kind, RelationKind::Note);
    EXPECT_EQ(alone.relations[0].weight, 1);
    EXPECT_TRUE(alone.relations[0].paragraphWeights.isEmpty());
    ASSERT_EQ(alone.notes.size(), 1);
    EXPECT_EQ(alone.notes[0].id, noteID(3));
}

TEST(KeywordIndexQueriesTest, RelatedKeywordsComeStrongestFirst)
{
    const KeywordIndex index = sample();
    const QList<KeywordIndex::RelatedKeyword> all = index.related(u"alpha", true);
    QStringList others;
    for (const KeywordIndex::RelatedKeyword &related : all)
        others.append(related.keyword.id + u':' + QString::number(related.relation.weight));
    // beta through two paragraphs; gamma (one note) and delta (one note) tie, a before b.
    EXPECT_EQ(others, (QStringList{"beta:2", "delta:1", "gamma:1"}));

    // Passing false leaves out relations that rest on shared notes only, so delta and gamma
    // disappear from alpha's list.
    const QList<KeywordIndex::RelatedKeyword> paragraphs = index.related(u"alpha", false);
    ASSERT_EQ(paragraphs.size(), 1);
    EXPECT_EQ(paragraphs[0].keyword.id, u"beta"_s);
    EXPECT_TRUE(index.related(u"gamma", false).isEmpty()) << "related through notes only";
    EXPECT_TRUE(index.related(u"zeta", true).isEmpty());
}

TEST(KeywordIndexQueriesTest, AtEqualWeightAParagraphRelationComesFirst)
{
    // hub shares one paragraph with "zed" and one note with "ant" and nothing more.
    const KeywordIndex index = KeywordIndex::build({
        source(1, {"hub zed", "ant"},
               {pill(1, "hub", 1, 0), pill(2, "zed", 2, 0), pill(3, "ant", 3, 1)}),
    });
    // Both relations have weight 1, and by ID alone "ant" would precede "zed". The kind must
    // therefore be compared after the weight but before the ID.
    const QList<KeywordIndex::RelatedKeyword> related = index.related(u"hub", true);
    ASSERT_EQ(related.size(), 2);
    EXPECT_EQ(related[0].keyword.id, u"zed"_s);
    EXPECT_EQ(related[0].relation.kind, RelationKind::Paragraph);
    EXPECT_EQ(related[1].keyword.id, u"ant"_s);
}

} // namespace
