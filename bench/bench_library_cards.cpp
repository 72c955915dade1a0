#include "../tests/library/window/RecordingLibraryServices.h"
#include "BenchNoteStore.h"
#include "library/cards/LibraryCardDragController.h"
#include "library/cards/LibraryCardsView.h"
#include "library/list/LibraryPointerEventState.h"
#include "library/list/LibraryScrollGuard.h"
#include "library/notecard/LibraryCardServices.h"
#include "library/view/LibraryView.h"
#include "model/appearance/StickyColor.h"
#include "model/library/LibraryItem.h"
#include "model/library/LibraryRecentsHold.h"
#include "model/library/LibrarySelection.h"
#include "model/previews/NotePreview.h"
#include "platform/input/PointerButtons.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtGui/QImage>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

// The card grid as the library window shows it (1100 wide less the 280-pt section column, 668
// high under the top bar) over the notes of a real store, each with a body preview as the
// window manager hands them over. Both figures need the grid's cards: without them the bench
// reports an error instead of a time.
//   bench_library_cards --benchmark_filter=FirstLayout   target: under 150 ms
//   bench_library_cards --benchmark_filter=ScrollFrame   target: no frame over 16 ms
//   bench_library_cards --benchmark_filter=SelectAll     every shown card selected, then none

namespace {

constexpr int libraryCardsBenchWidth = 820;
constexpr int libraryCardsBenchHeight = 668;

QList<NoteRecord> libraryCardsBenchNotes(int count)
{
    const QList<StickyColor> colors{StickyColor::Yellow, StickyColor::Blue, StickyColor::Pink,
                                    StickyColor::Green, StickyColor::Lavender};
    QList<NoteRecord> notes;
    for (int n = 0; n < count; ++n) {
        NoteRecord note;
        note.id = QUuid::createUuid();
        note.title = QStringLiteral("Groceries %1").arg(n);
        note.text = note.title + QStringLiteral("\nMilk, eggs, bread, coffee beans, two lemons and "
                                                "something for the weekend that is not pasta.\n")
                                     .repeated(3);
        note.color = colors.at(n % colors.size());
        note.modifiedAt = Date(700000000 - n * 60);
        note.contentEditedAt = note.modifiedAt;
        note.frame = Rect(100, 100, 300, 330);
        notes.append(note);
    }
    return notes;
}

// Runs the event loop until `done`, for at most five seconds; false when it never came.
bool libraryCardsBenchUntil(const std::function<bool()> &done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 5000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

struct LibraryCardsBench
{
    explicit LibraryCardsBench(int count)
    {
        const QList<NoteRecord> notes = libraryCardsBenchNotes(count);
        if (!store.start(notes))
            return;
        services = std::make_unique<RecordingLibraryServices>(*store.store, store.scheduler);
        for (const NoteRecord &note : notes) {
            NotePreview preview;
            preview.id = note.id;
            preview.title = note.title;
            preview.bodyPreview = note.text;
            services->previews.insert(note.id, preview);
        }
        view = std::make_unique<LibraryView>(*services, selection, recents,
                                             LibrarySection(LibrarySection::Kind::all), true);
        items = view->cardItems();
        cardServices = std::make_unique<LibraryCardServices>(
            LibraryCardServices{*services, store.scheduler, PointerButtons::system(),
                                LibraryScrollGuard::shared(), LibraryPointerEventState::shared(),
                                [](const QUrl &) {}, {}, store.store->paths().attachments});
    }

    // A grid shown with the items, once it placed its cards; none when it never did.
    std::unique_ptr<LibraryCardsView> shownGrid()
    {
        auto grid = std::make_unique<LibraryCardsView>(selection, controller, *cardServices,
                                                       LibraryCardsView::Actions{});
        bool placed = false;
        const QMetaObject::Connection placing = QObject::connect(
            grid.get(), &LibraryCardsView::cardsPlaced, grid.get(), [&placed] { placed = true; });
        grid->resize(libraryCardsBenchWidth, libraryCardsBenchHeight);
        LibraryCardsView::Inputs inputs;
        inputs.items = items;
        inputs.section = LibrarySection(LibrarySection::Kind::all);
        inputs.pageToken = QStringLiteral("recent");
        inputs.canReorder = true;
        grid->setInputs(std::move(inputs));
        grid->show();
        const bool didPlace = libraryCardsBenchUntil([&placed] { return placed; });
        QObject::disconnect(placing);
        if (!didPlace)
            return nullptr;
        return grid;
    }

    BenchNoteStore store;
    std::unique_ptr<RecordingLibraryServices> services;
    LibrarySelection selection;
    LibraryRecentsHold recents{[] {
        return false;
    }};
    std::unique_ptr<LibraryView> view;
    LibraryCardDragController controller;
    std::unique_ptr<LibraryCardServices> cardServices;
    QList<LibraryItem> items;
};

// The viewport painted as the screen would get it.
void libraryCardsBenchPaint(LibraryCardsView &grid, QImage &image)
{
    image.fill(Qt::transparent);
    grid.scrollArea().viewport()->render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

// From the inputs to the first painted viewport of 200 cards.
void BM_LibraryCardsFirstLayout(benchmark::State &state)
{
    LibraryCardsBench bench(int(state.range(0)));
    if (bench.items.size() != state.range(0)) {
        state.SkipWithError("the notes could not be set up");
        return;
    }
    QImage image(libraryCardsBenchWidth, libraryCardsBenchHeight,
                 QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        std::unique_ptr<LibraryCardsView> grid = bench.shownGrid();
        if (!grid) {
            state.SkipWithError("the grid placed no cards");
            return;
        }
        libraryCardsBenchPaint(*grid, image);
        state.PauseTiming();
        grid.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["target_ms"] = 150;
}
BENCHMARK(BM_LibraryCardsFirstLayout)->Arg(200)->Unit(benchmark::kMillisecond);

// One frame of a fast scroll (61 pt, a new row every fourth frame at 60 Hz): the scroll, the
// cards that come into view built and placed, the viewport painted; the worst frame is kept.
void BM_LibraryCardsScrollFrame(benchmark::State &state)
{
    LibraryCardsBench bench(200);
    std::unique_ptr<LibraryCardsView> grid = bench.shownGrid();
    if (!grid) {
        state.SkipWithError("the grid placed no cards");
        return;
    }
    QScrollBar &bar = *grid->scrollArea().verticalScrollBar();
    if (bar.maximum() <= 0) {
        state.SkipWithError("the grid does not scroll");
        return;
    }
    QImage image(libraryCardsBenchWidth, libraryCardsBenchHeight,
                 QImage::Format_ARGB32_Premultiplied);
    double worstMs = 0;
    int framesOver = 0;
    QElapsedTimer frame;
    for (auto _ : state) {
        if (bar.value() >= bar.maximum()) {
            // The jump back shows a whole new screen: no scroll frame, not counted.
            state.PauseTiming();
            bar.setValue(0);
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
        frame.start();
        bar.setValue(bar.value() + 61);
        QCoreApplication::processEvents();
        libraryCardsBenchPaint(*grid, image);
        const double ms = frame.nsecsElapsed() / 1e6;
        worstMs = std::max(worstMs, ms);
        framesOver += ms > 16 ? 1 : 0;
    }
    state.counters["worst_frame_ms"] = worstMs;
    state.counters["frames_over_target"] = framesOver;
    state.counters["target_ms"] = 16;
}
BENCHMARK(BM_LibraryCardsScrollFrame)->Unit(benchmark::kMillisecond);

// Select All and back (as Ctrl+A, a marquee step or a drop does): every shown card hears the
// selection, and the viewport is painted.
void BM_LibraryCardsSelectAll(benchmark::State &state)
{
    LibraryCardsBench bench(200);
    std::unique_ptr<LibraryCardsView> grid = bench.shownGrid();
    if (!grid) {
        state.SkipWithError("the grid placed no cards");
        return;
    }
    LibrarySelectionState all;
    for (const LibraryItem &item : std::as_const(bench.items))
        all.selection.insert(item.id);
    QImage image(libraryCardsBenchWidth, libraryCardsBenchHeight,
                 QImage::Format_ARGB32_Premultiplied);
    bool selected = false;
    for (auto _ : state) {
        selected = !selected;
        if (selected)
            bench.selection.setState(all);
        else
            bench.selection.clear();
        QCoreApplication::processEvents();
        libraryCardsBenchPaint(*grid, image);
    }
}
BENCHMARK(BM_LibraryCardsSelectAll)->Unit(benchmark::kMillisecond);

} // namespace
