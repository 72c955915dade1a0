/*
 * Turns a sidebar row that is about to be dragged into the description its floating ghost is drawn
 * from: place, size, name, symbol and colour. Both builders first look up the row's recorded frame
 * and return nothing if there is none, then share one helper for the geometry and fill in the look
 * themselves. Folder looks come from the folder record and its tint rule, category looks from the
 * category table. Neither builder changes any host state.
 */
#include "library/sidebar/drag/SidebarGhostPayloads.h"

#include "library/cards/LibraryCardDragController.h"
#include "library/sidebar/SidebarCategories.h"
#include "library/sidebar/SidebarColors.h"
#include "library/sidebar/SidebarHost.h"
#include "library/sidebar/SidebarState.h"
#include "library/sidebar/drag/SidebarDragActions.h"
#include "library/sidebar/drag/SidebarDragRules.h"
#include "library/sidebar/folders/SidebarFolderRules.h"
#include "model/note/NoteFolder.h"

#include <QtCore/QCoreApplication>

namespace {

// Places the ghost relative to the sidebar's top left corner, so both frames must be in the same
// coordinate space. A row at (12, 300) in a sidebar at (0, 40) gives the origin (12, 260).
FolderDragGhostPayload sidebarGhostPayloadAt(const Rect &row, const Rect &sidebar)
{
    FolderDragGhostPayload payload;
    payload.origin = {row.minX() - sidebar.minX(), row.minY() - sidebar.minY()};
    payload.size = row.size;
    return payload;
}

} // namespace

namespace SidebarGhostPayloads {

std::optional<FolderDragGhostPayload> folderGhostPayload(SidebarHost &host,
                                                         const NoteFolder &folder)
{
    const LibraryCardDragController &cardDrag = host.cardDrag();
    const Rect sidebar = cardDrag.sidebarFrame();
    // A default Rect stands for a sidebar frame that is not known; subtracting it would leave the
    // origin unshifted.
    if (sidebar == Rect())
        return std::nullopt;
    const std::optional<Rect> row =
        SidebarDragRules::folderFrame(SidebarDrag::folderRowFrames(host), folder.id);
    if (!row)
        return std::nullopt;
    FolderDragGhostPayload payload = sidebarGhostPayloadAt(*row, sidebar);
    payload.name = folder.name.isEmpty()
                       ? QCoreApplication::translate("LibrarySidebar", "Untitled Folder")
                       : folder.name;
    // The symbol is set for every folder, also for one that has an emoji; the payload carries
    // both.
    payload.symbol = QStringLiteral("folder.fill");
    payload.emoji = SidebarColors::folderEmoji(folder.glyphEmoji);
    payload.tint = SidebarFolderRules::folderTint(host, folder.id);
    return payload;
}

std::optional<FolderDragGhostPayload> categoryGhostPayload(SidebarHost &host,
                                                           const QString &categoryID)
{
    const QHash<QString, Rect> &frames = host.sidebarState().categoryFrames;
    const auto row = frames.constFind(categoryID);
    if (row == frames.cend())
        return std::nullopt;
    const SidebarCategories::Category *category = SidebarCategories::categoryById(categoryID);
    // An id without a category entry ends here too, so the fields read below always have a
    // category behind them.
    if (!category || category->id == u"deleted")
        return std::nullopt;
    FolderDragGhostPayload payload = sidebarGhostPayloadAt(*row, host.cardDrag().sidebarFrame());
    payload.name = category->title;
    payload.symbol = category->symbol;
    QColor tint = SidebarColors::schemeTint(category->section, host.store(), host.isDark());
    // The scheme tint may carry transparency; the ghost gets the same colour fully opaque.
    tint.setAlphaF(1);
    payload.tint = tint;
    return payload;
}

} // namespace SidebarGhostPayloads
