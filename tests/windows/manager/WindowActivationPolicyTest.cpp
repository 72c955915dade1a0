/*
 * Checks window activation at two levels: the policy as a plain function from four flags to a list
 * of steps, and the activation calls run against real widgets on a started desktop. The fixture
 * swaps the shell's application callbacks, so the program's active state is a flag and both the
 * activation and the order step add a word to one shared list. Each test clears that list or reads
 * a spy between calls. Taking the keyboard adds no word, so it is checked through Qt's active
 * window instead.
 */
#include "TestShell.h"
#include "WindowsFixture.h"
#include "ZOrderSpy.h"
#include "windows/manager/NoteActivation.h"
#include "windows/manager/TargetedWindowActivationPolicy.h"
#include "windows/manager/rooms/shell/ShellApplication.h"
#include "windows/window/NoteWindow.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace {

using ActivationStep = TargetedWindowActivationPolicy::Action;

struct ActivationCase
{
    bool activate, active, hidden, nonActivating;
    QList<ActivationStep> expected;
};

} // namespace

TEST(TargetedWindowActivationPolicyTest, StateDecidesTheSteps)
{
    const auto unhide = ActivationStep::unhideWithoutActivation;
    const auto order = ActivationStep::orderTargetFront;
    const auto key = ActivationStep::makeTargetKey;
    const auto activateApp = ActivationStep::activateApplication;
    // An order step is in each row. A request to activate adds the key step and a second order,
    // and activates the application only if it is neither active already nor barred by
    // nonActivating: {true, false, false, false} gives order, key, activate, order. Unhiding comes
    // first, and only where hidden and nonActivating are both set, so the last row, hidden but
    // free to activate, has no unhide step.
    const QList<ActivationCase> cases{
        {true, false, false, false, {order, key, activateApp, order}},
        {false, true, false, true, {order}},
        {true, true, true, true, {unhide, order, key, order}},
        {true, false, false, true, {order, key, order}},
        {true, true, false, false, {order, key, order}},
        {false, false, true, true, {unhide, order}},
        {true, false, true, false, {order, key, activateApp, order}},
    };
    for (const ActivationCase &c : cases) {
        // The four flags are streamed so that a failure names its row.
        EXPECT_EQ(TargetedWindowActivationPolicy::actions(c.activate, c.active, c.hidden,
                                                          c.nonActivating),
                  c.expected)
            << c.activate << c.active << c.hidden << c.nonActivating;
    }
}

namespace {

class ActivationExecutorTest : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        adjustShell = [this](TestShell &shell) {
            // Both callbacks read the fixture when they are called, so a test can flip
            // applicationActive after the desktop has started.
            shell.application.applicationIsActive = [this] {
                return applicationActive;
            };
            shell.application.activateApplication = [this] {
                steps.append(QStringLiteral("activate"));
            };
        };
        const NoteRecord record = note(QStringLiteral("target"), {100, 200, 300, 400});
        seedNotes({record});
        startDesktop();
        noteWindow = desktop->window(record.id);
        // Drops whatever the start itself recorded, so a test sees only its own calls.
        steps.clear();
    }
    void TearDown() override
    {
        // No window may stay active while the base class takes the desktop down.
        QApplication::setActiveWindow(nullptr);
        WindowsFixture::TearDown();
    }

    // Stands in for the caller's way of ordering its window: it records the call and moves
    // nothing.
    std::function<void()> orderStep()
    {
        return [this] {
            steps.append(QStringLiteral("order"));
        };
    }

    bool applicationActive = false;
    QStringList steps;
    NoteWindow *noteWindow = nullptr;
};

} // namespace

TEST_F(ActivationExecutorTest, AnotherWindowActivatesTheProgramButANoteOnlyTakesTheKeyboard)
{
    QWidget other;
    other.show();
    // The program is inactive and the target is not a note, so this follows the policy's row
    // order, key, activate, order; the key step shows in isActiveWindow() below.
    desktop->room<NoteActivation>().activateForNoteWindow(&other, true, false, orderStep());
    EXPECT_EQ(steps, (QStringList{"order", "activate", "order"}));
    EXPECT_TRUE(QTest::qWaitFor([&other] { return other.isActiveWindow(); }));

    steps.clear();
    // The program still counts as inactive, yet a note as target leaves out "activate".
    desktop->room<NoteActivation>().activateForNoteWindow(noteWindow, true, false, orderStep());
    EXPECT_EQ(steps, (QStringList{"order", "order"}));
    EXPECT_TRUE(QTest::qWaitFor([this] { return noteWindow->isActiveWindow(); }));

    steps.clear();
    applicationActive = true;
    desktop->room<NoteActivation>().activateForNoteWindow(&other, false, false, orderStep());
    EXPECT_EQ(steps, QStringList{"order"});
    EXPECT_TRUE(noteWindow->isActiveWindow()) << "no key change without activation";

    steps.clear();
    desktop->room<NoteActivation>().activateForNoteWindow(nullptr, true, false, orderStep());
    EXPECT_EQ(steps, QStringList{"order"}) << "no target: the order step alone";
}

TEST_F(ActivationExecutorTest, ThePeekSendsAnInactiveProgramsLibraryBackUnlessItIsTheTarget)
{
    QWidget library;
    // The object name is what makes this plain widget count as the library window.
    library.setObjectName(NoteActivation::libraryWindowIdentifier);
    library.show();
    ZOrderSpy spy;
    // Installed after show(), so that showing the library is not counted.
    library.installEventFilter(&spy);

    // The calls up to the last one each miss one or more of the conditions for sending the library
    // back: another window as target, an inactive program and a true third argument.
    desktop->room<NoteActivation>().activateForNoteWindow(&library, true, true, orderStep());
    EXPECT_EQ(spy.changes, 0) << "the target itself";
    applicationActive = true;
    desktop->room<NoteActivation>().activateForNoteWindow(noteWindow, true, true, orderStep());
    EXPECT_EQ(spy.changes, 0) << "an active program keeps its order";
    desktop->room<NoteActivation>().activateForNoteWindow(noteWindow, true, false, orderStep());
    applicationActive = false;
    desktop->room<NoteActivation>().activateForNoteWindow(noteWindow, true, false, orderStep());
    EXPECT_EQ(spy.changes, 0) << "only the peek asks for it";

    // Here all the conditions hold, as applicationActive is false again, and the library moves
    // exactly once. This entry point takes the window to order front instead of an order step,
    // hence the check that the note is visible.
    desktop->room<NoteActivation>().activateAndOrderFrontNoteWindow(noteWindow, true, true,
                                                                    *noteWindow);
    EXPECT_EQ(spy.changes, 1);
    EXPECT_TRUE(noteWindow->isVisible());
}
