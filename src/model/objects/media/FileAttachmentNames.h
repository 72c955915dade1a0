#pragma once

#include <QtCore/QString>

// The names a file card shows, edits and hands out. The record keeps its name as the user
// typed it; a name that reaches a path (a staged copy, a suggested save) is first made one
// safe leaf, so "../../.bashrc" never leaves the folder it is meant for.
namespace FileAttachmentNames {

// The typed name with the extension added unless it already ends with "." and the extension
// (in any case); the typed name alone for an empty extension.
QString joinedFileName(const QString &typed, const QString &extension);
// The name without its last extension; a leading dot starts no extension ("." files).
QString withoutExtension(const QString &name);
// The name as drawn and announced: every ":" shown as "/".
QString displayName(const QString &name);
// One file name safe to create in a folder: no "/", NUL or other separator, never "." or "..",
// at most 255 bytes of UTF-8.
QString pathLeaf(const QString &name);

} // namespace FileAttachmentNames
