#pragma once

#include "platform/desktop/Trash.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>

// A Trash in a test folder: trashed files are moved there, so a test can see what went to
// the Trash and what was deleted outright. It can be switched off like a volume without one.
class FakeTrash final : public Trash
{
public:
    explicit FakeTrash(QString folder) : m_folder(std::move(folder)) { QDir().mkpath(m_folder); }

    std::expected<void, QString> moveToTrash(const QString &path) override
    {
        if (!available)
            return std::unexpected(QStringLiteral("no Trash on this volume"));
        const QString name = QFileInfo(path).fileName();
        if (!QFile::rename(path, m_folder + u'/' + name))
            return std::unexpected(QStringLiteral("cannot move %1").arg(name));
        trashed.append(name);
        return {};
    }

    bool available = true;
    QStringList trashed;

private:
    QString m_folder;
};
