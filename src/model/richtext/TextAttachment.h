#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <optional>

// What stands behind one U+FFFC of note text.
enum class AttachmentKind : quint8 {
    Base,      // a plain attachment: a file, or nothing at all (a placeholder)
    File,      // a file chip whose file is the marker "mirvo-file-<UUID>.mirvomarker"
    Image,     // an image carried in the text
    Checklist, // the program's inline items, rebuilt from the note's records after loading
    Footnote,
    CodeBlock,
    Rating,
    Tally,
};

struct TextAttachment
{
    AttachmentKind kind = AttachmentKind::Base;
    QString fileName;                   // preferred file name; empty when there is none
    std::optional<QByteArray> contents; // the file's bytes; absent when there is no file
    std::optional<Rect> bounds;         // points

    bool operator==(const TextAttachment &) const = default;

    // A U+FFFC with nothing real behind it: a base attachment without file or contents.
    bool isPlaceholder() const
    {
        return kind == AttachmentKind::Base && fileName.isEmpty() && !contents;
    }
};

namespace AttachmentKinds {

QLatin1StringView name(AttachmentKind kind);
// Unknown names give Base.
AttachmentKind fromName(QStringView name);
// The QTextFormat object type of characters holding this kind in a QTextDocument.
int objectType(AttachmentKind kind);
std::optional<AttachmentKind> fromObjectType(int objectType);

} // namespace AttachmentKinds
