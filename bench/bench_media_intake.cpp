#include "BenchNoteTextView.h"
// A 300,000,000-byte video imported on the direct road into a note's real text view: the copy
// runs on the attachment worker and the inspection on the thread pool, so the main thread only
// starts the import and places the object. The counter is the longest stretch in which the main
// thread could not turn (a 1 ms precise timer measures the gaps between its turns).
#include "../tests/editor/intake/TestIntakeServices.h"
#include "editor/intake/AttachmentIntake.h"
#include "editor/intake/AttachmentPlacement.h"
#include "editor/textview/reach/TextViewIntake.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "model/objects/media/FloatingVideo.h"
#include "objects/hosting/slots/FloatingRecords.h"
#include "platform/time/ManualScheduler.h"
#include "store/attachments/FileAttachmentSource.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTextEdit>
#include <benchmark/benchmark.h>

namespace {

constexpr qint64 benchMediaBytes = 300'000'000;

// ffprobe would reject a file of zeros; what it costs runs off the main thread anyway.
class BenchPlayableInspector final : public MediaFileInspector
{
public:
    MediaInspection inspect(const QString &, bool, std::chrono::milliseconds) const override
    {
        return {true, Size{1920, 1080}};
    }
};

void BM_MediaImportLongestMainThreadStall(benchmark::State &state)
{
    ManualScheduler scheduler;
    QScrollArea area;
    BenchNoteTextView text;
    QTextEdit *edit = text.edit.release();
    MirvoTextView *view = &text.view;
    setTextViewScheduler(*view, scheduler);
    area.setWidget(edit);
    area.resize(330, 480);
    area.show();
    auto services = std::make_shared<TestIntakeServices>();
    services->inspector = std::make_shared<BenchPlayableInspector>();
    const QUuid noteID = QUuid::createUuid();
    services->showNote(noteID, view);
    setIntakeServices(*view, services);
    const QString source = services->folder() + u"/clip.mp4";
    QFile file(source);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(benchMediaBytes)) {
        state.SkipWithError("cannot write the source");
        return;
    }
    file.close();
    using Videos = FloatingRecords<FloatingVideo>;

    double longestStallMs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        qint64 lastTurn = 0;
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            longestStallMs = std::max(longestStallMs, double(now - lastTurn) / 1e6);
            lastTurn = now;
        });
        ticker.start();
        AttachmentIntake::of(*view).stageMediaAttachment({source}, benchMediaBytes, {});
        while (!AttachmentIntake::of(*view).pendingMediaAttachmentReservations.isEmpty())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        const qint64 now = clock.nsecsElapsed();
        longestStallMs = std::max(longestStallMs, double(now - lastTurn) / 1e6);

        state.PauseTiming();
        for (const FloatingVideo &video : Videos::of(text.host))
            QFile::remove(services->attachmentFilePath(video.id, video.fileExtension));
        Videos::reload(text.host, {});
        state.ResumeTiming();
    }
    state.counters["longestStallMs"] = longestStallMs;
    state.counters["alerts"] = double(services->alerts.size());
}
BENCHMARK(BM_MediaImportLongestMainThreadStall)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
