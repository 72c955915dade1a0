#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <expected>
#include <optional>

// "stacks.json" in the data folder: reading it whole, writing it atomically, moving a damaged
// one aside (or copying one that was only partly readable) without ever replacing an earlier
// quarantine, and keeping one copy of an older schema's file before it is first rewritten.
// Failures carry fixed texts, never paths.
class StacksFile
{
public:
    explicit StacksFile(QString dataFolder);

    QString path() const;
    // The bytes; none when there is no file; an error text when it exists but cannot be read.
    std::expected<std::optional<QByteArray>, QString> read() const;
    std::expected<void, QString> write(const QByteArray &bytes) const;
    // Moves the file to "stacks (corrupt <UTC time>).json", adding " 2", " 3"… to a taken
    // name. Gives the new file name.
    std::expected<QString, QString> quarantine(const QDateTime &now) const;
    // Writes `bytes` whole under the first free quarantine name, leaving the file in place.
    std::expected<QString, QString> keepCorruptCopy(const QDateTime &now,
                                                    const QByteArray &bytes) const;
    // "stacks.json.pre-schema-<N>-backup" with `bytes`, made whole before it gets its name; an
    // existing backup is left as it is.
    std::expected<void, QString> keepPreSchemaBackup(int schemaVersion,
                                                     const QByteArray &bytes) const;
    QString backupPath(int schemaVersion) const;

private:
    static QString corruptName(const QDateTime &now, int attempt);

    QString m_folder;
};
