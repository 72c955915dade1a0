/*
 * Gives the user a translated sentence for each reason a note copy can fail. It depends on the
 * code alone; path and detail stay out of the text.
 */
#include "model/note/NoteCopyError.h"

#include <QtCore/QCoreApplication>

QString NoteCopyError::describe() const
{
    // With no default case, compilers that check enum switches can point out a newly added code
    // that has no sentence yet.
    switch (code) {
    case Code::attachmentMissing:
        return QCoreApplication::translate("NoteCopy",
                                           "An attachment file of the note is missing.");
    case Code::attachmentCopyFailed:
        return QCoreApplication::translate("NoteCopy",
                                           "An attachment file of the note could not be copied.");
    case Code::richTextUnreadable:
        return QCoreApplication::translate("NoteCopy",
                                           "The note's formatted text could not be read.");
    case Code::richTextUnwritable:
        return QCoreApplication::translate("NoteCopy",
                                           "The note's formatted text could not be saved.");
    case Code::lockedBodyUnavailable:
        return QCoreApplication::translate("NoteCopy",
                                           "The locked note could not be copied without its key.");
    }
    // Reached only if code holds a value outside the enumerators.
    return {};
}
