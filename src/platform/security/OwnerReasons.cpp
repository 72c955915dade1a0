/*
 * Translates a reason at each call, under the header's marking context.
 */
#include "platform/security/OwnerReasons.h"

#include <QtCore/QCoreApplication>

QString OwnerReason::text() const
{
    return QCoreApplication::translate("DeviceOwnerAuthentication", source);
}
