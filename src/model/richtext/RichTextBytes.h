#pragma once

#include <QtCore/QByteArrayView>

// Which form a blob of stored rich text is in, told only by its first bytes: "rtfd" starts the
// flat RTFD package (the record's richTextDataV2), "{\" an RTF document (richTextData).
// Anything else is read as the package, the current form.
namespace RichTextBytes {

enum class Kind { FlatRtfd, Rtf, Unrecognised };

inline Kind kindOf(QByteArrayView bytes)
{
    if (bytes.startsWith("rtfd"))
        return Kind::FlatRtfd;
    if (bytes.startsWith("{\\"))
        return Kind::Rtf;
    return Kind::Unrecognised;
}

inline bool isRtf(QByteArrayView bytes)
{
    return kindOf(bytes) == Kind::Rtf;
}

} // namespace RichTextBytes
