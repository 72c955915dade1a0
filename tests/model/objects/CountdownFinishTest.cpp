/*
 * Checks that the finish derived from a countdown has the target and sound that the record's own
 * reading rules give. Each case is read as a record first and then passed to
 * `CountdownFinish::of`.
 */
#include "model/objects/CountdownFinish.h"
#include "model/objects/FloatingCountdown.h"

#include <QtCore/QJsonObject>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(CountdownFinishTest, ReadsTheTargetAndSoundByTheRecordsRules)
{
    struct Case
    {
        const char *name;
        QJsonObject stored;
        std::optional<Date> target;
        ReminderSound sound;
    };
    // An unusable target falls back to `addedAt`, here 20. When the object has neither date there
    // is no finish at all, whatever the sound. An unknown sound name becomes drop, but a value
    // that is not text becomes none.
    const QList<Case> cases = {
        {"as stored",
         {{u"targetDate"_s, 5000.5}, {u"finishSound"_s, u"moo"_s}},
         Date(5000.5),
         ReminderSound::moo},
        {"retired sound name",
         {{u"targetDate"_s, 1}, {u"finishSound"_s, u"boop"_s}},
         Date(1),
         ReminderSound::drop},
        {"sound that is not text",
         {{u"targetDate"_s, 1}, {u"finishSound"_s, 5}},
         Date(1),
         ReminderSound::none},
        {"unreadable target",
         {{u"targetDate"_s, u"soon"_s}, {u"addedAt"_s, 20}},
         Date(20),
         ReminderSound::none},
        {"target too far out",
         {{u"targetDate"_s, 4e12}, {u"addedAt"_s, 20}},
         Date(20),
         ReminderSound::none},
        {"neither date", {{u"finishSound"_s, u"bark"_s}}, std::nullopt, ReminderSound::none},
    };
    for (const Case &test : cases) {
        const FloatingCountdown countdown = Json<FloatingCountdown>::read(test.stored).value();
        const std::optional<CountdownFinish> finish = CountdownFinish::of(countdown);
        // Presence is compared first, since the target is dereferenced below.
        ASSERT_EQ(finish.has_value(), test.target.has_value()) << test.name;
        if (!finish)
            continue;
        EXPECT_EQ(finish->target, *test.target) << test.name;
        EXPECT_EQ(finish->sound, test.sound) << test.name;
    }
}
