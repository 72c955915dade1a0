#pragma once

#include "model/library/LibrarySection.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <optional>

class Date;
class LibraryServices;
class NoteStore;
class SidebarHost;
struct SidebarCounts;

// The sidebar's seven categories: id, section, title, symbol and tint, their order as the user
// arranged it (kept under "libraryCategoryOrderV1" as ids joined by ",", "deleted" always
// last), the moves that change it and what each row counts.
namespace SidebarCategories {

inline constexpr auto orderDefaultsKey = "libraryCategoryOrderV1";

struct Category
{
    QString id; // "all", "favorites", "stacks", "reminders", "locked", "recent", "deleted"
    LibrarySection section;
    QString title;   // "All Notes", …
    QString symbol;  // the symbol name of widgets/SymbolGlyphs
    QString tintHex; // "9FC6E8", …
};
// In the default order.
const QList<Category> &catalogue();
const Category *categoryById(QStringView id);
const Category *categoryForSection(const LibrarySection &section);

QStringList normalizedCategoryOrder(const QStringList &ids);
// The stored text (ids joined by ","), normalised.
QStringList categoryOrder(const QString &stored);
// `id` moved in front of `target`; "deleted" never moves and nothing goes after it.
QStringList reorderedCategoryOrder(const QString &id, const QString &target,
                                   const QStringList &order);

// The order after moving `id` one place up (offset -1) or down (+1); none when it cannot move
// (the first up, the one above "deleted" down, "deleted" itself, an id not in the order).
std::optional<QStringList> orderMovedByOne(const QString &id, int offset, const QStringList &order);
// Moves the category one place, stores the new order and scrolls its row into view; nothing is
// written when it cannot move.
void moveCategory(SidebarHost &host, const QString &id, int offset);

// What the rows count, with "recent" taken from `now` (notes edited since 30 days, at most 30).
SidebarCounts currentSidebarCounts(const NoteStore &store, Date now);
SidebarCounts currentSidebarCounts(const NoteStore &store);
// The count a category row shows; Stacks and Recently Deleted are always live.
qsizetype categoryCount(const Category &category, const SidebarCounts &counts,
                        qsizetype savedStacks, qsizetype deletedEntries);

// A drop on a category row: only Stacks takes notes, two or more live ones, and asks whether to
// stack them. Whether the drop was taken.
bool handleCategoryDrop(const QStringList &items, const LibrarySection &section,
                        const NoteStore &store, LibraryServices &services);

} // namespace SidebarCategories
