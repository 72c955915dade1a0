/*
 * Compares floating videos and converts them to and from JSON. Reading passes the fields through
 * FieldRules, so a damaged value is replaced and the rest of the video survives. Writing uses the
 * same keys, some of which are named inside FieldRules and not here, so a renamed key has to
 * change on both sides.
 */
#include "model/FloatingVideo.h"

#include "model/AttachmentLimits.h"
#include "model/FieldRules.h"
#include "model/ValueEquality.h"

namespace {

// Used by both read() and write(), so the two directions agree on the default; 320 by 180 is a
// 16:9 picture.
constexpr double defaultNaturalWidth = 320;
constexpr double defaultNaturalHeight = 180;

auto fields(const FloatingVideo &video)
{
    // Equality sees just what is listed here, so a new member left out would make differing videos
    // compare equal. The tuple holds references and must not outlive the video.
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

JsonResult<FloatingVideo> Json<FloatingVideo>::read(const QJsonValue &value)
{
    auto reader = JsonObjectReader::from(value);
    // A value that is not a readable object is the one failure returned; from here on each field
    // has a substitute.
    if (!reader)
        return std::unexpected(reader.error());
    using namespace FieldRules;
    FloatingVideo video;
    video.colorTheme = colorTheme(*reader);
    video.customColorHex = customColorHex(*reader);
    video.id = identifier(*reader);
    video.filename = reader->lenient("filename", QStringLiteral("Media"));
    video.sizeBytes = byteCount(*reader);
    // Without an extension the member keeps the initial value FloatingVideo gives it.
    if (const auto extension = reader->lenientOptional<QString>("fileExtension"))
        video.fileExtension = normalizedAttachmentExtension(*extension);
    // A natural size is required, so a stored 0 becomes 320; widthPoints below is optional, and a
    // stored 0 there becomes none.
    video.naturalWidth = positiveSize(*reader, "naturalWidth", defaultNaturalWidth);
    video.naturalHeight = positiveSize(*reader, "naturalHeight", defaultNaturalHeight);
    video.x = coordinate(*reader, "x");
    video.y = coordinate(*reader, "y");
    video.widthPoints = optionalSize(*reader, "widthPoints");
    video.caption = reader->lenientOptional<QString>("caption");
    // A video without a usable date counts as added at the moment of reading, so two reads of the
    // same JSON can compare unequal.
    video.addedAt = reader->lenient("addedAt", Date::now());
    video.isAudioOnly = reader->lenient("isAudioOnly", false);
    video.footnoteID = reader->lenientOptional<QUuid>("footnoteID");
    video.transcript = reader->lenientOptional<QString>("transcript");
    video.isOutlined = reader->lenient("isOutlined", false);
    return video;
}

QJsonValue Json<FloatingVideo>::write(const FloatingVideo &video)
{
    JsonObjectWriter writer;
    writer.write("colorTheme", video.colorTheme);
    writer.writeOptional("customColorHex", video.customColorHex);
    writer.write("id", video.id);
    writer.write("filename", video.filename);
    writer.write("sizeBytes", video.sizeBytes);
    writer.write("fileExtension", video.fileExtension, QStringLiteral("mov"));
    writer.write("naturalWidth", video.naturalWidth, defaultNaturalWidth);
    writer.write("naturalHeight", video.naturalHeight, defaultNaturalHeight);
    writer.write("x", video.x);
    writer.write("y", video.y);
    writer.writeOptional("widthPoints", video.widthPoints);
    writer.writeOptional("caption", video.caption);
    writer.write("addedAt", video.addedAt);
    writer.write("isAudioOnly", video.isAudioOnly);
    writer.writeOptional("footnoteID", video.footnoteID);
    writer.writeOptional("transcript", video.transcript);
    writer.write("isOutlined", video.isOutlined);
    return writer.take();
}
