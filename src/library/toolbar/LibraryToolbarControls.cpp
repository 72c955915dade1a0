/*
 * Maps a section, with a few flags and stored values, to what the toolbar's controls show: rows,
 * segments, symbol names, texts and enabled states. The functions hold no state and touch no
 * widget, so they can be asked again on every render. The sort functions build on each other:
 * sortRows() picks the list, and checkedSortRow() looks up the stored value in the list it is
 * handed. The view switch asks for symbols and labels itself while it builds its buttons.
 */
#include "library/toolbar/LibraryToolbarControls.h"

#include "model/library/LibrarySection.h"
#include "model/note/NoteLimit.h"
#include "model/values/TranslationContext.h"

#include <algorithm>

namespace LibraryToolbarControls {

namespace {

// Must equal the "LibraryToolbar" literal in the QT_TRANSLATE_NOOP marks. Those marks only tag a
// string for extraction and yield it untranslated; toolbarText does the lookup, and under another
// context it would find no translation.
constexpr auto toolbarControlsContext = "LibraryToolbar";

constexpr TranslationContext toolbarText(toolbarControlsContext);

using Kind = LibrarySection::Kind;

// Sections where the graph has nothing to show.
bool toolbarSectionLacksGraph(const LibrarySection &section)
{
    switch (section.kind()) {
    case Kind::stacks:
    case Kind::reminders:
    case Kind::recentlyEdited:
    case Kind::recentlyDeleted:
        return true;
    // A kind not listed above counts as having a graph, so a new one gets all three segments
    // unless it is added here.
    default:
        return false;
    }
}

} // namespace

bool isStacks(const LibrarySection &section)
{
    return section.kind() == Kind::stacks;
}

QList<LibrarySortKey> offeredSortKeys(const LibrarySection &section, bool hasManualOrder)
{
    // Recently Deleted loses both special keys, even with hasManualOrder set. A folder with its
    // own order loses only the folder key and keeps the manual one.
    const bool deleted = section.kind() == Kind::recentlyDeleted;
    QList<LibrarySortKey> keys = LibrarySortKeys::allCases();
    // Returning true drops the key. Removal keeps the remaining keys in the order of allCases(),
    // which is the order of the menu.
    keys.removeIf([&](LibrarySortKey key) {
        if (key == LibrarySortKey::folder)
            return section.isFolder() || deleted;
        if (key == LibrarySortKey::manual)
            return !hasManualOrder || deleted;
        return false;
    });
    return keys;
}

QList<SortRow> stackSortRows()
{
    // The first string of each row is what gets stored and compared, so changing one would leave
    // sorts already stored without a match; the titles may change freely. The first row is also
    // the fallback of stackSortTitle().
    return {
        {QStringLiteral("recent"),
         toolbarText(QT_TRANSLATE_NOOP("LibraryToolbar", "Recently Used"))},
        {QStringLiteral("name"), toolbarText(QT_TRANSLATE_NOOP("LibraryToolbar", "Name"))},
        {QStringLiteral("created"),
         toolbarText(QT_TRANSLATE_NOOP("LibraryToolbar", "Date Created"))},
        {QStringLiteral("count"), toolbarText(QT_TRANSLATE_NOOP("LibraryToolbar", "Note Count"))},
    };
}

QString stackSortTitle(const QString &stored)
{
    // Kept in a local because `found` points into it. The list has four rows, so front() below is
    // valid.
    const QList<SortRow> rows = stackSortRows();
    const auto found =
        std::ranges::find_if(rows, [&](const SortRow &row) { return row.value == stored; });
    // The match is exact and case-sensitive: "count" gives "Note Count", while "Count" matches
    // nothing and gives "Recently Used".
    return found != rows.end() ? found->title : rows.front().title;
}

QList<SortRow> sortRows(const LibrarySection &section, bool hasManualOrder)
{
    if (isStacks(section))
        return stackSortRows();
    QList<SortRow> rows;
    // Pairs each key's raw value with its title; the raw value is what the menu later reports as
    // chosen and what the stored key is compared with.
    for (const LibrarySortKey key : offeredSortKeys(section, hasManualOrder))
        rows.append({LibrarySortKeys::rawValue(key), LibrarySortKeys::title(key)});
    return rows;
}

std::optional<QString> checkedSortRow(const QList<SortRow> &rows, const QString &stored)
{
    // Unlike stackSortTitle() this has no fallback: for an unknown stacks sort the menu shows no
    // check, although its value reads "Recently Used".
    if (std::ranges::any_of(rows, [&](const SortRow &row) { return row.value == stored; }))
        return stored;
    return std::nullopt;
}

QString sortMenuTitle(const LibrarySection &section)
{
    return isStacks(section) ? toolbarText(QT_TRANSLATE_NOOP("LibraryToolbar", "Sort Stacks"))
                             : toolbarText(QT_TRANSLATE_NOOP("LibraryToolbar", "Sort"));
}

bool sortMenuEnabled(const LibrarySection &section)
{
    // Recently Edited is always in the order of the latest edit.
    return section.kind() != Kind::recentlyEdited;
}

QString sortMenuHelp(const LibrarySection &section, LibrarySortKey effectiveKey)
{
    // Tested first because the menu is disabled here and the tooltip gives the reason. The key is
    // used only by the last case.
    if (section.kind() == Kind::recentlyEdited)
        return toolbarText(
            QT_TRANSLATE_NOOP("LibraryToolbar", "Recently Edited is sorted by latest edit"));
    if (isStacks(section))
        return sortMenuTitle(section);
    // The title is inserted after translation, so a translation can place %1 where its grammar
    // needs it.
    return toolbarText(QT_TRANSLATE_NOOP("LibraryToolbar", "Sort notes: %1"))
        .arg(LibrarySortKeys::title(effectiveKey));
}

QString sortMenuValue(const LibrarySection &section, LibrarySortKey effectiveKey,
                      const QString &stackSort)
{
    // Each branch ignores the other argument: in Stacks "created" gives "Date Created" whatever
    // the effective key is.
    return isStacks(section) ? stackSortTitle(stackSort) : LibrarySortKeys::title(effectiveKey);
}

QList<LibraryViewMode> viewModeSegments(const LibrarySection &section)
{
    // Shares its test with viewModeHelp(), so the tooltip names the same modes as the segments.
    // The order of the list is the order of the buttons.
    if (toolbarSectionLacksGraph(section))
        return {LibraryViewMode::cards, LibraryViewMode::list};
    return {LibraryViewMode::cards, LibraryViewMode::list, LibraryViewMode::graph};
}

QString viewModeSymbol(LibraryViewMode mode)
{
    switch (mode) {
    case LibraryViewMode::cards:
        return QStringLiteral("square.grid.2x2");
    case LibraryViewMode::list:
        return QStringLiteral("list.bullet");
    case LibraryViewMode::graph:
        return QStringLiteral("point.3.connected.trianglepath.dotted");
    }
    // Reached only by a value outside the enumerators. With no default case, compilers can warn
    // when a new mode has no symbol.
    return {};
}

QString viewModeLabel(LibraryViewMode mode)
{
    switch (mode) {
    case LibraryViewMode::cards:
        return toolbarText(QT_TRANSLATE_NOOP("LibraryToolbar", "Cards"));
    case LibraryViewMode::list:
        return toolbarText(QT_TRANSLATE_NOOP("LibraryToolbar", "List"));
    case LibraryViewMode::graph:
        return toolbarText(QT_TRANSLATE_NOOP("LibraryToolbar", "Graph"));
    }
    return {};
}

QString viewModeSwitchTitle()
{
    return toolbarText(QT_TRANSLATE_NOOP("LibraryToolbar", "View"));
}

QString viewModeHelp(const LibrarySection &section)
{
    if (toolbarSectionLacksGraph(section))
        return toolbarText(QT_TRANSLATE_NOOP("LibraryToolbar", "Switch between cards and list"));
    return toolbarText(
        QT_TRANSLATE_NOOP("LibraryToolbar", "Switch between cards, list, and the keyword graph"));
}

QString newNoteTitle()
{
    return toolbarText(QT_TRANSLATE_NOOP("LibraryToolbar", "New Note"));
}

bool newNoteEnabled(qsizetype noteCount)
{
    // The comparison is strict: one note below the limit still allows another, and at the limit
    // the button is off.
    return noteCount < noteLimit;
}

QString selectModeTitle(bool on)
{
    // Names what a press will do, not the present state: while selecting is on, the button offers
    // to finish it.
    return on ? toolbarText(QT_TRANSLATE_NOOP("LibraryToolbar", "Done Selecting"))
              : toolbarText(QT_TRANSLATE_NOOP("LibraryToolbar", "Select Notes"));
}

QString selectModeHelp(bool on)
{
    return on ? toolbarText(QT_TRANSLATE_NOOP("LibraryToolbar", "Finish selecting notes"))
              : toolbarText(QT_TRANSLATE_NOOP("LibraryToolbar", "Select multiple notes"));
}

QString searchHelp()
{
    // The key is written into the text, while LibraryToolbar binds QKeySequence::Find; a change to
    // one calls for a change to the other.
    return toolbarText(QT_TRANSLATE_NOOP("LibraryToolbar", "Search notes (Ctrl+F)"));
}

std::optional<SectionAction> sectionAction(const LibrarySection &section,
                                           const SectionActionConditions &conditions)
{
    // Each result is filled by position: title, symbol, destructive, enabled, help. An action with
    // nothing to act on is returned disabled rather than left out, so Favorites without favorite
    // notes still shows its button, greyed.
    switch (section.kind()) {
    case Kind::folder:
        return SectionAction{
            toolbarText(QT_TRANSLATE_NOOP("LibraryToolbar", "Open on Desktop")),
            QStringLiteral("macwindow.on.rectangle"), false, true,
            toolbarText(QT_TRANSLATE_NOOP("LibraryToolbar",
                                          "Open all notes in this folder on the desktop"))};
    case Kind::favorites:
        return SectionAction{
            toolbarText(QT_TRANSLATE_NOOP("LibraryToolbar", "Remove All Favorites")),
            QStringLiteral("star.slash"), true, conditions.hasFavoriteNotes,
            toolbarText(QT_TRANSLATE_NOOP("LibraryToolbar", "Unfavorite every note"))};
    case Kind::stacks: {
        // Serves as both title and tooltip, as the action needs no longer explanation.
        const QString title =
            toolbarText(QT_TRANSLATE_NOOP("LibraryToolbar", "Create Stack\u2026"));
        return SectionAction{title, QStringLiteral("plus"), false, true, title};
    }
    case Kind::reminders:
        return SectionAction{
            toolbarText(QT_TRANSLATE_NOOP("LibraryToolbar", "Remove All Reminders")),
            QStringLiteral("trash"), true, conditions.hasEnabledReminders,
            toolbarText(
                QT_TRANSLATE_NOOP("LibraryToolbar", "Remove every reminder from every note"))};
    case Kind::recentlyDeleted:
        return SectionAction{
            toolbarText(QT_TRANSLATE_NOOP("LibraryToolbar", "Empty Recently Deleted")),
            QStringLiteral("trash.slash"), true, conditions.hasDeletedEntries,
            toolbarText(QT_TRANSLATE_NOOP("LibraryToolbar",
                                          "Permanently delete every recently deleted note"))};
    // Listed one by one instead of under a default, so that compilers can point out a new kind
    // nobody has decided on.
    case Kind::all:
    case Kind::locked:
    case Kind::recentlyEdited:
    case Kind::archived:
    case Kind::unfiled:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace LibraryToolbarControls
