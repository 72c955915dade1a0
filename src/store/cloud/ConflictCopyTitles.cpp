/*
 * Adds or strips the translated marker at the end of a note title. Both directions trim first and
 * look the suffix up on each call, so a title marked under another language is not recognized.
 */
#include "store/cloud/ConflictCopyTitles.h"

#include <QtCore/QCoreApplication>

namespace ConflictCopyTitles {

QString suffix()
{
    return QCoreApplication::translate("ConflictCopy", "(Conflict Copy)");
}

QString titled(const QString &title)
{
    const QString trimmed = title.trimmed();
    const QString tail = suffix();
    if (trimmed.endsWith(tail))
        return trimmed;
    if (trimmed.isEmpty())
        return tail;
    return trimmed + u' ' + tail;
}

QString withoutSuffix(const QString &title)
{
    const QString trimmed = title.trimmed();
    const QString tail = suffix();
    if (!trimmed.endsWith(tail))
        return trimmed;
    return trimmed.chopped(tail.size()).trimmed();
}

} // namespace ConflictCopyTitles
