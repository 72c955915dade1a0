/*
 * Builds the fan's cards and moves the selection among them. updateCards() turns the filtered
 * notes around the selected one into inputs and callbacks for the stage, and picks the motion they
 * travel with. Taps and steps come back through those callbacks or the bar and end in a new
 * selection, a callback to the owner or, at either end of the row, a bounce. Folder changes go
 * both to the owner and to the state held here. initCards() must run before a step can bounce,
 * since it creates the tween.
 */
#include "library/fullpicture/view/FullPictureView.h"

#include "library/fullpicture/FullPictureState.h"
#include "library/fullpicture/view/FanCardStage.h"
#include "model/fan/FanCardScrollModel.h"
#include "model/fan/FanVisibleRange.h"
#include "model/values/SpringEasing.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "widgets/ScheduledTween.h"
#include "windows/services/FullPictureOverview.h"

#include <algorithm>
#include <utility>

// The stage must already exist, as its pointer is copied here. The tween is a child of the view
// and reports each value through setWallBounceOffset().
void FullPictureView::initCards()
{
    m_cardStageTeardown.stage = m_cardStage;
    m_wallBounce = new ScheduledTween(
        m_services.scheduler, [this](double x) { setWallBounceOffset(x); }, this);
}

FanMotion FullPictureView::selectionSpring()
{
    const SpringEasing &spring = SpringEasings::spring<220, 86>();
    return {spring.seconds, spring.curve};
}

// The motion applies only to updateCards() calls made while `change` runs, not to work it puts
// off. The outer motion is put back afterwards, so calls can nest: an inner spring ends and the
// outer one is in force again.
void FullPictureView::withCardMotion(const FanMotion &motion, const std::function<void()> &change)
{
    const std::optional<FanMotion> outer = std::exchange(m_cardMotion, motion);
    change();
    m_cardMotion = outer;
}

// Rebuilds each card in the visible range from scratch, so anything a card shows must be set here
// and a change elsewhere needs another call to appear.
void FullPictureView::updateCards()
{
    const QList<NotePreview> &filtered = m_state.filteredNotes();
    const qsizetype centre = FanVisibleRange::effectiveIndex(filtered.size(), m_selectedIndex);
    const FanVisibleRange::Range range =
        FanVisibleRange::visibleRange(filtered.size(), m_selectedIndex);
    const std::optional<FanFullPreview> &fullPreview = m_state.fanFullPreview();
    const std::optional<QUuid> jotNoteID = m_state.fanQuickJotNoteID();
    const QString query = m_state.searchText().trimmed();

    QList<FanCardStage::Card> cards;
    cards.reserve(range.upper - range.lower);
    // The upper bound is exclusive: a range from 3 to 8 gives five cards, and with the centre at 5
    // their distances run from -2 to 2.
    for (qsizetype index = range.lower; index < range.upper; ++index) {
        const NotePreview &note = filtered.at(index);
        const QUuid id = note.id;
        const qint64 distance = index - centre;
        const bool centred = distance == 0;
        const bool jotOnThisNote = jotNoteID == id;

        FanCardStage::Card card;
        FanCardSlot::Inputs &inputs = card.inputs;
        inputs.note = note;
        inputs.distance = distance;
        inputs.hasAppeared = m_cardsRisen;
        if (centred) {
            // The full preview may still belong to another note, so it is passed on only when the
            // ids match.
            if (fullPreview && fullPreview->noteID == id)
                inputs.fullBody = fullPreview;
            inputs.fullBodyActive = m_fanCardEngaged;
            inputs.bodyScroll = m_fanCardScroll.get();
            inputs.videoPlayback = m_fanVideoPlayback.get();
        }
        inputs.isDismissing = m_state.isDismissing();
        inputs.suppressHoverEffects = m_fanHoverSuppressed || (centred && jotOnThisNote);
        inputs.searchQuery = query;
        inputs.folders = m_state.folders();
        inputs.currentFolderFilter = m_state.folderFilter();
        inputs.quickJot = quickJotBoxFor(note, distance);
        inputs.quickJotBoxActive = centred && jotOnThisNote;

        FanCardSlot::Callbacks &callbacks = card.callbacks;
        // Takes an action and returns the callback for it. The id is captured by value because
        // `note` refers into a list that may change before the click.
        const auto cardAction = [this, id](GridCardAction action) {
            return [this, id, action] {
                if (m_callbacks.onCardAction)
                    m_callbacks.onCardAction(id, action);
            };
        };
        callbacks.onTap = [this, index, id] {
            handleCardTap(int(index), id);
        };
        // Keeps a copy of the note, so the toggle is judged by the folders the card was built
        // with.
        callbacks.onToggleFolder = [this, note](const QUuid &folderID) {
            toggleCardFolder(folderID, note);
        };
        callbacks.onClearFolders = [this, note] {
            clearCardFolders(note);
        };
        callbacks.onTogglePin = cardAction(GridCardAction::TogglePin);
        callbacks.onToggleLock = cardAction(GridCardAction::ToggleLock);
        callbacks.onSetReminder = cardAction(GridCardAction::OpenReminderManager);
        callbacks.onDelete = [this, id] {
            deleteCard(id);
        };
        callbacks.onChecklistItemToggle = [this, id](const QUuid &checklistID,
                                                     const QUuid &itemID) {
            toggleCardChecklistItem(id, checklistID, itemID);
        };
        callbacks.onEmbeddedHover = [this](const QUuid &controlID, bool hovering) {
            setEmbeddedControlHover(controlID, hovering);
        };
        cards.append(std::move(card));
    }

    // A motion set by withCardMotion() wins; otherwise the cards spring only if the selected index
    // changed since the last call. Going from 3 to 4 animates, 4 to 4 does not, and the first call
    // has no earlier index, so it does not either. Reduce Motion overrides them all.
    std::optional<FanMotion> motion = m_cardMotion;
    if (!motion && m_cardsSelectedIndex && *m_cardsSelectedIndex != m_selectedIndex)
        motion = selectionSpring();
    if (AccessibilitySettings::reduceMotion())
        motion.reset();
    // Recorded even when the motion was dropped, so a later call does not animate a step already
    // shown.
    m_cardsSelectedIndex = m_selectedIndex;
    m_cardStage->setCards(cards, motion);
    m_cardStage->setAccessibilityFocus(m_axFocusedNote);
}

// The index and id date from when the card was built, so both must still agree with the list. If a
// note inserted above moved this one from 2 to 3, index 2 now holds another note, and the tap
// reconciles the selection instead of opening the wrong one. A tap on the centred card opens it;
// on another card it only selects.
void FullPictureView::handleCardTap(int index, const QUuid &noteID)
{
    const QList<NotePreview> &filtered = m_state.filteredNotes();
    const bool stillShown =
        index >= 0 && index < filtered.size() && filtered.at(index).id == noteID;
    if (m_state.isDismissing() || !stillShown) {
        const QList<QUuid> ids = m_state.filteredNoteIDsCache();
        reconcileFanSelection(ids, ids, false);
        return;
    }
    // The tap goes on whether or not the jot could be kept; it shows its own error.
    flushPendingQuickJot();
    if (index == effectiveSelectedIndex()) {
        if (m_callbacks.onSelect)
            m_callbacks.onSelect(noteID);
        return;
    }
    suppressFanHoverEffects();
    selectFanIndex(index, true);
}

// The state is updated even without an owner callback. The update edits the ids the state passes
// in, not the card's older copy, so other folder changes made since are kept.
void FullPictureView::toggleCardFolder(const QUuid &folderID, const NotePreview &note)
{
    const QUuid noteID = note.id;
    if (note.folderIDs.contains(folderID)) {
        if (m_callbacks.onRemoveNoteFromFolder)
            m_callbacks.onRemoveNoteFromFolder(noteID, folderID);
        m_state.updateNoteFolderIDs(noteID, [folderID](QSet<QUuid> ids) {
            ids.remove(folderID);
            return ids;
        });
        return;
    }
    if (m_callbacks.onSetNoteFolder)
        m_callbacks.onSetNoteFolder(noteID, folderID);
    m_state.updateNoteFolderIDs(noteID, [folderID](QSet<QUuid> ids) {
        ids.insert(folderID);
        return ids;
    });
}

void FullPictureView::clearCardFolders(const NotePreview &note)
{
    if (m_callbacks.onSetNoteFolder)
        m_callbacks.onSetNoteFolder(note.id, std::nullopt);
    if (note.folderIDs.isEmpty())
        return;
    // Removes just the folders the card listed: if it knew A and B and the state now holds A, B
    // and C, C remains.
    m_state.updateNoteFolderIDs(
        note.id, [listed = note.folderIDs](const QSet<QUuid> &ids) { return ids - listed; });
}

// The card stays in the fan until the owner runs the completion, so a deletion it does not
// complete removes nothing here.
void FullPictureView::deleteCard(const QUuid &noteID)
{
    if (!m_callbacks.onDeleteCard)
        return;
    // The window manager may finish after the view went.
    m_callbacks.onDeleteCard(noteID, [view = QPointer(this), noteID] {
        if (view)
            view->removeCardAnimated(noteID);
    });
}

void FullPictureView::toggleCardChecklistItem(const QUuid &noteID, const QUuid &checklistID,
                                              const QUuid &itemID)
{
    if (m_state.fanChecklistToggle)
        m_state.fanChecklistToggle(noteID, checklistID, itemID);
}

void FullPictureView::setEmbeddedControlHover(const QUuid &controlID, bool hovering)
{
    if (hovering)
        m_fanPointerInteraction.hoveredControls.insert(controlID);
    else
        m_fanPointerInteraction.hoveredControls.remove(controlID);
}

// Suppression is an input of the cards, so they are rebuilt when it begins and again when it ends.
void FullPictureView::suppressFanHoverEffects()
{
    // A running suppression is not extended.
    if (m_fanHoverSuppressed)
        return;
    m_fanHoverSuppressed = true;
    m_hoverResetTask = scheduleGuarded(hoverSuppressionSeconds, [this] {
        m_fanHoverSuppressed = false;
        updateCards();
    });
    updateCards();
}

// With five notes and index 4 selected, a step of 1 aims at 5, is clamped to 4 and so bounces;
// from index 3, a step of 3 lands on 4. The sum is taken in 64 bits so a large delta cannot
// overflow.
void FullPictureView::stepSelection(int delta, bool animated)
{
    const qsizetype count = m_state.filteredNotes().size();
    if (count == 0)
        return;
    suppressFanHoverEffects();
    const qint64 target = std::clamp<qint64>(qint64(m_selectedIndex) + delta, 0, count - 1);
    if (target == m_selectedIndex)
        bounceAtWall(delta);
    else
        selectFanIndex(int(target), animated);
}

// Stepping back at the first card pushes the row by a positive offset, stepping on at the last by
// a negative one. Stopping the earlier bounce first also cancels its return, which would otherwise
// cut this one short.
void FullPictureView::bounceAtWall(int delta)
{
    // From wherever the row shows, including mid-bounce or stretched.
    holdWallBounce(m_wallBounceOffset);
    const bool reduceMotion = AccessibilitySettings::reduceMotion();
    const auto moveRow = [this, reduceMotion](double to, const SpringEasing &spring) {
        if (reduceMotion)
            setWallBounceOffset(to);
        else
            m_wallBounce->start(m_wallBounceOffset, to, spring.seconds, spring.curve);
    };
    // Out on the spring of mass 1, stiffness 480 and damping 18; back on 460 and 20.
    moveRow(delta <= 0 ? wallBounceDistance : -wallBounceDistance,
            SpringEasings::spring<287, 41>());
    // The return starts from the offset at that moment, even if the way out has not settled. Under
    // Reduce Motion both legs are jumps.
    m_wallBounceReturn = scheduleGuarded(
        wallBounceReturnSeconds, [moveRow] { moveRow(0, SpringEasings::spring<293, 47>()); });
}

// Keeps the stored offset equal to the one the stage shows; bounces start from the stored value.
void FullPictureView::setWallBounceOffset(double offset)
{
    m_wallBounceOffset = offset;
    m_cardStage->setRowOffset(offset);
}

// The tween and the pending return both stop before the offset is set, or either could move the
// row away from it again.
void FullPictureView::holdWallBounce(double offset)
{
    m_wallBounce->stop();
    m_wallBounceReturn.cancel();
    m_wallBounceReturn = {};
    setWallBounceOffset(offset);
}
