/*
 * Holds the checklist records of a view and keeps their drawing, their layouts and the undo
 * history in line with them. Lists from the note enter through setChecklists, which redraws but
 * reports nothing; changes made here go through applyChecklists, which also calls onChange and can
 * register an undo step. Replaying a step comes back through applyChecklists with registering off.
 * Records and text meet only in markerCharacters, which finds the object characters and reads the
 * ids they name; redrawing and position lookups rest on it.
 */
#include "editor/inline/checklists/ChecklistController.h"

#include "editor/bridge/NoteUndoListRestore.h"
#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/formatting/TextFormats.h"
#include "editor/inline/checklists/InlineChecklistHandler.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/layout/NoteDocumentLayout.h"
#include "model/richtext/TextAttachment.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/Identifier.h"

#include <QtGui/QTextDocument>

namespace {

const InlineChecklist *firstChecklistWithID(const QList<InlineChecklist> &list, const QUuid &id)
{
    const auto found = std::ranges::find(list, id, &InlineChecklist::id);
    return found == list.cend() ? nullptr : &*found;
}

} // namespace

// The handler is given *this while the members declared after m_handler, the record list among
// them, are not yet constructed, so its constructor must not read them. The layout gets a plain
// pointer; ownership stays here.
ChecklistController::ChecklistController(MirvoTextView &view)
    : m_view(view), m_handler(std::make_unique<InlineChecklistHandler>(*this, view))
{
    view.noteLayout()->registerHandler(AttachmentKinds::objectType(AttachmentKind::Checklist),
                                       m_handler.get());
}

// Defined here because the header only declares InlineChecklistHandler, and unique_ptr needs the
// complete type to delete it.
ChecklistController::~ChecklistController() = default;

void ChecklistController::setChecklists(const QList<InlineChecklist> &checklists)
{
    if (checklists == m_checklists)
        return;
    const QList<InlineChecklist> previous = std::exchange(m_checklists, checklists);
    QSet<QUuid> changed;
    // Walking both lists catches added, removed and altered records alike. A pure change of order,
    // [A, B] to [B, A], leaves the set empty and redraws nothing.
    for (const InlineChecklist &record : previous + m_checklists) {
        const InlineChecklist *before = firstChecklistWithID(previous, record.id);
        const InlineChecklist *after = firstChecklistWithID(m_checklists, record.id);
        if (!before || !after || !(*before == *after))
            changed.insert(record.id);
    }
    for (const QUuid &id : changed) {
        // Only removed records lose their layout here; for an altered one, layout() sees that the
        // record differs and computes it again.
        if (!checklist(id))
            m_layouts.remove(id);
        redisplay(id);
    }
}

// The pointer leads into m_checklists and is good only until that list next changes.
const InlineChecklist *ChecklistController::checklist(const QUuid &id) const
{
    return firstChecklistWithID(m_checklists, id);
}

// Registers no undo and leaves modifiedAt as the caller set it. True means the id was found, even
// when the record was equal and nothing was applied.
bool ChecklistController::replaceChecklist(const InlineChecklist &changed)
{
    QList<InlineChecklist> list = m_checklists;
    const auto found = std::ranges::find(list, changed.id, &InlineChecklist::id);
    if (found == list.end())
        return false;
    *found = changed;
    applyChecklists(list, false);
    return true;
}

// Nothing is redrawn, as no character names these records yet. Their characters must arrive before
// the next syncWithText, which would otherwise drop the records as deleted.
void ChecklistController::insertChecklists(const QList<InlineChecklist> &checklists)
{
    if (checklists.isEmpty())
        return;
    m_checklists.append(checklists);
    if (onChange)
        onChange(m_checklists);
}

void ChecklistController::applyChecklists(const QList<InlineChecklist> &checklists,
                                          bool registerUndo, const QString &actionName)
{
    if (checklists == m_checklists)
        return;
    // The new list is in place before the redraw and the callback, so both see it.
    QList<InlineChecklist> previous = std::exchange(m_checklists, checklists);
    invalidateAllLayouts();
    if (onChange)
        onChange(m_checklists);
    if (!registerUndo)
        return;
    NoteUndo *history = m_view.mirvoUndoManager();
    // The step keeps the earlier list and restores it with registerUndo false, so a replay reports
    // and redraws but does not register through this path again.
    NoteUndoRegistration::registerChange(
        *history,
        std::make_unique<NoteUndoListRestore<QList<InlineChecklist>>>(
            &m_context, std::move(previous), [this] { return m_checklists; },
            [this](const QList<InlineChecklist> &restored) { applyChecklists(restored, false); }));
    // While an undo or redo is being replayed the name is left alone.
    if (!actionName.isEmpty() && !NoteUndoRegistration::isReplaying(*history))
        NoteUndoRegistration::setActionName(*history, actionName);
}

// Pairs with changes applied with registerUndo false. If a drag takes a width from 300 through 340
// to 410, each move is applied without a step, and one call with the list from before the drag
// leads straight back to 300.
void ChecklistController::registerUndoSnapshot(const QList<InlineChecklist> &earlier,
                                               const QString &actionName)
{
    if (earlier == m_checklists)
        return;
    NoteUndo *history = m_view.mirvoUndoManager();
    NoteUndoRegistration::registerChange(
        *history,
        std::make_unique<NoteUndoListRestore<QList<InlineChecklist>>>(
            &m_context, earlier, [this] { return m_checklists; },
            [this](const QList<InlineChecklist> &restored) { applyChecklists(restored, false); }));
    NoteUndoRegistration::setActionName(*history, actionName);
}

void ChecklistController::setSelectedID(const std::optional<QUuid> &id)
{
    // The cached layouts stay: they depend on record, font and width, and the selection changes
    // none of these.
    if (!assignIfChanged(m_selectedID, id))
        return;
    // The grip and the outline of every marker follow the selection.
    for (const Character &character : markerCharacters(false))
        m_view.document()->markContentsDirty(int(character.position), 1);
}

void ChecklistController::setEditingItem(const std::optional<QUuid> &checklistID,
                                         const std::optional<QUuid> &itemID)
{
    if (checklistID == m_editingChecklistID && itemID == m_editingItemID)
        return;
    const std::optional<QUuid> previous = std::exchange(m_editingChecklistID, checklistID);
    m_editingItemID = itemID;
    // The checklist left behind must show its row's text again, and the new one must hide it under
    // the editor.
    for (const std::optional<QUuid> &affected : {previous, checklistID}) {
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
    // There is one entry per id, so asking for width 300, then 400, then 300 computes three times.
    // The record is compared by value, which is why changed records need no explicit removal.
    if (cached != m_layouts.cend() && cached->layout.width == width && cached->font == rowFont &&
        cached->record == *record)
        return cached->layout;
    ChecklistLayout computed = ChecklistLayout::compute(*record, rowFont, width);
    m_layouts.insert(id, {*record, rowFont, computed});
    return computed;
}

// The pointer leads into m_layouts; a later layout() or clearing can invalidate it, so it should
// not be kept.
const ChecklistLayout *ChecklistController::cachedLayout(const QUuid &id) const
{
    const auto cached = m_layouts.constFind(id);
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

// None means either another kind of character or a checklist character whose id is absent or does
// not parse.
std::optional<QUuid> ChecklistController::checklistID(const QTextFormat &format)
{
    if (format.objectType() != AttachmentKinds::objectType(AttachmentKind::Checklist))
        return std::nullopt;
    const std::optional<QString> text = TextFormats::text(format, TextAttribute::ChecklistId);
    return text ? Identifier::parse(*text) : std::nullopt;
}

QList<ChecklistController::Character>
ChecklistController::markerCharacters(bool includeUnbound) const
{
    QList<Character> found;
    const QTextDocument &document = *m_view.document();
    const int type = AttachmentKinds::objectType(AttachmentKind::Checklist);
    // Spares the text scan when no format in the document could belong to a checklist.
    if (!TextFormats::mayHoldCharFormat(document, [type](const QTextCharFormat &format) {
            return format.objectType() == type ||
                   TextFormats::has(format, TextAttribute::ChecklistId);
        }))
        return found;
    // The view keeps its text until the next edit, so finding the object characters costs a
    // scan of the text and one format lookup for each.
    const QString text = m_view.string();
    for (qsizetype at = text.indexOf(QChar::ObjectReplacementCharacter); at >= 0;
         at = text.indexOf(QChar::ObjectReplacementCharacter, at + 1)) {
        const QTextCharFormat format = TextFormats::formatAt(document, at);
        // A character of the checklist type is listed even when its id cannot be read, so that
        // rebindMarkers can bind it. `includeUnbound` adds those that carry the id attribute but
        // not yet the type; they are listed without an id, whatever the attribute says.
        if (format.objectType() == type)
            found.append(Character{at, checklistID(format)});
        else if (includeUnbound && TextFormats::has(format, TextAttribute::ChecklistId))
            found.append(Character{at, std::nullopt});
    }
    return found;
}

// Ascending, as the scan runs through the text, so the first entry is the earliest character.
// Several characters may name the same checklist.
QList<qsizetype> ChecklistController::characterPositions(const QUuid &id) const
{
    QList<qsizetype> positions;
    for (const Character &character : markerCharacters(false)) {
        if (character.id == id)
            positions.append(character.position);
    }
    return positions;
}

void ChecklistController::redisplay(const QUuid &id)
{
    QTextDocument *document = m_view.document();
    for (const qsizetype position : characterPositions(id))
        document->markContentsDirty(int(position), 1);
}

void ChecklistController::invalidateAllLayouts()
{
    // Emptied before the characters are marked, so that a layout set off by the marking finds no
    // old entry.
    m_layouts.clear();
    for (const Character &character : markerCharacters(false))
        m_view.document()->markContentsDirty(int(character.position), 1);
}
