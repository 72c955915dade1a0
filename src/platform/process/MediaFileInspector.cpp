#include "platform/process/MediaFileInspector.h"

#include "model/values/Logging.h"

#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <algorithm>

namespace {

bool mediaInspectorDecodes(const QJsonObject &stream)
{
    const QString codec = stream.value(u"codec_name").toString();
    return !codec.isEmpty() && codec != u"none";
}

// Cover art of an audio file is reported as a video stream of one picture.
bool mediaInspectorIsCoverArt(const QJsonObject &stream)
{
    return stream.value(u"disposition").toObject().value(u"attached_pic").toInt() == 1;
}

} // namespace

FfprobeMediaFileInspector::FfprobeMediaFileInspector(QString program)
    : m_program(std::move(program))
{}

MediaInspection FfprobeMediaFileInspector::inspect(const QString &path, bool audioOnly,
                                                   std::chrono::milliseconds timeout) const
{
    QProcess probe;
    probe.setProcessChannelMode(QProcess::SeparateChannels);
    probe.setStandardInputFile(QProcess::nullDevice());
    // "file:" keeps a name with a colon or a leading dash from being read as a protocol or an
    // option.
    probe.start(m_program, {QStringLiteral("-v"), QStringLiteral("error"),
                            QStringLiteral("-protocol_whitelist"), QStringLiteral("file"),
                            QStringLiteral("-show_entries"),
                            QStringLiteral("stream=codec_type,codec_name,width,height"
                                           ":stream_disposition=attached_pic"),
                            QStringLiteral("-of"), QStringLiteral("json"),
                            u"file:" + QFileInfo(path).absoluteFilePath()});
    if (!probe.waitForStarted(int(timeout.count()))) {
        qCWarning(lcAttachments) << "media inspector could not start:" << probe.errorString();
        return {};
    }
    if (!probe.waitForFinished(int(timeout.count()))) {
        qCWarning(lcAttachments) << "media inspection timed out for" << privateHash(path);
        probe.kill();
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
    const QJsonArray streams = QJsonDocument::fromJson(report).object().value(u"streams").toArray();
    const QStringView wanted = audioOnly ? u"audio" : u"video";
    for (const QJsonValue &value : streams) {
        const QJsonObject stream = value.toObject();
        if (stream.value(u"codec_type").toString() != wanted || !mediaInspectorDecodes(stream))
            continue;
        if (audioOnly)
            return {.isPlayable = true, .naturalSize = std::nullopt};
        if (mediaInspectorIsCoverArt(stream))
            continue;
        MediaInspection inspection{.isPlayable = true, .naturalSize = std::nullopt};
        const QJsonValue width = stream.value(u"width");
        const QJsonValue height = stream.value(u"height");
        if (width.isDouble() && height.isDouble())
            inspection.naturalSize = Size{std::clamp(width.toDouble(), 0.0, 1'000'000.0),
                                          std::clamp(height.toDouble(), 0.0, 1'000'000.0)};
        return inspection;
    }
    return {};
}
