/*
 * Builds the rows that recolour a folder's notes and carries out the chosen one. Filling the menu
 * changes no note: each row is connected to a closure holding the services pointer, the folder's
 * ID and, for a paper row, its colour. Once triggered, the closure calls one of the apply
 * functions, which asks the services for the folder's note IDs and hands that list back to them
 * with the kind of recolouring wanted.
 */
#include "library/sidebar/menu/SidebarColorNotesMenu.h"

#include "library/sidebar/SidebarColors.h"
#include "model/appearance/StickyColor.h"
#include "model/arrange/NoteRecolourPlan.h"
#include "model/values/TranslationContext.h"
#include "widgets/RowPlaceLog.h"
#include "widgets/menus/SymbolRowMenu.h"
#include "widgets/menus/TrailingSymbolMenuItemView.h"
#include "windows/services/LibraryServices.h"

#include <QtWidgets/QApplication>

namespace {

constexpr TranslationContext colorNotesText("LibrarySidebar");

SymbolRowMenu *colorNotesSubmenu(QMenu &parent, const QString &title, const QString &actionID)
{
    auto *submenu = new SymbolRowMenu(title, &parent);
    // The ID goes on the submenu's own action, which is the row the parent menu shows for it.
    submenu->menuAction()->setData(actionID);
    parent.addMenu(submenu);
    RowPlaceLog::logWhenShown(*submenu);
    return submenu;
}

// A filled circle in the colour's paper, then its name as the palette gives it.
void addPaperColorRow(QMenu &menu, StickyColor color, const QString &actionID,
                      std::function<void()> perform)
{
    QAction *row = menu.addAction(literalMenuText(StickyPalette::displayName(color)));
    // The colour's ID is appended because every paper row of a submenu passes the same prefix; the
    // prefix in turn keeps the "spectrum" and "same-color" rows of one colour apart.
    row->setData(QString(actionID + u':' + StickyPalette::id(color)));
    TrailingSymbolMenuItemView::installLeading(
        QStringLiteral("circle.fill"),
        SidebarColors::libraryColorFromHex(StickyPalette::topHex(color)),
        QApplication::palette("QMenu").color(QPalette::Highlight), row);
    // The row is sender and context at once, so the closure goes away together with the row.
    QObject::connect(row, &QAction::triggered, row, std::move(perform));
}

} // namespace

namespace SidebarColorNotesMenu {

void fill(QMenu &menu, LibraryServices &services, const QUuid &folderID)
{
    // The closures copy this pointer and use it long after fill() has returned, so the services
    // must outlive the rows.
    LibraryServices *manager = &services;
    QAction *unique = menu.addAction(colorNotesText("Unique Colors"));
    unique->setData(QStringLiteral("unique-colors"));
    QObject::connect(unique, &QAction::triggered, unique,
                     [manager, folderID] { applyUniqueColorsToFolder(*manager, folderID); });

    SymbolRowMenu *spectrum =
        colorNotesSubmenu(menu, colorNotesText("Spectrum"), QStringLiteral("spectrum"));
    for (const StickyColor color : StickyPalette::paperColors()) {
        addPaperColorRow(*spectrum, color, QStringLiteral("spectrum"), [manager, folderID, color] {
            applySpectrumToFolder(*manager, folderID, color);
        });
    }
    spectrum->addSeparator();
    QAction *random = spectrum->addAction(colorNotesText("Random"));
    random->setData(QStringLiteral("spectrum-random"));
    QObject::connect(random, &QAction::triggered, random,
                     [manager, folderID] { applyRandomSpectrumToFolder(*manager, folderID); });
    // Comes after the last row, so that "Random" is among the rows it works on.
    equalizeMenuRowWidths(spectrum);

    SymbolRowMenu *same =
        colorNotesSubmenu(menu, colorNotesText("Same Color"), QStringLiteral("same-color"));
    for (const StickyColor color : StickyPalette::paperColors()) {
        addPaperColorRow(*same, color, QStringLiteral("same-color"), [manager, folderID, color] {
            applySameColorToFolder(*manager, folderID, color);
        });
    }
    equalizeMenuRowWidths(same);
}

void applyUniqueColorsToFolder(LibraryServices &services, const QUuid &folderID)
{
    services.libraryApplyUniqueColors(services.libraryFolderNoteIDs(folderID));
}

void applySpectrumToFolder(LibraryServices &services, const QUuid &folderID, StickyColor color)
{
    services.libraryApplySpectrum(services.libraryFolderNoteIDs(folderID),
                                  NoteRecolourPlan::hueOfHexColor(StickyPalette::headerHex(color)));
}

void applyRandomSpectrumToFolder(LibraryServices &services, const QUuid &folderID)
{
    // No hue is given here; that alone sets this call apart from the one for a chosen colour.
    services.libraryApplySpectrum(services.libraryFolderNoteIDs(folderID), std::nullopt);
}

void applySameColorToFolder(LibraryServices &services, const QUuid &folderID, StickyColor color)
{
    const QList<QUuid> noteIDs = services.libraryFolderNoteIDs(folderID);
    // A folder without notes ends here. The other three functions pass their list on even when it
    // is empty.
    if (!noteIDs.isEmpty())
        services.libraryApplyPaperColor(noteIDs, color);
}

} // namespace SidebarColorNotesMenu
