#pragma once

#include "platform/media/MediaTool.h"
#include "platform/time/Clock.h"

class Scheduler;

// MediaTool over Debian's ffprobe and ffmpeg, each job one child process started with an
// argument list (no shell). Files are named with "file:" and only the file protocol is allowed,
// so a name with a colon or a leading dash is never read as a protocol or an option, and a
// crafted file cannot make the tool reach the network. Time limits run on the scheduler.
class FfmpegMediaTool final : public MediaTool
{
public:
    static constexpr auto jobTimeLimit = std::chrono::seconds(10);
    // The most a probe or a poster may print before it counts as failed.
    static constexpr qint64 outputLimitBytes = 64 * 1024 * 1024;

    explicit FfmpegMediaTool(Scheduler &scheduler, QString ffprobe = QStringLiteral("ffprobe"),
                             QString ffmpeg = QStringLiteral("ffmpeg"));

    std::unique_ptr<MediaToolJob> probe(const QString &path, ProbeAnswer answer) override;
    std::unique_ptr<MediaToolJob> poster(const QString &path, int longestSide,
                                         PosterAnswer answer) override;
    std::unique_ptr<MediaToolJob> checkUsable(const QString &path, UsableAnswer answer) override;
    std::unique_ptr<MediaToolJob> exportVideo(const MediaExportRequest &request,
                                              ExportProgress progress,
                                              ExportAnswer answer) override;
    std::unique_ptr<MediaToolJob> decodeSpeechSamples(const QString &path,
                                                      const QString &outputPath,
                                                      ExportAnswer answer) override;

    static QStringList probeArguments(const QString &path);
    static QStringList posterArguments(const QString &path, int longestSide);
    static QStringList usableArguments(const QString &path);
    static QStringList exportArguments(const MediaExportRequest &request);
    static QStringList speechSampleArguments(const QString &path, const QString &outputPath);
    // The seconds written that one line of ffmpeg's progress report gives, if it gives any.
    static std::optional<double> progressSeconds(QByteArrayView line);

private:
    Scheduler &m_scheduler;
    QString m_ffprobe;
    QString m_ffmpeg;
};
