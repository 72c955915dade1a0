#pragma once

#include "model/export/shareable/ShareableImportError.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

// How the import of one shared note file ended: the new notes in the file's order and the
// attachments left out, or why nothing was imported.
struct ShareableImportResult
{
    QList<QUuid> noteIDs;
    int leftOutCount = 0;
    // A failure is one of the import's own cases, or the system's message.
    std::optional<ShareableImportError> error;
    std::optional<QString> systemMessage;

    bool succeeded() const { return !error && !systemMessage; }
    // The failure alert's informative text.
    QString failureText() const;

    static ShareableImportResult failed(ShareableImportError error);
    static ShareableImportResult failed(const QString &systemMessage);
};
