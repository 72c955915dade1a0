/*
 * Holds what the stacks pane shows and signals each part when it changes. Catalogue signals and
 * setInputs both lead to refreshCatalogue, which rebuilds the listing and its groups;
 * catalogueChanged then clears selection and member state that no longer fits. Setters compare
 * before they signal, so repeating a value is quiet. Selecting, clearing and renaming share one
 * rule: an open rename is settled before another begins. The operations may be absent, and then
 * the listing is empty and stacks are not changed.
 */
#include "library/stacks/LibraryStacksPaneState.h"

#include "model/library/stacks/StackDropPayload.h"
#include "model/note/record/NoteRecord.h"
#include "model/stacks/saved/SavedStackLibrary.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/text/TextCharacters.h"
#include "platform/time/Scheduler.h"
#include "windows/services/LibraryStackOperations.h"
#include "windows/services/LibraryStacksServices.h"

#include <QtGui/QUndoStack>

namespace {

// How many notes a card's thumbnail shows.
constexpr qsizetype stacksPaneThumbnailNoteCount = 3;

} // namespace

LibraryStacksPaneState::LibraryStacksPaneState(LibraryStacksServices &services, QUndoStack *undo,
                                               QObject *parent)
    : QObject(parent), m_services(services), m_operations(services.stacksPaneOperations()),
      m_undo(undo)
{
    if (m_operations) {
        SavedStackLibrary &catalog = m_operations->stackCatalog();
        const auto refresh = [this] {
            refreshCatalogue(false);
        };
        connect(&catalog, &SavedStackLibrary::entriesChanged, this, refresh);
        connect(&catalog, &SavedStackLibrary::bookmarksChanged, this, refresh);
        connect(&catalog, &SavedStackLibrary::saveErrorChanged, this,
                &LibraryStacksPaneState::saveErrorChanged);
    }
    // Connected before connectSelectionRules, and Qt calls slots in connection order. When the
    // selected stack disappears, its member state is therefore pruned first and the selection is
    // cleared next. Listeners connected after construction see both done.
    connect(this, &LibraryStacksPaneState::catalogueChanged, this,
            &LibraryStacksPaneState::pruneMemberState);
    refreshCatalogue(false);
    connectSelectionRules();
}

LibraryStacksPaneState::~LibraryStacksPaneState() = default;

const Clock &LibraryStacksPaneState::clock() const
{
    // Both card and member clicks are timed with the scheduler's clock, so the times compared come
    // from one source.
    return m_services.stacksPaneScheduler().clock();
}

void LibraryStacksPaneState::setInputs(const Inputs &inputs)
{
    const Inputs old = m_inputs;
    // The first call refreshes even if the inputs equal the defaults, and it never counts as a
    // deselection, whatever generation it carries.
    const bool first = !m_hasInputs;
    m_inputs = inputs;
    m_hasInputs = true;
    const bool notesChanged = old.libraryRevision != inputs.libraryRevision;
    // A click before a new search or sort never pairs with one after it.
    if (old.search != inputs.search || old.sort != inputs.sort)
        m_lastCardTap.reset();
    if (first || notesChanged || old.search != inputs.search || old.sort != inputs.sort)
        refreshCatalogue(notesChanged);
    // The number matters only as a change: 4 then 5 clears once, 5 then 5 does nothing. This comes
    // after the refresh, so a rename of a stack that has just left the list is already dropped and
    // is not committed by the clearing.
    if (!first && old.deselectionGeneration != inputs.deselectionGeneration)
        clearStackSelection();
}

void LibraryStacksPaneState::refreshCatalogue(bool notesChanged)
{
    QList<Entry> listed;
    QList<LibraryStackGroup> groups;
    if (m_operations) {
        const SavedStackLibrary &catalog = m_operations->stackCatalog();
        // The lookups call back into this object, and the one for existing notes relies on the
        // test of m_operations made above.
        const LibraryStackCatalogSources sources{
            .displayName = [this](const Entry &entry) { return displayName(entry); },
            .existingNoteIDs =
                [this](const Entry &entry) { return m_operations->existingStackNoteIDs(entry); },
            .member =
                [this](const QUuid &noteID) {
                    return m_services.stacksPaneNoteTitleAndBody(noteID);
                },
        };
        listed = LibraryStackCatalog::listedEntries(catalog.entries(), catalog.bookmarks(),
                                                    m_inputs.search, m_inputs.sort, sources);
        groups = LibraryStackCatalog::groups(listed, catalog.bookmarks());
    }
    // A change in the notes signals even when both lists are equal, because captions and
    // thumbnails read the note records, which these lists do not hold.
    if (!notesChanged && listed == m_listed && groups == m_groups)
        return;
    m_listed = std::move(listed);
    m_groups = std::move(groups);
    Q_EMIT catalogueChanged();
}

QList<QUuid> LibraryStacksPaneState::displayedIDs() const
{
    QList<QUuid> ids;
    for (const LibraryStackGroup &group : m_groups) {
        for (const Entry &entry : group.entries)
            ids.append(entry.id);
    }
    return ids;
}

QList<QList<QUuid>> LibraryStacksPaneState::displayedSections() const
{
    QList<QList<QUuid>> sections;
    for (const LibraryStackGroup &group : m_groups) {
        // The reference is good until the next section is added, which happens only in the next
        // turn. A group without entries still gives an empty section.
        QList<QUuid> &ids = sections.emplace_back();
        for (const Entry &entry : group.entries)
            ids.append(entry.id);
    }
    return sections;
}

std::optional<LibraryStacksPaneState::Entry>
LibraryStacksPaneState::listedEntry(const QUuid &stackID) const
{
    // Searches only what is listed now and returns a copy, so the caller's entry survives a
    // refresh that replaces m_listed.
    for (const Entry &entry : m_listed) {
        if (entry.id == stackID)
            return entry;
    }
    return std::nullopt;
}

bool LibraryStacksPaneState::isSavedStack(const QUuid &stackID) const
{
    if (!m_operations)
        return false;
    // Asks the catalogue rather than the listing, so a saved stack hidden by the search is still
    // recognised.
    const QList<Entry> &saved = m_operations->stackCatalog().bookmarks();
    return std::ranges::any_of(saved, [&](const Entry &entry) { return entry.id == stackID; });
}

QString LibraryStacksPaneState::displayName(const Entry &entry) const
{
    return m_operations ? m_operations->catalogDisplayName(entry) : QString();
}

QList<StackThumbnailNote> LibraryStacksPaneState::thumbnailNotes(const Entry &entry) const
{
    const bool dark = m_services.stacksPaneNotesDarkMode();
    // first(n) requires n to lie within the list, hence the std::min below: a stack of two ids
    // yields at most two thumbnails.
    QList<StackThumbnailNote> notes;
    // The first three ids: a missing note leaves a gap rather than bringing in a later one.
    for (const QUuid &noteID : entry.orderedNoteIDs.first(
             std::min(entry.orderedNoteIDs.size(), stacksPaneThumbnailNoteCount))) {
        const std::optional<NoteRecord> record = m_services.stacksPaneNote(noteID);
        const std::optional<LibraryNoteTitleAndBody> text =
            m_services.stacksPaneNoteTitleAndBody(noteID);
        if (!record || !text)
            continue;
        notes.append(
            {record->id, *text, StackThumbnailLook::colors(*record, dark), record->isLocked});
    }
    return notes;
}

std::optional<QString> LibraryStacksPaneState::saveError() const
{
    return m_operations ? m_operations->stackCatalog().saveError() : std::nullopt;
}

void LibraryStacksPaneState::setSelection(const std::optional<QUuid> &stackID)
{
    // Choosing the same stack again keeps its chosen member. On a real change the member state is
    // reset before the signal, so no listener sees a member of the former stack.
    if (!assignIfChanged(m_selection, stackID))
        return;
    resetMemberState();
    Q_EMIT selectionChanged();
}

void LibraryStacksPaneState::setKeyboardTarget(const std::optional<QUuid> &stackID)
{
    if (!assignIfChanged(m_keyboardTarget, stackID))
        return;
    // Only a new target asks to be revealed; clearing it or setting the same one again does not.
    if (stackID)
        Q_EMIT cardRevealRequested(*stackID);
}

void LibraryStacksPaneState::setMemberSelection(const std::optional<QUuid> &noteID)
{
    if (assignIfChanged(m_memberSelection, noteID))
        Q_EMIT selectionChanged();
}

void LibraryStacksPaneState::selectStack(const QUuid &stackID)
{
    // Moving to another stack commits the open rename, while selecting the stack being renamed
    // leaves its field open.
    if (m_editing && *m_editing != stackID)
        commitRename(*m_editing);
    setSelection(stackID);
    setKeyboardTarget(stackID);
    Q_EMIT gridFocusRequested();
}

void LibraryStacksPaneState::clearStackSelection()
{
    // The rename is committed while the stack is still selected; Escape avoids this by calling
    // abandonRename instead.
    if (m_editing)
        commitRename(*m_editing);
    setSelection(std::nullopt);
    setKeyboardTarget(std::nullopt);
    // Matters only when no stack was selected; otherwise setSelection has already reset the
    // member.
    setMemberSelection(std::nullopt);
    m_lastCardTap.reset();
    Q_EMIT gridFocusRequested();
}

void LibraryStacksPaneState::moveKeyboardTarget(StackCardGrid::Move move, double width)
{
    // Without a keyboard target the move starts from the selection, and with neither nextCardID
    // gets no current card.
    const std::optional<QUuid> current = m_keyboardTarget ? m_keyboardTarget : m_selection;
    const std::optional<QUuid> next =
        StackCardGrid::nextCardID(move, current, displayedIDs(), displayedSections(), width);
    if (!next)
        return;
    selectStack(*next);
    // Shown even when the target stayed: the card may have been scrolled away.
    Q_EMIT cardRevealRequested(*next);
}

void LibraryStacksPaneState::setEditing(const std::optional<QUuid> &stackID)
{
    if (assignIfChanged(m_editing, stackID))
        Q_EMIT editingChanged();
}

void LibraryStacksPaneState::beginRename(const Entry &entry)
{
    m_lastCardTap.reset();
    // An open rename is committed even if it is for this same stack, and before the draft is
    // overwritten, or the typed name would be lost.
    if (m_editing)
        commitRename(*m_editing);
    setSelection(entry.id);
    setKeyboardTarget(entry.id);
    // Filled before setEditing, whose signal tells listeners to show the field, so they find the
    // right text.
    m_draft = displayName(entry);
    setEditing(entry.id);
}

// The id is taken by value because callers pass *m_editing, which setEditing clears below; a
// reference would point at a value that is gone.
void LibraryStacksPaneState::commitRename(QUuid stackID)
{
    if (m_editing != stackID)
        return;
    // Cleared first: the field's focus loss as it goes must find nothing left to commit.
    setEditing(std::nullopt);
    // A draft of blanks only ends the rename and keeps the old name. Trimming serves just this
    // test; the draft is passed on as typed.
    if (TextCharacters::trimmedWhitespaceAndNewlines(m_draft).isEmpty() || !m_operations)
        return;
    reportResult(isSavedStack(stackID) ? m_operations->renameSavedStack(stackID, m_draft, m_undo)
                                       : m_operations->renameLibraryStack(stackID, m_draft, m_undo));
}

void LibraryStacksPaneState::abandonRename()
{
    // Nothing is written. The draft keeps its old text, which does no harm because beginRename
    // fills it anew.
    setEditing(std::nullopt);
}

void LibraryStacksPaneState::setPicker(const std::optional<StackNotePickerRequest> &request)
{
    if (assignIfChanged(m_picker, request))
        Q_EMIT pickerChanged();
}

bool LibraryStacksPaneState::acceptNoteDrop(const QStringList &texts)
{
    const QList<QUuid> noteIDs = StackDropPayload::parseNoteIDs(texts);
    // A drop outside the cards asks for a new stack and needs two notes at least, whereas
    // acceptStackDrop takes a single note for an existing stack.
    if (noteIDs.size() < 2)
        return false;
    setPicker(StackNotePickerRequest::fresh(std::nullopt, noteIDs));
    return true;
}

void LibraryStacksPaneState::setErrorMessage(const std::optional<QString> &message)
{
    // The same message set twice in a row signals once; it has to be cleared before it can be
    // announced again.
    if (assignIfChanged(m_errorMessage, message))
        Q_EMIT errorMessageChanged();
}

void LibraryStacksPaneState::setDropTargets(const QSet<QUuid> &stackIDs)
{
    if (assignIfChanged(m_dropTargets, stackIDs))
        Q_EMIT dropTargetsChanged();
}

QUndoStack *LibraryStacksPaneState::undoStack() const
{
    return m_undo;
}

void LibraryStacksPaneState::reportError(LibraryStackOperations &operations,
                                         const QPointer<LibraryStacksPaneState> &state,
                                         const SavedStackError &error)
{
    // Static, because deferred work may fail after the state has gone. The pane shows the error
    // while it exists; otherwise the operations do.
    if (state)
        state->setErrorMessage(error.errorDescription());
    else
        operations.showStackUpdateError(error);
}
