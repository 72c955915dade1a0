#pragma once

#include <QtCore/QString>
#include <optional>

struct StructuredCardPreview;

// What a shortcut's header names: the shortcut, and its folder when it has one.
struct ShortcutHeaderTexts
{
    QString name;
    std::optional<QString> folder;
    bool bound = false;

    bool operator==(const ShortcutHeaderTexts &) const = default;
};

// The texts of the clicker, countdown and shortcut minis.
namespace WidgetMiniTexts {

// The title trimmed of white space and line breaks, else "Clicker" or "Countdown".
QString clickerTitle(const StructuredCardPreview &preview);
QString countdownTitle(const StructuredCardPreview &preview);

// The count, 0 when there is none, grouped and with a true minus sign.
QString clickerCountText(const StructuredCardPreview &preview);
// "of 10" while the count (0 when there is none) is below the goal, "Goal reached" from the goal
// on; none without a goal.
std::optional<QString> clickerGoalLine(const StructuredCardPreview &preview);

// The name trimmed, else "Shortcut" when bound and "Choose Shortcut…" when not; the folder as
// written unless empty.
ShortcutHeaderTexts shortcutHeaderTexts(const StructuredCardPreview &preview);

} // namespace WidgetMiniTexts
