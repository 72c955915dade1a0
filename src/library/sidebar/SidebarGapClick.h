#pragma once

#include "library/cards/CardDropHitTest.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

class SidebarHost;

// A click on the list that falls between folder rows selects the nearest folder: in a gap of
// at most 24 points between two rows (the upper row on a tie or a shared edge), or within 12
// points above the first or below the last row. Category rows never take part.
namespace SidebarGapClick {

inline constexpr double largestGap = 24;
inline constexpr double edgeReach = 12;

// The folder a click at window y chooses among the reported drop rows; none outside the reach.
std::optional<QUuid> folderForClick(const QList<LibraryFolderFrame> &rows, double y);

// Selects the chosen folder unless it is gone, is being renamed or is selected already.
void handleSidebarTap(SidebarHost &host, double y);

} // namespace SidebarGapClick
