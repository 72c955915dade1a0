#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

// What the store reads of a Recently Deleted entry when the entry is removed for good.
struct DeletedAssetReference
{
    QUuid id;
    std::optional<QString> fileExtension; // absent when it was not recorded
    qint64 sizeBytes = 0;

    bool operator==(const DeletedAssetReference &) const = default;
};

struct DeletedNoteEntry
{
    QUuid id; // the deleted note's
    QList<DeletedAssetReference> assets;
    // Not every attachment reference of the entry is known.
    bool hasOpaqueAttachmentReferences = false;

    bool operator==(const DeletedNoteEntry &) const = default;
};
