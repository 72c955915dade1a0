/*
 * Holds the table of categories and the logic on it: lookup, the user's order, the counts and
 * drops on Stacks. Reordering works on lists of ids. moveCategory reads the host's stored text,
 * has categoryOrder turn it into a full list, lets orderMovedByOne work out the result and writes
 * it back as text. Counting is separate: currentSidebarCounts scans the store once, and
 * categoryCount picks the number for one row from that result or from the two totals its caller
 * passes in.
 */
#include "library/sidebar/SidebarCategories.h"

#include "library/sidebar/SidebarHost.h"
#include "library/sidebar/SidebarState.h"
#include "library/sidebar/folders/SidebarFolderDrops.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/TranslationContext.h"
#include "store/NoteStore.h"
#include "windows/services/LibraryServices.h"

#include <algorithm>

namespace SidebarCategories {

namespace {

constexpr auto sidebarCategoriesDeleted = "deleted";
constexpr double sidebarCategoriesRecentSeconds = 2592000; // 30 days
constexpr qsizetype sidebarCategoriesRecentCap = 30;

constexpr TranslationContext sidebarCategoriesTitle("SidebarCategories");

} // namespace

// Built on the first call and kept until the program ends, so the pointers the two lookups below
// return into it stay valid.
const QList<Category> &catalogue()
{
    using Kind = LibrarySection::Kind;
    static const QList<Category> categories{
        {QStringLiteral("all"), Kind::all, sidebarCategoriesTitle("All Notes"),
         QStringLiteral("tray.full"), QStringLiteral("9FC6E8")},
        {QStringLiteral("favorites"), Kind::favorites, sidebarCategoriesTitle("Favorites"),
         QStringLiteral("star"), QStringLiteral("E8DC7A")},
        {QStringLiteral("stacks"), Kind::stacks, sidebarCategoriesTitle("Stacks"),
         QStringLiteral("square.stack.3d.up"), QStringLiteral("D99554")},
        {QStringLiteral("reminders"), Kind::reminders, sidebarCategoriesTitle("Reminders"),
         QStringLiteral("bell"), QStringLiteral("E8B2C8")},
        {QStringLiteral("locked"), Kind::locked, sidebarCategoriesTitle("Locked"),
         QStringLiteral("lock"), QStringLiteral("C2B2EB")},
        {QStringLiteral("recent"), Kind::recentlyEdited, sidebarCategoriesTitle("Recently Edited"),
         QStringLiteral("clock"), QStringLiteral("B1D7AA")},
        {QStringLiteral("deleted"), Kind::recentlyDeleted,
         sidebarCategoriesTitle("Recently Deleted"), QStringLiteral("trash"),
         QStringLiteral("D96B72")},
    };
    return categories;
}

const Category *categoryById(QStringView id)
{
    for (const Category &category : catalogue()) {
        if (category.id == id)
            return &category;
    }
    return nullptr;
}

const Category *categoryForSection(const LibrarySection &section)
{
    for (const Category &category : catalogue()) {
        if (category.section == section)
            return &category;
    }
    return nullptr;
}

QStringList normalizedCategoryOrder(const QStringList &ids)
{
    // Appending the whole catalogue fills in whatever the given ids lack, in default order.
    // "recent", "all" becomes recent, all, favorites, stacks, reminders, locked, deleted, and an
    // empty list gives the default order.
    QStringList candidates = ids;
    for (const Category &category : catalogue())
        candidates.append(category.id);
    QStringList order;
    for (const QString &id : std::as_const(candidates)) {
        // Drops unknown ids and repeats, the first occurrence winning. "deleted" is skipped
        // wherever it stands, because it is appended once after the loop.
        if (id == QLatin1String(sidebarCategoriesDeleted) || !categoryById(id) ||
            order.contains(id))
            continue;
        order.append(id);
    }
    order.append(QString::fromLatin1(sidebarCategoriesDeleted));
    return order;
}

QStringList categoryOrder(const QString &stored)
{
    // Pieces are not trimmed: " favorites" is no category.
    return normalizedCategoryOrder(stored.split(u',', Qt::SkipEmptyParts));
}

QStringList reorderedCategoryOrder(const QString &id, const QString &target,
                                   const QStringList &order)
{
    // Normalised before any check, so a refused move still returns a complete order.
    QStringList result = normalizedCategoryOrder(order);
    if (id == QLatin1String(sidebarCategoriesDeleted) || id == target)
        return result;
    const qsizetype from = result.indexOf(id);
    if (from < 0 || !result.contains(target))
        return result;
    result.removeAt(from);
    // The target is looked up after the removal, which may have shifted it. Moving "all" before
    // "stacks" in the default order takes "stacks" from index 2 to 1, and inserting at 1 gives
    // favorites, all, stacks.
    result.insert(result.indexOf(target), id);
    return result;
}

std::optional<QStringList> orderMovedByOne(const QString &id, int offset, const QStringList &order)
{
    // The index counts in the list as passed, so callers hand in a normalised order; the bounds
    // below rely on "deleted" being its last entry.
    const qsizetype index = order.indexOf(id);
    if (index < 0 || id == QLatin1String(sidebarCategoriesDeleted) || (offset != -1 && offset != 1))
        return std::nullopt;
    const qsizetype destination = index + offset;
    // The first category cannot go up, the one above "deleted" cannot go down.
    if (destination < 0 || destination >= order.size() - 1)
        return std::nullopt;
    // Moves are expressed as "insert before", so going down means landing before the entry two
    // places on. "locked" at 4 targets index 6, "deleted", and ends up after "recent". The check
    // above keeps index + 2 within the list.
    const QString &target = order.at(offset < 0 ? index - 1 : index + 2);
    return reorderedCategoryOrder(id, target, order);
}

void moveCategory(SidebarHost &host, const QString &id, int offset)
{
    const auto moved = orderMovedByOne(id, offset, categoryOrder(host.storedCategoryOrder()));
    if (!moved)
        return;
    // The order and the scroll target are both set before stateDidChange, so the host learns of
    // them together.
    host.setStoredCategoryOrder(moved->join(u','));
    host.sidebarState().categoryScrollTarget = id;
    host.stateDidChange();
}

SidebarCounts currentSidebarCounts(const NoteStore &store, Date now)
{
    // The cutoff itself still counts as recent: a note edited exactly 30 days before `now` is
    // included.
    const Date cutoff = now.addingSeconds(-sidebarCategoriesRecentSeconds);
    SidebarCounts counts;
    // The tests are independent, so one note can add to several counts. A note with three enabled
    // reminders still adds one to reminders.
    for (const NoteRecord &note : store.notes()) {
        ++counts.all;
        if (note.isPinned)
            ++counts.favorites;
        if (std::ranges::any_of(note.reminders, &NoteReminder::isEnabled))
            ++counts.reminders;
        if (note.isLocked)
            ++counts.locked;
        if (note.contentEditedAt >= cutoff)
            ++counts.recent;
        counts.liveNoteIDs.insert(note.id);
    }
    // Capped only after the loop: 45 recently edited notes show as 30.
    counts.recent = std::min(counts.recent, sidebarCategoriesRecentCap);
    counts.folder = store.folderNoteCounts();
    return counts;
}

SidebarCounts currentSidebarCounts(const NoteStore &store)
{
    return currentSidebarCounts(store, Date::now());
}

qsizetype categoryCount(const Category &category, const SidebarCounts &counts,
                        qsizetype savedStacks, qsizetype deletedEntries)
{
    using Kind = LibrarySection::Kind;
    // Stacks and Recently Deleted have no field in the counts, so their totals come from the
    // caller. Kinds without a category row give 0.
    switch (category.section.kind()) {
    case Kind::all:
        return counts.all;
    case Kind::favorites:
        return counts.favorites;
    case Kind::stacks:
        return savedStacks;
    case Kind::reminders:
        return counts.reminders;
    case Kind::locked:
        return counts.locked;
    case Kind::recentlyEdited:
        return counts.recent;
    case Kind::recentlyDeleted:
        return deletedEntries;
    default:
        return 0;
    }
}

bool handleCategoryDrop(const QStringList &items, const LibrarySection &section,
                        const NoteStore &store, LibraryServices &services)
{
    if (section.kind() != LibrarySection::Kind::stacks)
        return false;
    const QList<QUuid> ids = SidebarFolderDrops::liveDroppedNoteIDs(items, store);
    if (ids.size() < 2)
        return false;
    // True means the question was put, not that a stack exists. Fewer than two live notes leave
    // the drop refused and nothing asked.
    services.libraryConfirmCreateStack(ids);
    return true;
}

} // namespace SidebarCategories
