/*
 * Builds the note rows and the folder submenus of the tray menu from what the source reports at
 * that moment. The Notes section and each folder's submenu sort and cut their own list, then share
 * addNoteRows for the rows themselves. Row commands keep identifiers rather than the note or
 * folder records, which are gone once the building methods return.
 */
#include "app/menus/MenuBarMenuController.h"

#include "app/menus/StatusMenuRules.h"
#include "widgets/menus/MenuGlyphs.h"
#include "widgets/menus/SymbolRowMenu.h"
#include "widgets/menus/TrailingSymbolMenuItemView.h"

#include <algorithm>

namespace {

// Takes its own copy to sort. The sort is stable, so notes that compare equal keep the source's
// order.
QList<StatusMenuNote> sortedRecentFirst(QList<StatusMenuNote> notes)
{
    std::ranges::stable_sort(notes, StatusMenuRules::recentlyViewedFirst);
    return notes;
}

// A note that is both locked and a favourite shows the lock.
QString symbolNameFor(const StatusMenuNote &note)
{
    if (note.isLocked)
        return QStringLiteral("lock.fill");
    if (note.isFavorite)
        return QStringLiteral("star.fill");
    return QStringLiteral("note.text");
}

} // namespace

void MenuBarMenuController::addNotesSection()
{
    QList<StatusMenuNote> favorites;
    QList<StatusMenuNote> others;
    for (const StatusMenuNote &note : m_source->notes())
        (note.isFavorite ? favorites : others).append(note);
    // Each group is sorted by itself, so an old favourite still stands above a note viewed a
    // moment ago.
    const QList<StatusMenuNote> ordered = sortedRecentFirst(favorites) + sortedRecentFirst(others);

    m_menu->addSection(tr("Notes"));
    if (ordered.isEmpty()) {
        m_menu->addAction(tr("No Notes Yet"))->setEnabled(false);
        return;
    }
    // The cut comes after joining, so favourites use up the places first. The minimum is needed
    // because first() must not be asked for more than the list holds.
    addNoteRows(m_menu.get(), ordered.first(std::min<qsizetype>(
                                  ordered.size(), StatusMenuRules::maximumNotesInSection)));
    // Appears only when notes were left out; a list of exactly the maximum gets no such row.
    if (ordered.size() > StatusMenuRules::maximumNotesInSection)
        addCommand(m_menu.get(), tr("All Notes…"), [this] {
            m_source->openLibrary();
        })->setEnabled(m_source->provides(StatusMenuCommand::Library));
}

void MenuBarMenuController::addNoteRows(QMenu *menu, const QList<StatusMenuNote> &notes)
{
    QList<QUuid> ids;
    for (const StatusMenuNote &note : notes)
        ids << note.id;
    // Titles are fetched for the whole list in one call, then looked up row by row.
    const QHash<QUuid, QString> titles = m_source->displayTitles(ids);
    const bool dark = isDarkAppearance();
    for (const StatusMenuNote &note : notes) {
        // "Untitled" replaces only an identifier missing from the answer; an empty title in it is
        // used as it is.
        const QString title = titles.value(note.id, tr("Untitled"));
        QAction *row = addCommand(menu, literalMenuText(StatusMenuRules::cutTitle(title)),
                                  [this, id = note.id] { m_source->openNote(id); });
        row->setData(note.id);
        // Drawn and highlighted in the note's own colour, made legible on this menu.
        const QColor color =
            StatusMenuRules::legibleSymbolColor(note.symbolColorHex, dark).toQColor();
        auto *view =
            TrailingSymbolMenuItemView::installLeading(symbolNameFor(note), color, color, row);
        // Puts into words what the symbol shows, in the same order of precedence as symbolNameFor.
        if (note.isLocked)
            view->setAccessibilityLabel(view->titleText() + u", " + tr("Locked"));
        else if (note.isFavorite)
            view->setAccessibilityLabel(view->titleText() + u", " + tr("Favorite"));
    }
}

void MenuBarMenuController::addFoldersItem()
{
    SymbolRowMenu *folders = makeSubmenu(tr("Folders"), m_menu.get());
    const QList<StatusMenuFolder> list = m_source->folders();
    // Each folder's menu has this submenu as its parent, so it is not listed in m_submenus and
    // goes when this one is deleted.
    for (const StatusMenuFolder &folder : list)
        folders->addMenu(makeFolderMenu(folder, folders));
    if (!list.isEmpty())
        folders->addSeparator();
    addCommand(folders, tr("New Folder…"), [this] {
        m_source->newFolder();
    })->setEnabled(m_source->provides(StatusMenuCommand::NewFolder));
    m_menu->addMenu(folders);
}

QMenu *MenuBarMenuController::makeFolderMenu(const StatusMenuFolder &folder, QMenu *parent)
{
    SymbolRowMenu *menu =
        makeSubmenu(literalMenuText(StatusMenuRules::cutTitle(folder.name)), parent);
    // The default applies only when the folder has no colour set; a string that is present is
    // passed on whatever it holds.
    const QString colorHex =
        folder.colorHex.value_or(QLatin1String(StatusMenuRules::defaultFolderColorHex));
    menu->setIcon(menuGlyphIcon(
        MenuGlyph::Folder,
        StatusMenuRules::legibleSymbolColor(colorHex, isDarkAppearance()).toQColor()));

    // By date only here: favourites are not put first.
    const QList<StatusMenuNote> notes = sortedRecentFirst(m_source->notesInFolder(folder.id));
    // An empty folder ends here, without the separator and the row that opens its notes.
    if (notes.isEmpty()) {
        menu->addAction(tr("No notes in this folder"))->setEnabled(false);
        return menu;
    }
    addNoteRows(menu, notes.first(std::min<qsizetype>(notes.size(),
                                                      StatusMenuRules::maximumNotesInFolder)));
    menu->addSeparator();
    addCommand(menu, tr("Open Notes on Desktop"), [this, id = folder.id] {
        m_source->openFolderNotes(id);
    })->setData(folder.id);
    equalizeMenuRowWidths(menu);
    return menu;
}
