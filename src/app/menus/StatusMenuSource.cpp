/*
 * Logs the commands that arrive while no window manager is attached, New Note under its own
 * category.
 */
#include "app/menus/StatusMenuSource.h"

#include "model/values/Logging.h"

void DetachedStatusMenuSource::newNote()
{
    qCInfo(lcNewNote) << "status menu: New Note has no window manager to create it";
}

void DetachedStatusMenuSource::unhandled(const char *command)
{
    qCInfo(lcWindows) << "status menu:" << command << "has no window manager to run it";
}
