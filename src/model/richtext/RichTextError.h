#pragma once

#include <QtCore/QString>
#include <limits>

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

// Caps for input from outside (bundles, sync, the clipboard). Our own writer never produces
// more than storedForm() reads back, so a saved note always loads.
struct RichTextLimits
{
    qint64 maxPackageBytes = qint64(1) << 30;
    qint64 maxRtfBytes = qint64(256) << 20;
    // Attachment files of a package; "TXT.rtf" comes on top.
    int maxEntries = 4096;
    int maxGroupDepth = 256;
    int maxEntryNameBytes = 255;
    // Table entries past these read as the default colour and the default font, as tab stops
    // past their cap are dropped: each entry costs far more memory than its ";".
    int maxColourTableEntries = 65536;
    int maxFontTableEntries = 65536;
    // Alternating formatting costs one run per few input bytes; past this many runs the rest
    // of the text keeps the formatting of the last run.
    int maxAttributeRuns = 262144;

    // The largest entry a flat package can describe: its lengths are 32-bit.
    static constexpr qint64 maxPackageEntryBytes = 0xFFFF'FFFF;

    // For what our own writer wrote: only the package format's own limits, so that every
    // text the editor held and the writer wrote reads back the same.
    static constexpr RichTextLimits storedForm()
    {
        RichTextLimits limits;
        limits.maxPackageBytes = qint64(1) << 40; // no file of ours comes near; no overflow
        limits.maxRtfBytes = maxPackageEntryBytes;
        limits.maxEntries = std::numeric_limits<int>::max() - 1;
        limits.maxColourTableEntries = std::numeric_limits<int>::max();
        limits.maxFontTableEntries = std::numeric_limits<int>::max();
        limits.maxAttributeRuns = std::numeric_limits<int>::max();
        return limits;
    }
};
