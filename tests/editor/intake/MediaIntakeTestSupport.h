#pragma once

#include "EditorTestSupport.h"
#include "GeneratedMedia.h"
#include "editor/intake/AttachmentIntake.h"
#include "editor/intake/AttachmentPlacement.h"
#include "editor/textview/MirvoTextView.h"
#include "intake/TestIntakeServices.h"
#include "model/objects/media/FloatingVideo.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/hosting/slots/FloatingRecords.h"
#include "objects/media/video/FloatingVideoView.h"
#include "platform/process/MediaFileInspector.h"
#include "platform/process/ShrinkProgress.h"
#include "platform/process/VideoShrinker.h"
#include "store/attachments/FileAttachmentSource.h"

#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtTest/QTest>

// Stands in where ffprobe cannot give the answer a case needs (no size, a size of 0 x 0, a
// large sparse file): a file that exists is playable with the given size.
class MediaIntakeFixedInspector final : public MediaFileInspector
{
public:
    explicit MediaIntakeFixedInspector(std::optional<Size> naturalSize) : m_naturalSize(naturalSize)
    {}
    MediaInspection inspect(const QString &path, bool, std::chrono::milliseconds) const override
    {
        if (!QFileInfo::exists(path))
            return {};
        return {true, m_naturalSize};
    }

private:
    std::optional<Size> m_naturalSize;
};

// A shrinker whose shrinks end when the test says: done writes a real output of the size
// asked for in its folder, as the real one does. A cancel from the progress panel ends the
// shrink as cancelled, as an export would.
class MediaIntakeStandInShrinker final : public VideoShrinker
{
public:
    struct Request
    {
        QString sourcePath;
        qint64 targetBytes = 0;
        qint64 maxBytes = 0;
        bool sourceExisted = false;
        std::shared_ptr<ShrinkProgress> progress;
        std::function<void(Outcome)> completion;
        QString outputPath;
    };

    explicit MediaIntakeStandInShrinker(QString outputFolder)
        : m_outputFolder(std::move(outputFolder))
    {}

    void shrink(const QString &sourcePath, qint64 targetBytes, qint64 maxBytes,
                std::shared_ptr<ShrinkProgress> progress,
                std::function<void(Outcome)> completion) override
    {
        requests.append({sourcePath,
                         targetBytes,
                         maxBytes,
                         QFileInfo::exists(sourcePath),
                         progress,
                         std::move(completion),
                         {}});
        const qsizetype index = requests.size() - 1;
        QObject::connect(
            progress.get(), &ShrinkProgress::cancelled, progress.get(),
            [this, index] { end(index, Outcome::cancelled()); }, Qt::QueuedConnection);
    }

    void finishDone(qsizetype index, qint64 outputBytes)
    {
        QString &path = requests[index].outputPath;
        path = m_outputFolder + u"/mirvo-shrink-out-" +
               QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + u".mp4";
        QFile output(path);
        if (output.open(QIODevice::WriteOnly))
            output.resize(outputBytes);
        end(index, Outcome::done(path));
    }
    void finishFailed(qsizetype index) { end(index, Outcome::failed()); }

    QList<Request> requests;

private:
    void end(qsizetype index, const Outcome &outcome)
    {
        if (auto completion = std::exchange(requests[index].completion, {})) {
            requests[index].progress->finish();
            completion(outcome);
        }
    }

    QString m_outputFolder;
};

// A note's text view with real import services over a temporary folder.
class MediaIntakeFixture
{
public:
    MediaIntakeFixture() : services(std::make_shared<TestIntakeServices>())
    {
        services->showNote(noteID, text.view);
        text.view->setIntakeServices(services);
    }

    MirvoTextView &view() const { return *text.view; }

    // A file of the user's, `bytes` long (sparse) or made by ffmpeg when `bytes` is negative.
    QString userFile(const QString &name, qint64 bytes = -1) const
    {
        const QString path = services->folder() + u"/user/" + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (bytes < 0) {
            const bool audio = name.endsWith(u".m4a");
            GeneratedMedia::ffmpeg(
                {"-f", "lavfi", "-i",
                 audio ? "sine=frequency=440:duration=0.3" : "color=c=blue:s=64x36:d=0.3",
                 "-c:" + QString(audio ? "a" : "v"), audio ? "aac" : "mpeg4", path});
        } else {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.resize(bytes);
        }
        return path;
    }

    bool
    stage(const QString &path, const AttachmentPlacement &placement = {},
          FileAttachmentSourceDisposition disposition = FileAttachmentSourceDisposition::Preserve)
    {
        return view().attachmentIntake().stageMediaAttachment({path, disposition},
                                                              QFileInfo(path).size(), placement);
    }

    // Waits until every media import of the view has ended.
    bool waitForImports() const
    {
        return QTest::qWaitFor(
            [this] {
                return view().attachmentIntake().pendingMediaAttachmentReservations.isEmpty();
            },
            30'000);
    }

    // Whether the inserted video's caption field opens on the next turn.
    bool captionEditorOpens(const QUuid &id)
    {
        text.scheduler.runDue();
        auto *video =
            qobject_cast<FloatingVideoView *>(liveFloatingView(view().floatingObjectHost(), id));
        return video && video->isEditingCaption();
    }

    const QList<FloatingVideo> &videos() const
    {
        return FloatingRecords<FloatingVideo>::of(view().floatingObjectHost());
    }

    QStringList alertMessages() const
    {
        QStringList messages;
        for (const AlertRequest &alert : services->alerts)
            messages << alert.message;
        return messages;
    }

    // Files left in the attachment store and in the temporary roots.
    QStringList storedFiles() const { return filesUnder(services->attachmentFolder()); }
    QStringList temporaryFiles() const
    {
        return filesUnder(services->smallTemporaryRoot().path()) +
               filesUnder(services->largeTemporaryRoot().path());
    }

    // Puts a video of `bytes` on the note, as if stored earlier.
    void seedStoredVideo(qint64 bytes)
    {
        FloatingVideo video;
        video.id = QUuid::createUuid();
        video.sizeBytes = bytes;
        video.x = 2000;
        video.y = 2000;
        FloatingRecords<FloatingVideo>::reload(view().floatingObjectHost(), {video});
    }

    TextViewFixture text;
    std::shared_ptr<TestIntakeServices> services;
    QUuid noteID = QUuid::createUuid();

private:
    static QStringList filesUnder(const QString &folder)
    {
        QStringList files;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QFileInfo(it.next()).fileName();
        return files;
    }
};
