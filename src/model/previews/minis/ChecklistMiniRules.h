#pragma once

#include "model/previews/StructuredCardPreview.h"
#include "model/values/Rgb.h"

#include <QtCore/QLineF>
#include <QtCore/QString>
#include <optional>

struct MiniColorInputs;

// What a checklist mini shows besides its layout: its texts, the colours of its bands, boxes
// and item texts (a panel palette's where there is one, else shades of the checklist's accent),
// which face an item's box shows and the lines that tie a subtask to its parent.
namespace ChecklistMiniRules {

using Item = StructuredCardPreview::ChecklistItemPreview;

struct Colors
{
    Rgb accent;
    // The card's text colour, under the hidden-items count of the plain look.
    Rgb miniAccent;
    // Behind the title and the add row of the banded look.
    Rgb band;
    // The add row's plus, label and count.
    Rgb add;
    // Under the title, above the footer and between rows.
    Rgb rule;
    Rgb boxFill;
    Rgb boxOutline;
    Rgb mark;
    Rgb ringTint;
    Rgb bodyText;
    Rgb completedText;
    Rgb strikethrough;
};
Colors colors(const MiniColorInputs &inputs);
// Dark on a light accent, white on a dark one (or one that is no colour at all).
Rgb markColor(const Rgb &accent);

struct Title
{
    QString text;
    double opacity = 0.92;
};
// None without a title; a blank one is "Untitled checklist", dimmed.
std::optional<Title> title(const StructuredCardPreview &preview);
// "+3 more".
QString hiddenCountText(int hiddenCount);
QString addItemText();
QString subtaskToggleLabel(bool collapsed);
QString editItemLabel();
// "2/5".
QString subtaskCounterText(const Item &item);

enum class BoxFace { checkBox, progressRing };
// The ring only for an unchecked item with both a progress amount and its label.
BoxFace boxFace(const Item &item);
// The share of the ring drawn: 0 ... 1, 0 for an amount that is no number.
double ringFraction(double progressFraction);
// The ring's label without one trailing "%", unless the sign is all there is.
QString ringLabel(const QString &progressValue);

// What the box says to assistive technologies.
QString accessibilityLabel(const Item &item);
QString accessibilityValue(const Item &item);

// Whether the line of a subtask's connector goes on into the row below.
bool continuesConnector(const QList<Item> &items, qsizetype index);
struct Connector
{
    QLineF stem;
    QLineF tick;
};
// In a row of `height`, from its leading edge: down to the bottom when it continues, else an L
// ending at mid-height.
Connector connector(double height, bool continues);

} // namespace ChecklistMiniRules
