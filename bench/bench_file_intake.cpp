#include "BenchNoteTextView.h"
// A 300,000,000-byte file dropped on a note: the copy into storage runs on the attachment
// worker while the main thread keeps turning. A 1 ms timer on the main thread measures the
// longest gap between its ticks from the drop until the chip is on the note; the target is
// under 50 ms.
#include "../tests/editor/intake/TestIntakeServices.h"
#include "editor/intake/AttachmentIntake.h"
#include "editor/textview/reach/TextViewIntake.h"
#include "model/objects/media/FloatingFileAttachment.h"
#include "objects/hosting/slots/FloatingRecords.h"
#include "store/attachments/AttachmentIOQueue.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QMimeData>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTextEdit>
#include <benchmark/benchmark.h>

namespace {

constexpr qint64 fileIntakeBenchBytes = 300'000'000;

void BM_ImportThreeHundredMegabyteFile(benchmark::State &state)
{
    auto services = std::make_shared<TestIntakeServices>();
    const QString path = services->folder() + u"/big.zip";
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(fileIntakeBenchBytes)) {
            state.SkipWithError("could not make the source file");
            return;
        }
    }
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(path)});

    double longestStallMs = 0;
    double importMs = 0;
    for (auto _ : state) {
        QScrollArea area;
        area.setWidgetResizable(true);
        area.resize(600, 700);
        BenchNoteTextView text;
        QTextEdit *edit = text.edit.release();
        MirvoTextView *view = &text.view;
        setIntakeServices(*view, services);
        area.setWidget(edit);
        area.show();
        const QUuid noteID = QUuid::createUuid();
        services->showNote(noteID, view);
        using Files = FloatingRecords<FloatingFileAttachment>;

        QEventLoop loop;
        QElapsedTimer sinceTick;
        QElapsedTimer sinceDrop;
        QTimer ticker;
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
            longestStallMs = std::max(longestStallMs, sinceTick.nsecsElapsed() / 1e6);
            sinceTick.restart();
            if (!Files::of(text.host).isEmpty() &&
                AttachmentIntake::of(*view).inFlightFileImportCount == 0)
                loop.quit();
        });
        sinceDrop.start();
        sinceTick.start();
        ticker.start();
        // The drop itself runs on the main thread as the first stall.
        QTimer::singleShot(0, edit, [&] {
            AttachmentIntake::of(*view).insertDroppedFileURLs(dropped, false, Point{200, 300});
        });
        QTimer::singleShot(60'000, &loop, &QEventLoop::quit);
        loop.exec();
        importMs = sinceDrop.nsecsElapsed() / 1e6;
        if (Files::of(text.host).size() != 1 || !services->alerts.isEmpty())
            state.SkipWithError("the file was not attached");
        for (const FloatingFileAttachment &chip : Files::of(text.host))
            QFile::remove(services->attachmentFilePath(chip.id, chip.fileExtension));
        services->showNote(noteID, nullptr);
    }
    state.counters["longestStallMs"] = longestStallMs;
    state.counters["importMs"] = importMs;
}
BENCHMARK(BM_ImportThreeHundredMegabyteFile)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
