#include "BenchPreferencesDesktop.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "settings/notedesign/NoteDesignOpacityRows.h"
#include "settings/notedesign/NoteDesignPreview.h"
#include "settings/notedesign/NoteDesignSliderRow.h"
#include "settings/notedesign/NoteDesignTab.h"
#include "settings/party/PartyModeController.h"
#include "settings/window/PreferencesWindow.h"
#include "windows/services/preferences/NotesForPreferences.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QSlider>
#include <benchmark/benchmark.h>

namespace {

// The window built, laid out and painted once: the first show up to its first picture.
void BM_PreferencesFirstShow(benchmark::State &state)
{
    BenchPreferencesDesktop desktop;
    if (!desktop.start(state))
        return;
    for (auto _ : state) {
        PreferencesWindow window(desktop.windows->room<NotesForPreferences>());
        window.resize(700, 660);
        BenchPreferencesDesktop::showPaintAndHide(window);
    }
}
BENCHMARK(BM_PreferencesFirstShow)->Unit(benchmark::kMillisecond);

// A switch between General and Fan & Spring with no glide (Reduce Motion: the window takes
// its new size at once): the new page shown and painted.
void BM_PreferencesTabSwitch(benchmark::State &state)
{
    AccessibilitySettings::setReduceMotion(true);
    BenchPreferencesDesktop desktop;
    if (!desktop.start(state))
        return;
    PreferencesWindow window(desktop.windows->room<NotesForPreferences>());
    window.resize(700, 660);
    window.show();
    QCoreApplication::processEvents();
    QImage picture(window.size(), QImage::Format_ARGB32_Premultiplied);
    bool fanSpring = false;
    for (auto _ : state) {
        fanSpring = !fanSpring;
        window.selectTab(fanSpring ? PrefsTab::FullPicture : PrefsTab::General);
        QPainter painter(&picture);
        window.render(&painter);
        benchmark::DoNotOptimize(picture.constBits());
        desktop.bench.scheduler.runDue();
    }
    AccessibilitySettings::setReduceMotion(false);
}
BENCHMARK(BM_PreferencesTabSwitch)->Unit(benchmark::kMillisecond);

// One move of a Note Design opacity drag: the live value set, the tab following it and the
// sample repainted. Nothing is written until the release.
void BM_NoteDesignSliderMove(benchmark::State &state)
{
    BenchPreferencesDesktop desktop;
    if (!desktop.start(state))
        return;
    desktop.windows->room<NotesForPreferences>().setPendingPreferencesTab(PrefsTab::DefaultNote);
    PreferencesWindow window(desktop.windows->room<NotesForPreferences>());
    window.show();
    QCoreApplication::processEvents();
    auto *tab = window.findChild<NoteDesignTab *>();
    QWidget &sample = tab->preview().widget();
    QSlider &slider = tab->opacityRows().noteRow()->slider();
    QImage picture(sample.size(), QImage::Format_ARGB32_Premultiplied);
    slider.setSliderDown(true);
    int position = 0;
    for (auto _ : state) {
        position = (position + 37) % slider.maximum();
        slider.setSliderPosition(position);
        QPainter painter(&picture);
        sample.render(&painter);
        benchmark::DoNotOptimize(picture.constBits());
    }
    slider.setSliderDown(false);
}
BENCHMARK(BM_NoteDesignSliderMove)->Unit(benchmark::kMicrosecond);

// One frame of the party: a 1/60 s tick retints the eight tabs, and the window is painted.
void BM_PreferencesPartyFrame(benchmark::State &state)
{
    BenchPreferencesDesktop desktop;
    if (!desktop.start(state))
        return;
    PreferencesWindow window(desktop.windows->room<NotesForPreferences>());
    window.resize(700, 660);
    window.show();
    QCoreApplication::processEvents();
    window.party().start();
    QImage picture(window.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        desktop.bench.scheduler.advanceSeconds(PartyModeController::tickSeconds);
        QPainter painter(&picture);
        window.render(&painter);
        benchmark::DoNotOptimize(picture.constBits());
    }
    window.party().stop();
}
BENCHMARK(BM_PreferencesPartyFrame)->Unit(benchmark::kMillisecond);

} // namespace
