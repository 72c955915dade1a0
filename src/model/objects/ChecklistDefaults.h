#pragma once

#include "model/objects/ChecklistCompletionStyle.h"
#include "model/objects/FloatingObjectColorTheme.h"

#include <QtCore/QLatin1StringView>
#include <optional>

class UserDefaults;
struct FloatingChecklist;

// The look new floating checklists start with, written together from one checklist ("Use These
// Settings for New Checklists"). A missing or mistyped value reads as the first checklist's.
namespace ChecklistDefaults {

inline constexpr QLatin1StringView showsBackgroundKey{"mirvo.checklist.defaultShowsBackground"};
inline constexpr QLatin1StringView moveCompletedItemsKey{
    "mirvo.checklist.defaultMoveCompletedItems"};
inline constexpr QLatin1StringView completionWaveKey{"mirvo.checklist.defaultCompletionWave"};
inline constexpr QLatin1StringView completionStyleKey{"mirvo.checklist.defaultCompletionStyle"};
inline constexpr QLatin1StringView colorThemeKey{"mirvo.checklist.defaultColorTheme"};
inline constexpr QLatin1StringView customColorHexKey{"mirvo.checklist.defaultCustomColorHex"};

// The six keys from the checklist; no custom colour removes its key.
void save(const FloatingChecklist &checklist, UserDefaults &defaults);

// True unless a Boolean false is stored.
bool showsBackground(const UserDefaults &defaults);
bool moveCompletedItems(const UserDefaults &defaults);
bool completionWave(const UserDefaults &defaults);
// An exact raw value, else the check mark and the note's colour.
ChecklistCompletionStyle completionStyle(const UserDefaults &defaults);
FloatingObjectColorTheme colorTheme(const UserDefaults &defaults);
std::optional<QString> customColorHex(const UserDefaults &defaults);

} // namespace ChecklistDefaults
