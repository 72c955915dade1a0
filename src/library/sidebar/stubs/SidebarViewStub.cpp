// Placeholder definitions until the sidebar view's categories and colours are merged.
#include "library/sidebar/SidebarCategories.h"
#include "library/sidebar/SidebarColors.h"
#include "library/sidebar/SidebarState.h"

namespace SidebarCategories {

// The list is built once, on the first call, and kept for the program's run, so the pointers
// categoryById returns into it stay valid. Its order is the one categoryOrder reports.
const QList<Category> &catalogue()
{
    static const QList<Category> categories{
        {"all", LibrarySection::Kind::all, "All Notes", "note.text", "9FC6E8"},
        {"favorites", LibrarySection::Kind::favorites, "Favorites", "star.fill", "F2C94C"},
        {"stacks", LibrarySection::Kind::stacks, "Stacks", "rectangle.stack", "A0A0A0"},
        {"reminders", LibrarySection::Kind::reminders, "Reminders", "bell.fill", "A0A0A0"},
        {"locked", LibrarySection::Kind::locked, "Locked", "lock.fill", "A0A0A0"},
        {"recent", LibrarySection::Kind::recentlyEdited, "Recently Edited", "clock", "A0A0A0"},
        {"deleted", LibrarySection::Kind::recentlyDeleted, "Recently Deleted", "trash", "A0A0A0"},
    };
    return categories;
}

// Scans the catalogue for an exact, case-sensitive match: "all" finds the first category, "All"
// gives null.
const Category *categoryById(QStringView id)
{
    for (const Category &category : catalogue())
        if (category.id == id)
            return &category;
    return nullptr;
}

// The argument has no effect: the result is the catalogue order, starting with all, favorites,
// stacks.
QStringList categoryOrder(const QString &)
{
    QStringList ids;
    for (const Category &category : catalogue())
        ids.append(category.id);
    return ids;
}

// Hands the given order back as it came, so a move leaves the sequence unchanged.
QStringList reorderedCategoryOrder(const QString &, const QString &, const QStringList &order)
{
    return order;
}

} // namespace SidebarCategories

namespace SidebarColors {

QColor schemeTint(const LibrarySection &, const NoteStore &, bool) { return QColor(71, 168, 164); }

// An absent glyph stays absent; no default emoji is filled in.
std::optional<QString> folderEmoji(const std::optional<QString> &glyphEmoji)
{
    return glyphEmoji;
}

} // namespace SidebarColors
