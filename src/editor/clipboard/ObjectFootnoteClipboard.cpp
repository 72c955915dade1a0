/*
 * Carries the footnote texts of floating objects and of checklist items through the clipboard,
 * under one format for a single object and another for a checklist's items. Copying looks each
 * text up in the note's footnotes and stores it, beside the source item's id in the checklist
 * case; the footnote's own id is not stored. Pasting decodes the payload and makes a new footnote
 * for each text it can place, then hands back the new id or the checklist that now holds the new
 * ids.
 */
#include "editor/clipboard/ObjectFootnoteClipboard.h"

#include "editor/clipboard/ClipboardFormats.h"
#include "editor/footnotes/FloatingFootnotes.h"

#include <QtCore/QHash>
#include <QtCore/QMimeData>

namespace {

std::optional<QUuid> objectFootnoteFromText(FloatingFootnotes &footnotes, const QString &text)
{
    const std::optional<QUuid> id = footnotes.createFootnote();
    // An empty text still yields a footnote and its id; only the text step is skipped. When
    // creation fails, the caller gets no id.
    if (id && !text.isEmpty())
        footnotes.setFootnoteText(*id, text);
    return id;
}

} // namespace

namespace ObjectFootnoteClipboard {

void write(QMimeData &data, const FloatingFootnotes &footnotes,
           const std::optional<QUuid> &footnoteID)
{
    if (!footnoteID)
        return;
    if (const std::optional<QString> text = footnotes.footnoteText(*footnoteID))
        data.setData(ClipboardFormats::floatingObjectFootnote,
                     ClipboardFormats::encodeObjectFootnote(*text));
}

std::optional<QUuid> read(const QMimeData &data, FloatingFootnotes &footnotes)
{
    if (!data.hasFormat(ClipboardFormats::floatingObjectFootnote))
        return std::nullopt;
    const std::optional<QString> text = ClipboardFormats::decodeObjectFootnote(
        data.data(ClipboardFormats::floatingObjectFootnote));
    if (!text)
        return std::nullopt;
    return objectFootnoteFromText(footnotes, *text);
}

void writeItemFootnotes(QMimeData &data, const FloatingFootnotes &footnotes,
                        const FloatingChecklist &checklist)
{
    QList<FloatingChecklistItemFootnotePayload> payloads;
    for (const InlineChecklistItem &item : checklist.items) {
        if (!item.footnoteID)
            continue;
        if (const std::optional<QString> text = footnotes.footnoteText(*item.footnoteID))
            payloads.append({item.id, *text});
    }
    if (!payloads.isEmpty())
        data.setData(ClipboardFormats::floatingChecklistItemFootnotes,
                     ClipboardFormats::encodeJson(payloads));
}

FloatingChecklist readItemFootnotes(const QMimeData &data, const FloatingChecklist &copied,
                                    FloatingChecklist inserted, FloatingFootnotes &footnotes)
{
    const auto payloads = ClipboardFormats::decodeJson<QList<FloatingChecklistItemFootnotePayload>>(
        data.data(ClipboardFormats::floatingChecklistItemFootnotes));
    if (!payloads)
        return inserted;
    // A repeated id keeps its first position.
    QHash<QUuid, qsizetype> positions;
    // With copied ids A, B, A the third pass finds 0 for A and keeps min(0, 2) = 0, so A stays at
    // 0 and B at 1.
    for (qsizetype i = 0; i < copied.items.size(); ++i)
        positions.insert(copied.items[i].id, std::min(positions.value(copied.items[i].id, i), i));
    for (const FloatingChecklistItemFootnotePayload &payload : *payloads) {
        const auto position = positions.constFind(payload.sourceItemID);
        // The pasted list may be shorter than the copied one, so the position is checked before a
        // footnote is made that no item could hold.
        if (position == positions.cend() || *position >= inserted.items.size())
            continue;
        if (const std::optional<QUuid> id = objectFootnoteFromText(footnotes, payload.text))
            inserted.items[*position].footnoteID = *id;
    }
    return inserted;
}

} // namespace ObjectFootnoteClipboard
