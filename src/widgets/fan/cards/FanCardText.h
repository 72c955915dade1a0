#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

// A text the fan's cards show or speak, in the user's language.
inline QString fanCardText(const char *english)
{
    return QCoreApplication::translate("FanCard", english);
}
