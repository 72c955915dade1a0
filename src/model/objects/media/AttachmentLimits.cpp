/*
 * Holds the checks on attachments: a clean extension, the byte ceiling that follows from it, a
 * crop rectangle inside the unit square and the bounds of an avatar picture. The ceiling is chosen
 * after the extension is normalised, so the spelling of the extension does not matter. The avatar
 * check relies on readImageHeader and decodes no pixels.
 */
#include "model/objects/media/AttachmentLimits.h"

#include "model/objects/media/ImageHeader.h"
#include "model/values/Geometry.h"
#include "model/values/text/TextCharacters.h"

#include <cmath>

namespace AttachmentLimits {

const QSet<QString> &videoExtensions()
{
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const QSet<QString> extensions{QStringLiteral("mp4"), QStringLiteral("mov"),
                                          QStringLiteral("m4v")};
    return extensions;
}

const QSet<QString> &audioExtensions()
{
    static const QSet<QString> extensions{QStringLiteral("mp3"), QStringLiteral("m4a"),
                                          QStringLiteral("wav"), QStringLiteral("aac")};
    return extensions;
}

} // namespace AttachmentLimits

QString normalizedAttachmentExtension(QStringView extension)
{
    // Blanks go before dots, so " .PDF. " becomes "pdf". A blank behind a dot, as in ". pdf",
    // survives the trimming and ends as "dat".
    QStringView trimmed = extension;
    while (!trimmed.isEmpty() && TextCharacters::isWhitespaceOrNewline(trimmed.front().unicode()))
        trimmed = trimmed.mid(1);
    while (!trimmed.isEmpty() && TextCharacters::isWhitespaceOrNewline(trimmed.back().unicode()))
        trimmed.chop(1);
    while (trimmed.startsWith(u'.'))
        trimmed = trimmed.mid(1);
    while (trimmed.endsWith(u'.'))
        trimmed.chop(1);
    const QString lowered = trimmed.toString().toLower();
    if (lowered.isEmpty() || lowered.size() > AttachmentLimits::longestExtension ||
        TextCharacters::containsNonASCIIAlphanumeric(lowered))
        return QStringLiteral("dat");
    return lowered;
}

qint64 maximumAttachmentBytes(QStringView extension)
{
    const QString normalized = normalizedAttachmentExtension(extension);
    if (AttachmentLimits::videoExtensions().contains(normalized) ||
        AttachmentLimits::audioExtensions().contains(normalized) ||
        normalized == QLatin1StringView("zip"))
        return AttachmentLimits::mediaCeilingBytes;
    return AttachmentLimits::otherCeilingBytes;
}

std::optional<Rect> normalizedCropRect(const std::optional<Rect> &rect)
{
    if (!rect || !std::isfinite(rect->x()) || !std::isfinite(rect->y()))
        return std::nullopt;
    const Rect standard = rect->standardized();
    if (!std::isfinite(standard.width()) || !std::isfinite(standard.height()) ||
        standard.width() <= 0 || standard.height() <= 0)
        return std::nullopt;
    const auto unit = [](double value) {
        return std::clamp(value, 0.0, 1.0);
    };
    // Clamping the edges instead of the size keeps the visible part: x -0.2 with width 0.5 gives
    // edges 0 and 0.3. A rectangle wholly outside has both edges on the same border and is dropped
    // below.
    const double left = unit(standard.minX());
    const double top = unit(standard.minY());
    const double right = unit(standard.maxX());
    const double bottom = unit(standard.maxY());
    if (right <= left || bottom <= top)
        return std::nullopt;
    return Rect(left, top, right - left, bottom - top);
}

bool isAcceptableAvatarImageData(const QByteArray &bytes)
{
    // The cheap size test comes before the header is parsed.
    if (bytes.size() > AttachmentLimits::avatarCeilingBytes)
        return false;
    const auto header = readImageHeader(bytes);
    // A frame count other than 1 turns animations away.
    if (!header || header->frameCount != 1)
        return false;
    const auto inRange = [](qint64 side) {
        return side >= 1 && side <= AttachmentLimits::avatarLargestSide;
    };
    return inRange(header->pixelWidth) && inRange(header->pixelHeight);
}
