/*
 * Checks the text form in which stacks and notes are dragged and dropped. Stacks and note lists
 * carry different prefixes, a bare identifier means a note, and the reader skips what it cannot
 * use, drops repeats and looks at a limited number of pieces.
 */
#include "model/library/stacks/StackDropPayload.h"
#include "model/values/Identifier.h"

#include <gtest/gtest.h>

TEST(StackDropPayloadTest, AStackTravelsAsItsPrefixedIdentifier)
{
    const QUuid stack = QUuid::createUuid();
    const QString payload = StackDropPayload::makeStackPayload({stack});
    EXPECT_EQ(payload, u"stacks:" + Identifier::text(stack));
    EXPECT_EQ(StackDropPayload::parseStackIDs({payload}), QList<QUuid>{stack});
    EXPECT_TRUE(StackDropPayload::parseStackIDs({Identifier::text(stack)}).isEmpty())
        << "a bare identifier is a note";
}

TEST(StackDropPayloadTest, NotesAreReadFromListsAndSingleIdentifiersWithoutRepeats)
{
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid(), c = QUuid::createUuid();
    const QString list =
        u"notes:" + Identifier::text(a) + u',' + Identifier::text(b) + u',' + Identifier::text(a);
    // The pieces are a, b, a and c; the repeat is dropped and first appearance sets the order.
    // Lower case is accepted too.
    EXPECT_EQ(StackDropPayload::parseNoteIDs({list, Identifier::text(c).toLower()}),
              (QList<QUuid>{a, b, c}));
    // Only the 36-character form counts.
    EXPECT_TRUE(StackDropPayload::parseNoteIDs(
                    {a.toString(), u"notes:{" + Identifier::text(b) + u'}', QStringLiteral("milk")})
                    .isEmpty());
}

TEST(StackDropPayloadTest, ReadingStopsAfterAThousandPieces)
{
    // 999 pieces that are no identifier, then two that are: only the first is looked at.
    const QUuid first = QUuid::createUuid(), second = QUuid::createUuid();
    // The first identifier is piece 1000 and still read, the second is piece 1001 and ignored.
    QStringList pieces(999, QStringLiteral("x"));
    pieces << Identifier::text(first) << Identifier::text(second);
    EXPECT_EQ(StackDropPayload::parseNoteIDs({u"notes:" + pieces.join(u',')}), QList<QUuid>{first});
    // The budget spans the texts of one drop.
    QStringList texts(1000, QStringLiteral("x"));
    texts << Identifier::text(first);
    // The thousand texts use up the budget, so the identifier after them is never reached.
    EXPECT_TRUE(StackDropPayload::parseNoteIDs(texts).isEmpty());
}
