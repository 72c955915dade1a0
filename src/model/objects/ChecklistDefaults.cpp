/*
 * Stores a checklist's look under six separate keys and reads each back on its own, so one
 * unusable value does not affect the others. Enum settings are kept as their raw text and return
 * through checklistDefaultCase.
 */
#include "model/objects/ChecklistDefaults.h"

#include "model/objects/FloatingChecklist.h"
#include "platform/defaults/UserDefaults.h"

namespace {

// Two failures end at the same fallback: no text under the key, and text that names no case. For
// the completion style "xMark" gives xMark, while "tick" gives the check mark.
template<StringEnumeration E>
E checklistDefaultCase(const UserDefaults &defaults, QLatin1StringView key, E fallback)
{
    const std::optional<QString> raw = defaults.value<QString>(key);
    return raw ? Enums::fromRaw<E>(*raw).value_or(fallback) : fallback;
}

} // namespace

namespace ChecklistDefaults {

void save(const FloatingChecklist &checklist, UserDefaults &defaults)
{
    defaults.setValue(showsBackgroundKey, checklist.showsBackground);
    defaults.setValue(moveCompletedItemsKey, checklist.moveCompletedItemsToBottom);
    defaults.setValue(completionWaveKey, checklist.completionWaveEnabled);
    defaults.setValue(completionStyleKey, Enums::rawValue(checklist.completionStyle));
    defaults.setValue(colorThemeKey, Enums::rawValue(checklist.colorTheme));
    // Without the removal, a colour from an earlier save would stay behind and be read as part of
    // the new look.
    if (checklist.customColorHex)
        defaults.setValue(customColorHexKey, *checklist.customColorHex);
    else
        defaults.remove(customColorHexKey);
}

bool showsBackground(const UserDefaults &defaults)
{
    return defaults.value(showsBackgroundKey, true);
}

bool moveCompletedItems(const UserDefaults &defaults)
{
    // True here, whereas a checklist record read without its own value for this setting gets
    // false.
    return defaults.value(moveCompletedItemsKey, true);
}

bool completionWave(const UserDefaults &defaults)
{
    return defaults.value(completionWaveKey, true);
}

ChecklistCompletionStyle completionStyle(const UserDefaults &defaults)
{
    return checklistDefaultCase(defaults, completionStyleKey, ChecklistCompletionStyle::checkmark);
}

FloatingObjectColorTheme colorTheme(const UserDefaults &defaults)
{
    return checklistDefaultCase(defaults, colorThemeKey, FloatingObjectColorTheme::followNote);
}

std::optional<QString> customColorHex(const UserDefaults &defaults)
{
    return defaults.value<QString>(customColorHexKey);
}

} // namespace ChecklistDefaults
