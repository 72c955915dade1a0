#pragma once

#include "FakeWindowStackProbe.h"
#include "StacksFixture.h"
#include "TestShell.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/input/PointerButtons.h"
#include "stacks/StackController.h"
#include "stacks/drop/StackDrops.h"
#include "windows/manager/rooms/shell/ShellWindowOrder.h"
#include "windows/window/reach/NoteWindowAlpha.h"
#include "windows/window/reach/NoteWindowFrame.h"
#include "windows/window/reach/NoteWindowLends.h"

// The pointer's primary button as a test holds it.
class DropTestButton final : public PointerButtons
{
public:
    bool held = true;
    bool primaryButtonPressed() const override { return held; }
};

// Dragging note windows over each other through the real controller: the window system's
// stacking order is the one the test lists, and the pointer's button is held until released.
class DropFixture : public StacksFixture
{
protected:
    // `alsoAdjust` puts in the test's own shell hooks.
    void startDrops(const QList<NoteRecord> &records,
                    std::function<void(TestShell &)> alsoAdjust = {})
    {
        seedNotes(records);
        startStacks([this, alsoAdjust = std::move(alsoAdjust)](TestShell &shell) {
            shell.windowOrder.windowStackProbe = &probe;
            if (alsoAdjust)
                alsoAdjust(shell);
        });
        installFakeAnimator();
        for (int turn = 0; turn < 50 && desktop->openWindowIDs().size() < records.size(); ++turn)
            scheduler.advanceSeconds(0.1);
        ASSERT_EQ(desktop->openWindowIDs().size(), records.size());
        for (const NoteRecord &record : records) {
            NoteWindow &noteWindow = window(record.id);
            lendPointerButtons(noteWindow, button);
            setNoteWindowAlpha(noteWindow, 1);
            ASSERT_TRUE(waitUntilExposed(*desktop->windowWidget(record.id)));
        }
    }

    NoteWindow &window(const QUuid &noteID) { return *desktop->window(noteID); }

    // The windows as the window system lists them, topmost first, at their frames now.
    void listOnScreen(const QList<QWidget *> &topmostFirst)
    {
        probe.topmostFirst.clear();
        for (QWidget *listed : topmostFirst) {
            const NoteWindow *noteWindow = noteWindowOf(listed);
            const Rect frame = noteWindow ? noteWindowFrame(*noteWindow)
                                          : ScreenSpace::fromQt(QRectF(listed->geometry()));
            const bool ignored = listed->windowFlags().testFlag(Qt::WindowTransparentForInput);
            probe.topmostFirst.append({quint64(listed->winId()),
                                       ignored ? StackedWindow::Kind::Ignored
                                               : StackedWindow::Kind::Own,
                                       frame});
        }
    }
    void listNotesOnScreen(const QList<QUuid> &topmostFirst)
    {
        QList<QWidget *> windows;
        for (const QUuid &id : topmostFirst)
            windows.append(desktop->windowWidget(id));
        listOnScreen(windows);
    }

    // The desktop's note window that is the widget, if one is.
    const NoteWindow *noteWindowOf(const QWidget *widget) const
    {
        for (const QUuid &id : desktop->noteWindowIDs())
            if (desktop->windowWidget(id) == widget)
                return desktop->window(id);
        return nullptr;
    }

    // The dragged window moved to the frame, the dragged note on top, as a move of the drag
    // reports it.
    void dragTo(const QUuid &dragged, const Rect &frame, const QList<QUuid> &below)
    {
        setNoteWindowFrame(window(dragged), frame);
        listNotesOnScreen(QList<QUuid>{dragged} + below);
        controller().stackDrops().updateDropSession(dragged);
    }

    // The button comes up and the drag's end reports it.
    void release(const QUuid &dragged)
    {
        button.held = false;
        controller().stackDrops().finishDropSession(dragged);
    }

    FakeWindowStackProbe probe;
    DropTestButton button;
};
