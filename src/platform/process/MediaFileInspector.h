#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QString>
#include <chrono>
#include <optional>

// What an inspection found out about a media file.
struct MediaInspection
{
    // The file holds a track of the kind asked for (audio, or video) that can be decoded.
    bool isPlayable = false;
    // The first video track's size in pixels as a player shows it: a recording stored turned
    // by a quarter gives its upright width and height.
    std::optional<Size> naturalSize;

    bool operator==(const MediaInspection &) const = default;
};

// Inspects the tracks of a media file. An inspection blocks until it has an answer or its time
// limit runs out, so it is never run on the main thread.
class MediaFileInspector
{
public:
    virtual ~MediaFileInspector() = default;

    // A file that cannot be read, holds no such track or is not inspected within `timeout` is
    // not playable.
    virtual MediaInspection inspect(const QString &path, bool audioOnly,
                                    std::chrono::milliseconds timeout) const = 0;
};

// Runs Debian's ffprobe as a child process on the file; the file is opened as a local file
// only, so a crafted playlist cannot make the probe reach out to the network.
class FfprobeMediaFileInspector final : public MediaFileInspector
{
public:
    explicit FfprobeMediaFileInspector(QString program = QStringLiteral("ffprobe"));

    MediaInspection inspect(const QString &path, bool audioOnly,
                            std::chrono::milliseconds timeout) const override;

    // Reads the JSON stream report ffprobe writes.
    static MediaInspection inspectionFromReport(const QByteArray &report, bool audioOnly);

private:
    QString m_program;
};
