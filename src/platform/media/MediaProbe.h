#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

// One stream of a media file as ffprobe reports it.
struct MediaStreamInfo
{
    enum class Type { video, audio, other };
    Type type = Type::other;
    // Empty when the prober could not name a decoder for it.
    QString codec;
    // The picture's size in pixels as stored, before its rotation.
    std::optional<Size> storedSize;
    // How far a player turns the stored picture to show it upright: 0, 90, 180 or 270,
    // clockwise.
    int clockwiseRotation = 0;
    // Cover art of an audio file: one still picture, no video.
    bool isAttachedPicture = false;

    bool isDecodable() const { return !codec.isEmpty() && codec != u"none"; }
    // The stored size as a player shows it: width and height swapped for a quarter turn.
    std::optional<Size> displayedSize() const;

    bool operator==(const MediaStreamInfo &) const = default;
};

// What a probe found out about a media file.
struct MediaProbe
{
    // Seconds; only a finite length above zero.
    std::optional<double> durationSeconds;
    QList<MediaStreamInfo> streams;

    // The first decodable video stream that is not cover art.
    const MediaStreamInfo *picture() const;
    // A video stream that is not cover art, decodable or not.
    bool hasVideo() const;
    bool hasDecodableAudio() const;

    bool operator==(const MediaProbe &) const = default;

    // The entries a probe asks ffprobe for ("-show_entries").
    static QString requestedEntries();
    // Reads ffprobe's JSON report; anything it cannot read is left out. Sizes are held to
    // 0 ... 1,000,000.
    static MediaProbe fromReport(const QByteArray &report);
};
