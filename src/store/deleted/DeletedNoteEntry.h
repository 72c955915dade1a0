#pragma once

#include "model/values/Date.h"
#include "model/values/Json.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

// One attachment file a deleted note uses. The file stays in the store's attachment folder,
// protected from its orphan sweep while the entry exists.
struct DeletedAssetReference
{
    QUuid id;
    // As the record holds it, not cleaned. Absent for a locked note's sidecar: then every
    // file of the id is meant, whatever its extension.
    std::optional<QString> fileExtension;
    qint64 sizeBytes = 0; // when the note was deleted; 0 when unreadable

    bool operator==(const DeletedAssetReference &) const = default;
};

size_t qHash(const DeletedAssetReference &reference, size_t seed = 0);

// One deleted note as Recently Deleted lists it: in the index and in its package's
// "entry.json".
struct DeletedNoteEntry
{
    // Where the note stood in a saved stack, to put it back on restore.
    struct StackMembership
    {
        QUuid stackID;
        qint64 index = 0;

        bool operator==(const StackMembership &) const = default;
    };

    static constexpr double retentionSeconds = 2592000.0; // 30 days
    static constexpr qsizetype previewLength = 220;

    QUuid id;                            // the deleted note's, also its package folder's name
    QList<DeletedAssetReference> assets; // ascending by identifier text
    // A sealed body may use attachments the list cannot name.
    bool hasOpaqueAttachmentReferences = false;
    QString displayTitle;
    QString preview; // empty for a locked note
    Date deletedAt;
    Date expiresAt;
    Date modifiedAt;
    bool isLocked = false;
    QString topHex;
    QString bottomHex;
    QString headerHex;
    QString borderHex;
    QString textHex;
    qint64 storageBytes = 0;
    std::optional<StackMembership> stackMembership;

    bool operator==(const DeletedNoteEntry &) const = default;

    QSet<QUuid> assetIDs() const;
    DeletedNoteEntry replacingText(const QString &title, const QString &previewText) const;

    // The non-blank lines, trimmed and joined by line feeds, cut to `previewLength`
    // grapheme clusters.
    static QString makePreview(QStringView text);
    // The shown "Untitled" in the user's language.
    static QString localizedUntitled();
};

MIRVO_DECLARE_JSON(DeletedAssetReference)
MIRVO_DECLARE_JSON(DeletedNoteEntry::StackMembership)
MIRVO_DECLARE_JSON(DeletedNoteEntry)
