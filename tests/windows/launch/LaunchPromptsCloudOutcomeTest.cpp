/*
 * Checks what a sync-enable result turns into for the user. The plain tests hand a result straight
 * to cloudEnableOutcomeAlert and compare the title, text and noteToShow of the optional alert it
 * returns, with no desktop involved. The fixture test sends a result through LaunchPrompts on a
 * started desktop, catches the AlertRequest in its onAlert handler and answers it by calling
 * finished with a button's index.
 */
#include "WindowsFixture.h"
#include "sync/CloudSyncEnableResult.h"
#include "windows/launch/CloudEnableOutcome.h"
#include "windows/launch/LaunchPrompts.h"

namespace R = CloudSyncEnableResult;

TEST(CloudEnableOutcome, EachOutcomeHasItsTitleAndTextAndTheQuietOnesNone)
{
    const QString notEnabled = QStringLiteral("Sync Wasn’t Enabled");
    const struct
    {
        R::Value result;
        QString title;
        // Matched with startsWith, so a case fixes how the text begins and leaves the rest free.
        QString textStart;
    } cases[] = {
        {R::StartupFailed{QStringLiteral("The zone could not be made.")}, notEnabled,
         QStringLiteral("The zone could not be made.")},
        {R::LockedKeyPreparationFailed{QStringLiteral("Key missing."), QUuid::createUuid(),
                                       std::nullopt},
         notEnabled, QStringLiteral("Key missing.")},
        {R::BackupFailed{}, notEnabled,
         QStringLiteral("Mirvo couldn’t safely save and back up your current notes.")},
        {R::LockedNotesRequireOriginalAccount{}, notEnabled,
         QStringLiteral("To protect your locked notes,")},
        {R::AccountUnavailable{}, notEnabled,
         QStringLiteral("Set up your sync account in Settings, then try again.")},
        {R::AccountVerificationFailed{}, notEnabled,
         QStringLiteral("Mirvo couldn’t verify that the sync account stayed the same")},
        {R::LocalStoreReadOnly{}, notEnabled,
         QStringLiteral("This version of Mirvo is protecting data saved by a newer version.")},
    };
    // The locked-key case here has a note id but no title. Its text is then the failure's own
    // message and noteToShow stays empty, unlike the titled note in the next test.
    for (const auto &c : cases) {
        const auto alert = cloudEnableOutcomeAlert(c.result);
        // Stops the test before the dereferences below, which are undefined on an empty optional.
        ASSERT_TRUE(alert) << c.textStart.toStdString();
        EXPECT_EQ(alert->title, c.title);
        EXPECT_TRUE(alert->text.startsWith(c.textStart)) << alert->text.toStdString();
        EXPECT_FALSE(alert->noteToShow);
    }
    // Wrapping the results in R::Value gives the braced list one element type to iterate over.
    for (const R::Value &quiet : {R::Value(R::Enabled{}), R::Value(R::AuthenticationCancelled{}),
                                  R::Value(R::Cancelled{}), R::Value(R::Unavailable{})})
        EXPECT_FALSE(cloudEnableOutcomeAlert(quiet));
}

TEST(CloudEnableOutcome, ALockedNoteIsNamedByTitleAndTheStartOfItsIdentifier)
{
    // A fixed id, so that the reference in the text, its first eight digits 0A1B2C3D, can be
    // written out below.
    const QUuid noteID(QStringLiteral("0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9"));
    const auto alert = cloudEnableOutcomeAlert(
        R::LockedKeyPreparationFailed{QStringLiteral("Key missing."), noteID, u"Taxes"_qs});
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->noteToShow, noteID);
    // Compared whole, unlike the prefixes above: once the title is known, the message "Key
    // missing." no longer appears.
    EXPECT_EQ(alert->text,
              QStringLiteral("Mirvo couldn’t find this locked note’s encryption key. Sync "
                             "remains off, and none of your notes were changed.\n\n"
                             "Locked note: “Taxes”\nReference: 0A1B2C3D\n\n"
                             "If this note unlocks on another computer, make sure its keyring "
                             "is unlocked there and leave Mirvo open for a few minutes. Then try "
                             "again."));
}

class LaunchPromptsCloudOutcomeTest : public WindowsFixture
{};

TEST_F(LaunchPromptsCloudOutcomeTest, ShowNoteOpensTheLockedNote)
{
    // Seeded closed, so a window for it can come only from the alert's answer.
    NoteRecord locked = note(QStringLiteral("locked"), {100, 100, 300, 400}, false);
    seedNotes({locked});
    TestDesktop &windows = startDesktop();
    QList<AlertRequest> alerts;
    windows.onAlert([&alerts](const AlertRequest &alert) { alerts.append(alert); });

    windows.room<LaunchPrompts>().presentSyncEnableOutcome(
        R::LockedKeyPreparationFailed{QStringLiteral("Key missing."), locked.id, u"locked"_qs});
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0].style, AlertRequest::Style::Warning);
    EXPECT_EQ(alerts[0].buttons, (QStringList{QStringLiteral("Show Note"), QStringLiteral("OK")}));
    // The argument is an index into buttons. OK (1) goes first because Show Note (0) opens the
    // window, after which the check for no window could not hold.
    alerts[0].finished(1);
    EXPECT_EQ(windows.window(locked.id), nullptr);
    alerts[0].finished(0);
    EXPECT_NE(windows.window(locked.id), nullptr);

    // A quiet result raises nothing, so the count stays at the one alert from before.
    windows.room<LaunchPrompts>().presentSyncEnableOutcome(R::Enabled{});
    EXPECT_EQ(alerts.size(), 1);
}
