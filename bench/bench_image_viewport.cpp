/*
 * Times how long a slot of floating images takes to reconcile its views after a scroll, then
 * reports the views still alive and the process's memory. The image files go into a temporary
 * folder, and the services object is what turns an image's id into its path there. A text view
 * inside a scroll area gets its scheduler and services first and the image records after them.
 * Each iteration then scrolls, reconciles and draws, with the clock running only for the
 * reconcile.
 */
#include "BenchNoteTextView.h"

// A note of 40 floating images of 4000 × 3000 pixels (JPEG files in the attachment folder), 600
// points apart: one viewport reconcile while scrolling (the views near the visible rect made or
// dropped, the rest untouched), and the process's resident memory with the note open and drawn.
#include "BenchImages.h"
#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/textview/reach/TextViewIntake.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "model/objects/media/FloatingImage.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/hosting/host/FloatingSlotReach.h"
#include "objects/hosting/slots/FloatingRecords.h"
#include "platform/process/PrivateTemporaryRoot.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextEdit>
#include <benchmark/benchmark.h>

namespace {

// The attachment folder of a temporary data folder; nothing else.
class BenchImageServices final : public AttachmentIntakeServices
{
public:
    explicit BenchImageServices(QString folder)
        : m_folder(std::move(folder)), m_root(m_folder + QStringLiteral("/runtime"))
    {}
    std::optional<QUuid> noteID(const MirvoTextView &) const override { return std::nullopt; }
    MirvoTextView *editorShowingNote(const QUuid &) const override { return nullptr; }
    bool isSealedNote(const QUuid &) const override { return false; }
    // The benchmark writes its files to the path built here, so a file's name follows from the
    // image's id and extension alone.
    QString attachmentFilePath(const QUuid &id, const QString &extension) const override
    {
        return m_folder + u'/' + id.toString(QUuid::WithoutBraces).toUpper() + u'.' + extension;
    }
    QString attachmentFolder() const override { return m_folder; }
    const PrivateTemporaryRoot &smallTemporaryRoot() const override { return m_root; }
    const PrivateTemporaryRoot &largeTemporaryRoot() const override { return m_root; }
    bool addCaptionOnDrop() const override { return false; }
    void presentAlert(const AlertRequest &) override {}

private:
    // Must stay declared before m_root: members are initialised in this order, and m_root's path
    // is built from m_folder.
    QString m_folder;
    PrivateTemporaryRoot m_root;
};

qint64 residentKilobytes()
{
    // Linux only. Without this file, or without a VmRSS line in it, the result is 0.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return 0;
}

void BM_ImageViewportReconcileWhileScrolling(benchmark::State &state)
{
    // Declared first, so the folder is removed only after the widgets below are gone.
    QTemporaryDir folder;
    const QByteArray photo = jpegOf(photoLike(4000, 3000), 85);
    auto services = std::make_shared<BenchImageServices>(folder.path());
    QList<FloatingImage> images;
    for (int i = 0; i < 40; ++i) {
        FloatingImage image;
        image.id = QUuid::createUuid();
        image.fileExtension = QStringLiteral("jpg");
        image.naturalWidth = 4000;
        image.naturalHeight = 3000;
        image.x = 40;
        image.y = 40 + 600.0 * i;
        image.widthPoints = 400;
        // Read already: the benchmark measures the views, not text recognition.
        image.recognizedText = QString();
        QFile file(services->attachmentFilePath(image.id, image.fileExtension));
        // A short write counts as a failure too. Returning here means the timed loop is never
        // entered.
        if (!file.open(QIODevice::WriteOnly) || file.write(photo) != photo.size()) {
            state.SkipWithError("could not write the images");
            return;
        }
        images.append(image);
    }

    ManualScheduler scheduler;
    QScrollArea area;
    area.setWidgetResizable(true);
    area.resize(700, 600);
    BenchNoteTextView text;
    // The scroll area takes ownership in setWidget below, so the smart pointer has to let go or
    // the widget would be deleted twice.
    QTextEdit *edit = text.edit.release();
    MirvoTextView *view = &text.view;
    setTextViewScheduler(*view, scheduler);
    setIntakeServices(*view, services);
    area.setWidget(edit);
    area.show();
    FloatingObjectHost &host = text.host;
    FloatingKindSlotBase &slot = floatingKindSlot(host, floatingKindOf<FloatingImage>());
    FloatingRecords<FloatingImage>::reload(host, images);
    // Drawn once at the top, then scrolled through to the bottom and back, drawing each stop.
    area.grab();
    const int bottom = area.verticalScrollBar()->maximum();
    int stop = 0;
    for (auto _ : state) {
        // The stops run 1, 2 and on to 39, then 0. Stop 1 gives 19 / 20 of the way down, stop 20
        // the top, stop 39 again 19 / 20 and stop 0 the very bottom.
        stop = (stop + 1) % 40;
        const int value = int(std::abs(stop - 20) / 20.0 * bottom);
        state.PauseTiming();
        area.verticalScrollBar()->setValue(value);
        state.ResumeTiming();
        reconcileFloatingSlot(slot);
        state.PauseTiming();
        area.viewport()->grab();
        state.ResumeTiming();
    }
    // Counted where the last iteration stopped: after 80 iterations stop is 0, which is the bottom
    // of the note.
    state.counters["liveViews"] = double(liveFloatingViews(slot).size());
    state.counters["residentMB"] = double(residentKilobytes()) / 1024;
}
// 80 iterations are two full rounds of the 40 stops, so each position weighs the same in the mean.
BENCHMARK(BM_ImageViewportReconcileWhileScrolling)->Unit(benchmark::kMicrosecond)->Iterations(80);

} // namespace
