#pragma once

#include "model/library/LibrarySection.h"

#include <QtCore/QString>
#include <optional>

class LibraryCardDragController;
class LibraryDataModel;
class LibraryServices;
class NoteStore;
class QScrollArea;
class QWidget;
class Scheduler;
struct NoteFolder;
struct SidebarState;

// What every part of the library sidebar is given: the shared state, the services behind it,
// the library window's two bindings (the section shown and the folder awaiting deletion) and
// the few things only the sidebar view itself can do. LibrarySidebarView implements it; tests
// implement it over a real store.
class SidebarHost
{
public:
    virtual ~SidebarHost() = default;

    virtual SidebarState &sidebarState() = 0;

    // Services.
    virtual NoteStore &store() const = 0;
    virtual LibraryServices &services() const = 0;
    virtual LibraryDataModel &data() const = 0;
    virtual LibraryCardDragController &cardDrag() const = 0;
    virtual Scheduler &scheduler() const = 0;
    // The category order as kept under "libraryCategoryOrderV1" (ids joined by ","); a
    // sidebar without defaults keeps it for itself.
    virtual QString storedCategoryOrder() const = 0;
    virtual void setStoredCategoryOrder(const QString &order) = 0;

    // The library window's bindings.
    virtual LibrarySection section() const = 0;
    virtual void setSection(const LibrarySection &section) = 0;
    virtual std::optional<NoteFolder> deletingFolder() const = 0;
    virtual void setDeletingFolder(const std::optional<NoteFolder> &folder) = 0;

    // Appearance.
    virtual bool isDark() const = 0;
    virtual bool reduceMotion() const = 0;

    // The sidebar's widget: the parent of its menus, popovers, alerts and the drag ghost.
    virtual QWidget &sidebarWidget() = 0;
    // The scrolled list of category rows, the folders header and the folder rows.
    virtual QScrollArea &listScrollArea() = 0;
    // The row of a category or folder section; none for a section without a row.
    virtual QWidget *rowWidget(const LibrarySection &section) const = 0;
    // Writes the category, list, sidebar and drop-row frames as the rows stand now (nothing
    // while the counts are frozen).
    virtual void reportFrames() = 0;
    // The state changed in a way the rows show: they are rendered again on this turn's end.
    virtual void stateDidChange() = 0;
};
