/*
 * Runs PolkitDeviceOwnerAuthentication against a fake polkit authority, a Python script on a
 * private D-Bus, so no real agent asks anyone. A test starts the script with the answer it is to
 * give, waits until it reports ready, and only then makes requests. What comes back is seen on two
 * sides: the outcome callback fills an Answer, and the script prints the calls it received as JSON
 * lines that FakeAuthority collects. The two sides travel separately, so a test waits for each on
 * its own.
 */
#include "LogCapture.h"
#include "PrivateBus.h"
#include "TestSupport.h"
#include "platform/security/OwnerReasons.h"
#include "platform/security/PolkitDeviceOwnerAuthentication.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using Outcome = DeviceOwnerAuthentication::Outcome;

namespace {

// A Python that has dbus-python and GObject, or an empty text.
QString pythonWithDBus()
{
    // The fixed path is tried before whatever the search path finds. The import makes Python exit
    // with an error if either module is absent, and a candidate that fails to start or takes over
    // ten seconds is passed over too.
    for (const QString &candidate : {u"/usr/bin/python3"_s, u"python3"_s}) {
        QProcess probe;
        probe.start(candidate, {u"-c"_s, u"import dbus, gi"_s});
        if (probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit &&
            probe.exitCode() == 0)
            return candidate;
    }
    return {};
}

// The script's authority on the private bus, and the calls it reports.
class FakeAuthority
{
public:
    // The last argument picks how the script answers, for example "authorize" or "hold". The
    // constructor blocks until the script has reported ready or the wait has run out, so callers
    // check isReady() before they rely on it.
    FakeAuthority(const QString &python, const QString &address, const QString &answer)
    {
        // Errors from the script go straight to the test's own output, which leaves standard
        // output to the JSON reports alone.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(python, {QStringLiteral(MIRVO_TEST_DATA_DIR "/fake_polkit_authority.py"),
                                 address, answer});
        m_ready = !waitForCalls(u"ready"_s).isEmpty();
    }
    ~FakeAuthority()
    {
        // Waiting after the kill lets the process end before the QProcess member is destroyed, and
        // before a loop starts the next authority on the same bus.
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    bool isReady() const { return m_ready; }

    // The calls of that name once there are `count` of them, or those there are by the deadline.
    QList<QJsonObject> waitForCalls(const QString &name, qsizetype count = 1)
    {
        QList<QJsonObject> found;
        processEventsUntil([&] {
            m_process.waitForReadyRead(10);
            // Only whole lines are parsed. A half-written report stays in the buffer until its
            // line end arrives.
            while (m_process.canReadLine())
                m_calls.append(QJsonDocument::fromJson(m_process.readLine()).object());
            // The full list is searched again on each turn, so matches from the turn before must
            // go or they would be counted twice.
            found.clear();
            // Calls with another name stay in m_calls, so a later wait for that name still finds
            // them.
            for (const QJsonObject &call : std::as_const(m_calls)) {
                if (call.value("call"_L1).toString() == name)
                    found.append(call);
            }
            return found.size() >= count;
        });
        return found;
    }

private:
    QProcess m_process;
    QList<QJsonObject> m_calls;
    bool m_ready = false;
};

// The kernel's start time for this process, or 0 if the file can't be opened. Polkit takes it with
// the pid so that a reused pid isn't mistaken for the same process.
quint64 startTimeFromProc()
{
    QFile stat(u"/proc/self/stat"_s);
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // The process name stands in parentheses and may itself hold spaces or a ")", so counting
    // begins after the last one. Skipping ") " makes field 3, the state, index 0; the start time
    // is field 22 and so index 19.
    return line.mid(line.lastIndexOf(')') + 2).split(' ').value(19).toULongLong();
}

// What the callback has delivered so far. The count tells "not yet answered" from "answered", and
// shows a second answer that the outcome alone would hide.
struct Answer
{
    std::optional<Outcome> outcome;
    int count = 0;
};

// The returned function keeps a reference, so the Answer has to outlive every call of it.
std::function<void(Outcome)> recordInto(Answer &answer)
{
    return [&answer](Outcome outcome) {
        answer.outcome = outcome;
        ++answer.count;
    };
}

// Gives each test a fresh private bus. A skip in SetUp keeps the test body from running, so the
// bodies can take the bus and Python as given.
class PolkitDeviceOwnerAuthenticationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!bus.isRunning())
            GTEST_SKIP() << "no dbus-daemon";
        python = pythonWithDBus();
        if (python.isEmpty())
            GTEST_SKIP() << "no Python with dbus-python and gi (python3-dbus, python3-gi)";
    }

    PrivateBus bus;
    QString python;
};

} // namespace

TEST_F(PolkitDeviceOwnerAuthenticationTest, AsksForThisProcessWithTheReasonsAction)
{
    FakeAuthority authority(python, bus.address(), u"authorize"_s);
    ASSERT_TRUE(authority.isReady());
    PolkitDeviceOwnerAuthentication authentication(bus.client());

    Answer first, second;
    // Both requests are open at once, which is what makes the comparison of their cancellation IDs
    // below meaningful.
    authentication.authenticate(u"Unlock to open this note"_s, recordInto(first));
    authentication.authenticate(u"Lock note"_s, recordInto(second));
    ASSERT_TRUE(processEventsUntil([&] { return first.count && second.count; }));
    EXPECT_EQ(first.outcome, Outcome::Authenticated);
    // The outcomes came over the bus but the reports come through a pipe, so the second report may
    // still be on its way here.
    const QList<QJsonObject> calls = authority.waitForCalls(u"CheckAuthorization"_s, 2);
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].value("action"_L1).toString(), u"com.mirvo.app.open-locked-note"_s);
    EXPECT_EQ(calls[1].value("action"_L1).toString(), u"com.mirvo.app.lock-note"_s);
    EXPECT_NE(calls[0].value("cancellation"_L1), calls[1].value("cancellation"_L1));

    const QJsonObject &call = calls[0];
    EXPECT_EQ(call.value("kind"_L1).toString(), u"unix-process"_s);
    const QJsonObject fields = call.value("fields"_L1).toObject();
    // The script reports a subject field as a pair of value and D-Bus type, so a right number sent
    // with the wrong type fails as well.
    EXPECT_EQ(fields.value("pid"_L1).toArray(),
              QJsonArray({QCoreApplication::applicationPid(), u"UInt32"_s}));
    EXPECT_EQ(fields.value("start-time"_L1).toArray(),
              QJsonArray({qint64(startTimeFromProc()), u"UInt64"_s}));
    EXPECT_EQ(fields.value("uid"_L1).toArray(), QJsonArray({int(getuid()), u"Int32"_s}));
    EXPECT_EQ(call.value("flags"_L1).toInt(), 1) << "the agent may ask the user";
    EXPECT_TRUE(call.value("details"_L1).toObject().isEmpty());
}

TEST_F(PolkitDeviceOwnerAuthenticationTest, EachReasonHasItsOwnActionAndOthersHaveNone)
{
    QStringList reasons;
    for (const OwnerReason &reason : OwnerReasons::all)
        reasons.append(reason.text());
    QSet<QString> actions;
    for (const QString &reason : reasons) {
        const QString action = PolkitDeviceOwnerAuthentication::actionFor(reason);
        EXPECT_TRUE(action.startsWith(u"com.mirvo.app."_s)) << reason.toStdString();
        actions.insert(action);
    }
    // A set drops duplicates, so equal sizes mean that no two reasons share an action.
    EXPECT_EQ(actions.size(), reasons.size());

    // The policy file declares exactly these actions, each with its reason as the message.
    const QString policy = QString::fromUtf8(
        bytesOf(QStringLiteral(MIRVO_SOURCE_DIR "/resources/desktop/com.mirvo.app.policy")));
    for (const QString &reason : reasons) {
        const QString action = PolkitDeviceOwnerAuthentication::actionFor(reason);
        const qsizetype at = policy.indexOf(u"<action id=\""_s + action + u"\">"_s);
        // Stops here if the action is absent, since the cut below needs a real position and not
        // -1.
        ASSERT_GE(at, 0) << action.toStdString();
        // Cut at this action's own closing tag, so that a message or setting of a later action
        // can't satisfy the checks.
        const QString entry = policy.mid(at, policy.indexOf(u"</action>"_s, at) - at);
        EXPECT_TRUE(entry.contains(u"<message>"_s + reason + u"</message>"_s))
            << action.toStdString();
        for (const char *setting : {"allow_any", "allow_inactive", "allow_active"})
            EXPECT_TRUE(entry.contains(u"<%1>auth_self</%1>"_s.arg(QLatin1String(setting))))
                << action.toStdString() << " " << setting;
    }
    // The loop finds missing actions; the count finds surplus ones.
    EXPECT_EQ(policy.count(u"<action id="_s), reasons.size());

    LogCapture log("com.mirvo.app.Locking");
    PolkitDeviceOwnerAuthentication authentication(bus.client());
    Answer answer;
    authentication.authenticate(u"Share note"_s, recordInto(answer));
    // Checked without running the event loop: a reason with no action is answered before
    // authenticate() returns.
    EXPECT_EQ(answer.outcome, Outcome::Unavailable);
    EXPECT_TRUE(log.lines().join(u'\n').contains(u"no polkit action"_s));
}

TEST_F(PolkitDeviceOwnerAuthenticationTest, AuthoritysAnswersBecomeOutcomesThatSayWhatWasMissing)
{
    struct Case
    {
        QString answer;
        Outcome outcome;
        QString logged; // empty: nothing is missing
    };
    const QList<Case> cases = {
        {u"refuse"_s, Outcome::Refused, {}},
        {u"dismiss"_s, Outcome::Refused, {}},
        {u"no-agent"_s, Outcome::NoAgent, u"no polkit authentication agent"_s},
        {u"unknown-action"_s, Outcome::PolicyMissing, u"com.mirvo.app.policy is not installed"_s},
        {u"none"_s, Outcome::Unavailable, u"no polkit authority"_s},
    };
    for (const Case &entry : cases) {
        SCOPED_TRACE(entry.answer.toStdString());
        // Lives for one round only, so each case meets its own script. For "none" it stays empty
        // and nobody on the bus answers as the authority.
        std::optional<FakeAuthority> authority;
        if (entry.answer != u"none") {
            authority.emplace(python, bus.address(), entry.answer);
            ASSERT_TRUE(authority->isReady());
        }
        LogCapture log("com.mirvo.app.Locking");
        PolkitDeviceOwnerAuthentication authentication(bus.client());
        Answer answer;
        authentication.authenticate(u"Unlock note"_s, recordInto(answer));
        ASSERT_TRUE(processEventsUntil([&] { return answer.count > 0; }));
        EXPECT_EQ(answer.outcome, entry.outcome);
        const QString lines = log.lines().join(u'\n');
        // A refusal is an ordinary answer, so the log must not call the authentication
        // unavailable.
        if (entry.logged.isEmpty())
            EXPECT_FALSE(lines.contains(u"unavailable"_s)) << lines.toStdString();
        else
            EXPECT_TRUE(lines.contains(entry.logged)) << lines.toStdString();
    }
}

TEST_F(PolkitDeviceOwnerAuthenticationTest, GoingAwayCancelsTheOpenRequestOnce)
{
    FakeAuthority authority(python, bus.address(), u"hold"_s);
    ASSERT_TRUE(authority.isReady());
    // Declared outside the block because the authentication still writes to it while being
    // destroyed.
    Answer answer;
    QString cancellationID;
    {
        PolkitDeviceOwnerAuthentication authentication(bus.client());
        authentication.authenticate(u"Unlock to remove the lock"_s, recordInto(answer));
        const QList<QJsonObject> calls = authority.waitForCalls(u"CheckAuthorization"_s);
        ASSERT_EQ(calls.size(), 1);
        cancellationID = calls[0].value("cancellation"_L1).toString();
        EXPECT_FALSE(cancellationID.isEmpty());
        EXPECT_EQ(answer.count, 0) << "the agent is still asking";
    }
    // No events have run since the block closed, so the open request was answered as refused
    // during destruction itself.
    EXPECT_EQ(answer.outcome, Outcome::Refused);
    const QList<QJsonObject> cancels = authority.waitForCalls(u"CancelCheckAuthorization"_s);
    ASSERT_EQ(cancels.size(), 1);
    EXPECT_EQ(cancels[0].value("cancellation"_L1).toString(), cancellationID);
    // Gives a late reply to the cancelled check the chance to arrive; it must not call the
    // callback a second time.
    QCoreApplication::processEvents();
    EXPECT_EQ(answer.count, 1);
}
