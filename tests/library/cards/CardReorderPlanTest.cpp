#include "library/cards/CardReorderPlan.h"

#include <QtCore/QString>
#include <gtest/gtest.h>

namespace {

// One stable identifier per card letter, so orders read as strings.
QUuid reorderPlanTestCard(QChar letter)
{
    return QUuid::fromString(u"00000000-0000-0000-0000-0000000000"_qs +
                             QString::number(letter.unicode(), 16));
}

QList<QUuid> reorderPlanTestCards(QStringView letters)
{
    QList<QUuid> ids;
    for (QChar letter : letters)
        ids.append(reorderPlanTestCard(letter));
    return ids;
}

QString reorderPlanTestLetters(const QList<QUuid> &ids)
{
    QString letters;
    for (const QUuid &id : ids) {
        bool known = false;
        for (QChar letter : QStringView(u"ABCDEZ")) {
            if (reorderPlanTestCard(letter) == id) {
                letters += letter;
                known = true;
            }
        }
        if (!known)
            letters += u'?';
    }
    return letters;
}

} // namespace

TEST(CardReorderPlan, MovesTheCarriedBlockBesideTheTarget)
{
    struct Case
    {
        const char16_t *payload;
        char16_t dragged;
        char16_t target;
        const char16_t *newOrder; // nullptr: no plan
    };
    const Case cases[] = {
        {u"B", u'B', u'D', u"ACDBE"},  // forward: after the target
        {u"D", u'D', u'B', u"ADBCE"},  // backward: before it
        {u"BC", u'C', u'E', u"ADEBC"}, // the block lands after the last card
        {u"BD", u'D', u'A', u"BDACE"}, // a gapped block closes up, before the first card
        // The dragged card's own index decides the side, not the block's first card.
        {u"BD", u'D', u'C', u"ABDCE"},
        {u"DB", u'B', u'C', u"ACBDE"}, // payload order does not matter, grid order does
        {u"A", u'A', u'E', u"BCDEA"},
        {u"E", u'E', u'A', u"EABCD"},
        {u"BZ", u'B', u'D', u"ACDBE"}, // a carried card not on show is left out
        {u"BC", u'B', u'C', nullptr},  // target inside the block
        {u"B", u'B', u'B', nullptr},
        {u"B", u'C', u'D', nullptr}, // the payload misses the dragged card
        {u"Z", u'Z', u'D', nullptr}, // nothing carried is on show
        {u"", u'B', u'D', nullptr},
        {u"B", u'B', u'Z', nullptr}, // target not on show
    };
    const QList<QUuid> ordered = reorderPlanTestCards(u"ABCDE");
    for (const Case &c : cases) {
        const auto plan =
            reorderPlan(ordered, reorderPlanTestCards(c.payload), reorderPlanTestCard(c.dragged),
                        reorderPlanTestCard(c.target));
        SCOPED_TRACE(QString::fromUtf16(c.payload).toStdString() + " " +
                     QString(QChar(c.dragged)).toStdString() + " onto " +
                     QString(QChar(c.target)).toStdString());
        if (!c.newOrder) {
            EXPECT_FALSE(plan) << reorderPlanTestLetters(plan->newOrder).toStdString();
            continue;
        }
        ASSERT_TRUE(plan);
        EXPECT_EQ(reorderPlanTestLetters(plan->newOrder), QString::fromUtf16(c.newOrder));
    }
}

TEST(CardReorderPlan, NamesTheBlockAndTheSlotEachCardTakes)
{
    const QList<QUuid> ordered = reorderPlanTestCards(u"ABCDE");
    const auto plan = reorderPlan(ordered, reorderPlanTestCards(u"DB"), reorderPlanTestCard(u'B'),
                                  reorderPlanTestCard(u'E'));
    ASSERT_TRUE(plan);
    EXPECT_EQ(reorderPlanTestLetters(plan->newOrder), u"ACEBD"_qs);
    EXPECT_EQ(reorderPlanTestLetters(plan->moving), u"BD"_qs);

    // Every card of the new order is told whose slot it takes: the card now at its new index.
    ASSERT_EQ(plan->slotHolders.size(), 5);
    const QString holders = u"ABCDE"_qs;
    for (qsizetype k = 0; k < plan->newOrder.size(); ++k)
        EXPECT_EQ(plan->slotHolders.value(plan->newOrder.at(k)), reorderPlanTestCard(holders[k]))
            << k;
}
