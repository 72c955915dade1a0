/*
 * Sends Escape, Ctrl+W and window close requests to the real panel and follows them to the
 * controller's answer. Escape ends one thing at a time, from the innermost outwards: an offered
 * reminder, the open jot, and last the overview; a shown file preview also goes before the
 * overview. A dismissal is a fade on the manual scheduler, so `isHiding()` turns true first and
 * the "dismiss" report follows only once the clock has moved.
 */
#include "FullPictureControllerFixture.h"
#include "library/fullpicture/FanQuickJotDraftModel.h"
#include "objects/preview/PreviewPanel.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QDialog>

// The overview's panel turning Escape and the Close command into the overview's dismissal,
// with the controller's Escape chain in front, under the offscreen platform.

class FullPicturePanelTest : public FullPictureControllerFixture
{
protected:
    // The note has to be in `setup` before `shown()` builds the controller, as it is the one the
    // jot test opens its jot on.
    void SetUp() override
    {
        recordControllerReports();
        setup.previews = {fanTestNote(1)};
        shown();
    }

    QWidget &panel() const { return *controller->panelWindow(); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&panel(), key, modifiers);
    }
    // Dismissed with the controller's own fade: not before it has run, and soon after.
    void expectOwnDismissal()
    {
        EXPECT_TRUE(controller->isHiding());
        // Stops 0.02 seconds short of the fade's end, where only the first report may exist; the
        // next 0.1 seconds go 0.08 past it. `events` must be empty before the dismissal starts, so
        // tests that dismiss twice clear it in between.
        scheduler.advanceSeconds(FullPictureWindowController::ownDismissSeconds - 0.02);
        EXPECT_EQ(events, QStringList{"will dismiss"});
        scheduler.advanceSeconds(0.1);
        EXPECT_EQ(events, (QStringList{"will dismiss", "dismiss"}));
    }
};

TEST_F(FullPicturePanelTest, EscapeWithdrawsTheOfferedReminderThenClosesTheJotThenDismisses)
{
    FullPictureState &state = controller->state();
    // Builds all the layers at once: an open jot, text in its draft and a reminder waiting for
    // confirmation. Each Escape below may remove only the outermost one left.
    state.setFanQuickJotNoteID(fanTestID(1));
    state.fanQuickJotDraft().setText(QStringLiteral("call mum"));
    state.armFanQuickJotReminder(Date(800000000), std::nullopt);

    press(Qt::Key_Escape);
    EXPECT_EQ(state.fanQuickJotConfirmDate(), std::nullopt);
    EXPECT_EQ(state.fanQuickJotNoteID(), fanTestID(1));
    EXPECT_FALSE(controller->isHiding());

    press(Qt::Key_Escape);
    EXPECT_EQ(state.fanQuickJotNoteID(), std::nullopt);
    EXPECT_TRUE(state.fanQuickJotDraft().text().isEmpty());
    EXPECT_FALSE(controller->isHiding());
    EXPECT_TRUE(jots.isEmpty()) << "closing the jot saves nothing";

    press(Qt::Key_Escape);
    expectOwnDismissal();
}

TEST_F(FullPicturePanelTest, EscapeAndCtrlWReachThePanelFromTheFocusedContent)
{
    for (const QKeyCombination key :
         {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::ControlModifier, Qt::Key_W)}) {
        events.clear();
        // Replaces the controller with a fresh one, since the previous one is shown already or has
        // been dismissed.
        shown();
        QWidget *focused = panel().focusWidget();
        ASSERT_NE(focused, nullptr);
        // The focus must be on a widget inside the panel; a key sent to the panel itself would not
        // show that the content passes it on.
        ASSERT_NE(focused, &panel());
        QTest::keyClick(focused, key.key(), key.keyboardModifiers());
        expectOwnDismissal();
    }
}

TEST_F(FullPicturePanelTest, TheCloseCommandAndTheWindowManagersCloseDismissWithoutClosing)
{
    press(Qt::Key_W, Qt::ControlModifier);
    expectOwnDismissal();

    events.clear();
    shown();
    // `close()` returns false because the panel refuses the close event. It stays visible so that
    // the fade can run, and the request becomes an ordinary dismissal.
    EXPECT_FALSE(panel().close());
    EXPECT_TRUE(panel().isVisible());
    expectOwnDismissal();
}

TEST_F(FullPicturePanelTest, AModalDialogKeepsEscape)
{
    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);

    // The key goes straight to the panel, so it is the open modal dialog that holds the dismissal
    // back, not the key's route.
    press(Qt::Key_Escape);
    EXPECT_FALSE(controller->isHiding());

    dialog.hide();
    press(Qt::Key_Escape);
    EXPECT_TRUE(controller->isHiding());
}

TEST_F(FullPicturePanelTest, EscapeClosesAShownFilePreviewFirst)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("list.txt"));
    QFile text(file);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("milk\n");
    // Closing writes the buffered text to disk before the preview is given the file.
    text.close();
    QObject owner;
    PreviewPanel::shared().present({file}, 0, &owner, {});
    ASSERT_TRUE(PreviewPanel::shared().isVisible());

    press(Qt::Key_Escape);
    EXPECT_FALSE(PreviewPanel::shared().isVisible());
    EXPECT_FALSE(controller->isHiding());

    press(Qt::Key_Escape);
    EXPECT_TRUE(controller->isHiding());
}
