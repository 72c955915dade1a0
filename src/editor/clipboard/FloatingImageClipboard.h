#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <optional>

class QImage;
class QMimeData;

namespace ImageShrinker {
struct ReadImage;
struct PasteboardStamp;
}

// The clipboard payload of a copied floating image: what other programs need (the source bytes
// under their MIME type, or, for a cropped, turned or mirrored image, a PNG of it as shown; with
// a caption, our flat RTFD of the picture and the caption) and the image's own width, outline and
// caption under private format names. A cropped, turned or mirrored image also carries its
// source bytes with the crop, rotation and flips, so that a paste here gets the image back as it
// was, while other programs take the picture as shown.
namespace FloatingImageClipboard {

struct Presentation
{
    QString fileExtension;
    std::optional<double> widthPoints;
    std::optional<Rect> cropRect;
    double rotation = 0;
    bool isFlippedHorizontally = false;
    bool isFlippedVertically = false;
    bool isOutlined = false;
    std::optional<QString> caption;
};

// Replaces whatever `data` held.
void write(QMimeData &data, const QByteArray &bytes, const Presentation &presentation);

// The source bytes of a cropped, turned or mirrored copy with how they were shown, the crop
// clamped to the image and a rotation that is not a number dropped: the copy record's while it
// speaks for `stamp`, else those the clipboard carries. None when there are no such bytes or
// they do not pass the image guards.
std::optional<ImageShrinker::ReadImage> readSourceCopy(const QMimeData &data,
                                                       const ImageShrinker::PasteboardStamp &stamp);

// What a paste takes of a copied image's own properties.
struct PastedProperties
{
    std::optional<double> widthPoints;
    bool isOutlined = false;
    std::optional<QString> caption;
};
PastedProperties propertiesFromPasteboard(const QMimeData &data);
// A finite width above 0 written in full as a decimal number, at most 1,000,000 points; none
// for anything else.
std::optional<double> widthFromPasteboard(const QMimeData &data);
// None when absent or empty.
std::optional<QString> captionFromPasteboard(const QMimeData &data);
// The copy record's crop (also none) while it speaks for `stamp`; else the crop string clamped
// to the image, none when absent or empty.
std::optional<Rect> cropFromPasteboard(const QMimeData &data,
                                       const ImageShrinker::PasteboardStamp &stamp);

// A pasted width is held to this.
inline constexpr double largestPastedWidth = 1'000'000;

// The MIME type the source bytes go under: "image/png", "image/jpeg", "image/gif", or the type
// the desktop knows for the extension; letter case does not matter.
QString mainType(const QString &fileExtension);
// A width as the shortest decimal text that reads back to it, always with a fraction ("240.0").
QString widthText(double width);
// A rectangle as origin and size in nested braces ("{{0.5, 0}, {0.5, 1}}"), and back; none for
// any other text.
QString rectText(const Rect &rect);
std::optional<Rect> rectFromText(const QString &text);
// Flat RTFD of the picture followed by a line break and the caption; none when it cannot be made.
std::optional<QByteArray> rtfdData(const QImage &image, const QString &caption);

} // namespace FloatingImageClipboard
