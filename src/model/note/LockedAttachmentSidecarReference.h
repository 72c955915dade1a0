#pragma once

#include "model/values/Json.h"

#include <QtCore/QString>
#include <QtCore/QUuid>

// One attachment file of a note body (image, clip, file card or file chip), named by its
// identifier and the extension it is stored under. Kept in the clear on a locked note so the
// store and sync still know which files belong to it.
struct LockedAttachmentSidecarReference
{
    QUuid id;
    QString fileExtension;

    bool operator==(const LockedAttachmentSidecarReference &) const = default;
};

size_t qHash(const LockedAttachmentSidecarReference &reference, size_t seed = 0);

// Identifier text order (the upper-case 8-4-4-4-12 text compared as strings), stable.
void sortUUIDsByText(QList<QUuid> &ids);
void sortSidecarReferencesByID(QList<LockedAttachmentSidecarReference> &references);

// {"id": …, "fileExtension": …}, both required; other keys are ignored.
MIRVO_DECLARE_JSON(LockedAttachmentSidecarReference)
