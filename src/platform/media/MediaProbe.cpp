/*
 * Turns ffprobe's JSON report into a MediaProbe and answers questions about its streams.
 * fromReport takes the length from the format object and hands each stream object to
 * mediaProbeStream, which gathers type, codec, size and rotation. Missing or mistyped JSON values
 * read as empty, so a broken report gives a probe without streams instead of an error. Every key
 * read here has to be among requestedEntries, or ffprobe leaves it out.
 */
#include "platform/media/MediaProbe.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <algorithm>
#include <cmath>

namespace {

constexpr double mediaProbeLargestSide = 1'000'000;

// The stream's display rotation, from the display matrix ffprobe reports (counter-clockwise
// degrees) or, from older muxers, the "rotate" tag (clockwise degrees).
int mediaProbeClockwiseRotation(const QJsonObject &stream)
{
    double clockwise = 0;
    bool found = false;
    for (const QJsonValue &entry : stream.value(u"side_data_list").toArray()) {
        const QJsonValue rotation = entry.toObject().value(u"rotation");
        if (rotation.isDouble()) {
            // The sign flips to turn counter-clockwise into clockwise: -90 becomes 90.
            clockwise = -rotation.toDouble();
            found = true;
            break;
        }
    }
    // A matrix rotation of 0 still counts as found, so the tag cannot override it.
    if (!found) {
        bool read = false;
        const double tag =
            stream.value(u"tags").toObject().value(u"rotate").toString().toDouble(&read);
        if (!read)
            return 0;
        clockwise = tag;
    }
    // Keeps lround below within the range of long; the tag is free text and may even read as "nan"
    // or "inf".
    if (!std::isfinite(clockwise) || std::abs(clockwise) > 1e6)
        return 0;
    // Quarter turns only: a player shows nothing in between.
    const long quarters = std::lround(clockwise / 90.0);
    // The remainder keeps its sign in C++, so 4 is added before the second one: -90 gives -1, then
    // 3, then 270.
    return int(((quarters % 4) + 4) % 4) * 90;
}

std::optional<Size> mediaProbeStoredSize(const QJsonObject &stream)
{
    const QJsonValue width = stream.value(u"width");
    const QJsonValue height = stream.value(u"height");
    // Both or nothing: a stream without a picture, such as sound, has no size at all.
    if (!width.isDouble() || !height.isDouble())
        return std::nullopt;
    return Size{std::clamp(width.toDouble(), 0.0, mediaProbeLargestSide),
                std::clamp(height.toDouble(), 0.0, mediaProbeLargestSide)};
}

MediaStreamInfo mediaProbeStream(const QJsonObject &stream)
{
    MediaStreamInfo info;
    const QString type = stream.value(u"codec_type").toString();
    info.type = type == u"video"   ? MediaStreamInfo::Type::video
                : type == u"audio" ? MediaStreamInfo::Type::audio
                                   : MediaStreamInfo::Type::other;
    info.codec = stream.value(u"codec_name").toString();
    info.storedSize = mediaProbeStoredSize(stream);
    info.clockwiseRotation = mediaProbeClockwiseRotation(stream);
    info.isAttachedPicture =
        stream.value(u"disposition").toObject().value(u"attached_pic").toInt() == 1;
    return info;
}

} // namespace

std::optional<Size> MediaStreamInfo::displayedSize() const
{
    if (!storedSize)
        return std::nullopt;
    // A quarter turn, 90 or 270: 1920 x 1080 stored shows as 1080 x 1920.
    if (clockwiseRotation % 180 != 0)
        return Size{storedSize->height, storedSize->width};
    return storedSize;
}

// Points into `streams`, so it holds only until that list changes or the probe goes; null when no
// stream fits.
const MediaStreamInfo *MediaProbe::picture() const
{
    for (const MediaStreamInfo &stream : streams)
        if (stream.type == MediaStreamInfo::Type::video && stream.isDecodable() &&
            !stream.isAttachedPicture)
            return &stream;
    return nullptr;
}

bool MediaProbe::hasVideo() const
{
    return std::any_of(streams.cbegin(), streams.cend(), [](const MediaStreamInfo &stream) {
        return stream.type == MediaStreamInfo::Type::video && !stream.isAttachedPicture;
    });
}

bool MediaProbe::hasDecodableAudio() const
{
    return std::any_of(streams.cbegin(), streams.cend(), [](const MediaStreamInfo &stream) {
        return stream.type == MediaStreamInfo::Type::audio && stream.isDecodable();
    });
}

QString MediaProbe::requestedEntries()
{
    return QStringLiteral("format=duration:stream=codec_type,codec_name,width,height"
                          ":stream_disposition=attached_pic:stream_tags=rotate"
                          ":stream_side_data=rotation");
}

MediaProbe MediaProbe::fromReport(const QByteArray &report)
{
    const QJsonObject root = QJsonDocument::fromJson(report).object();
    MediaProbe probe;
    // ffprobe writes the duration as text.
    bool read = false;
    const double duration =
        root.value(u"format").toObject().value(u"duration").toString().toDouble(&read);
    // A length that is missing or not a number, such as "N/A", fails the read and stays unset.
    if (read && std::isfinite(duration) && duration > 0)
        probe.durationSeconds = duration;
    for (const QJsonValue &stream : root.value(u"streams").toArray())
        probe.streams.append(mediaProbeStream(stream.toObject()));
    return probe;
}
