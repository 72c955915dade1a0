/*
 * Follows the record of what was hidden from quit to the next launch. Quitting saves a snapshot to
 * the defaults, startDesktop takes it out again and holds it as pending, and scheduler.runDue()
 * applies it to the windows. A relaunch is played by resetting the desktop, then the store, and
 * calling startDesktop again, while the fixture's defaults carry the snapshot across. One test
 * works on the snapshot alone, without a desktop, to pin down which stored data is accepted.
 */
#include "WindowsFixture.h"
#include "windows/launch/LaunchVisibility.h"
#include "windows/launch/LaunchVisibilitySnapshot.h"
#include "windows/manager/NoteFlush.h"
#include "windows/visibility/HiddenNoteWork.h"
#include "windows/window/reach/NoteWindowAlpha.h"
#include "windows/window/reach/NoteWindowPresence.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace {

// Held outside the test because a Qt message handler is a plain function pointer and cannot
// capture a local list.
QStringList launchVisibilityLogLines;

void recordLaunchVisibilityLines(QtMsgType, const QMessageLogContext &, const QString &message)
{
    // Other messages logged during the quit are dropped, so the test can compare the whole list.
    if (message.startsWith(u"Launch visibility"))
        launchVisibilityLogLines.append(message);
}

} // namespace

class LaunchVisibilityTest : public WindowsFixture
{
protected:
    const NoteRecord hidden = note(QStringLiteral("hidden"), {100, 200, 300, 400});
    const NoteRecord shown = note(QStringLiteral("shown"), {500, 200, 300, 400});

    // Both notes open, and `hidden` hidden by the user.
    TestDesktop &startWithOneHidden()
    {
        seedNotes({hidden, shown});
        TestDesktop &windows = startDesktop();
        // Lets the launch finish first, so that hiding the note is a change to a settled desktop
        // and not mixed up with the launch's own work.
        scheduler.runDue();
        orderOutNoteWindow(*windows.window(hidden.id));
        // Ordering the window out does not by itself stand for the user's choice here; the id is
        // entered in the set as well, and the relaunch tests look for it there.
        windows.userHiddenNotes().insert(hidden.id);
        return windows;
    }
};

TEST_F(LaunchVisibilityTest, AHiddenNoteIsSavedAtQuitAndStaysHiddenAfterRelaunch)
{
    TestDesktop &windows = startWithOneHidden();

    launchVisibilityLogLines.clear();
    // The previous handler is kept and put back right after the two quit steps, so that later
    // messages go where they did before.
    const QtMessageHandler previous = qInstallMessageHandler(recordLaunchVisibilityLines);
    windows.room<NoteFlush>().quitApproved();
    windows.room<NoteFlush>().willTerminate();
    qInstallMessageHandler(previous);

    // Both quit steps save, so the same line is expected twice: approval and termination each
    // write the snapshot.
    EXPECT_EQ(
        launchVisibilityLogLines,
        QStringList(2, QStringLiteral(
                           "Launch visibility saved: hidden 1, minimized 0, stacks 0, bubbles 0")));
    const QJsonObject stored =
        QJsonDocument::fromJson(defaults.value<QByteArray>(LaunchVisibilitySnapshot::defaultsKey)
                                    .value_or(QByteArray()))
            .object();
    // QJsonObject returns its keys sorted, hence the alphabetical list. The five keys are written
    // even where their lists are empty, which matters because reading rejects data with a key
    // missing.
    EXPECT_EQ(stored.keys(), (QStringList{"hiddenBubbleNoteIDs", "hiddenNoteIDs", "hiddenStackIDs",
                                          "hiddenStackMemberNoteIDs", "minimizedNoteIDs"}));
    EXPECT_EQ(stored.value("hiddenNoteIDs").toArray().first().toString(),
              Identifier::text(hidden.id));

    desktop.reset();
    store.reset();
    TestDesktop &relaunched = startDesktop();
    // Launching takes the snapshot out of the defaults at once, before it has been applied to the
    // windows.
    EXPECT_FALSE(defaults.contains(LaunchVisibilitySnapshot::defaultsKey));
    // Built clear so it never flashes, then ordered out with its alpha back.
    NoteWindow *veiled = relaunched.window(hidden.id);
    ASSERT_NE(veiled, nullptr);
    EXPECT_EQ(noteWindowAlpha(*veiled), 0);
    EXPECT_TRUE(relaunched.windowWidget(shown.id)->isVisible());

    scheduler.runDue();
    EXPECT_FALSE(isNoteWindowVisible(*veiled));
    EXPECT_EQ(noteWindowAlpha(*veiled), 1);
    EXPECT_TRUE(relaunched.userHiddenNotes().contains(hidden.id));
    // Once applied, the snapshot is no longer pending.
    EXPECT_FALSE(relaunched.room<LaunchVisibility>().pendingLaunchVisibility.has_value());
    EXPECT_TRUE(relaunched.windowWidget(shown.id)->isVisible());
}

TEST_F(LaunchVisibilityTest, AQuitBeforeTheSnapshotIsAppliedSavesItAgain)
{
    const NoteRecord hidden = note(QStringLiteral("hidden"), {100, 200, 300, 400});
    seedNotes({hidden});
    LaunchVisibilitySnapshot snapshot;
    snapshot.hiddenNoteIDs = {hidden.id};
    LaunchVisibilitySnapshot::save(snapshot, defaults);

    TestDesktop &windows = startDesktop();
    // The scheduler has not run, so the snapshot is pending in memory and already gone from the
    // defaults. The quit has to write it back, or the hidden note would show at the next launch.
    windows.room<NoteFlush>().quitApproved();

    EXPECT_EQ(LaunchVisibilitySnapshot::consume(defaults), snapshot);
}

TEST(LaunchVisibilitySnapshot, EmptinessIgnoresStackMembersAndDamagedEntriesAreDropped)
{
    MemoryUserDefaults defaults;
    LaunchVisibilitySnapshot membersOnly;
    membersOnly.hiddenStackMemberNoteIDs = {QUuid::createUuid()};
    // Puts a value under the key first, so the check below proves that saving an empty snapshot
    // removes an old entry and does not merely skip writing.
    defaults.setValue(LaunchVisibilitySnapshot::defaultsKey, QByteArray("{}"));
    LaunchVisibilitySnapshot::save(membersOnly, defaults);
    EXPECT_FALSE(defaults.contains(LaunchVisibilitySnapshot::defaultsKey));

    const QByteArray memberOnlyData =
        R"({"hiddenNoteIDs":[],"minimizedNoteIDs":[],)"
        R"("hiddenStackIDs":[],"hiddenBubbleNoteIDs":[],)"
        R"("hiddenStackMemberNoteIDs":["6F9619FF-8B86-D011-B42D-00C04FC964FF"]})";
    // Holds a valid hidden note but lacks hiddenBubbleNoteIDs; the whole entry is dropped, not
    // just the missing part.
    const QByteArray missingBubbles =
        R"({"hiddenNoteIDs":["6F9619FF-8B86-D011-B42D-00C04FC964FF"],)"
        R"("minimizedNoteIDs":[],"hiddenStackIDs":[],)"
        R"("hiddenStackMemberNoteIDs":[]})";
    const QByteArray notAnIdentifier = R"({"hiddenNoteIDs":["note"],"minimizedNoteIDs":[],)"
                                       R"("hiddenStackIDs":[],"hiddenStackMemberNoteIDs":[],)"
                                       R"("hiddenBubbleNoteIDs":[]})";
    for (const QByteArray &data :
         {memberOnlyData, missingBubbles, notAnIdentifier, QByteArray("not json")}) {
        defaults.setValue(LaunchVisibilitySnapshot::defaultsKey, data);
        EXPECT_EQ(LaunchVisibilitySnapshot::consume(defaults), std::nullopt) << data.constData();
        // Rejected data is removed as well, so it is not read again at each launch.
        EXPECT_FALSE(defaults.contains(LaunchVisibilitySnapshot::defaultsKey));
    }

    LaunchVisibilitySnapshot counted;
    counted.hiddenNoteIDs = {QUuid::createUuid(), QUuid::createUuid(), QUuid::createUuid()};
    counted.minimizedNoteIDs = {QUuid::createUuid()};
    counted.hiddenBubbleNoteIDs = {QUuid::createUuid(), QUuid::createUuid()};
    EXPECT_EQ(counted.description(), "hidden 3, minimized 1, stacks 0, bubbles 2");
    LaunchVisibilitySnapshot::save(counted, defaults);
    EXPECT_EQ(LaunchVisibilitySnapshot::consume(defaults), counted);
    // Reading uses the snapshot up: a second read finds nothing.
    EXPECT_EQ(LaunchVisibilitySnapshot::consume(defaults), std::nullopt);
}

TEST_F(LaunchVisibilityTest, AHiddenNoteParkedWithoutItsWindowStaysHiddenAfterRelaunch)
{
    TestDesktop &windows = startWithOneHidden();
    // Parking takes the hidden note's window away, so the quit below cannot learn from a window
    // that the note is hidden.
    windows.room<HiddenNoteWork>().parkAllHiddenWindows();
    ASSERT_EQ(windows.window(hidden.id), nullptr);

    windows.room<NoteFlush>().quitApproved();
    desktop.reset();
    store.reset();
    TestDesktop &relaunched = startDesktop();
    scheduler.runDue();
    NoteWindow *reopened = relaunched.window(hidden.id);
    // The relaunch gives the note a window again, but a hidden one.
    ASSERT_NE(reopened, nullptr);
    EXPECT_FALSE(isNoteWindowVisible(*reopened));
    EXPECT_TRUE(relaunched.userHiddenNotes().contains(hidden.id));
    EXPECT_TRUE(relaunched.windowWidget(shown.id)->isVisible());
}

TEST_F(LaunchVisibilityTest, HiddenStacksAreSavedAtQuitAndReadBackAtRelaunch)
{
    seedNotes({shown});
    TestDesktop &windows = startDesktop();
    scheduler.runDue();
    const QUuid stackID = QUuid::createUuid();
    windows.room<LaunchVisibility>().userHiddenStackIDs.insert(stackID);
    windows.room<NoteFlush>().quitApproved();
    EXPECT_EQ(LaunchVisibilitySnapshot::consume(defaults)->hiddenStackIDs, QSet<QUuid>{stackID});

    // Saves a second time because the consume above removed the entry, and the relaunch needs one
    // to read.
    windows.room<NoteFlush>().quitApproved();
    desktop.reset();
    store.reset();
    TestDesktop &relaunched = startDesktop();
    scheduler.runDue();
    EXPECT_EQ(relaunched.room<LaunchVisibility>().userHiddenStackIDs, QSet<QUuid>{stackID});
}
