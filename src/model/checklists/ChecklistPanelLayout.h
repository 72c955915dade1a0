#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <optional>

class QFont;
class TextMeasurer;
struct InlineChecklistItem;

// One shown row of a floating checklist panel, in the panel's own coordinates (top-left
// origin, y downwards, points).
struct ChecklistPanelItemLayout
{
    QUuid itemID;
    bool isChecked = false;
    int indent = 0; // 0 for an item, 1 for a subtask
    std::optional<QUuid> parentItemID;
    Rect rowRect;
    // For a progress item the square of its ring.
    Rect boxRect;
    Rect textRect;
    std::optional<Rect> ringRect;
    std::optional<Rect> subtitleRect;
    std::optional<Rect> minusButtonRect;
    std::optional<Rect> plusButtonRect;
    Rect itemMenuButtonRect;
    std::optional<Rect> reminderBadgeRect;
    std::optional<Rect> disclosureRect;
    // Only when the row has room for the count.
    std::optional<Rect> subtaskProgressRect;
    int completedSubtaskCount = 0;
    int subtaskCount = 0;
    bool subtasksCollapsed = false;

    bool operator==(const ChecklistPanelItemLayout &) const = default;
};

// The geometry of a floating checklist panel: title row, one row per shown item, and the
// "Add Item" footer. Drawing, hit testing and the row text views all read it.
struct ChecklistPanelLayout
{
    static constexpr double minimumWidth = 220;

    double width = minimumWidth;
    double height = 0;
    QList<ChecklistPanelItemLayout> rows;
    std::optional<Rect> titleRect;
    std::optional<Rect> titleTextRect;
    // Always present in computed layouts: in the title row, or in the footer without a title.
    std::optional<Rect> menuButtonRect;
    Rect footerRect;

    bool operator==(const ChecklistPanelLayout &) const = default;

    struct Input
    {
        const QList<InlineChecklistItem> &items;
        const QFont &rowFont;
        bool showsTitle = false;
        // The row font stands in when absent.
        const QFont *titleFont = nullptr;
        // Items carrying an enabled reminder of the note.
        const QSet<QUuid> &reminderItemIDs;
        double width = minimumWidth;
        // Already clamped by the caller: 0.6 ... 2.5 and 0.45 ... 1.2.
        double fontScale = 1;
        double rowDensity = 1;
    };

    // Rows keep the stored item order; collapsed subtasks get none. Text is measured with
    // TextMeasurer::standard() unless a measurer is given.
    static ChecklistPanelLayout compute(const Input &input);
    static ChecklistPanelLayout compute(const Input &input, const TextMeasurer &measurer);

    // The base font without bold at max(15 × scale, 8) points.
    static QFont rowFont(const QFont &baseFont, double fontScale);
    // The row face one point larger, at least 10 points.
    static QFont titleFont(const QFont &baseFont, double fontScale);

    // The shown items' ids, in order, after the indents are normalised.
    static QList<QUuid> visibleItemIDs(const QList<InlineChecklistItem> &items);
    // Whether the item heads the rows of a panel that shows no title.
    static bool isFirstVisibleItemWithoutTitle(bool titleShown, const QUuid &itemID,
                                               const QList<InlineChecklistItem> &items);
};
