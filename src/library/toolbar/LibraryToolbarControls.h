#pragma once

#include "model/library/LibrarySortKey.h"
#include "model/library/LibraryViewMode.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

class LibrarySection;

// What the library toolbar's controls show for a section, without any widget: which controls
// stand there, their rows and segments, symbols, tooltips, accessible names and values, and when
// they are disabled. Texts are translated in the context "LibraryToolbar".
namespace LibraryToolbarControls {

// One row of the sort menu: the value it stores and its title.
struct SortRow
{
    QString value;
    QString title;
    bool operator==(const SortRow &) const = default;
};

// Stacks shows only the sort menu (of stacks sorts); every other section has them all.
bool isStacks(const LibrarySection &section);

// --- Sort menu ---------------------------------------------------------------------------
// The notes sorts in menu order, less Folder inside a folder and in Recently Deleted, and less
// Custom where the section keeps no order of its own and in Recently Deleted.
QList<LibrarySortKey> offeredSortKeys(const LibrarySection &section, bool hasManualOrder);
// "Recently Used", "Name", "Date Created", "Note Count".
QList<SortRow> stackSortRows();
// The title of a stored stacks sort; "Recently Used" for anything unknown.
QString stackSortTitle(const QString &stored);
// The rows the menu lists for the section.
QList<SortRow> sortRows(const LibrarySection &section, bool hasManualOrder);
// The row carrying the check mark: the stored value when the menu offers it, none otherwise.
std::optional<QString> checkedSortRow(const QList<SortRow> &rows, const QString &stored);
// "Sort Stacks" in Stacks, "Sort" elsewhere: the button's accessible name.
QString sortMenuTitle(const LibrarySection &section);
bool sortMenuEnabled(const LibrarySection &section);
QString sortMenuHelp(const LibrarySection &section, LibrarySortKey effectiveKey);
QString sortMenuValue(const LibrarySection &section, LibrarySortKey effectiveKey,
                      const QString &stackSort);

// --- View-mode switch --------------------------------------------------------------------
// Cards, list and, where the section can show it, the graph.
QList<LibraryViewMode> viewModeSegments(const LibrarySection &section);
QString viewModeSymbol(LibraryViewMode mode);
QString viewModeLabel(LibraryViewMode mode);
QString viewModeSwitchTitle();
QString viewModeHelp(const LibrarySection &section);

// --- New Note, select mode, search -------------------------------------------------------
QString newNoteTitle();
// Off once the store holds as many notes as it can.
bool newNoteEnabled(qsizetype noteCount);
QString selectModeTitle(bool on);
QString selectModeHelp(bool on);
QString searchHelp();

// --- Section action ----------------------------------------------------------------------
// The one action a section offers on all its notes. The destructive ones only ask first.
struct SectionAction
{
    QString title;
    QString symbol;
    bool destructive = false;
    bool enabled = true;
    QString help;
    bool operator==(const SectionAction &) const = default;
};

struct SectionActionConditions
{
    bool hasFavoriteNotes = false;
    bool hasEnabledReminders = false;
    bool hasDeletedEntries = false;
};

// None for All Notes, Locked, Recently Edited, Archived and Unfiled.
std::optional<SectionAction> sectionAction(const LibrarySection &section,
                                           const SectionActionConditions &conditions);

} // namespace LibraryToolbarControls
