/*
 * Stores where reminder anchors sit in a note and rebuilds those places from the marked text. The
 * retained form handles the modelled members together with whatever else the object carried; read
 * and write add stricter rules around it. After an edit, collect takes positions from the text and
 * only the carried extras from the earlier list.
 */
#include "model/note/TextReminderAnchorPosition.h"

#include "model/richtext/AttributedText.h"
#include "model/values/Identifier.h"

#include <QtCore/QJsonObject>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Built once, on first use, and shared by equality, reading and writing. The defaults given here
// do not excuse a missing key, because read checks for all three beforehand.
const auto &positionForm()
{
    static const auto form = retainedForm<TextReminderAnchorPosition>(
        retainedMember("anchorID", &TextReminderAnchorPosition::anchorID, &Identifier::make),
        retainedMember("location", &TextReminderAnchorPosition::location, qint64(0)),
        retainedMember("length", &TextReminderAnchorPosition::length, qint64(0)));
    return form;
}

} // namespace

bool TextReminderAnchorPosition::operator==(const TextReminderAnchorPosition &other) const
{
    return positionForm().equal(*this, other);
}

// A position lacking one of its keys, or holding one of the wrong type, does not read: the list
// that holds it drops it alone.
JsonResult<TextReminderAnchorPosition>
Json<TextReminderAnchorPosition>::read(const QJsonValue &value)
{
    // A value that is no object gives an empty one here, so the lookups below are harmless.
    const QJsonObject object = value.toObject();
    if (!value.isObject() || !Identifier::parse(object.value("anchorID"_L1).toString()) ||
        !object.value("location"_L1).isDouble() || !object.value("length"_L1).isDouble())
        return jsonFailure(QStringLiteral("a reminder anchor position needs its anchorID, "
                                          "location and length"));
    return positionForm().read(value);
}

// Every key is written, a location of 0 too: a reader needs all three.
QJsonValue Json<TextReminderAnchorPosition>::write(const TextReminderAnchorPosition &value)
{
    // The form's output comes first, so that the inserts add to it or overwrite its three keys.
    QJsonObject out = positionForm().write(value).toObject();
    out.insert("anchorID"_L1, Identifier::text(value.anchorID));
    out.insert("location"_L1, value.location);
    out.insert("length"_L1, value.length);
    return out;
}

QList<TextReminderAnchorPosition>
TextReminderAnchorPosition::collect(const AttributedText &text,
                                    const QList<TextReminderAnchorPosition> &known)
{
    QList<TextReminderAnchorPosition> positions;
    for (const ValueRun &run : text.valueRuns(TextAttribute::ReminderAnchor)) {
        const auto *value = std::get_if<QString>(&run.value);
        // A value that is not a string, or does not parse as an identifier, becomes the null
        // identifier and its run is skipped.
        const QUuid anchor = value ? QUuid::fromString(*value) : QUuid();
        if (run.length <= 0 || anchor.isNull())
            continue;
        TextReminderAnchorPosition position{anchor, run.location, run.length, {}};
        // Location and length come from the run, never from `known`. An anchor marked in two runs
        // yields two positions with the same extras; one no longer marked drops out.
        const auto found = std::ranges::find(known, anchor, &TextReminderAnchorPosition::anchorID);
        if (found != known.cend())
            position.retained = found->retained;
        positions.append(position);
    }
    return positions;
}
