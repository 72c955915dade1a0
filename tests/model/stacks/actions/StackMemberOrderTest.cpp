/*
 * Checks the two orders for the members of a stack: by title through a collator, in either
 * direction, and by the time they were last viewed. The title tests run a stable sort with
 * titleComesBefore as its comparison, so they show the resulting order and not just single
 * answers. The date test compares pairs, including dates that were never set or are not numbers.
 */
#include "model/stacks/actions/StackMemberOrder.h"
#include "model/values/Date.h"

#include <QtCore/QCollator>
#include <QtCore/QLocale>
#include <QtCore/QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

using namespace StackMemberOrder;
using namespace Qt::StringLiterals;

namespace {

// expected is the sign the comparison must have for a to come first: -1 sorts A to Z, +1 Z to A.
// The sort has to be stable, or equal titles could change places.
QStringList sortedTitles(QStringList titles, int expected)
{
    const QCollator collator = titleCollator();
    std::stable_sort(titles.begin(), titles.end(), [&](const QString &a, const QString &b) {
        return titleComesBefore(collator, a, b, expected);
    });
    return titles;
}

// The default locale for one test; the C locale is what a bare session starts in.
class DefaultLocale
{
public:
    explicit DefaultLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(m_previous); }

private:
    // Filled before the constructor's body runs, and a default QLocale takes the current default,
    // so this holds the old locale by the time the new one is set.
    QLocale m_previous;
};

} // namespace

TEST(StackMemberOrderTest, TitlesSortByNumberValueWithEqualTitlesKeepingTheirOrder)
{
    // A plain character comparison would put "Note 10" ahead of "Note 9", as 1 sorts below 9;
    // number order must hold in the C locale too.
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        const DefaultLocale scoped(locale);
        SCOPED_TRACE(locale.name().toStdString());
        EXPECT_EQ(sortedTitles({u"Note 10"_s, u"Note 9"_s}, -1),
                  (QStringList{u"Note 9"_s, u"Note 10"_s}));
        EXPECT_EQ(sortedTitles({u"Note 9"_s, u"Note 10"_s}, +1),
                  (QStringList{u"Note 10"_s, u"Note 9"_s}));
        // Case does not tell titles apart: they stay as they were, either way round.
        EXPECT_EQ(sortedTitles({u"plan"_s, u"Beta"_s, u"Plan"_s}, -1),
                  (QStringList{u"Beta"_s, u"plan"_s, u"Plan"_s}));
        // Z to A is not the A to Z list turned round: "plan" stays ahead of "Plan".
        EXPECT_EQ(sortedTitles({u"plan"_s, u"Beta"_s, u"Plan"_s}, +1),
                  (QStringList{u"plan"_s, u"Plan"_s, u"Beta"_s}));
    }
}

TEST(StackMemberOrderTest, TheEmptyTitleOfAMissingNoteComesFirstAToZAndLastZToA)
{
    EXPECT_EQ(sortedTitles({u"Alpha"_s, QString(), u"Zulu"_s}, -1),
              (QStringList{QString(), u"Alpha"_s, u"Zulu"_s}));
    EXPECT_EQ(sortedTitles({QString(), u"Alpha"_s, u"Zulu"_s}, +1),
              (QStringList{u"Zulu"_s, u"Alpha"_s, QString()}));
    const QCollator collator = titleCollator();
    // Equal titles must answer false in both directions, since a standard sort needs a strict
    // order.
    EXPECT_FALSE(titleComesBefore(collator, QString(), QString(), -1));
    EXPECT_FALSE(titleComesBefore(collator, QString(), QString(), +1));
}

TEST(StackMemberOrderTest, TheMostRecentlyViewedComesFirstAndNeverViewedLast)
{
    const Date never = Date::distantPast();
    // Comparisons with NaN are false, so untreated it would look equal to both 100 and 200, which
    // differ from each other, and a sort could not rely on the result.
    const Date notANumber(std::numeric_limits<double>::quiet_NaN());
    const struct
    {
        Date a;
        Date b;
        bool aFirst;
    } cases[] = {
        {Date(200), Date(100), true},
        {Date(100), Date(200), false},
        {Date(100), Date(100), false},
        {Date(100), never, true},
        {never, Date(100), false},
        // Read as never viewed, so the order stays strict.
        {notANumber, never, false},
        {never, notANumber, false},
        {Date(100), notANumber, true},
        {notANumber, Date(100), false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(viewedMoreRecently(c.a, c.b), c.aFirst)
            << c.a.secondsSinceReference() << " vs " << c.b.secondsSinceReference();
    }
}
