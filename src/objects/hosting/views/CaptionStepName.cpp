/*
 * Names a caption's undo step, testing the old text first, so empty to empty gives "Add Caption".
 */
#include "objects/hosting/views/CaptionStepName.h"

#include <QtCore/QString>

QString captionStepName(const QString &old, const QString &now)
{
    if (old.isEmpty())
        return QStringLiteral("Add Caption");
    return now.isEmpty() ? QStringLiteral("Remove Caption") : QStringLiteral("Edit Caption");
}
