/*
 * Compares floating images, cleans them, names their exports and maps them to and from JSON.
 * Reading takes each value leniently and then passes the whole image through sanitized(), the same
 * rules that images made in code can apply. The bytes and the caption are read more carefully, so
 * that a damaged one is logged and costs that field instead of the image. Two field lists drive
 * the comparisons: one for equality, one for telling whether a copy of a default image is still
 * untouched.
 */
#include "model/objects/media/FloatingImage.h"

#include "model/objects/FloatingObjectJson.h"
#include "model/objects/media/AttachmentLimits.h"
#include "model/values/AttachmentFileName.h"
#include "model/values/FieldRules.h"
#include "model/values/Logging.h"
#include "model/values/ValueEquality.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QCoreApplication>
#include <cmath>

namespace {

// Shared by sanitized(), the reader and the writer; the member initialisers in the header repeat
// the same values.
constexpr double defaultNaturalSide = 100;
constexpr double defaultWidthFraction = 0.4;

// References to the compared members, so the image must outlive the tuple. A new member has to be
// added here to count in operator==.
auto fields(const FloatingImage &image)
{
    return std::tie(image.colorTheme, image.customColorHex, image.id, image.data,
                    image.fileExtension, image.naturalWidth, image.naturalHeight, image.x, image.y,
                    image.widthFraction, image.widthPoints, image.caption, image.isOutlined,
                    image.rotation, image.isFlippedHorizontally, image.isFlippedVertically,
                    image.cropRect, image.recognizedText, image.footnoteID,
                    image.defaultTemplateSourceID);
}

// The fields a default image's copy keeps while the user has not touched it.
auto templateFields(const FloatingImage &image)
{
    // Leaves out the id, the inline data, the colours and the recognised text, so a difference in
    // those does not count as a user's change. The footnote is tested apart in
    // matchesDefaultTemplate.
    return std::tie(image.fileExtension, image.naturalWidth, image.naturalHeight, image.x, image.y,
                    image.widthFraction, image.widthPoints, image.caption, image.isOutlined,
                    image.rotation, image.isFlippedHorizontally, image.isFlippedVertically,
                    image.cropRect);
}

// Trimmed of blanks and dots and lower-cased; no other check, since the store names the file
// with its own safe form of it.
QString imageFileExtension(const QString &stored)
{
    // Blanks go first so that the dots behind them are reached: " .JPG" becomes "jpg". Text made
    // of nothing but dots or blanks ends up empty and turns into "png".
    QString extension = TextCharacters::trimmedWhitespaceAndNewlines(stored);
    while (extension.startsWith(u'.'))
        extension.remove(0, 1);
    while (extension.endsWith(u'.'))
        extension.chop(1);
    extension = extension.toLower();
    return extension.isEmpty() ? QStringLiteral("png") : extension;
}

// A value that is there but cannot be read is dropped, and the drop logged.
template<class T>
std::optional<T> keptUnlessUnreadable(const JsonObjectReader &reader, const char *key)
{
    // The outer optional is empty when the value cannot be read; a missing key comes back as a
    // present but empty inner value and is therefore not logged.
    auto value = reader.optional<T>(key);
    if (value)
        return *value;
    qCWarning(lcSaveLoad) << "unreadable image" << key << "dropped; the image is kept";
    return std::nullopt;
}

} // namespace

bool FloatingImage::operator==(const FloatingImage &other) const
{
    return sameFields(fields(*this), fields(other));
}

QString FloatingImage::exportFilename() const
{
    // A missing caption and one of blanks alone both lead to the translated "Image". With the
    // extension "jpg", the caption " Cat " gives "Cat.jpg".
    const QString trimmedCaption =
        TextCharacters::trimmedWhitespaceAndNewlines(caption.value_or(QString()));
    const QString stem = trimmedCaption.isEmpty()
                             ? QCoreApplication::translate("FloatingImage", "Image")
                             : sanitizedFileName(trimmedCaption);
    // This normalisation is stricter than imageFileExtension: an extension with other characters
    // than ASCII letters and digits leaves as "dat".
    return stem + u'.' + normalizedAttachmentExtension(fileExtension);
}

FloatingImage FloatingImage::sanitized() const
{
    using namespace FieldRules;
    // Works on a copy; the unqualified names below are the untouched members of this image. Fields
    // not assigned here, such as caption and data, pass through as they are.
    FloatingImage image = *this;
    image.customColorHex = normalizedFloatingObjectHex(customColorHex);
    image.fileExtension = imageFileExtension(fileExtension);
    image.naturalWidth = positiveSize(naturalWidth, defaultNaturalSide);
    image.naturalHeight = positiveSize(naturalHeight, defaultNaturalSide);
    image.x = clampedCoordinate(x);
    image.y = clampedCoordinate(y);
    // The fallback is applied before the cap, and the cap keeps the image no wider than the text.
    image.widthFraction = std::min(positiveSize(widthFraction, defaultWidthFraction), 1.0);
    image.widthPoints = optionalSize(widthPoints);
    // NaN and infinity become 0. A finite angle is kept as it is, not wrapped: 725 stays 725.
    image.rotation = std::isfinite(rotation) ? rotation : 0;
    // A crop with nothing left inside the unit square becomes none.
    image.cropRect = normalizedCropRect(cropRect);
    return image;
}

bool FloatingImage::matchesDefaultTemplate(const FloatingImage &templateImage) const
{
    // An image without a source id matches no template, and adding a footnote already counts as
    // touching the copy.
    return defaultTemplateSourceID == templateImage.id && !footnoteID &&
           sameFields(templateFields(*this), templateFields(templateImage));
}

static void readOwnKeys(const JsonObjectReader &reader, FloatingImage &image)
{
    if (auto data = keptUnlessUnreadable<QByteArray>(reader, "data"))
        image.data.emplace(std::move(*data));
    // The empty fallback is turned into "png" by sanitized() at the end.
    image.fileExtension = reader.lenient<QString>("fileExtension", {});
    // From here on the numbers are taken as stored, even when out of range; sanitized() corrects
    // them.
    image.naturalWidth = reader.lenient("naturalWidth", defaultNaturalSide);
    image.naturalHeight = reader.lenient("naturalHeight", defaultNaturalSide);
    image.x = reader.lenient("x", 0.0);
    image.y = reader.lenient("y", 0.0);
    image.widthFraction = reader.lenient("widthFraction", defaultWidthFraction);
    image.widthPoints = reader.lenientOptional<double>("widthPoints");
    image.caption = keptUnlessUnreadable<QString>(reader, "caption");
    image.isOutlined = reader.lenient("isOutlined", false);
    image.rotation = reader.lenient("rotation", 0.0);
    image.isFlippedHorizontally = reader.lenient("isFlippedHorizontally", false);
    image.isFlippedVertically = reader.lenient("isFlippedVertically", false);
    image.cropRect = reader.lenientOptional<Rect>("cropRect");
    image.recognizedText = reader.lenientOptional<QString>("recognizedText");
    image.footnoteID = reader.lenientOptional<QUuid>("footnoteID");
    image.defaultTemplateSourceID = reader.lenientOptional<QUuid>("defaultTemplateSourceID");
    // Must stay last, since it works on the values read above and would miss those assigned later.
    image = image.sanitized();
}

static void writeOwnKeys(JsonObjectWriter &writer, const FloatingImage &image)
{
    // Inline bytes are written back while present, so saving an old record does not lose its
    // picture.
    writer.writeOptional("data", image.data);
    writer.write("fileExtension", image.fileExtension, QStringLiteral("png"));
    // The third argument is the value the reader falls back to for the same key; the two must stay
    // equal.
    writer.write("naturalWidth", image.naturalWidth, defaultNaturalSide);
    writer.write("naturalHeight", image.naturalHeight, defaultNaturalSide);
    FloatingObjectJson::writePosition(writer, image);
    writer.write("widthFraction", image.widthFraction, defaultWidthFraction);
    writer.writeOptional("widthPoints", image.widthPoints);
    writer.writeOptional("caption", image.caption);
    writer.write("isOutlined", image.isOutlined);
    writer.write("rotation", image.rotation);
    writer.write("isFlippedHorizontally", image.isFlippedHorizontally);
    writer.write("isFlippedVertically", image.isFlippedVertically);
    writer.writeOptional("cropRect", image.cropRect);
    writer.writeOptional("recognizedText", image.recognizedText);
    writer.writeOptional("footnoteID", image.footnoteID);
    writer.writeOptional("defaultTemplateSourceID", image.defaultTemplateSourceID);
}

// Stands after the two static functions, which other source files cannot see.
template struct FloatingObjectRecord<FloatingImage>;
