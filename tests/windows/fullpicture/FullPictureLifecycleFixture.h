#pragma once

#include "../WindowsFixture.h"
#include "TestShell.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/windows/ActiveDesktopWindow.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/manager/rooms/shell/ShellDisplay.h"
#include "windows/manager/rooms/shell/ShellStacks.h"
#include "windows/services/SpringServices.h"
#include "windows/services/StackServices.h"

#include <QtCore/QSet>
#include <QtWidgets/QApplication>

// The desktop's active window as the test sets it: which window is active, which are this
// program's and which still exist; activations are recorded and change nothing.
class FakeActiveDesktopWindow final : public ActiveDesktopWindow
{
public:
    bool isAvailable() const override { return available; }
    std::optional<quint64> activeWindow() const override
    {
        return available ? active : std::nullopt;
    }
    Owner ownerOf(quint64 window) const override
    {
        if (!available || !exists(window))
            return Owner::Unknown;
        return ours.contains(window) ? Owner::ThisProgram : Owner::AnotherProgram;
    }
    bool exists(quint64 window) const override { return available && existing.contains(window); }
    bool activate(quint64 window) override
    {
        activated.append(window);
        return available;
    }

    bool available = true;
    std::optional<quint64> active;
    QSet<quint64> ours;
    QSet<quint64> existing;
    QList<quint64> activated;
};

// The stacks as the Full Picture asks them: the Spring and the fan reveal as the test sets
// them, and how often the stacks' chrome was hidden.
class FullPictureLifecycleStacks final : public StackServices, public SpringServices
{
public:
    SpringServices &spring() override { return *this; }
    bool isSpringFormed() const override { return springFormed; }
    bool springIncludesFan() const override { return includesFan; }
    bool isFanParkedForReveal() const override { return parked; }
    void hideAllStackChrome() override { ++chromeHides; }

    bool springFormed = false;
    bool includesFan = false;
    bool parked = false;
    int chromeHides = 0;
};

// A window manager with the fake desktop and stacks above, whose notes the test opens.
class FullPictureLifecycleFixture : public WindowsFixture
{
protected:
    static constexpr quint64 otherProgramWindow = 4242;

    void SetUp() override
    {
        WindowsFixture::SetUp();
        AccessibilitySettings::setReduceMotion(false);
        activeDesktop.existing.insert(otherProgramWindow);
        adjustShell = [this](TestShell &shell) {
            shell.display.activeDesktopWindow = &activeDesktop;
            shell.display.compositorRuns = [this] {
                return compositor;
            };
            shell.stacks.makeStackController = [this](StackWindowServices &) {
                auto made = std::make_unique<FullPictureLifecycleStacks>();
                stacks = made.get();
                return made;
            };
        };
    }

    // Starts the manager on these notes, lets its launch finish and opens a window for each
    // one marked open, waiting until it is exposed. No window of the program keeps the keyboard.
    QList<NoteWindow *> startWith(const QList<NoteRecord> &notes)
    {
        seedNotes(notes);
        startDesktop();
        desktop->stack();
        scheduler.runDue();
        QList<NoteWindow *> windows;
        for (const NoteRecord &record : notes) {
            if (!record.isOpen)
                continue;
            desktop->openNoteWindow(record.id, false, false, false);
            NoteWindow *window = desktop->window(record.id);
            EXPECT_TRUE(window && waitUntilExposed(*desktop->windowWidget(record.id)));
            windows.append(window);
        }
        QApplication::setActiveWindow(nullptr);
        return windows;
    }

    void setPreferences(const std::function<void(AppPreferences &)> &change)
    {
        AppPreferences preferences = store->preferences();
        change(preferences);
        store->setPreferences(preferences);
    }

    // The overview's own dismissal (Escape), run to its end and the turn after.
    void dismissOverview()
    {
        desktop->room<FullPictureHost>().hideFullPicture(
            FullPictureHost::fullPictureViewHideSeconds, {});
        scheduler.advanceSeconds(FullPictureHost::fullPictureViewHideSeconds);
        scheduler.runDue();
    }

    // A fade's last frame comes at the first display frame after its duration.
    void finishNoteFade()
    {
        scheduler.advanceSeconds(FullPictureHost::fullPictureNoteFadeSeconds + 0.05);
    }

    FakeActiveDesktopWindow activeDesktop;
    FullPictureLifecycleStacks *stacks = nullptr;
    bool compositor = true;
};
