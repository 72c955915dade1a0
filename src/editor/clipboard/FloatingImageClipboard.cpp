/*
 * Translates a floating image into clipboard formats and back. write() passes on the bytes of an
 * image shown as it is, but draws a cropped, turned or mirrored one into a PNG and adds the source
 * with its transform through writeSource(). On paste, readSourceCopy() recovers source and
 * transform, and propertiesFromPasteboard() reads width, outline and caption. A copy record
 * matching the stamp takes precedence for bytes and crop; rotation and flips come from the
 * clipboard either way.
 */
#include "editor/clipboard/FloatingImageClipboard.h"

#include "editor/clipboard/ClipboardFormats.h"
#include "model/objects/media/AttachmentLimits.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/rtf/RtfdCodec.h"
#include "store/attachments/ImageShrinker.h"

#include <QtCore/QBuffer>
#include <QtCore/QLocale>
#include <QtCore/QMimeData>
#include <QtCore/QMimeDatabase>
#include <QtCore/QRegularExpression>
#include <QtGui/QImage>
#include <algorithm>
#include <cmath>

namespace FloatingImageClipboard {

namespace {

std::optional<QByteArray> pngOf(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    // A null image cannot be saved, so it ends here as none.
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return std::nullopt;
    return png;
}

bool isTransformed(const Presentation &p)
{
    // Width, outline and caption do not count, since they leave the pixels alone. The rotation is
    // compared exactly with 0, so 360 counts as a transform and takes the redrawing path in
    // write().
    return p.cropRect || p.rotation != 0 || p.isFlippedHorizontally || p.isFlippedVertically;
}

QString shortestDecimalText(double value)
{
    // The C locale keeps the decimal point a point under any system language; the shortest form
    // still reads back to the same double.
    return QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest);
}

void writeSource(QMimeData &data, const QByteArray &bytes, const Presentation &presentation)
{
    data.setData(ClipboardFormats::floatingImageSource, bytes);
    // An entry is left out when it has its default value, and copiedLook() reads a missing
    // rotation back as 0 and a missing crop as none.
    if (presentation.cropRect)
        data.setData(ClipboardFormats::floatingImageCrop,
                     rectText(*presentation.cropRect).toUtf8());
    if (presentation.rotation != 0)
        data.setData(ClipboardFormats::floatingImageRotation,
                     shortestDecimalText(presentation.rotation).toUtf8());
    if (presentation.isFlippedHorizontally)
        data.setData(ClipboardFormats::floatingImageFlippedHorizontally,
                     ClipboardFormats::markerPayload.latin1());
    if (presentation.isFlippedVertically)
        data.setData(ClipboardFormats::floatingImageFlippedVertically,
                     ClipboardFormats::markerPayload.latin1());
}

ImageShrinker::CopiedLook copiedLook(const QMimeData &data,
                                     const ImageShrinker::PasteboardStamp &stamp)
{
    ImageShrinker::CopiedLook look;
    look.cropRect = cropFromPasteboard(data, stamp);
    bool isNumber = false;
    const double rotation =
        QString::fromUtf8(data.data(ClipboardFormats::floatingImageRotation)).toDouble(&isNumber);
    look.rotation = isNumber && std::isfinite(rotation) ? rotation : 0;
    const auto marked = [&data](QLatin1StringView format) {
        // The bytes must equal the marker exactly; the mere presence of the format does not make a
        // flip.
        return data.data(format) == ClipboardFormats::markerPayload.latin1();
    };
    look.isFlippedHorizontally = marked(ClipboardFormats::floatingImageFlippedHorizontally);
    look.isFlippedVertically = marked(ClipboardFormats::floatingImageFlippedVertically);
    return look;
}

} // namespace

std::optional<ImageShrinker::ReadImage> readSourceCopy(const QMimeData &data,
                                                       const ImageShrinker::PasteboardStamp &stamp)
{
    std::optional<ImageShrinker::ReadImage> read;
    // Once a record matches, its bytes are final: if they cannot be read, the result is none and
    // the clipboard's bytes are not tried.
    if (const auto own = ImageShrinker::cachedCopy(stamp))
        read = ImageShrinker::readImageData(own->data);
    else if (data.hasFormat(ClipboardFormats::floatingImageSource))
        read = ImageShrinker::readImageData(data.data(ClipboardFormats::floatingImageSource));
    if (read)
        read->copiedLook = copiedLook(data, stamp);
    return read;
}

PastedProperties propertiesFromPasteboard(const QMimeData &data)
{
    // These values come from the clipboard alone, without a stamp, because the copy record is
    // filled with just the bytes and the crop.
    return {widthFromPasteboard(data),
            data.data(ClipboardFormats::floatingImageOutlined) ==
                ClipboardFormats::markerPayload.latin1(),
            captionFromPasteboard(data)};
}

std::optional<double> widthFromPasteboard(const QMimeData &data)
{
    if (!data.hasFormat(ClipboardFormats::floatingImageWidth))
        return std::nullopt;
    const QString text = QString::fromUtf8(data.data(ClipboardFormats::floatingImageWidth));
    bool isNumber = false;
    const double width = QLocale::c().toDouble(text, &isNumber);
    // Whole text only: blanks around the number make it no width, as does anything after it.
    if (!isNumber || text != text.trimmed() || !std::isfinite(width) || width <= 0)
        return std::nullopt;
    // A width that is too large is capped, not refused: 2,000,000 becomes 1,000,000, while 0, -5
    // and infinity have already given none.
    return std::min(width, largestPastedWidth);
}

std::optional<QString> captionFromPasteboard(const QMimeData &data)
{
    QString caption = QString::fromUtf8(data.data(ClipboardFormats::floatingImageCaption));
    return caption.isEmpty() ? std::nullopt : std::optional(std::move(caption));
}

std::optional<Rect> cropFromPasteboard(const QMimeData &data,
                                       const ImageShrinker::PasteboardStamp &stamp)
{
    // This is the same test as in readSourceCopy(), so bytes and crop come from the same place. A
    // record without a crop must return none here; going on to the clipboard text could put a
    // foreign crop on the record's bytes.
    if (const auto own = ImageShrinker::cachedCopy(stamp))
        return own->cropRect;
    return normalizedCropRect(
        rectFromText(QString::fromUtf8(data.data(ClipboardFormats::floatingImageCrop))));
}

QString rectText(const Rect &rect)
{
    return QStringLiteral("{{%1, %2}, {%3, %4}}")
        .arg(shortestDecimalText(rect.x()), shortestDecimalText(rect.y()),
             shortestDecimalText(rect.width()), shortestDecimalText(rect.height()));
}

std::optional<Rect> rectFromText(const QString &text)
{
    // The numbers may not contain braces or commas, which fixes the count at four. "{{0.5, 0},
    // {0.5, 1}}" captures "0.5", " 0", "0.5" and " 1"; the blanks are trimmed before each is
    // converted.
    static const QRegularExpression form(
        QStringLiteral(R"(^\{\{([^{},]+),([^{},]+)\},\s*\{([^{},]+),([^{},]+)\}\}$)"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    double values[4];
    for (int i = 0; i < 4; ++i) {
        bool isNumber = false;
        values[i] = match.captured(i + 1).trimmed().toDouble(&isNumber);
        if (!isNumber)
            return std::nullopt;
    }
    return Rect{values[0], values[1], values[2], values[3]};
}

QString mainType(const QString &fileExtension)
{
    const QString extension = fileExtension.toLower();
    if (extension == u"png")
        return QStringLiteral("image/png");
    if (extension == u"jpg" || extension == u"jpeg")
        return QStringLiteral("image/jpeg");
    if (extension == u"gif")
        return QStringLiteral("image/gif");
    // Bytes go under their own type: a WebP labelled TIFF would not open anywhere.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(QStringLiteral("image.") + extension,
                                                           QMimeDatabase::MatchExtension);
    // An unknown extension yields the default type, which is valid too, so it is the prefix test
    // that sends it, like any type that is not an image, to TIFF.
    return type.isValid() && type.name().startsWith(u"image/") ? type.name()
                                                               : QStringLiteral("image/tiff");
}

QString widthText(double width)
{
    QString text = shortestDecimalText(width);
    // 240 becomes "240" and gains ".0", while 240.5 stays as it is. Text with an exponent must not
    // get a fraction after it, and the test for n leaves "nan" and "inf" alone;
    // widthFromPasteboard() refuses those two.
    if (!text.contains(u'.') && !text.contains(u'e') && !text.contains(u'n'))
        text += QStringLiteral(".0");
    return text;
}

std::optional<QByteArray> rtfdData(const QImage &image, const QString &caption)
{
    const auto png = pngOf(image);
    if (!png)
        return std::nullopt;
    AttributedText text;
    TextAttachment attachment;
    attachment.kind = AttachmentKind::Image;
    attachment.fileName = QStringLiteral("image.png");
    attachment.contents = *png;
    // The bounds are the picture's pixel size, not the width in points it has in the note.
    attachment.bounds = Rect{0, 0, double(image.width()), double(image.height())};
    text.appendAttachment(attachment, {});
    text.append(QString(u'\n' + caption), {});
    const auto package = RtfdCodec::write(text);
    if (!package)
        return std::nullopt;
    return package->serialized();
}

void write(QMimeData &data, const QByteArray &bytes, const Presentation &presentation)
{
    // Later entries are set only when they apply, so without this a crop or caption from earlier
    // contents could survive into the new copy.
    data.clear();
    const QString caption = presentation.caption.value_or(QString());
    std::optional<QImage> shown;
    if (!isTransformed(presentation)) {
        // The source bytes travel untouched, even when nothing here can decode them.
        data.setData(mainType(presentation.fileExtension), bytes);
        // The decoded picture serves only the RTFD here, so an image without a caption is not
        // decoded at all.
        if (!caption.isEmpty() && ImageShrinker::isAcceptableImageData(bytes))
            shown = ImageShrinker::decodeImage(bytes);
    } else if (ImageShrinker::isAcceptableImageData(bytes)) {
        // Source bytes that pass the guard are written below even when decoding or PNG encoding
        // fails, so a paste here can still get them. Bytes that fail it give neither picture nor
        // source, though width, outline and caption still follow.
        if (const auto decoded = ImageShrinker::decodeImage(bytes))
            shown = ImageShrinker::redrawBitmap(
                *decoded, presentation.cropRect, presentation.isFlippedHorizontally,
                presentation.isFlippedVertically, presentation.rotation);
        if (shown)
            if (const auto png = pngOf(*shown))
                data.setData(QStringLiteral("image/png"), *png);
        writeSource(data, bytes, presentation);
    }
    // For a transformed image this is the redrawn picture, so the RTFD shows the crop, turn and
    // flips already applied.
    if (shown && !caption.isEmpty())
        if (const auto rtfd = rtfdData(*shown, caption))
            data.setData(ClipboardFormats::flatRTFD, *rtfd);
    if (presentation.widthPoints)
        data.setData(ClipboardFormats::floatingImageWidth,
                     widthText(*presentation.widthPoints).toUtf8());
    if (presentation.isOutlined)
        data.setData(ClipboardFormats::floatingImageOutlined,
                     ClipboardFormats::markerPayload.latin1());
    if (!caption.isEmpty())
        data.setData(ClipboardFormats::floatingImageCaption, caption.toUtf8());
}

} // namespace FloatingImageClipboard
