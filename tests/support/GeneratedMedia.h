#pragma once

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStringList>
#include <QtGui/QImage>

// Media made at run time (pictures by Qt, clips by ffmpeg), so no media file is kept with the
// tests.
namespace GeneratedMedia {

// The picture's bytes in a format Qt writes ("PNG", "JPEG").
inline QByteArray encodedImage(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// JPEG bytes of the picture carrying an Exif orientation of 6: shown turned a quarter
// clockwise, so its upright size has width and height swapped.
inline QByteArray turnedQuarterJPEG(const QImage &picture)
{
    QByteArray bytes = encodedImage(picture, "JPEG");
    // A big-endian TIFF header and one entry: Orientation (0x0112), a SHORT of 6.
    const QByteArray tiff("MM\x00\x2A\x00\x00\x00\x08"
                          "\x00\x01"
                          "\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00"
                          "\x00\x00\x00\x00",
                          26);
    const QByteArray exif = QByteArray("Exif\x00\x00", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    segment.append(char((exif.size() + 2) >> 8));
    segment.append(char((exif.size() + 2) & 0xFF));
    segment.append(exif);
    // Right after the start-of-image marker.
    bytes.insert(2, segment);
    return bytes;
}

// Runs ffmpeg with the arguments (quiet, overwriting); true when it made the file.
inline bool ffmpeg(const QStringList &arguments, int timeoutMilliseconds = 120'000)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral("ffmpeg"),
                  QStringList{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y")} +
                      arguments);
    return process.waitForFinished(timeoutMilliseconds) &&
           process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A moving test picture of `size` ("640x360") for `seconds`, with a tone unless silent.
inline bool videoClip(const QString &path, const QString &size, double seconds,
                      bool withSound = true, const QString &videoBitRate = QStringLiteral("1M"))
{
    QStringList arguments{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                          QStringLiteral("testsrc2=s=%1:d=%2:r=25").arg(size).arg(seconds)};
    if (withSound)
        arguments << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
                  << QStringLiteral("sine=frequency=440:duration=%1").arg(seconds);
    arguments << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p") << QStringLiteral("-c:v")
              << QStringLiteral("libx264") << QStringLiteral("-preset")
              << QStringLiteral("ultrafast") << QStringLiteral("-b:v") << videoBitRate;
    if (withSound)
        arguments << QStringLiteral("-c:a") << QStringLiteral("aac") << QStringLiteral("-shortest");
    return ffmpeg(arguments << path);
}

// The same clip, marked to be shown turned by a quarter ("rotate=90"): its picture shows
// upright with width and height swapped.
inline bool turnedVideoClip(const QString &path, const QString &size, double seconds)
{
    const QString plain = path + QStringLiteral(".plain.mp4");
    const bool made =
        videoClip(plain, size, seconds) &&
        ffmpeg({QStringLiteral("-i"), plain, QStringLiteral("-c"), QStringLiteral("copy"),
                QStringLiteral("-metadata:s:v:0"), QStringLiteral("rotate=90"), path});
    QFile::remove(plain);
    return made;
}

// A tone without a picture.
inline bool audioClip(const QString &path, double seconds)
{
    return ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                   QStringLiteral("sine=frequency=440:duration=%1").arg(seconds), path});
}

} // namespace GeneratedMedia
