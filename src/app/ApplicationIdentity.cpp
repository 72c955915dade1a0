/*
 * Sets process-wide names that Qt reads later, for example when a default QSettings picks its
 * file, so it has to run before such uses.
 */
#include "app/ApplicationIdentity.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>

void applyApplicationIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("Mirvo"));
    QCoreApplication::setOrganizationName(QStringLiteral("Mirvo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MIRVO_VERSION));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Mirvo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("mirvo"));
}
