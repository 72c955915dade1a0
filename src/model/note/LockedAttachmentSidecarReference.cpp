#include "model/note/LockedAttachmentSidecarReference.h"

#include "model/values/Identifier.h"

#include <QtCore/QHashFunctions>
#include <algorithm>

size_t qHash(const LockedAttachmentSidecarReference &reference, size_t seed)
{
    return qHashMulti(seed, reference.id, reference.fileExtension);
}

void sortUUIDsByText(QList<QUuid> &ids)
{
    std::stable_sort(ids.begin(), ids.end(), Identifier::lessByText);
}

void sortSidecarReferencesByID(QList<LockedAttachmentSidecarReference> &references)
{
    std::stable_sort(
        references.begin(), references.end(),
        [](const LockedAttachmentSidecarReference &a, const LockedAttachmentSidecarReference &b) {
            return Identifier::lessByText(a.id, b.id);
        });
}

JsonResult<LockedAttachmentSidecarReference>
Json<LockedAttachmentSidecarReference>::read(const QJsonValue &value)
{
    auto reader = JsonObjectReader::from(value);
    if (!reader)
        return std::unexpected(reader.error());
    auto id = reader->required<QUuid>("id");
    if (!id)
        return std::unexpected(id.error());
    auto fileExtension = reader->required<QString>("fileExtension");
    if (!fileExtension)
        return std::unexpected(fileExtension.error());
    return LockedAttachmentSidecarReference{*id, *fileExtension};
}

QJsonValue
Json<LockedAttachmentSidecarReference>::write(const LockedAttachmentSidecarReference &reference)
{
    JsonObjectWriter writer;
    writer.write("id", reference.id);
    writer.write("fileExtension", reference.fileExtension);
    return writer.take();
}
