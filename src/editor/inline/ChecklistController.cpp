/*
 * Holds the checklist records of one text view and keeps the object characters that show them
 * drawn from the current record. A new list or a single replaced record lands in m_checklists
 * first, then the matching characters are marked dirty so that the document lays them out again.
 * Row layouts are computed on demand and kept per id, next to the record and font they were made
 * from. Replacing and inserting report through onChange; setChecklists doesn't, so a list handed
 * in isn't sent back.
 */
#include "editor/inline/ChecklistController.h"

#include "editor/MirvoTextView.h"
#include "editor/NoteDocumentLayout.h"
#include "editor/TextFormats.h"
#include "editor/inline/InlineChecklistHandler.h"
#include "model/richtext/TextAttachment.h"
#include "model/richtext/TextDocumentBridge.h"

#include <QtGui/QTextDocument>

namespace {

const InlineChecklist *firstChecklistWithID(const QList<InlineChecklist> &list, const QUuid &id)
{
    // The pointer aims into the list itself, so it holds only until that list next changes.
    const auto found = std::ranges::find(list, id, &InlineChecklist::id);
    return found == list.cend() ? nullptr : &*found;
}

} // namespace

ChecklistController::ChecklistController(MirvoTextView &view)
    : m_view(view), m_handler(std::make_unique<InlineChecklistHandler>(*this, view))
{
    // The layout gets a bare pointer, while m_handler keeps ownership.
    view.noteLayout()->registerHandler(AttachmentKinds::objectType(AttachmentKind::Checklist),
                                       m_handler.get());
}

// Defined here, where InlineChecklistHandler is complete, as unique_ptr needs to delete it.
ChecklistController::~ChecklistController() = default;

void ChecklistController::setChecklists(const QList<InlineChecklist> &checklists)
{
    if (checklists == m_checklists)
        return;
    const QList<InlineChecklist> previous = std::exchange(m_checklists, checklists);
    QSet<QUuid> changed;
    // Walking both lists catches removed ids as well as added ones: from {A, B} to {A, C} with A
    // equal, changed becomes {B, C}. Distinct records that merely swap places mark nothing.
    for (const InlineChecklist &record : previous + m_checklists) {
        const InlineChecklist *before = firstChecklistWithID(previous, record.id);
        const InlineChecklist *after = firstChecklistWithID(m_checklists, record.id);
        if (!before || !after || !(*before == *after))
            changed.insert(record.id);
    }
    for (const QUuid &id : changed) {
        // A changed record keeps its old entry here, because layout() notices the mismatch and
        // replaces it.
        if (!checklist(id))
            m_layouts.remove(id);
        redisplay(id);
    }
}

const InlineChecklist *ChecklistController::checklist(const QUuid &id) const
{
    return firstChecklistWithID(m_checklists, id);
}

bool ChecklistController::replaceChecklist(const InlineChecklist &changed)
{
    const auto found = std::ranges::find(m_checklists, changed.id, &InlineChecklist::id);
    if (found == m_checklists.end())
        return false;
    // An equal record counts as success, with no redraw and no report.
    if (*found == changed)
        return true;
    *found = changed;
    redisplay(changed.id);
    if (onChange)
        onChange(m_checklists);
    return true;
}

void ChecklistController::insertChecklists(const QList<InlineChecklist> &checklists)
{
    if (checklists.isEmpty())
        return;
    m_checklists.append(checklists);
    if (onChange)
        onChange(m_checklists);
}

void ChecklistController::setSelectedID(const std::optional<QUuid> &id)
{
    if (id == m_selectedID)
        return;
    const std::optional<QUuid> previous = std::exchange(m_selectedID, id);
    // The checklist that loses the outline needs a redraw as much as the one that gains it; either
    // may be absent.
    for (const std::optional<QUuid> &affected : {previous, id}) {
        if (affected)
            redisplay(*affected);
    }
}

std::optional<ChecklistLayout> ChecklistController::layout(const QUuid &id, double width)
{
    const InlineChecklist *record = checklist(id);
    if (!record)
        return std::nullopt;
    const QFont rowFont = font();
    const auto cached = m_layouts.constFind(id);
    // One layout is kept per id and the width must match exactly: asking for 300 and then 200
    // computes twice and leaves the 200 layout for cachedLayout.
    if (cached != m_layouts.cend() && cached->layout.width == width && cached->font == rowFont &&
        cached->record == *record)
        return cached->layout;
    ChecklistLayout computed = ChecklistLayout::compute(*record, rowFont, width);
    m_layouts.insert(id, {*record, rowFont, computed});
    return computed;
}

const ChecklistLayout *ChecklistController::cachedLayout(const QUuid &id) const
{
    const auto cached = m_layouts.constFind(id);
    // Points into the hash, so don't keep it across a call that may add or remove a layout.
    return cached == m_layouts.cend() ? nullptr : &cached->layout;
}

void ChecklistController::clearCachedLayout(const QUuid &id)
{
    m_layouts.remove(id);
    redisplay(id);
}

QFont ChecklistController::font() const
{
    return m_view.baseFont();
}

std::optional<QUuid> ChecklistController::checklistID(const QTextFormat &format)
{
    if (format.objectType() != AttachmentKinds::objectType(AttachmentKind::Checklist))
        return std::nullopt;
    // An id that is absent or doesn't parse comes out null and counts as no checklist.
    const QUuid id = QUuid::fromString(
        TextFormats::text(format, TextAttribute::ChecklistId).value_or(QString()));
    return id.isNull() ? std::nullopt : std::optional(id);
}

QList<qsizetype> ChecklistController::characterPositions(const QUuid &id) const
{
    QList<qsizetype> positions;
    const QTextDocument &document = *m_view.document();
    const int type = AttachmentKinds::objectType(AttachmentKind::Checklist);
    if (!TextFormats::mayHoldCharFormat(document, [type](const QTextCharFormat &format) {
            return format.objectType() == type;
        }))
        return positions;
    const QString text = m_view.string();
    TextFormats::forEachRun(document, TextRange{0, TextDocumentBridge::length(document)},
                            [&](const TextRange &piece, const QTextCharFormat &format) {
                                if (checklistID(format) != id)
                                    return;
                                // A run can cover several characters of one format, so each is
                                // tested: U+FFFC, a letter and U+FFFC from 10 on give positions 10
                                // and 12.
                                for (qsizetype at = piece.location; at < piece.end(); ++at) {
                                    if (text.at(at) == QChar::ObjectReplacementCharacter)
                                        positions.append(at);
                                }
                            });
    return positions;
}

void ChecklistController::redisplay(const QUuid &id)
{
    QTextDocument *document = m_view.document();
    // An id with no character in the text marks nothing, so callers needn't check first.
    for (const qsizetype position : characterPositions(id))
        document->markContentsDirty(int(position), 1);
}
