#pragma once

#include "model/library/LibrarySection.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

class NoteStore;
struct SidebarCounts;

// The sidebar's seven categories: id, section, title, symbol and tint, their order as the user
// arranged it (kept under "libraryCategoryOrderV1" as ids joined by ",", "deleted" always
// last), the moves that change it and what each row counts.
namespace SidebarCategories {

inline constexpr auto orderDefaultsKey = "libraryCategoryOrderV1";

struct Category
{
    QString id;       // "all", "favorites", "stacks", "reminders", "locked", "recent", "deleted"
    LibrarySection section;
    QString title;    // "All Notes", …
    QString symbol;   // the symbol name of widgets/SymbolGlyphs
    QString tintHex;  // "9FC6E8", …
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

SidebarCounts currentSidebarCounts(const NoteStore &store);

} // namespace SidebarCategories
