#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>

// Reads a file of the test folder's data folder (tests/<folder>/data).
inline QByteArray readTestData(const QString &relativePath)
{
    QFile file(QStringLiteral(MIRVO_TEST_DATA_DIR "/") + relativePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
