#pragma once

#include "model/values/StringEnum.h"

#include <QtCore/QUuid>

// What a row's progress counts: times worked on, a count towards a goal, or a percentage.
enum class ChecklistProgressType { workedOn, goalCount, percent };

template<> struct EnumTable<ChecklistProgressType>
{
    static constexpr const char *context = "ChecklistProgressType";
    static constexpr EnumCase<ChecklistProgressType> cases[] = {
        {ChecklistProgressType::workedOn, "workedOn",
         QT_TRANSLATE_NOOP("ChecklistProgressType", "Worked On")},
        {ChecklistProgressType::goalCount, "goalCount",
         QT_TRANSLATE_NOOP("ChecklistProgressType", "Goal Count")},
        {ChecklistProgressType::percent, "percent",
         QT_TRANSLATE_NOOP("ChecklistProgressType", "Percent")},
    };
};

// One checklist row, shared by inline and floating checklists.
struct InlineChecklistItem
{
    static constexpr qsizetype maximumTextLength = 500;
    static constexpr int maximumWorkedOnCount = 999999;

    QUuid id;
    QString text;
    bool isChecked = false;
    // 0 for a top-level row, 1 for a subtask.
    int indent = 0;
    bool subtasksCollapsed = false;
    bool progressEnabled = false;
    ChecklistProgressType progressType = ChecklistProgressType::workedOn;
    int progressCurrent = 0;
    int progressTotal = 4;
    int percentStep = 5;
    std::optional<QUuid> footnoteID;

    // A new row with a fresh identifier; the text is cut to its first 500 characters.
    static InlineChecklistItem make(const QString &text = {});

    bool operator==(const InlineChecklistItem &other) const;

    // One click on the row's circle: a plain row flips; a goal or percent row steps towards
    // its total and is checked on reaching it; a worked-on row counts one more time and stays
    // open. A checked progress row opens again one step below its total.
    void toggle();
    // A goal or percent row takes its count along: the total when checked, one step below
    // when not.
    void setChecked(bool checked);
    // Keeps the completed fraction across kinds; no effect for the current kind.
    void setProgressType(ChecklistProgressType type);
    // A goal or percent row that is checked or has reached its total becomes checked with its
    // count at the total.
    void syncProgressCompletion();
    int progressPercent() const;
    // The translated description of the row's progress ("Worked on 3 times").
    QString progressLabel() const;
    // The compact value beside the row ("7", "3/5", "40%"), the same in every language.
    QString progressShortLabel() const;

private:
    bool countsTowardsTotal() const;
    // How far one toggle moves a goal or percent row.
    int progressStep() const;
};

// Reading fails only for a value that is not an object or a "footnoteID" that is not an
// identifier; every other key falls back to its default.
MIRVO_DECLARE_JSON(InlineChecklistItem)
