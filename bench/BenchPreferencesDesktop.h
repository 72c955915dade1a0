#pragma once

#include "../tests/support/TestDesktop.h"
#include "../tests/support/TestShell.h"
#include "BenchNoteStore.h"
#include "stacks/AppStacks.h"
#include "windows/manager/rooms/shell/ShellStacks.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>
#include <benchmark/benchmark.h>
#include <memory>

// The window manager with its real stack controller over an empty bench store, as the
// preferences window's benchmarks need it.
struct BenchPreferencesDesktop
{
    BenchNoteStore bench;
    std::unique_ptr<TestDesktop> windows;

    // False, with the benchmark marked skipped, when the store cannot start.
    bool start(benchmark::State &state)
    {
        if (!bench.start({})) {
            state.SkipWithError("could not start the store");
            return false;
        }
        windows = std::make_unique<TestDesktop>(
            *bench.store, bench.scheduler, bench.defaults, [](TestShell &shell) {
                shell.stacks.makeStackController = AppStacks::stackControllerMaker();
            });
        windows->start();
        return true;
    }

    // A window's first show: shown, painted whole and hidden again.
    static void showPaintAndHide(QWidget &window)
    {
        window.show();
        QImage picture(window.size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&picture);
        window.render(&painter);
        benchmark::DoNotOptimize(picture.constBits());
        window.hide();
    }
};
