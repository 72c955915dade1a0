/*
 * Saves the editor's content by taking a snapshot, comparing it with what is already known and
 * passing the differences to the callbacks. persist drives this: capture reads the view, or an
 * earlier detached snapshot stands in when the view is gone, and deliver runs at once or, when
 * deferred, on a later turn through deliverPending. The m_lastKnown fields are updated before any
 * callback runs, so a value that comes straight back is recognised as the editor's own.
 * finishDelivery then marks the view as synced and drops the lease.
 */
#include "editor/bridge/RichTextEditorCoordinator.h"

#include "editor/inline/InlineItems.h"
#include "editor/textview/MirvoTextView.h"
#include "model/richtext/StoredRichText.h"
#include "model/smartcalc/live/StoredLiveCalcs.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "editor/inline/KeywordPills.h"

// Text, runs and stamp are read together so that they describe the same state. Although const, it
// also updates the view's record of keyword dates.
RichTextEditor::Coordinator::PersistenceSnapshot
RichTextEditor::Coordinator::capture(MirvoTextView &view) const
{
    PersistenceSnapshot snapshot;
    snapshot.storageLength = view.textLength();
    snapshot.text = view.string();
    snapshot.attributed = view.inlineItems().contentWithInlineMarkers();
    const AttributedText &attributed = *snapshot.attributed;
    const QString &body = snapshot.text;

    for (const ValueRun &run : attributed.valueRuns(TextAttribute::FontChoice))
        FontRun::appendRun(body, run.location, run.length, &run.value, snapshot.fontRuns);

    snapshot.headingRuns = HeadingRun::collect(attributed);

    snapshot.reminderPositions =
        TextReminderAnchorPosition::collect(attributed, m_parent.textReminderAnchorPositions);

    // One record per keyword, however many runs a typed character split it into; known
    // keywords keep their creation dates, those undone back into the text included.
    snapshot.keywords = InlineKeyword::collect(
        attributed, view.keywordPills().keywordCreationDates(m_parent.inlineKeywords),
        m_scheduler.clock().now());
    view.keywordPills().rememberKeywordDates(snapshot.keywords);

    // The live calculations are the marks the text carries now.
    snapshot.liveCalcs = SmartCalc::collectLiveCalcs(attributed);
    // Taken now rather than at delivery: if the text changes in between, the stamp later marked as
    // synced is still the one of the text that was saved.
    snapshot.contentStamp = view.contentChangeStamp();
    return snapshot;
}

bool RichTextEditor::Coordinator::persistEditorSnapshot()
{
    return persist(false);
}

bool RichTextEditor::Coordinator::persistEditorSnapshotDeferred()
{
    return persist(true);
}

// Returns false only when a non-empty text could not be turned into rich text data. The snapshot
// and the lease are then kept, so a later call can try again, even without a view.
bool RichTextEditor::Coordinator::persist(bool deferred)
{
    MirvoTextView *view = m_textView;
    if (view && (!m_hasLoadedInitialContent || m_slicedLoad)) {
        // Nothing, or only part of the text, was loaded yet: nothing may be written over the
        // record.
        dropLease();
        return true;
    }
    if (view) {
        // Stored in the member first, so it outlives the view if this attempt fails.
        m_detachedSnapshot = capture(*view);
    } else if (!m_detachedSnapshot) {
        dropLease();
        return true;
    }
    const PersistenceSnapshot snapshot = *m_detachedSnapshot;
    const std::optional<QByteArray> data =
        snapshot.attributed ? StoredRichText::richTextDataV2(*snapshot.attributed) : std::nullopt;
    // An empty text may do without data; for one character or more, missing data means the
    // encoding failed.
    if (!data && snapshot.storageLength >= 1)
        return false;

    Delivery delivery{snapshot.text, data, snapshot};
    delivery.liveCalcsChanged = snapshot.liveCalcs != m_parent.liveCalcs;
    delivery.fontRunsChanged = snapshot.fontRuns != m_parent.fontRuns;
    // A value without heading runs counts as changed even when the snapshot has none, so the runs
    // get delivered.
    delivery.headingRunsChanged =
        !m_parent.headingRuns || snapshot.headingRuns != *m_parent.headingRuns;
    delivery.reminderPositionsChanged =
        snapshot.reminderPositions != m_parent.textReminderAnchorPositions;
    delivery.keywordsChanged = snapshot.keywords != m_parent.inlineKeywords;
    const bool unchanged = snapshot.text == m_lastKnownText && data == m_lastKnownRichTextDataV2 &&
                           !delivery.liveCalcsChanged && !delivery.fontRunsChanged &&
                           !delivery.headingRunsChanged && !delivery.reminderPositionsChanged &&
                           !delivery.keywordsChanged;
    if (unchanged) {
        m_detachedSnapshot.reset();
        dropLease();
        return true;
    }
    m_lastKnownText = snapshot.text;
    // Saves deliver only the V2 data and pass the older form as unset, so it is recorded as unset
    // here too.
    m_lastKnownRichTextData.reset();
    m_lastKnownRichTextDataV2 = data;
    m_detachedSnapshot.reset();
    delivery.view = view;
    if (!deferred) {
        deliver(delivery);
        return true;
    }
    // While the editor is being taken down no callback runs; they follow on the next turn.
    m_pendingDelivery = std::make_unique<Delivery>(delivery);
    // The shared pointer in the task keeps the coordinator alive until the delivery has run.
    m_scheduler.post(&m_context, [self = shared_from_this()] { self->deliverPending(); });
    return true;
}

void RichTextEditor::Coordinator::deliverPending()
{
    // Moving the pointer out empties the member before any callback runs, so a delivery cannot be
    // made twice.
    if (const std::unique_ptr<Delivery> delivery = std::move(m_pendingDelivery))
        deliver(*delivery);
}

// Works on a copy of the value, so a callback that leads to a new m_parent does not change which
// callbacks the rest of this delivery uses. With onChanges set, everything goes out in one call
// and the separate callbacks are not used.
void RichTextEditor::Coordinator::deliver(const Delivery &delivery)
{
    // The callbacks of the value current at delivery.
    const RichTextEditor parent = m_parent;
    if (parent.onChanges) {
        const PersistenceSnapshot &snapshot = delivery.snapshot;
        RichTextEditor::Changes changes{delivery.text, std::nullopt, delivery.richTextDataV2};
        changes.typingPauseSeconds = m_persistingAfterTypingPause ? typingDelay : 0;
        // Lists that did not change are not filled in, so the receiver can tell them from lists
        // that became empty.
        if (delivery.liveCalcsChanged)
            changes.liveCalcs = snapshot.liveCalcs;
        if (delivery.fontRunsChanged)
            changes.fontRuns = snapshot.fontRuns;
        if (delivery.headingRunsChanged)
            changes.headingRuns = snapshot.headingRuns;
        if (delivery.reminderPositionsChanged)
            changes.textReminderAnchorPositions = snapshot.reminderPositions;
        if (delivery.keywordsChanged)
            changes.inlineKeywords = snapshot.keywords;
        parent.onChanges(changes);
        finishDelivery(delivery);
        return;
    }
    // Runs on each delivery, even when only one of the lists has changed.
    if (parent.onContentChange)
        parent.onContentChange(delivery.text, std::nullopt, delivery.richTextDataV2);
    if (delivery.liveCalcsChanged && parent.onLiveCalcsChange)
        parent.onLiveCalcsChange(delivery.snapshot.liveCalcs);
    if (delivery.fontRunsChanged && parent.onFontRunsChange)
        parent.onFontRunsChange(delivery.snapshot.fontRuns);
    if (delivery.headingRunsChanged && parent.onHeadingRunsChange)
        parent.onHeadingRunsChange(delivery.snapshot.headingRuns);
    if (delivery.reminderPositionsChanged && parent.onTextReminderAnchorPositionsChange)
        parent.onTextReminderAnchorPositionsChange(delivery.snapshot.reminderPositions);
    if (delivery.keywordsChanged && parent.onInlineKeywordsChange)
        parent.onInlineKeywordsChange(delivery.snapshot.keywords);
    finishDelivery(delivery);
}

void RichTextEditor::Coordinator::finishDelivery(const Delivery &delivery)
{
    // A delivery made from a detached snapshot has no view to mark.
    if (delivery.view)
        delivery.view->setLastSyncedContentStamp(delivery.snapshot.contentStamp);
    dropLease();
}
