#pragma once

#include <QtCore/QString>

// Why stored rich text could not be read or written.
enum class RichTextError : quint8 {
    NotRtf,             // does not start with "{\rtf"
    NotRtfd,            // does not start with "rtfd"
    UnsupportedVersion, // a flat package of a newer format
    TooLarge,           // over the size cap
    TooDeep,            // RTF groups nested beyond the cap
    TooManyEntries,     // a package with more files than the cap
    Truncated,          // a package that ends inside an entry
    BadEntryName,       // empty, or holding "/", ".." or NUL, or not UTF-8
    DuplicateEntry,
    MissingText,          // a package without "TXT.rtf"
    UnreadableStoredText, // neither stored form could be read
    FileSystem,           // a package folder could not be read or written
};

QString describe(RichTextError error);

// Caps for input from outside (bundles, sync, the clipboard).
struct RichTextLimits
{
    qint64 maxPackageBytes = qint64(1) << 30;
    qint64 maxRtfBytes = qint64(256) << 20;
    int maxEntries = 4096;
    int maxGroupDepth = 256;
    int maxEntryNameBytes = 255;
};
