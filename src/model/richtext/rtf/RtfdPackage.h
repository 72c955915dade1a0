#pragma once

#include "model/richtext/RichTextError.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <expected>

// An RTFD package: the RTF text ("TXT.rtf") and the files of its attachments. It lives as a
// folder or, flat, as one block of bytes:
//   "rtfd", version (u32), entry count (u32), then per entry: name length (u32), UTF-8 name,
//   data length (u32), data; little-endian; "TXT.rtf" first, the others sorted by their
//   UTF-8 names.
struct RtfdPackage
{
    static constexpr QLatin1StringView textEntryName{"TXT.rtf"};
    static constexpr quint32 version = 1;

    QByteArray rtf;
    QMap<QString, QByteArray> files; // attachment files by entry name

    bool operator==(const RtfdPackage &) const = default;

    // Not empty, no "/", "..", NUL or ".", at most the cap in UTF-8 bytes.
    static bool isValidEntryName(QStringView name,
                                 int maxBytes = RichTextLimits().maxEntryNameBytes);

    QByteArray serialized() const;
    static std::expected<RtfdPackage, RichTextError>
    fromSerialized(QByteArrayView data, const RichTextLimits &limits = {});

    // Writes the folder (created when missing) with "TXT.rtf" and the files.
    std::expected<void, RichTextError> writeFolder(const QString &path) const;
    // Regular files only: links, folders and files with bad names are left out.
    static std::expected<RtfdPackage, RichTextError> readFolder(const QString &path,
                                                                const RichTextLimits &limits = {});
};
