#include "app/ApplicationFolders.h"

#include "platform/process/PrivateTemporaryRoot.h"

#include <QtCore/QDir>
#include <QtCore/QStandardPaths>

AppDelegate::Folders standardApplicationFolders()
{
    const QString data =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Mirvo";
    QString dataForDisplay = data;
    const QString home = QDir::homePath();
    if (dataForDisplay.startsWith(home + u'/'))
        dataForDisplay = u'~' + dataForDisplay.mid(home.size());
    return {data, PrivateTemporaryRoot::forCurrentUser().path(), dataForDisplay};
}
