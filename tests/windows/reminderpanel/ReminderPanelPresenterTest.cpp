/*
 * Tests how a reminder panel takes its height, ends a field's editing and closes. SetUp swaps the
 * panel's content maker for a small one, opens a note and shows its panel, so each test starts
 * with a panel on screen. The content reports its height through the callback kept in
 * reportHeight, and the panel answers through the scheduler, whose clock the tests move by hand.
 */
#include "TestShell.h"
#include "WindowsFixture.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "windows/manager/rooms/shell/ShellFeatures.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/reminderpanel/ReminderPanels.h"
#include "windows/services/PanelContentMakers.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A note's reminder panel on the real manager, holding a stand-in content: a field and a
// button, and a hook to report the content's height.
class ReminderPanelPresenterTest : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        // Set before startDesktop, so the replacement maker is in place when the panel is first
        // shown.
        adjustShell = [this](TestShell &shell) {
            shell.features.panelContent->reminderPanel =
                [this](QWidget &panel, ReminderPanelServices &,
                       const ReminderPanelRequest &request) {
                    auto *layout = new QVBoxLayout(&panel);
                    field = new QLineEdit(&panel);
                    button = new QPushButton(u"Save"_s, &panel);
                    // As the panel's own controls: a click does not take the keyboard.
                    button->setFocusPolicy(Qt::NoFocus);
                    layout->addWidget(field);
                    layout->addWidget(button);
                    // Kept beyond this call, so a test can report heights whenever it likes.
                    reportHeight = request.onContentHeightChange;
                };
        };
        const NoteRecord record = note(u"text"_s, Rect(200, 200, 330, 480));
        noteID = record.id;
        seedNotes({record});
        startDesktop();
        desktop->room<ReminderPanels>().showReminderPanel(noteID);
        ASSERT_TRUE(panel());
        // Shows that the maker above really ran; a failure here keeps the test body from running.
        ASSERT_TRUE(reportHeight);
    }

    // Null once the note has no entry in the map.
    ContextMenuPanel *panel() const
    {
        return desktop->room<ReminderPanels>().reminderPanels.value(noteID);
    }

    QUuid noteID;
    QPointer<QLineEdit> field;
    QPointer<QPushButton> button;
    std::function<void(double)> reportHeight;
};

} // namespace

TEST_F(ReminderPanelPresenterTest, TheFirstSizeIsTakenAtOnceAndLaterOnesGlideOverAFifthOfASecond)
{
    // A fraction is rounded up, 250.2 to 251, so the content is not cut off.
    reportHeight(250.2);
    scheduler.runDue();
    EXPECT_EQ(panel()->height(), 251);

    reportHeight(300);
    scheduler.runDue();
    scheduler.advanceSeconds(0.1);
    EXPECT_GT(panel()->height(), 251);
    EXPECT_LT(panel()->height(), 300) << "halfway through the glide";
    // 0.1 and 0.11 make 0.21 seconds, just past the glide's 0.2.
    scheduler.advanceSeconds(0.11);
    EXPECT_EQ(panel()->height(), 300);
}

TEST_F(ReminderPanelPresenterTest, APressElsewhereInThePanelEndsTheFieldsEditingAndGetsThrough)
{
    // The offscreen platform keeps the note window active: the panel is made so by hand.
    QApplication::setActiveWindow(panel());
    // Qt names a focus widget only within the active window, so this has to follow the activation.
    field->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), field.data());
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    QTest::mouseClick(button, Qt::LeftButton);
    // The button refuses focus, so Qt's own click handling would leave the field focused; the
    // panel has to end the editing itself.
    EXPECT_NE(QApplication::focusWidget(), field.data());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(panel()) << "a press inside keeps the panel";
}

TEST_F(ReminderPanelPresenterTest, ClosingMarksTheDismissalAndTheResetTakesEveryPanel)
{
    desktop->room<ReminderPanels>().closeReminderPanel(noteID, false);
    EXPECT_TRUE(FloatingObjectsProcessState::isWithinPanelDismissalGrace(scheduler.clock()));
    scheduler.advanceSeconds(0.2);
    EXPECT_FALSE(FloatingObjectsProcessState::isWithinPanelDismissalGrace(scheduler.clock()));

    // Past the toggle guard, which holds back a request right after a close.
    scheduler.advanceSeconds(0.2);
    desktop->room<ReminderPanels>().showReminderPanel(noteID);
    // A QPointer turns null if the panel is deleted, so the last check accepts a panel that is
    // either gone or merely hidden.
    const QPointer<ContextMenuPanel> open = panel();
    ASSERT_TRUE(open);
    desktop->room<ReminderPanels>().dropAllReminderPanels();
    EXPECT_TRUE(desktop->room<ReminderPanels>().reminderPanels.isEmpty());
    EXPECT_TRUE(desktop->room<ReminderPanels>().reminderPanelCleanup.isEmpty());
    EXPECT_FALSE(open && open->isVisible());
}
