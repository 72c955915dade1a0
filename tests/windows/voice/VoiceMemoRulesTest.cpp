#include "windows/voice/VoiceMemoRules.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <gtest/gtest.h>

using Refusal = VoiceMemoRules::Refusal;

TEST(VoiceMemoRules, RecordingsUpToBothLimitsAreAcceptedAndOneByteMoreIsNot)
{
    struct Case
    {
        qint64 size;
        qint64 noteTotal;
        std::optional<Refusal> refusal;
    };
    const Case cases[] = {
        {300'000'000, 0, std::nullopt},
        {300'000'001, 0, Refusal::tooLarge},
        {1'000'000, 599'000'000, std::nullopt},
        {1'000'001, 599'000'000, Refusal::noteLimit},
        {1, 600'000'000, Refusal::noteLimit},
        {1, 700'000'000, Refusal::noteLimit},
        {0, 0, Refusal::empty},
        {-1, 0, Refusal::empty},
        // Too large is said before the note's limit.
        {300'000'001, 599'000'000, Refusal::tooLarge},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " into " << c.noteTotal);
        EXPECT_EQ(VoiceMemoRules::refusal(c.size, c.noteTotal), c.refusal);
    }
}

TEST(VoiceMemoRules, TheMemoNameHasWesternDigitsInEveryLocale)
{
    const QDateTime savedAt(QDate(2026, 3, 5), QTime(14, 7, 9));
    for (const char *name : {"en_US", "ar_EG", "fa_IR", "hi_IN", "de_DE"}) {
        SCOPED_TRACE(name);
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        EXPECT_EQ(VoiceMemoRules::memoName(savedAt), u"Voice Memo 2026-03-05 14.07.09.m4a");
    }
    QLocale::setDefault(QLocale::c());
}

TEST(VoiceMemoRules, LimitMessagesNameTheMemoAsItIsAndCountMegabytes)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString name = QStringLiteral("Voice Memo 2026-03-05 14.07.09.m4a");
    EXPECT_EQ(VoiceMemoRules::tooLargeMessage(name, 350'000'000),
              u"Voice Memo 2026-03-05 14.07.09.m4a is 350 MB. Max attachment size is 300 MB.");
    EXPECT_EQ(VoiceMemoRules::noteLimitMessage(name, 1'500'000, 599'000'000),
              u"Adding Voice Memo 2026-03-05 14.07.09.m4a (1.5 MB) would push this note past the "
              "600 MB attachment limit. This note has 599 MB of attachments. Remove one to make "
              "room.");
    // A colon in a name stays a colon: nothing here shows names the way a file manager does.
    EXPECT_TRUE(VoiceMemoRules::tooLargeMessage(QStringLiteral("a:b"), 1).startsWith(u"a:b is "));
    QLocale::setDefault(QLocale::c());
}
