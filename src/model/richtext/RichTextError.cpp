/*
 * Turns an error value into a translated sentence for people to read; StoredRichText also puts it
 * in the log when a write fails.
 */
#include "model/richtext/RichTextError.h"

#include <QtCore/QCoreApplication>

QString describe(RichTextError error)
{
    // The switch has no default, so that compilers that check enum switches can point out an error
    // added without a sentence.
    switch (error) {
    case RichTextError::NotRtf:
        // Context and source text together are the key of a translation, so changing either one
        // leaves existing translations unmatched. Both are written as literals because Qt's
        // extraction tool reads them from the source.
        return QCoreApplication::translate("RichText", "The data is not RTF.");
    case RichTextError::NotRtfd:
        return QCoreApplication::translate("RichText", "The data is not a rich-text package.");
    case RichTextError::UnsupportedVersion:
        return QCoreApplication::translate("RichText",
                                           "The rich text was written by a newer version.");
    case RichTextError::TooLarge:
        return QCoreApplication::translate("RichText", "The rich text is too large.");
    case RichTextError::TooDeep:
        return QCoreApplication::translate("RichText", "The rich text is nested too deeply.");
    case RichTextError::TooManyEntries:
        return QCoreApplication::translate("RichText",
                                           "The rich-text package holds too many files.");
    case RichTextError::Truncated:
        return QCoreApplication::translate("RichText", "The rich-text package is cut short.");
    case RichTextError::BadEntryName:
        return QCoreApplication::translate("RichText",
                                           "The rich-text package holds a file with a bad name.");
    case RichTextError::DuplicateEntry:
        return QCoreApplication::translate("RichText",
                                           "The rich-text package holds the same file twice.");
    case RichTextError::MissingText:
        return QCoreApplication::translate("RichText", "The rich-text package holds no text.");
    case RichTextError::UnreadableStoredText:
        return QCoreApplication::translate("RichText", "The stored rich text could not be read.");
    case RichTextError::FileSystem:
        return QCoreApplication::translate("RichText",
                                           "The rich-text package could not be read or written.");
    }
    // Reached when the value matches none of the enumerators, for example after a cast from a
    // number; the result is then an empty string.
    return {};
}
