#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <optional>

// One object's part of a copy of several objects: a file for other programs, or a line of
// text. The file is the object's stored one (`file`), or one made for the copy from `bytes`
// (a picture as the note shows it); either goes out named `fileName`.
struct FloatingCopyShare
{
    std::optional<QUrl> file;
    QString fileName;
    std::optional<QString> line;
    std::optional<QByteArray> bytes;
};
