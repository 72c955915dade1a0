#pragma once

#include "FakeWindowStackProbe.h"
#include "TestShell.h"
#include "WindowsFixture.h"
#include "windows/manager/rooms/shell/ShellApplication.h"
#include "windows/manager/rooms/shell/ShellWindowOrder.h"
#include "windows/window/reach/NoteWindowFrame.h"
#include "windows/window/reach/NoteWindowPresence.h"

// Note windows shown on the offscreen screen, a desktop stacking order the test lays out, and
// the full picture and the program's activity as the test sets them.
class VisibilityFixture : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        adjustShell = [this](TestShell &shell) {
            shell.windowOrder.windowStackProbe = &probe;
            shell.application.applicationIsActive = [this] {
                return applicationActive;
            };
        };
    }

    // Opens the notes and waits for each window to be exposed.
    QList<NoteWindow *> openNotes(const QList<NoteRecord> &notes)
    {
        seedNotes(notes);
        startDesktop();
        QList<NoteWindow *> windows;
        for (const NoteRecord &record : notes) {
            desktop->openNoteWindow(record.id, false, false, false);
            NoteWindow *window = desktop->window(record.id);
            EXPECT_TRUE(waitUntilExposed(*desktop->windowWidget(record.id)));
            setNoteWindowFrame(*window, record.frame);
            windows.append(window);
        }
        return windows;
    }

    // The probe lists the windows in this order, front first.
    void stackFrontToBack(const QList<NoteWindow *> &windows)
    {
        probe.topmostFirst.clear();
        for (NoteWindow *window : windows)
            probe.topmostFirst.append(
                {noteWindowSystemID(*window), StackedWindow::Kind::Own, noteWindowFrame(*window)});
    }

    FakeWindowStackProbe probe;
    bool applicationActive = true;
};
