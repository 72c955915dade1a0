#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <optional>

// One object's part of a copy of several objects: a file for other programs (its stored file,
// or a picture written out for the copy), or a line of text.
struct FloatingCopyShare
{
    std::optional<QUrl> file;
    QString fileName;
    std::optional<QString> line;
};
