#pragma once

#include "FakeDockProbe.h"
#include "FakeGlobalPointer.h"
#include "FakePressMonitor.h"
#include "FakeWorkspaceMonitor.h"
#include "library/fullpicture/FullPicturePanel.h"
#include "library/fullpicture/FullPictureState.h"
#include "library/fullpicture/FullPictureWindowController.h"
#include "platform/desktop/VirtualDesktops.h"
#include "platform/time/ManualScheduler.h"

#include <gtest/gtest.h>
#include <memory>

// Desktops that keep no virtual desktops.
class FullPictureTestDesktops final : public VirtualDesktops
{
public:
    bool isOnAllDesktops(const QWindow &) const override { return true; }
    bool isOnActiveDesktop(const QWindow &) const override { return true; }
    void moveToActiveDesktop(QWindow &) override {}
};

// A real controller on a manual scheduler, with the desktop's services standing in: the
// test fills `setup` and `callbacks`, then calls `make()`.
class FullPictureControllerFixture : public ::testing::Test
{
protected:
    FullPictureWindowController &make()
    {
        controller = std::make_unique<FullPictureWindowController>(
            setup, callbacks,
            FullPictureWindowController::Services{scheduler, desktops, pointer, dock, presses,
                                                  workspace});
        return *controller;
    }

    ManualScheduler scheduler;
    FullPictureTestDesktops desktops;
    FakeGlobalPointer pointer;
    FakeDockProbe dock;
    FakePressMonitor presses;
    FakeWorkspaceMonitor workspace;
    FullPictureOverview::Setup setup;
    FullPictureOverview::Callbacks callbacks;
    std::unique_ptr<FullPictureWindowController> controller;
};
