/*
 * Drives a LockedSectionGate with a prompt that the tests answer by hand, so the time between
 * asking and the reply can be looked at. A test asks through the unlock button or authenticate(),
 * checks the running state, then passes an outcome to answer() and checks whether the section
 * opened, what the explanation says and how many shakes were counted. The fixture sets reduce
 * motion before the gate is built and clears it afterwards, as the setting is shared by the whole
 * process. The shake curve is sampled on its own, without a widget.
 */
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/security/DeviceOwnerAuthentication.h"
#include "popover/locked/LockedSectionGate.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Holds each request until the test answers it, as a person at the prompt would.
class PendingAuthentication : public DeviceOwnerAuthentication
{
public:
    void authenticate(const QString &reason, std::function<void(Outcome)> done) override
    {
        reasons.append(reason);
        pending = std::move(done);
    }
    // The callback is taken out before it runs, so `pending` is already empty if the reply leads
    // to a new request. With no request waiting this throws std::bad_function_call.
    void answer(Outcome outcome) { std::exchange(pending, {})(outcome); }

    QStringList reasons;
    std::function<void(Outcome)> pending;
};

class LockedSectionGateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AccessibilitySettings::setReduceMotion(true);
        gate = std::make_unique<LockedSectionGate>(QColor(Qt::darkBlue), authentication);
        gate->resize(400, 300);
        gate->show();
    }
    void TearDown() override { AccessibilitySettings::setReduceMotion(false); }

    using Outcome = DeviceOwnerAuthentication::Outcome;
    PendingAuthentication authentication;
    // Declared after `authentication` and therefore destroyed before it.
    std::unique_ptr<LockedSectionGate> gate;
};

} // namespace

TEST_F(LockedSectionGateTest, AnApprovedPromptOpensTheSection)
{
    QSignalSpy opened(gate.get(), &LockedSectionGate::authenticatedChanged);
    QTest::mouseClick(gate->unlockButton(), Qt::LeftButton);
    QTest::mouseClick(gate->unlockButton(), Qt::LeftButton);
    EXPECT_EQ(authentication.reasons, QStringList{QStringLiteral("Unlock your locked notes")})
        << "a second press while the prompt is up starts nothing";
    EXPECT_TRUE(gate->isEvaluating());
    EXPECT_FALSE(gate->unlockButton()->isEnabled());

    authentication.answer(Outcome::Authenticated);
    EXPECT_TRUE(gate->authenticated());
    EXPECT_EQ(opened.count(), 1);
    EXPECT_FALSE(gate->isEvaluating());
    gate->authenticate();
    EXPECT_EQ(authentication.reasons.size(), 1) << "an open section asks no more";
}

TEST_F(LockedSectionGateTest, ARefusedOrUnavailablePromptKeepsItClosedAndSaysSo)
{
    EXPECT_EQ(gate->explanation(), QStringLiteral("Authenticate to view your locked notes."));
    for (int attempt = 1; attempt <= 2; ++attempt) {
        gate->authenticate();
        authentication.answer(Outcome::Refused);
        EXPECT_FALSE(gate->authenticated());
        EXPECT_TRUE(gate->isDenied());
        EXPECT_EQ(gate->shakeCount(), attempt);
        EXPECT_TRUE(gate->unlockButton()->isEnabled()) << "another try at once";
    }
    EXPECT_EQ(gate->explanation(), QStringLiteral("Authentication failed. Try again."));
    EXPECT_DOUBLE_EQ(gate->shakeOffset(), 0.0) << "reduce motion: the lock stays still";

    gate->authenticate();
    EXPECT_FALSE(gate->isDenied()) << "a new attempt clears the last failure";
    // Unavailable gives the same failure text as a refusal but adds no shake: the count stays at
    // the 2 from the loop.
    authentication.answer(Outcome::Unavailable);
    EXPECT_FALSE(gate->authenticated());
    EXPECT_EQ(gate->explanation(), QStringLiteral("Authentication failed. Try again."));
    EXPECT_EQ(gate->shakeCount(), 2) << "nothing the user got wrong";

    gate->authenticate();
    authentication.answer(Outcome::Authenticated);
    EXPECT_TRUE(gate->authenticated()) << "a later success still opens it";
}

TEST_F(LockedSectionGateTest, AReplyAfterTheGateWasHiddenOpensNothing)
{
    gate->authenticate();
    // Hiding doesn't withdraw the request. The reply still arrives, and an approval must then end
    // the running state without opening the section.
    gate->hide();
    authentication.answer(Outcome::Authenticated);
    EXPECT_FALSE(gate->authenticated());
    EXPECT_FALSE(gate->isEvaluating()) << "the running state still ends";

    gate->show();
    gate->authenticate();
    // Moved out so that the callback outlives the gate.
    auto late = std::move(authentication.pending);
    gate.reset();
    late(Outcome::Authenticated); // the gate is gone: nothing to touch
}

TEST(LockedSectionGateShake, TwoSwingsEndWhereTheyStarted)
{
    // Two swings share the range 0 to 1, so one takes 0.5: its peak of 6 falls at a quarter of
    // that, 0.125, and the opposite peak at three quarters, 0.375.
    EXPECT_NEAR(LockedSectionGate::shakeOffsetAt(0), 0, 1e-9);
    EXPECT_NEAR(LockedSectionGate::shakeOffsetAt(0.125), 6, 1e-9);
    EXPECT_NEAR(LockedSectionGate::shakeOffsetAt(0.375), -6, 1e-9);
    EXPECT_NEAR(LockedSectionGate::shakeOffsetAt(1), 0, 1e-9);
}
