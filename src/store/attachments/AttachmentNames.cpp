/*
 * Filters the extension character by character: ".Tar-GZ" gives "targz".
 */
#include "store/attachments/AttachmentNames.h"

QString sanitizedFileExtension(QStringView extension)
{
    QString safe;
    for (const QChar c : extension) {
        // The limit counts characters kept, not characters read.
        if (safe.size() == 16)
            break;
        const char16_t u = c.toLower().unicode();
        if ((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9'))
            safe.append(QChar(u));
    }
    return safe.isEmpty() ? QStringLiteral("bin") : safe;
}
