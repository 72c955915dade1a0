/*
 * Pins equality and hashing of the controls on a card's objects, which have to agree for a control
 * to work as a QSet key. Each control has a kind and perhaps a payload, such as a fraction, a
 * text, an item or a direction. The tests vary one of these at a time and check that just the
 * payload belonging to the kind takes part. The last test also fixes the numeric values of some
 * kinds.
 */
#include "model/previews/fan/FanObjectControl.h"

#include <QtCore/QSet>
#include <gtest/gtest.h>
#include <limits>

namespace {

using Kind = FanObjectControl::Kind;

} // namespace

TEST(FanObjectControlTest, ProgressFractionsCompareAsNumbers)
{
    const FanObjectControl zero = FanObjectControl::setFraction(0.0);
    // Negative zero has other bits than zero but compares equal, so the hashes must match too,
    // with the default seed and with any other, such as 7.
    const FanObjectControl negativeZero = FanObjectControl::setFraction(-0.0);
    EXPECT_EQ(zero, negativeZero);
    EXPECT_EQ(qHash(zero), qHash(negativeZero));
    EXPECT_EQ(qHash(zero, 7), qHash(negativeZero, 7));

    const FanObjectControl notANumber =
        FanObjectControl::setFraction(std::numeric_limits<double>::quiet_NaN());
    // NaN is unequal to itself, and the control keeps that rule.
    EXPECT_NE(notANumber, notANumber);
    EXPECT_NE(FanObjectControl::setFraction(0.25), FanObjectControl::setFraction(0.5));
}

TEST(FanObjectControlTest, CanonicallyEquivalentTextsAreOneControl)
{
    const FanObjectControl composed = FanObjectControl::appendText(QStringLiteral("caf\u00e9"));
    // An e followed by a combining acute accent: five code units against four in the composed
    // form. Comparing or hashing the raw code units would make two controls of one text.
    const FanObjectControl decomposed = FanObjectControl::appendText(QStringLiteral("cafe\u0301"));
    EXPECT_EQ(composed, decomposed);
    EXPECT_EQ(qHash(composed), qHash(decomposed));
    EXPECT_EQ(QSet<FanObjectControl>({composed, decomposed}).size(), 1);
    // The accent still counts; equivalence does not mean that accents are dropped.
    EXPECT_NE(composed, FanObjectControl::appendText(QStringLiteral("cafe")));

    const QUuid item = QUuid::createUuid();
    const FanObjectControl edited =
        FanObjectControl::withItem(Kind::checklistSetText, item, QStringLiteral("\u00e9"));
    EXPECT_EQ(edited,
              FanObjectControl::withItem(Kind::checklistSetText, item, QStringLiteral("e\u0301")));
    // Both the item and the text must match.
    EXPECT_NE(edited,
              FanObjectControl::withItem(Kind::checklistSetText, item, QStringLiteral("a")));
    EXPECT_NE(edited, FanObjectControl::withItem(Kind::checklistSetText, QUuid::createUuid(),
                                                 QStringLiteral("\u00e9")));
}

TEST(FanObjectControlTest, OnlyTheKindsOwnPayloadCounts)
{
    EXPECT_NE(FanObjectControl::repeat(Kind::clickerRepeat, true),
              FanObjectControl::repeat(Kind::clickerRepeat, false));
    EXPECT_NE(FanObjectControl::repeat(Kind::clickerRepeat, true),
              FanObjectControl::repeat(Kind::progressRepeat, true));
    EXPECT_NE(FanObjectControl::withItem(Kind::openObjectFootnote, QUuid::createUuid()),
              FanObjectControl::withItem(Kind::openObjectFootnote, QUuid::createUuid()));

    // A kind without a payload ignores whatever else was filled in.
    FanObjectControl stray = FanObjectControl::of(Kind::openLink);
    stray.increase = true;
    stray.fraction = 3;
    stray.itemID = QUuid::createUuid();
    stray.text = QStringLiteral("left over");
    EXPECT_EQ(stray, FanObjectControl::of(Kind::openLink));
    EXPECT_EQ(qHash(stray), qHash(FanObjectControl::of(Kind::openLink)));
}

TEST(FanObjectControlTest, EveryKindHashesApart)
{
    QSet<size_t> hashes;
    // Relies on the kinds being numbered without gaps and on openObjectFootnote being the last. A
    // kind added after it is not covered until this bound and the count of 24 (positions 0 to 23)
    // change.
    for (int position = 0; position <= int(Kind::openObjectFootnote); ++position)
        hashes.insert(qHash(FanObjectControl::of(Kind(position))));
    EXPECT_EQ(hashes.size(), 24);
    // These fixed numbers fail as soon as a kind is inserted, removed or moved in front of them.
    EXPECT_EQ(int(Kind::openLink), 0);
    EXPECT_EQ(int(Kind::progressSetFraction), 15);
    EXPECT_EQ(int(Kind::openObjectFootnote), 23);
}
