/*
 * Runs the probe program as a child process and turns its JSON report into a MediaInspection.
 * inspect() starts the child, waits for it and hands its standard output to
 * inspectionFromReport(), which needs no process. A failed start, a timeout, a crash or a non-zero
 * exit code gives the default result, which is not playable.
 */
#include "platform/process/MediaFileInspector.h"

#include "model/values/Logging.h"
#include "platform/media/FfmpegMediaTool.h"
#include "platform/media/MediaProbe.h"

#include <QtCore/QProcess>

FfprobeMediaFileInspector::FfprobeMediaFileInspector(QString program)
    : m_program(std::move(program))
{}

MediaInspection FfprobeMediaFileInspector::inspect(const QString &path, bool audioOnly,
                                                   std::chrono::milliseconds timeout) const
{
    QProcess probe;
    // Error messages stay out of standard output, which must hold nothing but the JSON report.
    probe.setProcessChannelMode(QProcess::SeparateChannels);
    probe.setStandardInputFile(QProcess::nullDevice());
    // The media tool's own probe, blocking here on a pool thread.
    probe.start(m_program, FfmpegMediaTool::probeArguments(path));
    if (!probe.waitForStarted(int(timeout.count()))) {
        qCWarning(lcAttachments) << "media inspector could not start:" << probe.errorString();
        return {};
    }
    if (!probe.waitForFinished(int(timeout.count()))) {
        qCWarning(lcAttachments) << "media inspection timed out for" << privateHash(path);
        probe.kill();
        // Lets the killed child be reaped before the QProcess is destroyed, which would warn about
        // a child still running.
        probe.waitForFinished(1000);
        return {};
    }
    if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return {};
    return inspectionFromReport(probe.readAllStandardOutput(), audioOnly);
}

MediaInspection FfprobeMediaFileInspector::inspectionFromReport(const QByteArray &report,
                                                                bool audioOnly)
{
    const MediaProbe probe = MediaProbe::fromReport(report);
    if (audioOnly)
        return {.isPlayable = probe.hasDecodableAudio(), .naturalSize = std::nullopt};
    const MediaStreamInfo *picture = probe.picture();
    if (!picture)
        return {};
    return {.isPlayable = true, .naturalSize = picture->displayedSize()};
}
