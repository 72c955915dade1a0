/*
 * Builds the paths of the program's state, data and temporary folders; the data path is returned
 * twice, once for use and once shortened for display.
 */
#include "app/ApplicationFolders.h"

#include "platform/process/PrivateTemporaryRoot.h"

#include <QtCore/QDir>
#include <QtCore/QStandardPaths>

QString applicationStateFolder()
{
    // The XDG rule: a relative value is invalid and ignored.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + u"/.local/state";
    return base + u"/Mirvo";
}

AppDelegate::Folders standardApplicationFolders()
{
    const QString data =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Mirvo";
    QString dataForDisplay = data;
    const QString home = QDir::homePath();
    // The slash keeps a sibling out: with home /home/ann, /home/ann/x becomes ~/x, while
    // /home/anna/x stays whole.
    if (dataForDisplay.startsWith(home + u'/'))
        dataForDisplay = u'~' + dataForDisplay.mid(home.size());
    return {data, PrivateTemporaryRoot::forCurrentUser().path(), dataForDisplay,
            applicationStateFolder(), PrivateTemporaryRoot::forLargeFiles().path()};
}
