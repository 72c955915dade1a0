#pragma once

#include <QtCore/QUuid>

class LibraryServices;
class QMenu;
enum class StickyColor : quint8;

// The folder menu's "Color Notes": every note of the folder recoloured in one sweep, one note
// after the other, with unique colours, the shades of a paper colour's hue (or a random one)
// or one paper colour. The notes are read when the choice is made, not when the menu opened.
namespace SidebarColorNotesMenu {

// Adds "Unique Colors", "Spectrum" and "Same Color" to `menu`.
void fill(QMenu &menu, LibraryServices &services, const QUuid &folderID);

void applyUniqueColorsToFolder(LibraryServices &services, const QUuid &folderID);
// The hue of the colour's header, not of its paper.
void applySpectrumToFolder(LibraryServices &services, const QUuid &folderID, StickyColor color);
void applyRandomSpectrumToFolder(LibraryServices &services, const QUuid &folderID);
void applySameColorToFolder(LibraryServices &services, const QUuid &folderID, StickyColor color);

} // namespace SidebarColorNotesMenu
