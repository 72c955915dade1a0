#include "store/deleted/DeletedNoteEntry.h"

#include "model/note/NoteTitles.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QHashFunctions>

size_t qHash(const DeletedAssetReference &reference, size_t seed)
{
    return qHashMulti(seed, reference.id, reference.fileExtension.value_or(QString()),
                      reference.fileExtension.has_value(), reference.sizeBytes);
}

QSet<QUuid> DeletedNoteEntry::assetIDs() const
{
    QSet<QUuid> ids;
    for (const DeletedAssetReference &asset : assets)
        ids.insert(asset.id);
    return ids;
}

DeletedNoteEntry DeletedNoteEntry::replacingText(const QString &title,
                                                 const QString &previewText) const
{
    DeletedNoteEntry copy = *this;
    copy.displayTitle = title;
    copy.preview = previewText;
    return copy;
}

QString DeletedNoteEntry::makePreview(QStringView text)
{
    QStringList lines;
    qsizetype start = 0;
    auto takeLine = [&](qsizetype end) {
        const QString line = TextCharacters::trimmedWhitespace(text.sliced(start, end - start));
        if (!line.isEmpty())
            lines.append(line);
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (TextCharacters::isNewline(text[i].unicode())) {
            takeLine(i);
            start = i + 1;
        }
    }
    takeLine(text.size());
    return TextCharacters::leadingGraphemes(lines.join(u'\n'), previewLength);
}

QString DeletedNoteEntry::localizedUntitled()
{
    return NoteTitles::localizedUntitledTitle();
}

JsonResult<DeletedAssetReference> Json<DeletedAssetReference>::read(const QJsonValue &value)
{
    auto reader = JsonObjectReader::from(value);
    if (!reader)
        return std::unexpected(reader.error());
    auto id = reader->required<QUuid>("id");
    if (!id)
        return std::unexpected(id.error());
    auto fileExtension = reader->optional<QString>("fileExtension");
    if (!fileExtension)
        return std::unexpected(fileExtension.error());
    auto sizeBytes = reader->required<qint64>("sizeBytes");
    if (!sizeBytes)
        return std::unexpected(sizeBytes.error());
    return DeletedAssetReference{*id, *fileExtension, *sizeBytes};
}

QJsonValue Json<DeletedAssetReference>::write(const DeletedAssetReference &reference)
{
    JsonObjectWriter writer;
    writer.write("id", reference.id);
    writer.writeOptional("fileExtension", reference.fileExtension);
    writer.write("sizeBytes", reference.sizeBytes);
    return writer.take();
}

JsonResult<DeletedNoteEntry::StackMembership>
Json<DeletedNoteEntry::StackMembership>::read(const QJsonValue &value)
{
    auto reader = JsonObjectReader::from(value);
    if (!reader)
        return std::unexpected(reader.error());
    auto stackID = reader->required<QUuid>("stackID");
    if (!stackID)
        return std::unexpected(stackID.error());
    auto index = reader->required<qint64>("index");
    if (!index)
        return std::unexpected(index.error());
    return DeletedNoteEntry::StackMembership{*stackID, *index};
}

QJsonValue
Json<DeletedNoteEntry::StackMembership>::write(const DeletedNoteEntry::StackMembership &membership)
{
    JsonObjectWriter writer;
    writer.write("stackID", membership.stackID);
    writer.write("index", membership.index);
    return writer.take();
}

namespace {

// Every key but the optional stack position is required; one missing or mistyped key makes
// the whole entry unreadable.
template<class T>
bool readInto(const JsonObjectReader &reader, const char *key, T &field,
              std::optional<JsonError> &error)
{
    if (error)
        return false;
    auto value = reader.required<T>(key);
    if (!value) {
        error = value.error();
        return false;
    }
    field = std::move(*value);
    return true;
}

} // namespace

JsonResult<DeletedNoteEntry> Json<DeletedNoteEntry>::read(const QJsonValue &value)
{
    auto reader = JsonObjectReader::from(value);
    if (!reader)
        return std::unexpected(reader.error());
    DeletedNoteEntry entry;
    std::optional<JsonError> error;
    readInto(*reader, "id", entry.id, error);
    readInto(*reader, "displayTitle", entry.displayTitle, error);
    readInto(*reader, "preview", entry.preview, error);
    readInto(*reader, "deletedAt", entry.deletedAt, error);
    readInto(*reader, "expiresAt", entry.expiresAt, error);
    readInto(*reader, "modifiedAt", entry.modifiedAt, error);
    readInto(*reader, "isLocked", entry.isLocked, error);
    readInto(*reader, "topHex", entry.topHex, error);
    readInto(*reader, "bottomHex", entry.bottomHex, error);
    readInto(*reader, "headerHex", entry.headerHex, error);
    readInto(*reader, "borderHex", entry.borderHex, error);
    readInto(*reader, "textHex", entry.textHex, error);
    readInto(*reader, "storageBytes", entry.storageBytes, error);
    readInto(*reader, "assets", entry.assets, error);
    readInto(*reader, "hasOpaqueAttachmentReferences", entry.hasOpaqueAttachmentReferences, error);
    if (error)
        return std::unexpected(*error);
    auto membership = reader->optional<DeletedNoteEntry::StackMembership>("stackMembership");
    if (!membership)
        return std::unexpected(membership.error());
    entry.stackMembership = *membership;
    return entry;
}

QJsonValue Json<DeletedNoteEntry>::write(const DeletedNoteEntry &entry)
{
    JsonObjectWriter writer;
    writer.write("id", entry.id);
    writer.write("displayTitle", entry.displayTitle);
    writer.write("preview", entry.preview);
    writer.write("deletedAt", entry.deletedAt);
    writer.write("expiresAt", entry.expiresAt);
    writer.write("modifiedAt", entry.modifiedAt);
    writer.write("isLocked", entry.isLocked);
    writer.write("topHex", entry.topHex);
    writer.write("bottomHex", entry.bottomHex);
    writer.write("headerHex", entry.headerHex);
    writer.write("borderHex", entry.borderHex);
    writer.write("textHex", entry.textHex);
    writer.write("storageBytes", entry.storageBytes);
    writer.write("assets", entry.assets);
    writer.write("hasOpaqueAttachmentReferences", entry.hasOpaqueAttachmentReferences);
    writer.writeOptional("stackMembership", entry.stackMembership);
    return writer.take();
}
