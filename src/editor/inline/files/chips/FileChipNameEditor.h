#pragma once

#include <QtCore/QString>

class InlineTitleEditor;
class QWidget;
struct FileChipTheme;

// The editor laid over a file's name line to rename it in place, for file chips and file cards
// alike: one centred line in the name's font and colour, at most 255 characters, holding the
// name without its extension (the whole name when that leaves nothing). Its owner places,
// shows and focuses it.
namespace FileChipNameEditor {

InlineTitleEditor *make(QWidget *parent, const FileChipTheme &theme, const QString &filename);

} // namespace FileChipNameEditor
