/*
 * Reads, writes and compares the two records that describe an attached file: the chip in the text
 * and the floating card. Both go through the same pair of description helpers, so their shared
 * keys and fallbacks cannot drift apart. The chip adds only its id, while the card adds its
 * position and footnote and leaves the rest to the floating object template.
 */
#include "model/inline/FileAttachment.h"

#include "model/objects/FloatingObjectJson.h"
#include "model/objects/media/AttachmentLimits.h"
#include "model/objects/media/FloatingFileAttachment.h"
#include "model/values/FieldRules.h"
#include "model/values/JsonTry.h"
#include "model/values/ValueEquality.h"

// The file card and the file chip describe their file alike.
template<class Record>
static void readFileDescription(const JsonObjectReader &reader, Record &record)
{
    record.filename = reader.lenient("filename", QStringLiteral("Attachment"));
    record.sizeBytes = FieldRules::byteCount(reader);
    // The extension is normalized on the way in, with an empty text standing in for a missing one,
    // so the stored spelling is not taken over as it is.
    record.fileExtension =
        normalizedAttachmentExtension(reader.lenient<QString>("fileExtension", {}));
    record.utTypeIdentifier = reader.lenient("utTypeIdentifier", QStringLiteral("public.data"));
    // Without a stored date the moment of reading is used, so two reads of the same JSON can give
    // records that differ.
    record.addedAt = reader.lenient("addedAt", Date::now());
}

// The keys must match those in readFileDescription, or a saved value would come back as its
// fallback.
template<class Record>
static void writeFileDescription(JsonObjectWriter &writer, const Record &record)
{
    writer.write("filename", record.filename);
    writer.write("sizeBytes", record.sizeBytes);
    writer.write("fileExtension", record.fileExtension, QStringLiteral("dat"));
    writer.write("utTypeIdentifier", record.utTypeIdentifier);
    writer.write("addedAt", record.addedAt);
}

bool FileAttachment::operator==(const FileAttachment &other) const
{
    // The tie holds references and copies nothing. A member left out of it would make records that
    // differ there compare equal.
    const auto fields = [](const FileAttachment &file) {
        return std::tie(file.id, file.filename, file.sizeBytes, file.fileExtension,
                        file.utTypeIdentifier, file.addedAt);
    };
    return sameFields(fields(*this), fields(other));
}

bool FloatingFileAttachment::operator==(const FloatingFileAttachment &other) const
{
    const auto fields = [](const FloatingFileAttachment &file) {
        return std::tie(file.colorTheme, file.customColorHex, file.id, file.filename,
                        file.sizeBytes, file.fileExtension, file.utTypeIdentifier, file.addedAt,
                        file.x, file.y, file.footnoteID);
    };
    return sameFields(fields(*this), fields(other));
}

JsonResult<FileAttachment> Json<FileAttachment>::read(const QJsonValue &value)
{
    // A value that gives no reader ends the read here. The fields after it have fallbacks instead,
    // so a damaged one does not cost the whole record.
    MIRVO_TRY(reader, JsonObjectReader::from(value));
    FileAttachment file;
    file.id = FieldRules::identifier(*reader);
    readFileDescription(*reader, file);
    return file;
}

QJsonValue Json<FileAttachment>::write(const FileAttachment &file)
{
    JsonObjectWriter writer;
    writer.write("id", file.id);
    writeFileDescription(writer, file);
    return writer.take();
}

// Covers what the card stores beyond its file: where it stands and which footnote it belongs to. A
// missing footnote stays unset and gets no fallback.
static void readOwnKeys(const JsonObjectReader &reader, FloatingFileAttachment &file)
{
    using namespace FieldRules;
    readFileDescription(reader, file);
    FloatingObjectJson::readPosition(reader, file);
    file.footnoteID = reader.lenientOptional<QUuid>("footnoteID");
}

static void writeOwnKeys(JsonObjectWriter &writer, const FloatingFileAttachment &file)
{
    writeFileDescription(writer, file);
    FloatingObjectJson::writePosition(writer, file);
    writer.writeOptional("footnoteID", file.footnoteID);
}

// Instantiated here because readOwnKeys and writeOwnKeys are static and other source files cannot
// see them; it stands below both so that they are already declared.
template struct FloatingObjectRecord<FloatingFileAttachment>;
