/*
 * Builds keyword indexes from small hand-written sources and checks the result in full. Pills
 * define the keywords, the words of titles and paragraphs then add mentions, and keywords found
 * together become relations weighted by how often that happens. Several tests set up ties in date,
 * age or weight on purpose, because the index must come out the same whatever the input order. The
 * source, pill and ID helpers come from the shared test support header.
 */
#include "KeywordSourceTestSupport.h"
#include "model/keywords/KeywordIndex.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace KeywordSourceTestSupport;
using namespace Qt::StringLiterals;
using RelationKind = KeywordIndex::RelationKind;

namespace {

// Matches the ends in the given order only. Relations are stored with the lower ID as `a`, so a
// swapped pair finds nothing. The result points into the index passed in, which must outlive it.
const KeywordIndex::Relation *relationOf(const KeywordIndex &index, const QString &a,
                                         const QString &b)
{
    for (const KeywordIndex::Relation &relation : index.relations) {
        if (relation.a == a && relation.b == b)
            return &relation;
    }
    return nullptr;
}

TEST(KeywordIndexBuildTest, NothingValidBuildsTheEmptyIndex)
{
    EXPECT_EQ(KeywordIndex::build({}), KeywordIndex::empty());
    EXPECT_EQ(KeywordIndex::build({source(1, {"plain words"})}), KeywordIndex::empty());
    // Each pill breaks a different rule: no word character, 49 characters where 48 is the limit,
    // and an invisible joiner inside the text. With no valid pill there is no keyword, and the
    // note is left out as well.
    EXPECT_EQ(KeywordIndex::build({source(
                  1, {"?? and more"},
                  {pill(1, "??", 1), pill(2, QString(49, u'x'), 2), pill(3, "a\u200Db", 3)})}),
              KeywordIndex::empty());
}

TEST(KeywordIndexBuildTest, PillsDifferingInCaseAndAccentsAreOneKeywordWrittenAsTheOldest)
{
    // Made in this order, in three notes listed the other way round.
    const KeywordIndex index = KeywordIndex::build({
        source(3, {"CAFÉ at night"}, {pill(3, "CAFÉ", 30, 0)}, 300),
        source(2, {"a cafe"}, {pill(2, "cafe", 20, 0)}, 200),
        source(1, {"intro", "Café \t society"}, {pill(1, "  Café ", 10, 1)}, 100),
    });
    ASSERT_EQ(index.keywords.size(), 1);
    const KeywordIndex::Keyword &keyword = index.keywords.first();
    EXPECT_EQ(keyword.id, u"cafe"_s);
    // The spelling comes from the oldest pill, made at 10, with its outer spaces removed. The
    // definition is that pill's paragraph, number 1 counting from 0, and keeps its tab as written.
    EXPECT_EQ(keyword.term, u"Café"_s);
    EXPECT_EQ(keyword.definitionNoteID, noteID(1));
    EXPECT_EQ(keyword.definitionPillID, pillID(1));
    EXPECT_EQ(keyword.definition, u"Café \t society"_s);
    // Anchors follow the age of the pills, 10, 20 and 30, which is the reverse of the order in
    // which the sources were passed.
    EXPECT_EQ(keyword.anchorNoteIDs, (QList<QUuid>{noteID(1), noteID(2), noteID(3)}));
    // A note with a pill for the keyword is an anchor and is not listed as a mention too, although
    // its text contains the word.
    EXPECT_TRUE(keyword.mentionNoteIDs.isEmpty());
    ASSERT_EQ(index.notes.size(), 3);
    EXPECT_EQ(index.notes[0].id, noteID(3)) << "newest first";
    EXPECT_EQ(index.notes[2].keywordIDs, QStringList{"cafe"});
}

// Pills 9 and 4 were both made at 5, so their identifiers decide and pill 4 wins; pill 7, made at
// 6, comes last. That gives the spelling "tea" and the anchor order 2, 1, 3.
TEST(KeywordIndexBuildTest, TheDefiningPillIsTheOldestThenTheFirstByIdentifierText)
{
    const KeywordIndex index = KeywordIndex::build({
        source(1, {"Tea first"}, {pill(9, "Tea", 5, 0)}),
        source(2, {"tea second"}, {pill(4, "tea", 5, 0)}),
        // A paragraph number past the last is searched for instead.
        source(3, {"nothing here", "TEA third"}, {pill(7, "TEA", 6, 8)}),
    });
    ASSERT_EQ(index.keywords.size(), 1);
    EXPECT_EQ(index.keywords[0].definitionPillID, pillID(4));
    EXPECT_EQ(index.keywords[0].term, u"tea"_s);
    EXPECT_EQ(index.keywords[0].anchorNoteIDs, (QList<QUuid>{noteID(2), noteID(1), noteID(3)}));

    // The pill points at paragraph 8 of a note that has two, so the definition is the paragraph
    // where the term is found.
    const KeywordIndex searched =
        KeywordIndex::build({source(3, {"nothing here", "TEA third"}, {pill(7, "TEA", 6, 8)})});
    EXPECT_EQ(searched.keywords[0].definition, u"TEA third"_s);
    // The term occurs nowhere in this note, so the definition stays empty, but the keyword is
    // still built.
    const KeywordIndex unplaced =
        KeywordIndex::build({source(3, {"nothing here"}, {pill(7, "TEA", 6)})});
    EXPECT_EQ(unplaced.keywords[0].definition, QString());
    EXPECT_EQ(unplaced.keywords[0].anchorNoteIDs, QList<QUuid>{noteID(3)})
        << "a pill anchors its note even when its words are gone";
}

TEST(KeywordIndexBuildTest, MentionsAreTheTermsWordsInSequenceInATitleOrOneParagraph)
{
    const KeywordIndex index = KeywordIndex::build({
        source(1, {"Blue whale"}, {pill(1, "Blue whale", 1, 0)}, 100),
        source(2, {"a blue, whale!"}, {}, 200), // punctuation between: yes
        source(3, {"blue only"}, {}, 300),      // first word only: no
        source(4, {"blue", "whale"}, {}, 400),  // split over paragraphs: no
        source(5, {"unrelated"}, {}, 500, u"Blue Whales? No: blue whale"_s), // title: yes
        source(6, {"bluewhale"}, {}, 600),                                   // inside a word: no
        source(7, {"Blue whale again"}, {pill(7, "blue whale", 2, 0)}, 700), // a pill: anchor
    });
    ASSERT_EQ(index.keywords.size(), 1);
    EXPECT_EQ(index.keywords[0].anchorNoteIDs, (QList<QUuid>{noteID(1), noteID(7)}));
    // Unlike anchors, mentions run newest note first: note 5 from 500 comes before note 2 from
    // 200. In the title of note 5 "Whales" is a different word, so the match is the later "blue
    // whale".
    EXPECT_EQ(index.keywords[0].mentionNoteIDs, (QList<QUuid>{noteID(5), noteID(2)}));
    QList<QUuid> summarized;
    for (const KeywordIndex::NoteSummary &note : index.notes)
        summarized.append(note.id);
    // Only notes that anchor or mention a keyword get a summary, so 3, 4 and 6 are missing.
    EXPECT_EQ(summarized, (QList<QUuid>{noteID(7), noteID(5), noteID(2), noteID(1)}));
}

TEST(KeywordIndexBuildTest, KeywordsSharingParagraphsOrNotesAreRelated)
{
    const KeywordIndex index = KeywordIndex::build({
        source(1, {"alpha and beta", "beta then alpha alpha", "gamma alone", "delta"},
               {pill(1, "alpha", 1, 0), pill(2, "beta", 2, 0), pill(3, "gamma", 3, 2),
                pill(4, "delta", 4, 3)}),
        source(2, {"beta with alpha", "gamma", "delta"}),
        source(3, {"just gamma"}, {}, 1000, u"delta"_s),
    });
    const KeywordIndex::Relation *alphaBeta = relationOf(index, "alpha", "beta");
    ASSERT_TRUE(alphaBeta);
    EXPECT_EQ(alphaBeta->kind, RelationKind::Paragraph);
    // For a paragraph relation the weight counts paragraphs holding both terms: two in note 1 and
    // one in note 2. The doubled "alpha" in the second paragraph does not count twice.
    EXPECT_EQ(alphaBeta->weight, 3);
    EXPECT_EQ(alphaBeta->paragraphWeights,
              (QMap<QUuid, qsizetype>{{noteID(1), 2}, {noteID(2), 1}}));
    EXPECT_EQ(alphaBeta->sharedNoteIDs, (QList<QUuid>{noteID(1), noteID(2)}));

    // Notes 1 and 2 hold both in separate paragraphs; note 3 through its title only.
    const KeywordIndex::Relation *deltaGamma = relationOf(index, "delta", "gamma");
    ASSERT_TRUE(deltaGamma);
    EXPECT_EQ(deltaGamma->kind, RelationKind::Note);
    // With no shared paragraph the weight counts shared notes instead, here 1, 2 and 3.
    EXPECT_EQ(deltaGamma->weight, 3);
    EXPECT_TRUE(deltaGamma->paragraphWeights.isEmpty());

    QStringList pairs;
    for (const KeywordIndex::Relation &relation : index.relations)
        pairs.append(relation.a + u'-' + relation.b);
    // Each pair appears once, lower ID first, and the list is sorted by the first end and then the
    // second.
    EXPECT_EQ(pairs, (QStringList{"alpha-beta", "alpha-delta", "alpha-gamma", "beta-delta",
                                  "beta-gamma", "delta-gamma"}));
}

TEST(KeywordIndexBuildTest, EachKeywordKeepsItsEightStrongestRelations)
{
    // Twelve keywords k01 … k12 and "zeta" share a paragraph; k11, k12 and zeta a second one.
    QStringList many;
    QList<KeywordSource::Pill> pills;
    for (int k = 1; k <= 12; ++k) {
        // Two digits keep ID order equal to number order; without the zero, k10 would sort before
        // k2 and the tie-breaks below would change.
        const QString term = u"k%1"_s.arg(k, 2, 10, QLatin1Char('0'));
        many.append(term);
        pills.append(pill(k, term, k, 0));
    }
    pills.append(pill(13, u"zeta"_s, 13, 0));
    const KeywordIndex index =
        KeywordIndex::build({source(1, {many.join(u' ') + u" zeta"_s, u"k11 k12 zeta"_s}, pills)});
    ASSERT_EQ(index.keywords.size(), 13);

    QStringList related;
    for (const KeywordIndex::RelatedKeyword &entry : index.related(u"zeta", true))
        related.append(entry.keyword.id + u':' + QString::number(entry.relation.weight));
    // The pairs with two shared paragraphs lead, then the many ties at weight 1 are settled by ID
    // until eight are reached. So k07 to k10 miss out on zeta's side.
    EXPECT_EQ(related,
              (QStringList{"k11:2", "k12:2", "k01:1", "k02:1", "k03:1", "k04:1", "k05:1", "k06:1"}))
        << "zeta keeps its eight; k07 to k10 keep theirs among the lower ids";
    const KeywordIndex::Relation *strong = relationOf(index, "k11", "zeta");
    ASSERT_TRUE(strong);
    EXPECT_EQ(strong->paragraphWeights, (QMap<QUuid, qsizetype>{{noteID(1), 2}}));
    EXPECT_EQ(strong->sharedNoteIDs, QList<QUuid>{noteID(1)});
    // Neither is among the other's eight: k01 … k08 come first for both.
    EXPECT_FALSE(relationOf(index, "k09", "k10"));
    // A relation survives if either end ranks it among its eight. For k01 those are k02 to k09,
    // which leaves k10 out, but k10 ranks k01 first and that is enough.
    EXPECT_TRUE(relationOf(index, "k01", "k10"));
    EXPECT_LE(index.relations.size(), 13 * KeywordIndex::relationsKeptPerKeyword);
}

// The word york also counts where it stands inside "new york". It is in all three paragraphs and
// the phrase in two, so they share two, although the York pill itself sits in the third.
TEST(KeywordIndexBuildTest, AWordAndAPhraseHoldingItAreRelatedWhereverThePhraseIs)
{
    const KeywordIndex index = KeywordIndex::build({
        source(1, {"New York trip", "new york again", "york only"},
               {pill(1, "York", 1, 2), pill(2, "New York", 2, 0)}),
    });
    const KeywordIndex::Relation *relation = relationOf(index, "new york", "york");
    ASSERT_TRUE(relation);
    EXPECT_EQ(relation->kind, RelationKind::Paragraph);
    EXPECT_EQ(relation->weight, 2);
}

TEST(KeywordIndexBuildTest, KeywordsAreInCollationOrderWithTheirNotesListedThatWay)
{
    const KeywordIndex index = KeywordIndex::build({
        source(1, {"cherry Banana apple"},
               {pill(1, "cherry", 1, 0), pill(2, "Banana", 2, 0), pill(3, "apple", 3, 0)}),
    });
    QStringList terms;
    for (const KeywordIndex::Keyword &keyword : index.keywords)
        terms.append(keyword.term);
    // Plain character order would put the capital B first; collation places Banana between the
    // other two. The note lists its keyword IDs in the same order.
    EXPECT_EQ(terms, (QStringList{"apple", "Banana", "cherry"}));
    EXPECT_EQ(index.notes[0].keywordIDs, (QStringList{"apple", "banana", "cherry"}));
}

// The data is full of ties: notes 1 and 2 have the same date, the "Blue Bird" and "bird" pills the
// same age, and so do the two fox pills. Any step that fell back on input order would give a
// different index after the reversal.
TEST(KeywordIndexBuildTest, TheOrderOfSourcesAndPillsChangesNothing)
{
    QList<KeywordSource> sources{
        source(1, {"red fox and blue bird", "fox"}, {pill(1, "fox", 3, 0), pill(2, "red", 1, 0)},
               300),
        source(2, {"blue bird"}, {pill(3, "Blue Bird", 2, 0), pill(4, "bird", 2, 0)}, 300),
        source(3, {"a red bird"}, {}, 100),
        source(4, {"fox", "bird"}, {pill(5, "FOX", 3, 0)}, 200),
    };
    const KeywordIndex expected = KeywordIndex::build(sources);
    // Guards the comparison below, which would prove little if the index held hardly any
    // relations.
    ASSERT_GE(expected.relations.size(), 3);
    std::reverse(sources.begin(), sources.end());
    for (KeywordSource &source : sources)
        std::reverse(source.pills.begin(), source.pills.end());
    EXPECT_EQ(KeywordIndex::build(sources), expected);
}

// The stop is requested before the build begins, so the outcome does not depend on timing. A
// stopped build must return the empty index even though this source would give a keyword.
TEST(KeywordIndexBuildTest, AStoppedBuildGivesTheEmptyIndex)
{
    std::stop_source stop;
    stop.request_stop();
    EXPECT_EQ(KeywordIndex::build({source(1, {"tea"}, {pill(1, "tea", 1, 0)})}, stop.get_token()),
              KeywordIndex::empty());
}

} // namespace
