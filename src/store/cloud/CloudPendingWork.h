#pragma once

#include "model/values/Json.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

// Deletions still owed to one cloud account.
struct CloudDeletionIntent
{
    QList<QUuid> notes;
    QList<QUuid> attachments;
    QList<QUuid> folders;

    bool operator==(const CloudDeletionIntent &) const = default;
};

// What the sync engine still has to do on the server, kept in "ck-pending-deletes.json" so a
// deletion made before a crash or quit is pushed at the next launch instead of coming back.
struct CloudPendingWork
{
    QList<QUuid> notes;
    QList<QUuid> attachments;
    QList<QUuid> folders;
    QList<QUuid> attachmentUploads;
    QList<QUuid> unclaimedAttachments;
    std::optional<QString> accountRecordName;
    QMap<QString, CloudDeletionIntent> archivedDeletions;

    bool isEmpty() const;
    bool operator==(const CloudPendingWork &) const = default;

    // Ascending by identifier text, so equal sets always give equal files.
    static QList<QUuid> sorted(const QSet<QUuid> &ids);
    QByteArray encode() const;
    // A key present with a value of the wrong type fails the whole read; unknown keys are
    // ignored.
    static JsonResult<CloudPendingWork> decode(const QByteArray &bytes);

    // Seconds before the next attempt to write the file after `attempt` failed retries:
    // 1, 2, 4, 8, 16, 32, then 60.
    static int retryDelaySeconds(int attempt);
};

MIRVO_DECLARE_JSON(CloudDeletionIntent)
MIRVO_DECLARE_JSON(CloudPendingWork)
