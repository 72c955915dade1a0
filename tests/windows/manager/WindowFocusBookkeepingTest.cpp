/*
 * Checks what a note does with its caret, selection and place in the window order when it stops
 * being the key window, and how a group of windows is brought back to the front. The tests set the
 * active window through QApplication and then call noteWindowDidResignKey() themselves, so the
 * order of the two is under their control: the handler looks at the window that is active by then.
 * Work put off to a later turn runs only when a test calls scheduler.runDue(), which lets it check
 * the state before and after.
 */
#include "WindowsFixture.h"
#include "ZOrderSpy.h"
#include "model/objects/cards/FloatingClicker.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "platform/desktop/VirtualDesktops.h"
#include "widgets/VisibleWindows.h"
#include "windows/manager/NoteActivation.h"
#include "windows/manager/NoteKeyFocus.h"
#include "windows/visibility/HiddenNotes.h"
#include "windows/window/NoteWindow.h"

#include <QtWidgets/QApplication>

namespace {

// Desktops as a test sets them: every window on the one in view, or none.
class FocusBookkeepingDesktops : public VirtualDesktops
{
public:
    // Read at each call, so a test can move the note out of view after its window is open.
    bool onActiveDesktop = true;
    bool isOnAllDesktops(const QWindow &) const override { return false; }
    bool isOnActiveDesktop(const QWindow &) const override { return onActiveDesktop; }
    void moveToActiveDesktop(QWindow &) override {}
};

class WindowFocusBookkeepingTest : public WindowsFixture
{
protected:
    void TearDown() override { QApplication::setActiveWindow(nullptr); }

    // An open note with a selected clicker and the caret in its text; its text view.
    QWidget &focusedNoteWithSelection(NoteRecord record)
    {
        FloatingClicker clicker;
        clicker.id = QUuid::createUuid();
        record.floatingClickers = {clicker};
        // Has to be set before objects() is used, which finds the window by this ID.
        noteID = record.id;
        seedNotes({record});
        startDesktop();
        NoteWindow *noteWindow = desktop->window(noteID);
        // From here on the note asks the test's desktops, not the real ones, whether it is in
        // view.
        noteWindow->virtualDesktops = &desktops;
        QWidget &view = *noteWindow->textView();
        noteWindow->makeFirstResponder(&view);
        selectFloatingObject(objects(), FloatingKind::clicker, clicker.id);
        // Confirms the starting state, so that a selection found empty later was really cleared
        // and not missing from the start.
        EXPECT_TRUE(selectedFloatingObject(objects()).has_value());
        return view;
    }

    FloatingObjectHost &objects() const { return *objectsOf(desktop->window(noteID)); }

    FocusBookkeepingDesktops desktops;
    QUuid noteID;
};

} // namespace

TEST_F(WindowFocusBookkeepingTest, LeavingANoteTakesItsCaretAndSelectionUnlessAPanelOfItTookOver)
{
    QWidget &view = focusedNoteWithSelection(note(QStringLiteral("text"), {100, 200, 300, 400}));
    NoteWindow &noteWindow = *desktop->window(noteID);

    // The note's context popover became the active window: the note stays as it was.
    QWidget panel;
    // The property alone marks the widget as a context panel; it holds just true, not the ID of a
    // note.
    panel.setProperty(NoteKeyFocus::contextMenuPanelProperty, true);
    QApplication::setActiveWindow(&panel);
    desktop->room<NoteKeyFocus>().noteWindowDidResignKey(noteID);
    EXPECT_EQ(noteWindow.focusWidget(), &view);
    EXPECT_TRUE(selectedFloatingObject(objects()).has_value());
    EXPECT_FALSE(noteWindow.keepsEditorBlurredOnActivation);

    // The same call with no window active now takes focus and selection, and sets the flag that
    // was still clear above.
    QApplication::setActiveWindow(nullptr);
    desktop->room<NoteKeyFocus>().noteWindowDidResignKey(noteID);
    EXPECT_EQ(noteWindow.focusWidget(), nullptr);
    EXPECT_FALSE(selectedFloatingObject(objects()).has_value());
    EXPECT_TRUE(noteWindow.keepsEditorBlurredOnActivation);
}

TEST_F(WindowFocusBookkeepingTest, ANoteHiddenWhileKeyGetsItsTextTheKeyboardWhenShownAgain)
{
    QWidget &view = focusedNoteWithSelection(note(QStringLiteral("text"), {100, 200, 300, 400}));
    NoteWindow &noteWindow = *desktop->window(noteID);
    noteWindow.show();
    QApplication::setActiveWindow(&noteWindow);
    // The text must hold the keyboard before the hide, or getting it back at the end would prove
    // nothing.
    ASSERT_EQ(QApplication::focusWidget(), &view);

    // The hide comes before the resign, so the handler meets a window that is already hidden.
    desktop->room<HiddenNotes>().hideAllNotes();
    QApplication::setActiveWindow(nullptr);
    desktop->room<NoteKeyFocus>().noteWindowDidResignKey(noteID);
    // The window system's word of the focus the closing tray menu gave back comes after the
    // hide: the hidden window is activated once more, its text out of sight.
    QApplication::setActiveWindow(&noteWindow);
    QApplication::setActiveWindow(nullptr);
    // An ordinary leave sets this flag, as the test above shows; a note hidden while key must keep
    // it clear through the late activation too. The selection is cleared either way.
    EXPECT_FALSE(noteWindow.keepsEditorBlurredOnActivation);
    EXPECT_FALSE(selectedFloatingObject(objects()).has_value());

    desktop->room<HiddenNotes>().showHiddenNotes();
    ASSERT_TRUE(noteWindow.isVisible());
    // The window system grants the activation asked for.
    QApplication::setActiveWindow(&noteWindow);
    EXPECT_EQ(QApplication::focusWidget(), &view);
}

TEST_F(WindowFocusBookkeepingTest, AGluedNoteGoesBackOnlyWhenNoWindowIsActiveAndItIsInView)
{
    struct Case
    {
        const char *name;
        bool glued;
        bool anotherWindowActive;
        bool onActiveDesktop;
        // True only if the note is glued, no other window is active and the note is on the desktop
        // in view. Each of the three false rows breaks just one of these conditions.
        bool sentBack;
    };
    for (const Case &c : {Case{"glued, program left", true, false, true, true},
                          Case{"another note became active", true, true, true, false},
                          Case{"on another desktop", true, false, false, false},
                          Case{"not glued", false, false, true, false}}) {
        SCOPED_TRACE(c.name);
        // Every row starts afresh, as focusedNoteWithSelection() seeds a store and starts a
        // desktop again. The desktop goes first, so that it does not outlive the store.
        desktop.reset();
        store.reset();
        NoteRecord record = note(QStringLiteral("text"), {100, 200, 300, 400});
        record.isGluedToDesktop = c.glued;
        focusedNoteWithSelection(record);
        NoteWindow &noteWindow = *desktop->window(noteID);
        noteWindow.show();
        desktops.onActiveDesktop = c.onActiveDesktop;
        QWidget other;
        QApplication::setActiveWindow(c.anotherWindowActive ? &other : nullptr);
        ZOrderSpy zOrder;
        // Installed after the show and the change of active window, so only moves caused by the
        // resign are counted.
        noteWindow.installEventFilter(&zOrder);

        desktop->room<NoteKeyFocus>().noteWindowDidResignKey(noteID);
        EXPECT_EQ(zOrder.changes, 0) << "not before the activation has settled";
        // The choice is made in this later turn, when it is known whether another window became
        // active.
        scheduler.runDue();

        EXPECT_EQ(zOrder.changes, c.sentBack ? 1 : 0);
        // The window lives on until the next row resets the desktop, while the spy ends with this
        // row.
        noteWindow.removeEventFilter(&zOrder);
        QApplication::setActiveWindow(nullptr);
    }
}

TEST_F(WindowFocusBookkeepingTest, WindowsComeBackToTheFrontInTheirCapturedOrderOnTheNextTurn)
{
    const NoteRecord a = note(QStringLiteral("a"), {100, 200, 300, 400});
    const NoteRecord b = note(QStringLiteral("b"), {500, 200, 300, 400});
    seedNotes({a, b});
    startDesktop();
    NoteWindow *first = desktop->window(a.id);
    NoteWindow *second = desktop->window(b.id);
    // Both start hidden, so being visible in front later can only come from the refront.
    first->hide();
    second->hide();
    const int activationsBefore = activations;

    // Windows are ordered front one after the other in list order, so each lands above the one
    // before: {second, first} ends with first on top and second below it.
    desktop->room<NoteActivation>().refrontWindows({second, first});
    EXPECT_FALSE(first->isVisible());
    scheduler.runDue();

    // One activation serves the whole group, not one for each window.
    EXPECT_EQ(activations, activationsBefore + 1);
    const QList<QWidget *> frontToBack = VisibleWindows::frontToBack();
    // Stops here if fewer than two windows are visible, as at(1) below needs two.
    ASSERT_GE(frontToBack.size(), 2);
    EXPECT_EQ(frontToBack.at(0), first) << "the last one ordered front is in front";
    EXPECT_EQ(frontToBack.at(1), second);
}
