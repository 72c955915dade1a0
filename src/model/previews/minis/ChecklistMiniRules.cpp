#include "model/previews/minis/ChecklistMiniRules.h"

#include "model/checklists/ChecklistPanelPalette.h"
#include "model/previews/minis/MiniColors.h"
#include "model/values/TranslationContext.h"

#include <QtCore/QStringList>
#include <algorithm>
#include <cmath>

namespace {

constexpr double connectorX = 25;
constexpr double connectorTickEnd = 30;
constexpr double markLuminanceLimit = 0.55;

constexpr TranslationContext tr("ChecklistMini");

bool isColor(const Rgb &color)
{
    return std::isfinite(color.red) && std::isfinite(color.green) && std::isfinite(color.blue);
}

} // namespace

namespace ChecklistMiniRules {

Colors colors(const MiniColorInputs &inputs)
{
    const Rgb accent = MiniColors::checklistAccent(inputs);
    const Rgb miniAccent = MiniColors::miniAccent(inputs);
    Colors colors{accent,
                  miniAccent,
                  accent.withAlpha(0.07),
                  miniAccent.withAlpha(0.5),
                  accent.withAlpha(0.1),
                  accent.withAlpha(0.55),
                  accent.withAlpha(0.45),
                  markColor(accent),
                  accent,
                  accent.withAlpha(0.92),
                  accent.withAlpha(0.55),
                  accent.withAlpha(0.42)};
    if (const std::optional<ChecklistPanelPalette> palette = MiniColors::checklistPalette(inputs)) {
        colors.band = palette->footerFill;
        colors.add = palette->footerPlus;
        colors.boxFill = palette->boxFill;
        colors.boxOutline = palette->boxOutline;
        colors.mark = palette->checkmark;
        colors.ringTint = palette->ringTint;
        colors.bodyText = palette->bodyText;
        colors.completedText = palette->completedText;
        colors.strikethrough = palette->strikethrough;
    }
    return colors;
}

Rgb markColor(const Rgb &accent)
{
    const Rgb white{1, 1, 1, 1};
    if (!isColor(accent))
        return white;
    const double luminance = 0.2126 * accent.red + 0.7152 * accent.green + 0.0722 * accent.blue;
    return luminance > markLuminanceLimit ? Rgb{0.1, 0.08, 0.04, 1} : white;
}

std::optional<Title> title(const StructuredCardPreview &preview)
{
    if (!preview.title)
        return std::nullopt;
    const QString text = preview.title->trimmed();
    if (text.isEmpty())
        return Title{tr("Untitled checklist"), 0.45};
    return Title{text, 0.92};
}

QString hiddenCountText(int hiddenCount)
{
    return tr("+%1 more").arg(hiddenCount);
}

QString addItemText()
{
    return tr("Add Item");
}

QString subtaskToggleLabel(bool collapsed)
{
    return collapsed ? tr("Expand Subtasks") : tr("Collapse Subtasks");
}

QString editItemLabel()
{
    return tr("Edit Checklist Item");
}

QString subtaskCounterText(const Item &item)
{
    return tr("%1/%2").arg(item.completedSubtaskCount).arg(item.subtaskCount);
}

BoxFace boxFace(const Item &item)
{
    if (item.isChecked || !item.progressFraction || !item.progressValue)
        return BoxFace::checkBox;
    return BoxFace::progressRing;
}

double ringFraction(double progressFraction)
{
    if (!(progressFraction > 0))
        return 0;
    return std::min(progressFraction, 1.0);
}

QString ringLabel(const QString &progressValue)
{
    if (progressValue.size() > 1 && progressValue.endsWith(QLatin1Char('%')))
        return progressValue.chopped(1);
    return progressValue;
}

QString accessibilityLabel(const Item &item)
{
    const QString text = item.text.isEmpty() ? tr("Empty checklist item") : item.text;
    return item.indent > 0 ? tr("Subtask: ") + text : text;
}

QString accessibilityValue(const Item &item)
{
    QStringList parts{item.isChecked ? tr("Checked") : tr("Unchecked")};
    if (item.progressSubtitle)
        parts.append(*item.progressSubtitle);
    if (item.subtaskCount > 0) {
        parts.append(tr("%1 of %2 subtasks complete")
                         .arg(item.completedSubtaskCount)
                         .arg(item.subtaskCount));
        parts.append(item.subtasksCollapsed ? tr("Subtasks collapsed") : tr("Subtasks expanded"));
    }
    return parts.join(QStringLiteral(", "));
}

bool continuesConnector(const QList<Item> &items, qsizetype index)
{
    return index + 1 < items.size() && items[index + 1].indent > 0;
}

Connector connector(double height, bool continues)
{
    const double middle = height / 2;
    return {QLineF(connectorX, 0, connectorX, continues ? height : middle),
            QLineF(connectorX, middle, connectorTickEnd, middle)};
}

} // namespace ChecklistMiniRules
