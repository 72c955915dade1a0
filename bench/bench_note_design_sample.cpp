#include "BenchPreferencesDesktop.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "model/preferences/AppPreferences.h"
#include "settings/notedesign/NoteDesignTab.h"
#include "settings/window/PreferencesWindow.h"
#include "windows/defaultnote/PreferencesPreviewEditorService.h"
#include "windows/services/preferences/NotesForPreferences.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>

namespace {

// The preferences desktop with the sample's editor installed as the program installs it.
struct BenchNoteDesignDesktop : BenchPreferencesDesktop
{
    std::unique_ptr<PreferencesPreviewEditorService> editors;

    ~BenchNoteDesignDesktop() { DefaultNoteEditorService::install(nullptr); }

    bool start(benchmark::State &state)
    {
        if (!BenchPreferencesDesktop::start(state))
            return false;
        editors = std::make_unique<PreferencesPreviewEditorService>(
            bench.scheduler, *bench.store, bench.defaults, [](const QUuid &) {});
        DefaultNoteEditorService::install(editors.get());
        windows->room<NotesForPreferences>().setPendingPreferencesTab(PrefsTab::DefaultNote);
        return true;
    }
};

void typeKey(QWidget &view, Qt::Key key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&view, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&view, &release);
}

// The Preferences window opening on Note Design: built with its sample note and editor, laid
// out and painted once.
void BM_NoteDesignFirstShow(benchmark::State &state)
{
    BenchNoteDesignDesktop desktop;
    if (!desktop.start(state))
        return;
    for (auto _ : state) {
        desktop.windows->room<NotesForPreferences>().setPendingPreferencesTab(
            PrefsTab::DefaultNote);
        PreferencesWindow window(desktop.windows->room<NotesForPreferences>());
        BenchPreferencesDesktop::showPaintAndHide(window);
    }
}
BENCHMARK(BM_NoteDesignFirstShow)->Unit(benchmark::kMillisecond);

// One character typed into the sample, from the key to the default text of new notes being
// stored; a backspace alternates with it so the text stays short.
void BM_NoteDesignSampleKeystroke(benchmark::State &state)
{
    BenchNoteDesignDesktop desktop;
    if (!desktop.start(state))
        return;
    PreferencesWindow window(desktop.windows->room<NotesForPreferences>());
    window.show();
    QCoreApplication::processEvents();
    QWidget *view = findNoteTextView(window);
    if (!view) {
        state.SkipWithError("the sample has no editor");
        return;
    }
    view->setFocus();
    bool typed = false;
    for (auto _ : state) {
        typed = !typed;
        if (typed)
            typeKey(*view, Qt::Key_A, QStringLiteral("a"));
        else
            typeKey(*view, Qt::Key_Backspace, QString());
        benchmark::DoNotOptimize(AppPreferences::defaultNewNoteText(desktop.bench.defaults));
    }
}
BENCHMARK(BM_NoteDesignSampleKeystroke)->Unit(benchmark::kMicrosecond);

} // namespace
