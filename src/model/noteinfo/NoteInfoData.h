#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QUuid>
#include <optional>

// What the Note Info face shows of one note: a row per object that takes storage, their total,
// and counts of the note's plain text and reminders. Built once, never changed.
struct NoteInfoData
{
    enum class RowKind { image, video, audio, file, pdf, textBlock, codeBlock, table, linkPreview, contact };

    struct Row
    {
        // The object's own identifier, so the row leads back to it.
        QUuid id;
        QString icon;
        RowKind kind = RowKind::file;
        QString name;
        QString localizedType;
        // None for contact cards, a missing file or an unreadable size.
        std::optional<qint64> bytes;
        // Only while the attachment file exists.
        std::optional<QUrl> url;
        bool showsSize = true;

        bool operator==(const Row &) const = default;
    };

    QList<Row> rows;
    qint64 totalBytes = 0;
    qsizetype characters = 0;
    qsizetype words = 0;
    qsizetype lines = 0;
    qsizetype reminders = 0;

    bool operator==(const NoteInfoData &) const = default;
};
