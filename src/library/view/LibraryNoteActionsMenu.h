#pragma once

#include "model/library/LibrarySection.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <functional>

class LibraryServices;
class QMenu;
class QUndoStack;

// One item of a menu built as data: an action, a check item, a separator or a submenu.
struct LibraryMenuEntry
{
    enum class Kind { action, toggle, separator, submenu };

    Kind kind = Kind::action;
    QString text;
    bool checked = false;
    bool enabled = true;
    bool destructive = false;
    // Names what the item does ("open", "folder:<id>", "color:pink"), for finding it again.
    QString actionID;
    std::function<void()> perform;
    QList<LibraryMenuEntry> submenu;
};

// The actions menu of a set of library notes, as entries: open, note info, stacks, favourite,
// lock, reminder, export, folders, colour, archive and delete. It keeps nothing: each build
// reads the store's records and folders afresh, and ids without a record count for nothing.
// Opening, deleting, archiving and the new-folder prompt go back to the host, which gets the
// ids as it gave them; the rest calls the store and LibraryServices.
class LibraryNoteActionsMenu
{
    Q_DECLARE_TR_FUNCTIONS(LibraryNoteActionsMenu)

public:
    using NotesAction = std::function<void(const QList<QUuid> &ids)>;
    struct Host
    {
        NotesAction onOpen;
        NotesAction onDelete;
        NotesAction onArchive;
        NotesAction onNewFolder;
    };

    // `undo` takes the colour changes as one step each; none keeps no undo.
    static QList<LibraryMenuEntry> build(LibraryServices &services, const QList<QUuid> &ids,
                                         const LibrarySection &section, Host host,
                                         QUndoStack *undo);

    // Adds the entries to `menu`, submenus as child menus of it.
    static void render(QMenu &menu, const QList<LibraryMenuEntry> &entries);
};
