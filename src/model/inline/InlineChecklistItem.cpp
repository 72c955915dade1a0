/*
 * Moves one checklist row between its states and converts it to and from JSON. While progress is
 * enabled, goal and percent rows tie the checked flag to the count: checked goes with a count at
 * the total. A worked-on row's count has no such end, so its flag and count change separately. A
 * click enters at toggle(), which hands the reopening of a checked progress row to setChecked().
 * The JSON reader brings each stored value into range first and then calls
 * syncProgressCompletion() to make flag and count agree.
 */
#include "model/inline/InlineChecklistItem.h"

#include "model/values/FieldRules.h"
#include "model/values/Identifier.h"
#include "model/values/JsonTry.h"
#include "model/values/ValueEquality.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QCoreApplication>
#include <cmath>

InlineChecklistItem InlineChecklistItem::make(const QString &text)
{
    InlineChecklistItem item;
    item.id = Identifier::make();
    item.text = TextCharacters::leadingGraphemes(text, maximumTextLength);
    return item;
}

// The tuple holds references, so the row must outlive it. Equality sees just what is listed here;
// a new field that is not added would be ignored when rows are compared.
static auto fields(const InlineChecklistItem &item)
{
    return std::tie(item.id, item.text, item.isChecked, item.indent, item.subtasksCollapsed,
                    item.progressEnabled, item.progressType, item.progressCurrent,
                    item.progressTotal, item.percentStep, item.footnoteID);
}

bool InlineChecklistItem::operator==(const InlineChecklistItem &other) const
{
    return sameFields(fields(*this), fields(other));
}

// Tells whether flag and count are tied. Plain rows have no count in use, and a worked-on count
// has no total to reach.
bool InlineChecklistItem::countsTowardsTotal() const
{
    return progressEnabled && progressType != ChecklistProgressType::workedOn;
}

int InlineChecklistItem::progressStep() const
{
    return progressType == ChecklistProgressType::percent ? percentStep : 1;
}

void InlineChecklistItem::toggle()
{
    if (!progressEnabled) {
        isChecked = !isChecked;
        return;
    }
    // Tested before the count moves, so a click on a finished row reopens it. A percent row at 100
    // with a step of 20 goes back to 80; a worked-on row just loses its flag and keeps its count.
    if (isChecked) {
        setChecked(false);
        return;
    }
    if (progressType == ChecklistProgressType::workedOn) {
        // Clamping to one below the maximum before adding keeps the result between 1 and 999999,
        // so a row already at the maximum stays there.
        progressCurrent = std::clamp(progressCurrent, 0, maximumWorkedOnCount - 1) + 1;
        return;
    }
    // The count is brought into 0 to the total before the step, and the sum is cut at the total:
    // 95 percent with a step of 10 gives 100, which also checks the row. The clamp needs a total
    // of at least 0.
    progressCurrent =
        std::min(std::clamp(progressCurrent, 0, progressTotal) + progressStep(), progressTotal);
    isChecked = progressCurrent >= progressTotal;
}

void InlineChecklistItem::setChecked(bool checked)
{
    isChecked = checked;
    // Unchecking leaves exactly one step to go, so the next toggle completes the row again: a goal
    // of 3 drops to 2. The lower bound of 0 covers a step larger than the total.
    if (countsTowardsTotal())
        progressCurrent = checked ? progressTotal : std::max(progressTotal - progressStep(), 0);
}

void InlineChecklistItem::setProgressType(ChecklistProgressType type)
{
    if (type == progressType)
        return;
    // Taken before the kind and the total are overwritten below, since it depends on the old
    // total. A worked-on row with 6 of 4 counts as complete, and a total of 0 or less as not
    // started.
    const double fraction =
        progressTotal <= 0 ? 0 : std::clamp(double(progressCurrent) / progressTotal, 0.0, 1.0);
    progressType = type;
    switch (type) {
    // Returns early because a worked-on count does not decide the checked flag, which stays as it
    // was.
    case ChecklistProgressType::workedOn:
        progressTotal = 4;
        progressCurrent = std::min(int(std::round(fraction * 4)), maximumWorkedOnCount);
        return;
    case ChecklistProgressType::goalCount:
        // The total of 100 left by a percent row is tested first; otherwise the next branch would
        // turn it into 50. Totals from 3 to 49 are kept.
        if (progressTotal == 100)
            progressTotal = 4;
        else if (progressTotal >= 50)
            progressTotal = 50;
        else if (progressTotal < 3)
            progressTotal = 2;
        break;
    case ChecklistProgressType::percent:
        progressTotal = 100;
        break;
    }
    // Rounding to the new total can shift the fraction: 40 percent becomes 1.6 of 4, rounded to 2.
    progressCurrent = int(std::round(fraction * progressTotal));
    isChecked = progressCurrent >= progressTotal;
}

void InlineChecklistItem::syncProgressCompletion()
{
    if (!countsTowardsTotal())
        return;
    // Either sign of completion is enough, so an unchecked 3 of 3 becomes checked and a checked 1
    // of 3 becomes 3 of 3. An open row below its total is left alone.
    if (isChecked || progressCurrent >= progressTotal) {
        isChecked = true;
        progressCurrent = progressTotal;
    }
}

int InlineChecklistItem::progressPercent() const
{
    // Avoids dividing by zero. The result is not capped, so 6 of 4 gives 150.
    if (progressTotal <= 0)
        return 0;
    return int(std::round(double(progressCurrent) / progressTotal * 100));
}

QString InlineChecklistItem::progressLabel() const
{
    switch (progressType) {
    case ChecklistProgressType::workedOn:
        if (progressCurrent == 1)
            return QCoreApplication::translate("InlineChecklistItem", "Worked on 1 time");
        return QCoreApplication::translate("InlineChecklistItem", "Worked on %1 times")
            .arg(progressCurrent);
    case ChecklistProgressType::goalCount:
        return QCoreApplication::translate("InlineChecklistItem", "%1 of %2 times")
            .arg(progressCurrent)
            .arg(progressTotal);
    case ChecklistProgressType::percent:
        return QCoreApplication::translate("InlineChecklistItem", "%1% complete")
            .arg(progressPercent());
    }
    // Reached just for a value outside the enumerators; the switch has no default, so a compiler
    // can warn about a kind that is not handled.
    return {};
}

QString InlineChecklistItem::progressShortLabel() const
{
    switch (progressType) {
    case ChecklistProgressType::workedOn:
        return QString::number(progressCurrent);
    case ChecklistProgressType::goalCount:
        return QStringLiteral("%1/%2").arg(progressCurrent).arg(progressTotal);
    case ChecklistProgressType::percent:
        return QStringLiteral("%1%").arg(progressPercent());
    }
    return {};
}

JsonResult<InlineChecklistItem> Json<InlineChecklistItem>::read(const QJsonValue &value)
{
    MIRVO_TRY(reader, JsonObjectReader::from(value));
    MIRVO_TRY(footnoteID, reader->optional<QUuid>("footnoteID"));

    InlineChecklistItem item;
    item.id = FieldRules::identifier(*reader);
    item.text = TextCharacters::leadingGraphemes(reader->lenient<QString>("text", {}),
                                                 InlineChecklistItem::maximumTextLength);
    item.isChecked = reader->lenient("isChecked", false);
    item.indent = reader->lenient<qint64>("indent", 0) > 0 ? 1 : 0;
    item.subtasksCollapsed = reader->lenient("subtasksCollapsed", false);
    item.progressEnabled = reader->lenient("progressEnabled", false);
    // Read before the total and the count, because their permitted ranges depend on the kind.
    item.progressType = reader->lenient("progressType", ChecklistProgressType::workedOn);
    const bool isPercent = item.progressType == ChecklistProgressType::percent;
    // A percent row takes 100 whatever is stored. For the other kinds a stored 70 becomes 50, and
    // an absent total becomes 4.
    if (const auto total = reader->lenientOptional<qint64>("progressTotal"))
        item.progressTotal = isPercent ? 100 : int(std::clamp<qint64>(*total, 2, 50));
    else
        item.progressTotal = isPercent ? 100 : 4;
    const qint64 current = reader->lenient<qint64>("progressCurrent", 0);
    const qint64 currentCeiling = item.progressType == ChecklistProgressType::workedOn
                                      ? InlineChecklistItem::maximumWorkedOnCount
                                      : item.progressTotal;
    // Clamped in 64 bits before narrowing, so a huge stored number cannot wrap. A goal of 3 with a
    // stored count of 9 becomes 3.
    item.progressCurrent = int(std::clamp<qint64>(current, 0, currentCeiling));
    const qint64 step = reader->lenient<qint64>("percentStep", 5);
    // Steps other than 5, 10 and 20 fall back to 5, so a stored 15 becomes 5.
    item.percentStep = (step == 5 || step == 10 || step == 20) ? int(step) : 5;
    item.footnoteID = *footnoteID;
    // Comes last because it needs the flag, the kind, the count and the total in their final form.
    item.syncProgressCompletion();
    return item;
}

QJsonValue Json<InlineChecklistItem>::write(const InlineChecklistItem &value)
{
    JsonObjectWriter writer;
    writer.write("id", value.id);
    writer.write("text", value.text);
    writer.write("isChecked", value.isChecked);
    writer.write("indent", value.indent);
    writer.write("subtasksCollapsed", value.subtasksCollapsed);
    writer.write("progressEnabled", value.progressEnabled);
    writer.write("progressType", value.progressType);
    writer.write("progressCurrent", value.progressCurrent);
    writer.write("progressTotal", value.progressTotal);
    writer.write("percentStep", value.percentStep);
    writer.writeOptional("footnoteID", value.footnoteID);
    return writer.take();
}
