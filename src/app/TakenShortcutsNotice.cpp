/*
 * Turns the list of shortcuts that could not be had into a single notification, or into nothing
 * when the list is empty.
 */
#include "app/TakenShortcutsNotice.h"

#include "windows/services/GlobalShortcutRegistry.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

std::optional<DesktopNotification> TakenShortcutsNotice::make(const QList<TakenGlobalShortcut> &taken)
{
    if (taken.isEmpty())
        return std::nullopt;
    QStringList named;
    // A shortcut with the text Ctrl+J and the name Jot Bar is listed as "Ctrl+J (Jot Bar)";
    // without a name only the keys appear.
    for (const TakenGlobalShortcut &shortcut : taken)
        named << (shortcut.name.isEmpty()
                      ? shortcut.shortcut.text()
                      : QStringLiteral("%1 (%2)").arg(shortcut.shortcut.text(), shortcut.name));
    DesktopNotification notice;
    notice.key = QLatin1String(key);
    notice.title = QCoreApplication::translate("TakenShortcutsNotice",
                                               "Shortcuts taken by another program");
    // Singular and plural are whole sentences, so each can be translated on its own. The joined
    // list is filled in after translation, so every translation must keep the %1.
    notice.body = (taken.size() == 1
                       ? QCoreApplication::translate(
                             "TakenShortcutsNotice",
                             "Another program holds %1, so Mirvo cannot use it. Choose other "
                             "keys in Settings, Shortcuts.")
                       : QCoreApplication::translate(
                             "TakenShortcutsNotice",
                             "Another program holds %1, so Mirvo cannot use them. Choose other "
                             "keys in Settings, Shortcuts."))
                      .arg(named.join(QStringLiteral(", ")));
    return notice;
}
