#include "editor/paste/ConvertedFileName.h"

#include <QtCore/QCoreApplication>

QString fileNameReplacingExtension(QStringView name, QStringView extension)
{
    // A leading dot names a hidden file, not an extension.
    const qsizetype dot = name.lastIndexOf(u'.');
    QString base = (dot > 0 ? name.first(dot) : name).toString();
    if (base.isEmpty())
        base = QCoreApplication::translate("ConvertedFileName", "Video");
    return base + u'.' + extension.toString();
}
