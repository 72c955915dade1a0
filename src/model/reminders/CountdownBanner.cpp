/*
 * Turns a finished countdown into the desktop notification that announces it, with a key built
 * from the card's id, so the same card gives the same key whatever its titles say.
 */
#include "model/reminders/CountdownBanner.h"

#include "model/values/Identifier.h"
#include "platform/desktop/DesktopNotifications.h"

#include <QtCore/QCoreApplication>

QString CountdownBanner::notificationKey() const
{
    return QStringLiteral("countdown-") + Identifier::text(id);
}

DesktopNotification CountdownBanner::notification() const
{
    const auto tr = [](const char *text) {
        return QCoreApplication::translate("CountdownBanner", text);
    };
    const QString cardTitle = title.value_or(QString()).trimmed();
    const QString shownNoteTitle = noteTitle.trimmed();

    DesktopNotification banner;
    banner.key = notificationKey();
    // The lock is tested before the title, so a locked note's card falls back to the generic word,
    // as does a title of white space only.
    banner.title = !isLocked && !cardTitle.isEmpty() ? cardTitle : tr("Countdown");
    banner.body = !isLocked && !shownNoteTitle.isEmpty() ? tr("Finished · %1").arg(shownNoteTitle)
                                                         : tr("Finished");
    banner.silent = sound == ReminderSound::none;
    banner.actionLabel = tr("Open Note");
    return banner;
}
