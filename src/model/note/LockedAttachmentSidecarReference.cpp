/*
 * Gives attachment file references their hash, a fixed order and their JSON form. Sorting goes by
 * identifier text, so the same set of distinct identifiers always comes out in the same order.
 */
#include "model/note/LockedAttachmentSidecarReference.h"

#include "model/values/Identifier.h"
#include "model/values/JsonFields.h"

#include <QtCore/QHashFunctions>
#include <algorithm>

size_t qHash(const LockedAttachmentSidecarReference &reference, size_t seed)
{
    // Covers both members that equality compares, so one identifier under two extensions counts as
    // two references.
    return qHashMulti(seed, reference.id, reference.fileExtension);
}

void sortUUIDsByText(QList<QUuid> &ids)
{
    std::stable_sort(ids.begin(), ids.end(), Identifier::lessByText);
}

void sortSidecarReferencesByID(QList<LockedAttachmentSidecarReference> &references)
{
    // The extension takes no part, so references sharing an identifier keep the order they came
    // in.
    std::stable_sort(
        references.begin(), references.end(),
        [](const LockedAttachmentSidecarReference &a, const LockedAttachmentSidecarReference &b) {
            return Identifier::lessByText(a.id, b.id);
        });
}

namespace {

// One table for both directions, so reading and writing use the same keys.
constexpr auto sidecarReferenceFields = std::tuple{
    JsonFields::required("id", &LockedAttachmentSidecarReference::id),
    JsonFields::required("fileExtension", &LockedAttachmentSidecarReference::fileExtension)};

} // namespace

JsonResult<LockedAttachmentSidecarReference>
Json<LockedAttachmentSidecarReference>::read(const QJsonValue &value)
{
    return JsonFields::read<LockedAttachmentSidecarReference>(value, sidecarReferenceFields);
}

QJsonValue
Json<LockedAttachmentSidecarReference>::write(const LockedAttachmentSidecarReference &value)
{
    return JsonFields::write(value, sidecarReferenceFields);
}
