#pragma once

#include "model/popover/WindowBehaviourState.h"

#include <QtCore/QStringList>
#include <optional>

struct NoteRecord;

// The texts of the Note Info face's summary rows.
namespace NoteSummaryTexts {

// The status chips' keys, in this order where they apply: "Locked" or "Unlocked", "Favorited",
// "Glued to Desktop", "Floating on Top", "All Desktops". A stacked note's window items follow
// its stack's member flags alone, any other's its stored record (none without one).
QStringList statusItems(const NoteRecord &note, bool isUnlocked,
                        const std::optional<StackWindowFlags> &stack,
                        const std::optional<NoteRecord> &stored);

// The non-empty names sorted by plain comparison (upper case first) and joined with ", ";
// "No Folder" when none is left.
QString folderText(const QStringList &folderNames);

} // namespace NoteSummaryTexts
