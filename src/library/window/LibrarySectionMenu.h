#pragma once

#include "model/library/LibrarySection.h"

#include <QtCore/QList>
#include <functional>

class QMenu;
class QPoint;

// The menu a click on the library's title opens: every fixed section, Unfiled and Archived
// too (the sidebar has no row for those two), the one shown checked. Folders are chosen in the
// sidebar.
namespace LibrarySectionMenu {

// In menu order.
QList<LibrarySection> sections();
// One checkable row per section, each choosing it through `choose`.
void fill(QMenu &menu, const LibrarySection &shown,
          const std::function<void(const LibrarySection &)> &choose);
// The menu at `globalPosition`, gone once closed; its rows are logged for scripts.
void popUp(const LibrarySection &shown, const QPoint &globalPosition,
           std::function<void(const LibrarySection &)> choose);

} // namespace LibrarySectionMenu
