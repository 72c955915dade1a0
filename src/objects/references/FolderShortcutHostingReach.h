#pragma once

#include <functional>

class FloatingObjectHost;
class QByteArray;
class QString;
class QUuid;

// What the folder pickers and the preferences' sample note ask of the folder shortcuts' hosting
// on a note, as FolderShortcutHosting's insert, changeTarget, chooseNewTarget and
// chooseTargetOutsideNote answer, out of the class, so they need not include it (the
// definitions are in FolderShortcutHosting.cpp). The kind is installed.
QUuid insertFolderShortcut(FloatingObjectHost &host, const QByteArray &bookmark,
                           const QString &displayName);
void changeFolderShortcutTarget(FloatingObjectHost &host, const QUuid &id,
                                const QByteArray &bookmark, const QString &displayName);
// "Change Folder…" on the shortcut.
void chooseFolderShortcutTarget(FloatingObjectHost &host, const QUuid &id);
// What "Change Folder…" asks outside a note window.
void setFolderShortcutTargetChooser(FloatingObjectHost &host,
                                    std::function<void(const QUuid &id)> choose);
