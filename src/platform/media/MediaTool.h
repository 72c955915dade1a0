#pragma once

#include "model/values/Geometry.h"
#include "platform/media/MediaProbe.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <expected>
#include <functional>
#include <memory>

// Why a media tool job gave no answer.
enum class MediaToolError {
    // The tool is not installed or could not start.
    unavailable,
    // It ran and failed, or its answer could not be read.
    failed,
    // It ran past its time limit and was stopped.
    timedOut,
};

// A running job of a media tool. Its answer comes once, on the main thread and never inside
// the call that started it, unless the job is cancelled or destroyed first: either stops the
// work at once, without waiting for it to end, and no answer comes.
class MediaToolJob : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    virtual void cancel() = 0;
};

// One re-encoding of a video into an MPEG-4 file.
struct MediaExportRequest
{
    QString sourcePath;
    // A file that exists (made empty and private by the caller); the export replaces it. An
    // export stopped before its answer removes it once its child has ended.
    QString outputPath;
    // The picture is fitted into this box, never enlarged.
    Size box;
    qint64 videoBitsPerSecond = 0;
    // 0 leaves the sound out.
    qint64 audioBitsPerSecond = 0;
    // The export stops at this size; only a guard, for an output that runs far over its aim.
    qint64 fileSizeGuard = 0;

    bool operator==(const MediaExportRequest &) const = default;
};

// What the program asks of ffprobe and ffmpeg: reading a media file's streams, a still
// picture of it, whether its video decodes, and re-encoding it. Every job runs as a child
// process on the main thread's event loop and answers there. Main thread only.
class MediaTool
{
public:
    using ProbeAnswer = std::function<void(std::expected<MediaProbe, MediaToolError>)>;
    using PosterAnswer = std::function<void(std::expected<QImage, MediaToolError>)>;
    using UsableAnswer = std::function<void(bool)>;
    // Seconds of the output written so far.
    using ExportProgress = std::function<void(double seconds)>;
    using ExportAnswer = std::function<void(std::expected<void, MediaToolError>)>;

    virtual ~MediaTool() = default;

    // Streams, sizes, rotation and length, within 10 seconds.
    virtual std::unique_ptr<MediaToolJob> probe(const QString &path, ProbeAnswer answer) = 0;
    // The upright picture at 0.1 s, its longer side at most `longestSide` pixels, within 10
    // seconds.
    virtual std::unique_ptr<MediaToolJob> poster(const QString &path, int longestSide,
                                                 PosterAnswer answer) = 0;
    // True when the file's first video stream decodes, within 10 seconds.
    virtual std::unique_ptr<MediaToolJob> checkUsable(const QString &path, UsableAnswer answer) = 0;
    // No time limit of its own: the caller stops it.
    virtual std::unique_ptr<MediaToolJob> exportVideo(const MediaExportRequest &request,
                                                      ExportProgress progress,
                                                      ExportAnswer answer) = 0;
    // The file's first sound as 16 kHz mono 16-bit samples into `outputPath`, a file that
    // exists; no time limit of its own.
    virtual std::unique_ptr<MediaToolJob> decodeSpeechSamples(const QString &path,
                                                              const QString &outputPath,
                                                              ExportAnswer answer) = 0;
};
