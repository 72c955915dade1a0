#pragma once

class FloatingObjectHost;
class QByteArray;
class QString;
class QUuid;

// What the folder pickers ask of the folder shortcuts' hosting on a note, as
// FolderShortcutHosting's insert and changeTarget answer, out of the class, so they need not
// include it (the definitions are in FolderShortcutHosting.cpp). The kind is installed.
QUuid insertFolderShortcut(FloatingObjectHost &host, const QByteArray &bookmark,
                           const QString &displayName);
void changeFolderShortcutTarget(FloatingObjectHost &host, const QUuid &id,
                                const QByteArray &bookmark, const QString &displayName);
