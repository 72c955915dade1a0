#pragma once

#include "library/fullpicture/bar/FanMenuAction.h"
#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <memory>
#include <optional>

class SymbolRowMenu;

// The bar's pop-up menus are built from groups of entries: one separator between non-empty
// groups only, a plain entry showing its check, an entry with a symbol drawn by its own row
// (without a check), a disabled entry greyed, and every symbol row as wide as the widest.
// Choosing an entry runs its `run` once.
using FanMenuSections = QList<QList<FanMenuAction>>;

std::unique_ptr<SymbolRowMenu> makeFanMenu(const FanMenuSections &sections);

// Opens the menu and returns once it has closed. With an anchor (screen points, y upward) it
// opens above it, centred; without one its top-left corner is at the pointer. An empty menu
// does not open. Main thread only.
void popUpFanMenu(const FanMenuSections &sections, const std::optional<Rect> &anchorOnScreen);
