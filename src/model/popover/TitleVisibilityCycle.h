#pragma once

#include <QtCore/QString>
#include <optional>

// The title eye of the popover's header: hidden → shown with its divider → shown without
// divider → hidden. Read from the preferences' visible-titles and hidden-dividers lists; the
// header applies the change through the store's setTitleDividerHidden, then setTitleVisible.
namespace TitleVisibilityCycle {

enum class State { hidden, shownWithDivider, shownWithoutDivider };

// The divider flag only matters while the title shows.
State state(bool titleVisible, bool dividerHidden);
// "eye.slash.fill", "eye.fill", "eye".
QString symbol(State state);
// The untranslated label ("Show Title", "Hide Divider", "Hide Title"); the header translates
// it in this namespace's context.
const char *label(State state);

// What one press writes, the divider first: showing the title clears a divider hidden before.
struct Change
{
    std::optional<bool> dividerHidden;
    std::optional<bool> titleVisible;

    bool operator==(const Change &) const = default;
};
Change next(State state);

} // namespace TitleVisibilityCycle
