/*
 * Opens URLs with the desktop's handler, and shows a file by asking the file manager over the
 * session bus, with the containing folder opened instead when that fails.
 */
#include "platform/desktop/DesktopLauncher.h"

#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>
#include <QtGui/QDesktopServices>

bool SystemDesktopLauncher::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool SystemDesktopLauncher::revealFile(const QString &path)
{
    QDBusMessage showItems = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    showItems << QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)} << QString();
    // Blocks the caller for up to five seconds. A missing service or a timeout comes back as an
    // error message, not a ReplyMessage, and so leads to the fallback.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(showItems, QDBus::Block, 5000);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}
