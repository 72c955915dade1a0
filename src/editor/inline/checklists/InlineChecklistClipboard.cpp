/*
 * Carries checklist records beside copied note text and gives them new ids on paste. write()
 * gathers the ids named in the selection and stores their records as JSON, read() restores them,
 * and adopt() copies each record under a new id and puts that id on the pasted characters. The
 * ChecklistId attribute is the only tie between character and record, so the two must change
 * together.
 */
#include "editor/inline/checklists/InlineChecklistClipboard.h"

#include "model/values/Identifier.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QMimeData>

namespace InlineChecklistClipboard {

std::optional<QUuid> checklistAt(const AttributedText &text, qsizetype index)
{
    const TextAttachment *attachment = text.attachmentAt(index);
    if (!attachment || attachment->kind != AttachmentKind::Checklist)
        return std::nullopt;
    // A missing or malformed id parses to a null one, which counts as no checklist.
    const QUuid id = QUuid::fromString(
        text.attributesAt(index).get<QString>(TextAttribute::ChecklistId).value_or(QString()));
    return id.isNull() ? std::nullopt : std::optional(id);
}

void write(QMimeData &data, const AttributedText &note, const TextRange &selection,
           const QList<InlineChecklist> &checklists)
{
    if (!AttributedText::isValidRange(selection.location, selection.length, note.length()))
        return;
    QSet<QUuid> copied;
    for (const PlacedAttachment &placed : note.attachments()) {
        if (placed.position < selection.location || placed.position >= selection.end())
            continue;
        // A redacted checklist is masked in the copy: its record stays behind.
        if (note.attributesAt(placed.position).contains(TextAttribute::Blackout))
            continue;
        if (const std::optional<QUuid> id = checklistAt(note, placed.position))
            copied.insert(*id);
    }
    QJsonArray records;
    for (const InlineChecklist &checklist : checklists) {
        // remove() succeeds once per id, so a record is written at most once.
        if (copied.remove(checklist.id))
            records.append(Json<InlineChecklist>::write(checklist));
    }
    if (!records.isEmpty())
        data.setData(format, QJsonDocument(records).toJson(QJsonDocument::Compact));
}

QList<InlineChecklist> read(const QMimeData &source)
{
    QList<InlineChecklist> checklists;
    if (!source.hasFormat(format))
        return checklists;
    const QJsonDocument document = QJsonDocument::fromJson(source.data(format));
    // Data that is not a JSON array yields an empty array here, and so no checklists.
    for (const QJsonValue &value : document.array()) {
        if (auto checklist = Json<InlineChecklist>::read(value))
            checklists.append(std::move(*checklist));
    }
    return checklists;
}

QSet<QUuid> ids(const QList<InlineChecklist> &checklists)
{
    QSet<QUuid> result;
    for (const InlineChecklist &checklist : checklists)
        result.insert(checklist.id);
    return result;
}

Adoption adopt(AttributedText pasted, const QList<InlineChecklist> &carried, const Date &now)
{
    Adoption adoption;
    QHash<QUuid, QUuid> renamed;
    // The loop runs over its own copy of the list because setAttribute changes the text on the
    // way.
    for (const PlacedAttachment &placed : QList<PlacedAttachment>(pasted.attachments())) {
        const std::optional<QUuid> id = checklistAt(pasted, placed.position);
        const auto record =
            id ? std::ranges::find(carried, *id, &InlineChecklist::id) : carried.cend();
        // A character whose record did not come along keeps its attributes as they are.
        if (record == carried.cend())
            continue;
        // Characters naming the same checklist share one new record: the first makes the copy,
        // later ones only look up its id.
        if (!renamed.contains(*id)) {
            InlineChecklist copy = *record;
            copy.id = Identifier::make();
            copy.createdAt = now;
            copy.modifiedAt = now;
            copy.isUnplaced.reset();
            for (InlineChecklistItem &item : copy.items)
                item.footnoteID.reset();
            renamed.insert(*id, copy.id);
            adoption.checklists.append(copy);
        }
        pasted.setAttribute(TextAttribute::ChecklistId, Identifier::text(renamed.value(*id)),
                            placed.position, 1);
    }
    adoption.text = std::move(pasted);
    return adoption;
}

} // namespace InlineChecklistClipboard
