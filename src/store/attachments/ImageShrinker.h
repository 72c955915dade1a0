#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QImage>
#include <optional>

class QMimeData;

// The image intake: reading an image off the clipboard or a drop, the size guards every image
// from outside passes before it is decoded, and shrinking to the bytes a floating image stores.
// Types are MIME names ("image/png"); the clipboard formats are the desktop's MIME formats.
// The clipboard and the copy record are main thread only; the guards and decoding run anywhere.
namespace ImageShrinker {

// Decoding limits: nothing larger is decoded, whatever its source.
inline constexpr qint64 maximumSourceBytes = 300'000'000;
inline constexpr int maximumPixelsPerEdge = 32'768;
inline constexpr qint64 maximumPixelsPerImage = 50'000'000;
// Animated GIFs pass unchanged up to this size, whatever the caller's budget.
inline constexpr qint64 animatedGIFBudget = 5'000'000;

struct Output
{
    // The source bytes unchanged or a fresh encoding.
    QByteArray data;
    // "jpg", "png" or "gif".
    QString fileExtension;
    // The MIME type of `data`, matching `fileExtension`.
    QString utType;
    // "image-" and eight lower-case hex digits of a new UUID, a dot and the extension.
    QString filename;
};

// How a floating image was shown over its untouched bytes when it was copied.
struct CopiedLook
{
    std::optional<Rect> cropRect;
    double rotation = 0;
    bool isFlippedHorizontally = false;
    bool isFlippedVertically = false;
};

// One image read off a clipboard or a drop.
struct ReadImage
{
    QImage image;
    // The bytes it was decoded from; none when only a decoded image was offered.
    std::optional<QByteArray> bytes;
    std::optional<QString> type;
    // Only for the source bytes of a floating image this program copied.
    std::optional<CopiedLook> copiedLook;
};

// Which clipboard, and how often it had changed, when it was read or written. The clipboard has
// no change count of its own on this desktop: the caller counts its change signals.
struct PasteboardStamp
{
    QString name;
    quint64 changeCount = 0;

    bool operator==(const PasteboardStamp &) const = default;
};

// The last image this process put on a clipboard, kept untouched by crop, rotation and flips.
struct CopyRecord
{
    PasteboardStamp pasteboard;
    QByteArray data;
    std::optional<Rect> cropRect;
};

struct CachedCopy
{
    QByteArray data;
    std::optional<Rect> cropRect;
};

// The clipboard formats read, in order of preference: file URLs, then GIF, WebP, PNG, JPEG, TIFF.
const QStringList &readableImageTypes();

// Written only by the image copy; cleared at the start of every image copy.
void setCopyRecord(std::optional<CopyRecord> record);
// The record's bytes and crop while `pasteboard` still has the recorded name and change count.
std::optional<CachedCopy> cachedCopy(const PasteboardStamp &pasteboard);

// The first usable image of the clipboard: our own copy, a file URL, typed image data, then
// whatever image the clipboard offers as a whole. None when there is no usable image.
std::optional<ReadImage> readImage(const QMimeData &pasteboard, const PasteboardStamp &stamp);

// Bytes from anywhere, through the size guards, decoded and typed by their content.
std::optional<ReadImage> readImageData(const QByteArray &bytes);

// Decoded with its orientation applied; none when the bytes do not decode. Check the bytes
// with isAcceptableImageData first when they come from outside.
std::optional<QImage> decodeImage(const QByteArray &bytes);

// These read only the header, never pixels, so a hostile file is refused before any decode.
bool isAcceptableImageData(const QByteArray &bytes);
// A regular file (not a link) of 1 to 300,000,000 bytes holding an acceptable image.
bool isAcceptableImageFile(const QString &path);
bool isAnimatedGIF(const QByteArray &bytes);

// The bytes to store within `budgetBytes`: the source unchanged when it fits and is JPEG, PNG or
// GIF, else re-encoded at full size, 2000 and then 1500 pixels on the longer edge. The last row
// ignores the budget, so only a failed encoding gives none.
std::optional<Output> shrink(const QImage &image, const std::optional<QByteArray> &sourceBytes,
                             const std::optional<QString> &type, qint64 budgetBytes);

// The image drawn into a 32-bit bitmap with alpha, at most `maxEdge` pixels on its longer edge.
// With source bytes and an edge it decodes straight to that size, orientation applied.
std::optional<QImage> renderBitmap(const QImage &image, const std::optional<QByteArray> &bytes,
                                   std::optional<int> maxEdge);
bool hasTransparentPixels(const QImage &bitmap);

// A floating image as it is shown: the crop (unit coordinates, origin top-left; none is the
// whole image) at the source's pixel resolution, turned by `rotation` (radians, clockwise on
// screen) about its centre inside its rotated bounding box, and mirrored. None when no bitmap
// can be made.
std::optional<QImage> redrawBitmap(const QImage &image, const std::optional<Rect> &cropRect,
                                   bool flipHorizontal, bool flipVertical, double rotation);
// The pixel box of a w × h bitmap turned by `angle`; an angle of exactly 0 keeps the size.
// Exact right angles do not gain a pixel through rounding noise.
QSize rotatedBoundingSize(double angle, int width, int height);

} // namespace ImageShrinker
