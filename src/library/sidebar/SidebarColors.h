#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <optional>

class LibrarySection;
class NoteStore;

// The sidebar's colours: the folder palette, the tint of every section (a folder's from its
// emoji, else its stored colour, else the library accent), the variants that fit a tint to the
// light or dark appearance, the selected row's fill and the emoji tint with its process-wide
// cache. Hex texts read as the library reads them everywhere: every "#" dropped, six digits or
// 50% grey.
namespace SidebarColors {

struct PaletteEntry
{
    QString name; // "Yellow", "Blue", …
    QString hex;  // "E8DC7A", …
};
// The seven colours a folder can be given, in menu order.
const QList<PaletteEntry> &folderColorPalette();

QColor libraryAccentColor();           // 47A8A4
QColor librarySelectedRowForeground(); // EAF6FF
QColor libraryColorFromHex(QStringView hex);
// The sidebar's own background, which the library's chrome continues above it.
QColor sidebarMaterial(bool isDark);

QColor sectionTint(const LibrarySection &section, const NoteStore &store);
QColor lightAppearanceVariant(const QColor &color, bool isDark);
QColor darkAppearanceVariant(const QColor &color, bool isDark);
// The light variant in the light appearance, the dark one in the dark.
QColor schemeTint(const LibrarySection &section, const NoteStore &store, bool isDark);
QColor vividSectionTint(const LibrarySection &section, const NoteStore &store);
QColor selectionFill(const LibrarySection &section, const NoteStore &store, bool isDark);

// The average of the emoji's opaque, saturated pixels; none for greys and glyphs that draw
// almost nothing.
std::optional<QColor> emojiDominantColor(const QString &emoji);
// The same through the cache (none results cached too; emptied past 256 entries).
std::optional<QColor> emojiTintColor(const QString &emoji);
qsizetype emojiTintCacheSize();
bool emojiTintIsCached(const QString &emoji);
// The first character of a folder's trimmed emoji; none when blank.
std::optional<QString> folderEmoji(const std::optional<QString> &glyphEmoji);

} // namespace SidebarColors
