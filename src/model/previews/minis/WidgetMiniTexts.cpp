/*
 * Words the clicker, countdown and shortcut minis from optional preview fields. Titles and the
 * shortcut's name are trimmed first, so a blank one gets the same translated fallback as an absent
 * one.
 */
#include "model/previews/minis/WidgetMiniTexts.h"

#include "model/objects/cards/FloatingClicker.h"
#include "model/previews/StructuredCardPreview.h"

#include <QtCore/QCoreApplication>

namespace {

std::optional<QString> trimmed(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    QString result = text->trimmed();
    if (result.isEmpty())
        return std::nullopt;
    return result;
}

} // namespace

namespace WidgetMiniTexts {

QString clickerTitle(const StructuredCardPreview &preview)
{
    return trimmed(preview.clickerTitle)
        .value_or(QCoreApplication::translate("FanCard", "Clicker"));
}

QString countdownTitle(const StructuredCardPreview &preview)
{
    return trimmed(preview.countdownTitle)
        .value_or(QCoreApplication::translate("FanCard", "Countdown"));
}

QString clickerCountText(const StructuredCardPreview &preview)
{
    return formattedClickerNumber(preview.clickerCount.value_or(0));
}

std::optional<QString> clickerGoalLine(const StructuredCardPreview &preview)
{
    if (!preview.clickerGoal)
        return std::nullopt;
    const qint64 goal = *preview.clickerGoal;
    // A missing count is taken as 0. For a goal of 10, a count of 9 gives "of 10" and 10 gives
    // "Goal reached"; a goal of 0 is met without any count.
    if (preview.clickerCount.value_or(0) < goal)
        return QCoreApplication::translate("FanCard", "of %1").arg(goal);
    return QCoreApplication::translate("FanCard", "Goal reached");
}

ShortcutHeaderTexts shortcutHeaderTexts(const StructuredCardPreview &preview)
{
    ShortcutHeaderTexts texts;
    // Set before the name, whose fallback depends on it: an unbound shortcut without a name asks
    // the user to choose one.
    texts.bound = preview.shortcutIsBound;
    texts.name = trimmed(preview.shortcutName)
                     .value_or(texts.bound
                                   ? QCoreApplication::translate("FanCard", "Shortcut")
                                   : QCoreApplication::translate("FanCard", "Choose Shortcut…"));
    // The folder is passed on untrimmed, and an empty one is left out.
    if (preview.shortcutFolder && !preview.shortcutFolder->isEmpty())
        texts.folder = preview.shortcutFolder;
    return texts;
}

} // namespace WidgetMiniTexts
