#include "model/inline/InlineChecklist.h"

#include "model/values/FieldRules.h"
#include "model/values/FreshIdentifiers.h"
#include "model/values/ValueEquality.h"

#include <cmath>

static auto fields(const InlineChecklist &checklist)
{
    return std::tie(checklist.id, checklist.items, checklist.manualWidth, checklist.createdAt,
                    checklist.modifiedAt, checklist.isUnplaced);
}

bool InlineChecklist::operator==(const InlineChecklist &other) const
{
    return sameFields(fields(*this), fields(other));
}

QList<InlineChecklistItem> InlineChecklist::sanitizedItems(QList<InlineChecklistItem> items)
{
    if (items.size() > maximumItems)
        items.resize(maximumItems);
    items = assigningFreshIDsToDuplicates(std::move(items));
    if (items.isEmpty())
        return {InlineChecklistItem::make()};
    return normalizedIndents(std::move(items));
}

QList<InlineChecklistItem> InlineChecklist::normalizedIndents(QList<InlineChecklistItem> items)
{
    bool metTopLevel = false;
    for (InlineChecklistItem &item : items) {
        if (item.indent <= 0) {
            item.indent = 0;
            metTopLevel = true;
        } else {
            item.indent = metTopLevel ? 1 : 0;
            item.subtasksCollapsed = false;
        }
    }
    for (qsizetype i = 0; i < items.size(); ++i) {
        InlineChecklistItem &item = items[i];
        if (item.indent != 0)
            continue;
        const bool hasSubtasks = i + 1 < items.size() && items.at(i + 1).indent > 0;
        if (!hasSubtasks) {
            item.subtasksCollapsed = false;
            continue;
        }
        item.progressEnabled = false;
        bool allChecked = true;
        for (qsizetype j = i + 1; j < items.size() && items.at(j).indent > 0; ++j)
            allChecked = allChecked && items.at(j).isChecked;
        item.isChecked = allChecked;
    }
    return items;
}

QList<InlineChecklistItem> decodeLenientChecklistItems(const QJsonValue &items)
{
    QList<InlineChecklistItem> rows;
    if (!items.isArray())
        return rows;
    const QJsonArray array = items.toArray();
    const qsizetype examined = std::min<qsizetype>(array.size(), InlineChecklist::maximumItems);
    for (qsizetype i = 0; i < examined; ++i) {
        if (auto row = Json<InlineChecklistItem>::read(array.at(i)))
            rows.append(std::move(*row));
    }
    return rows;
}

JsonResult<InlineChecklist> Json<InlineChecklist>::read(const QJsonValue &value)
{
    auto reader = JsonObjectReader::from(value);
    if (!reader)
        return std::unexpected(reader.error());
    const Date now = Date::now();
    InlineChecklist checklist;
    checklist.id = FieldRules::identifier(*reader);
    checklist.items = InlineChecklist::sanitizedItems(
        decodeLenientChecklistItems(reader->object().value("items")));
    if (const auto width = reader->lenientOptional<double>("manualWidth");
        width && std::isfinite(*width))
        checklist.manualWidth = std::clamp(*width, 220.0, 720.0);
    checklist.createdAt = reader->lenient("createdAt", now);
    checklist.modifiedAt = reader->lenient("modifiedAt", now);
    checklist.isUnplaced = reader->lenientOptional<bool>("isUnplaced");
    return checklist;
}

QJsonValue Json<InlineChecklist>::write(const InlineChecklist &value)
{
    JsonObjectWriter writer;
    writer.write("id", value.id);
    writer.write("items", value.items);
    writer.writeOptional("manualWidth", value.manualWidth);
    writer.write("createdAt", value.createdAt);
    writer.write("modifiedAt", value.modifiedAt);
    writer.writeOptional("isUnplaced", value.isUnplaced);
    return writer.take();
}
