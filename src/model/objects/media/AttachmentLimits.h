#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>
#include <optional>

struct Rect;

// The rules every attachment file and its record share.
namespace AttachmentLimits {

constexpr qsizetype longestExtension = 16;
constexpr qint64 mediaCeilingBytes = 300'000'000;
constexpr qint64 otherCeilingBytes = 25'000'000;
constexpr qint64 avatarCeilingBytes = 262'144;
constexpr int avatarLargestSide = 256;
// A note's budgets: file attachments, zip files and folder archives together, all attachments.
constexpr int maximumFileAttachments = 10;
constexpr qint64 noteZipBudget = 300'000'000;
constexpr qint64 noteAttachmentBudget = 600'000'000;

const QSet<QString> &videoExtensions();
const QSet<QString> &audioExtensions();

} // namespace AttachmentLimits

// Trimmed of white space and of dots at both ends, lower-cased, and kept when it is 1 to 16
// ASCII letters and digits; "dat" otherwise.
QString normalizedAttachmentExtension(QStringView extension);

// The largest accepted file for an extension: 300,000,000 bytes for video, audio and "zip",
// 25,000,000 for every other file.
qint64 maximumAttachmentBytes(QStringView extension);

// An image's crop rectangle in unit coordinates (origin top-left): standardised and clamped
// into the unit square, or none when nothing of it is left.
std::optional<Rect> normalizedCropRect(const std::optional<Rect> &rect);

// A contact card's avatar: at most 262,144 bytes of one PNG, JPEG, GIF, WebP or BMP image of
// 1 to 256 pixels each way. Only the image header is read.
bool isAcceptableAvatarImageData(const QByteArray &bytes);
