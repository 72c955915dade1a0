/*
 * Compares video and audio clips, cleans them and maps them to and from JSON. The reader fills the
 * fields with stored values or defaults and then runs sanitized() over the result, so clips from a
 * file and cleaned clips made in code obey the same ranges. Sound and picture clips share this one
 * path, told apart by a flag.
 */
#include "model/objects/media/FloatingVideo.h"

#include "model/objects/FloatingObjectJson.h"
#include "model/objects/media/AttachmentLimits.h"
#include "model/values/FieldRules.h"
#include "model/values/ValueEquality.h"

namespace {

// Used by the reader, the writer and sanitized(), and repeated by the member initialisers in the
// header.
constexpr double defaultNaturalWidth = 320;
constexpr double defaultNaturalHeight = 180;

// Holds references into the clip. A member missing from this list would not count in operator==.
auto fields(const FloatingVideo &video)
{
    return std::tie(video.colorTheme, video.customColorHex, video.id, video.filename,
                    video.sizeBytes, video.fileExtension, video.naturalWidth, video.naturalHeight,
                    video.x, video.y, video.widthPoints, video.caption, video.addedAt,
                    video.isAudioOnly, video.footnoteID, video.transcript, video.isOutlined);
}

} // namespace

bool FloatingVideo::operator==(const FloatingVideo &other) const
{
    return sameFields(fields(*this), fields(other));
}

FloatingVideo FloatingVideo::sanitized() const
{
    using namespace FieldRules;
    // The copy is changed while the values are read from this clip; filename, caption, date and
    // transcript pass through unchanged.
    FloatingVideo video = *this;
    video.customColorHex = normalizedFloatingObjectHex(customColorHex);
    // A negative size becomes 0.
    video.sizeBytes = std::max<qint64>(sizeBytes, 0);
    // Unlike images, clips get the full extension check, so an unusable one becomes "dat", not
    // "mov".
    video.fileExtension = normalizedAttachmentExtension(fileExtension);
    video.naturalWidth = positiveSize(naturalWidth, defaultNaturalWidth);
    video.naturalHeight = positiveSize(naturalHeight, defaultNaturalHeight);
    video.x = clampedCoordinate(x);
    video.y = clampedCoordinate(y);
    video.widthPoints = optionalSize(widthPoints);
    return video;
}

static void readOwnKeys(const JsonObjectReader &reader, FloatingVideo &video)
{
    video.filename = reader.lenient("filename", QStringLiteral("Media"));
    video.sizeBytes = reader.lenient<qint64>("sizeBytes", 0);
    // "mov" stands in for a missing key. A stored empty string is readable, so it passes here and
    // becomes "dat" in sanitized().
    video.fileExtension = reader.lenient("fileExtension", QStringLiteral("mov"));
    video.naturalWidth = reader.lenient("naturalWidth", defaultNaturalWidth);
    video.naturalHeight = reader.lenient("naturalHeight", defaultNaturalHeight);
    video.x = reader.lenient("x", 0.0);
    video.y = reader.lenient("y", 0.0);
    video.widthPoints = reader.lenientOptional<double>("widthPoints");
    FloatingObjectJson::readCaptionAndFootnote(reader, video);
    // A record without a usable date takes the moment of reading, so two reads of it can compare
    // unequal.
    video.addedAt = reader.lenient("addedAt", Date::now());
    video.isAudioOnly = reader.lenient("isAudioOnly", false);
    video.transcript = reader.lenientOptional<QString>("transcript");
    video.isOutlined = reader.lenient("isOutlined", false);
    // Comes last so that the values read above are all brought into range.
    video = video.sanitized();
}

static void writeOwnKeys(JsonObjectWriter &writer, const FloatingVideo &video)
{
    writer.write("filename", video.filename);
    writer.write("sizeBytes", video.sizeBytes);
    // The third argument has to match the fallback in readOwnKeys, here and for the natural sizes.
    writer.write("fileExtension", video.fileExtension, QStringLiteral("mov"));
    writer.write("naturalWidth", video.naturalWidth, defaultNaturalWidth);
    writer.write("naturalHeight", video.naturalHeight, defaultNaturalHeight);
    FloatingObjectJson::writePosition(writer, video);
    writer.writeOptional("widthPoints", video.widthPoints);
    FloatingObjectJson::writeCaptionAndFootnote(writer, video);
    writer.write("addedAt", video.addedAt);
    writer.write("isAudioOnly", video.isAudioOnly);
    writer.writeOptional("transcript", video.transcript);
    writer.write("isOutlined", video.isOutlined);
}

template struct FloatingObjectRecord<FloatingVideo>;
