#pragma once

#include <QtCore/QString>

struct FileChipTheme;
class QPainter;
class QRectF;

// The drawing of a file's chip, shared by the chips in note text and the floating file cards:
// a document icon with a folded corner, the extension printed on it, the name on a line below.
namespace FileChipDrawing {

// The chip's box and its parts: the icon centred at the top, the name line 3 points below it.
inline constexpr double width = 92;
inline constexpr double height = 75;
inline constexpr double iconWidth = 48;
inline constexpr double iconHeight = 58;
inline constexpr double nameLineTop = iconHeight + 3;
inline constexpr double nameLineHeight = 14;
QRectF iconRect(const QRectF &chip);
QRectF nameLineRect(const QRectF &chip);

// The extension in upper case, its first four letters when it has five or more.
QString extensionLabel(const QString &extension);
// The name without its extension (the whole name when that leaves nothing), ":" as "/".
QString shownName(const QString &filename);

} // namespace FileChipDrawing

void drawFileChipIcon(QPainter &painter, const FileChipTheme &theme, bool isHovered, bool isPressed,
                      const QRectF &icon);
void drawFileChipExtension(QPainter &painter, const QString &extension, const FileChipTheme &theme,
                           const QRectF &icon);
// Centred on the line, losing characters in the middle when too wide.
void drawFileChipName(QPainter &painter, const QString &filename, const FileChipTheme &theme,
                      const QRectF &line);
