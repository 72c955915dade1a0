#include "model/objects/media/FileAttachmentNames.h"

#include "model/values/AttachmentFileName.h"

namespace FileAttachmentNames {

QString joinedFileName(const QString &typed, const QString &extension)
{
    if (extension.isEmpty() || typed.toLower().endsWith(u'.' + extension.toLower()))
        return typed;
    return typed + u'.' + extension;
}

QString withoutExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? name.left(dot) : name;
}

QString displayName(const QString &name)
{
    return QString(name).replace(u':', u'/');
}

QString pathLeaf(const QString &name)
{
    // Separators and NUL go, dots and blanks at either end too (so "." and ".." leave
    // nothing), and the result is cut to a length any file system takes.
    return sanitizedFileName(name);
}

} // namespace FileAttachmentNames
