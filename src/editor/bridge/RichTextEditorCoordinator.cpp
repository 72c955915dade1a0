/*
 * Ties the text view's notifications to the note's callbacks and decides when edits are persisted.
 * A change passes through textDidChange, which tidies the text, syncs the inline items, takes a
 * lease and restarts the typing delay; when that runs out, one attempt is made and a failed one is
 * repeated after the retry delay. Leaving the editor, a flush or a dismantle cuts the wait short.
 * The lease flag and the pending work together tell whether anything is still unsaved. Callbacks
 * given to the view hold the coordinator weakly, whereas scheduled persistence holds it strongly.
 */
#include "editor/bridge/RichTextEditorCoordinator.h"

#include "editor/bridge/EditorBridgeHooks.h"
#include "editor/bridge/EditorPersistenceSafety.h"
#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/bridge/RichTextEditorSlicedLoad.h"
#include "editor/footnotes/FootnoteController.h"
#include "editor/formatting/ListEditing.h"
#include "editor/formatting/NoteTextColours.h"
#include "editor/formatting/RedactionReveal.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/inline/InlineCodeBlocks.h"
#include "editor/inline/checklists/ChecklistController.h"
#include "editor/inline/checklists/InlineChecklistHost.h"
#include "editor/inline/files/FileAttachmentController.h"
#include "editor/links/TextLinks.h"
#include "editor/smartcalc/SmartCalcSwitch.h"
#include "editor/textview/MirvoScrollView.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/RememberedSelection.h"
#include "model/richtext/ListMarkerNormalization.h"
#include "platform/desktop/LinkOpener.h"
#include "platform/time/Scheduler.h"

std::shared_ptr<RichTextEditor::Coordinator>
RichTextEditor::Coordinator::make(const RichTextEditor &parent, Scheduler &scheduler,
                                  EditorPersistenceSafety &safety)
{
    // The constructor is private, which rules out std::make_shared. Shared ownership is needed
    // because weak_from_this and shared_from_this are used throughout, and it is also why attach
    // cannot be called from the constructor.
    return std::shared_ptr<Coordinator>(new Coordinator(parent, scheduler, safety));
}

// The note's content counts as already known from the start. The fresh token lets this
// coordinator's lease be told apart from another's on the same note.
RichTextEditor::Coordinator::Coordinator(const RichTextEditor &parent, Scheduler &scheduler,
                                         EditorPersistenceSafety &safety)
    : m_parent(parent), m_scheduler(scheduler), m_safety(safety), m_lastKnownText(parent.text),
      m_lastKnownRichTextData(parent.richTextData),
      m_lastKnownRichTextDataV2(parent.richTextDataV2), m_lastAppliedFontSize(parent.fontSize),
      m_lastAppliedTextOpacity(parent.textOpacity), m_persistenceToken(QUuid::createUuid())
{}

RichTextEditor::Coordinator::~Coordinator()
{
    // The lease is released last because its flush callback can no longer reach this object, so
    // nothing could settle it afterwards.
    m_pendingPersistence.cancel();
    dropLease();
}

MirvoTextView *RichTextEditor::Coordinator::textView() const
{
    return m_textView;
}

void RichTextEditor::Coordinator::attach(MirvoTextView &view)
{
    m_textView = &view;
    const std::weak_ptr<Coordinator> weak = weak_from_this();
    // Turns a member function into a slot that locks the weak reference, which keeps the
    // coordinator alive for the length of the call. With m_context as receiver the connections end
    // with the coordinator.
    const auto forward = [weak](void (Coordinator::*member)()) {
        return [weak, member] {
            if (const auto self = weak.lock())
                (self.get()->*member)();
        };
    };
    QObject::connect(&view, &MirvoTextView::textDidChange, &m_context,
                     forward(&Coordinator::textDidChange));
    QObject::connect(&view, &MirvoTextView::textDidEndEditing, &m_context,
                     forward(&Coordinator::textDidEndEditing));
    QObject::connect(&view, &MirvoTextView::selectionDidChange, &m_context,
                     forward(&Coordinator::textViewDidChangeSelection));
    view.textLinks().linkClickHandler = [weak](const QString &link) {
        const auto self = weak.lock();
        return self && self->routeEditorLinkClick(link);
    };
    // Whatever the editor holds back for the store goes now: text and inline items alike.
    view.flushPendingEditorPersistence = [weak] {
        if (const auto self = weak.lock())
            self->flushNow();
    };
    view.setMutationObserver(weak);
    attachFloatingObjects(view);
}

void RichTextEditor::Coordinator::applySwitches(MirvoTextView &view, const RichTextEditor &value)
{
    view.imagePlacement = value.imagePlacement;
    view.cleanLinksEnabled = value.cleanLinksEnabled;
    view.slashCommandsEnabled = value.slashCommandsEnabled;
    view.markdownShortcutsEnabled = value.markdownShortcutsEnabled;
    view.smartCalc().setSmartCalcEnabled(value.smartCalcEnabled);
    // Repeated after the switch, because holdSmartCalc skips a missing controller and one may have
    // appeared only now, in the middle of a load.
    holdSmartCalc(view, isLoadingText());
}

void RichTextEditor::Coordinator::recoverInlineMarkers(MirvoTextView &view,
                                                       const RichTextEditor &value)
{
    // The flag is cleared before the work starts, so the recovery runs once for each time it is
    // set and not on every update.
    if (!std::exchange(m_needsInlineMarkerRecovery, false))
        return;
    view.inlineChecklistHost().recoverInlineChecklistMarkers();
    view.inlineCodeBlocks().bindLoadedCards();
    EditorBridgeHooks::run(EditorBridgeHooks::shared().matchInlineMarkers, view, value);
}

void RichTextEditor::Coordinator::textDidChange()
{
    MirvoTextView *view = m_textView;
    if (!view)
        return;
    const EditorBridgeHooks &hooks = EditorBridgeHooks::shared();
    EditorBridgeHooks::run(hooks.noteLocalEdit, *view, m_parent);
    if (auto *scrollView = qobject_cast<MirvoScrollView *>(view->enclosingScrollArea()))
        scrollView->muteScrollersTransiently(0.4);
    // What an undo or redo puts back is already in its final form, and nothing may edit the
    // text while the history is replayed.
    const NoteUndo *history = view->mirvoUndoManager();
    const bool replaying = NoteUndoRegistration::isReplaying(*history);
    if (!replaying) {
        if (view->redactionReveal().currentRevealedBlackoutRange())
            view->redactionReveal().endBlackoutReveal();
        view->redactionReveal().dropWhitespaceOnlyBlackout();
    }
    // If the rewrite below raises textDidChange again, the flag keeps that nested call from
    // normalizing a second time.
    if (!m_isNormalizingList && !replaying) {
        const QString current = view->string();
        const QString normalized = normalizeListMarkers(current);
        if (normalized != current) {
            // The rewrite is part of the edit that caused it, in the same undo step.
            m_isNormalizingList = true;
            // Normalizing may shorten the text, so the caret is limited to the new length: caret
            // 12 in a text now 10 long goes to 10.
            const qsizetype caret = view->selectedRange().location;
            view->listEditing().mergeLinesPreservingAttributes(normalized);
            view->setSelectedRangeQuietly(TextRange{std::min(caret, view->textLength()), 0});
            view->rememberedSelection().forget();
            view->typingAttributes().releaseKeywordException(view->selectedRange());
            m_isNormalizingList = false;
        }
    }
    if (view->textColours().rainbowColors && !replaying)
        view->textColours().applyRainbowPalette();
    if (!replaying) {
        pruneRatingsAndTallies(*view);
        view->inlineCodeBlocks().syncCodeBlocksFromText();
        view->inlineChecklistHost().checklistController().syncWithText();
        EditorBridgeHooks::run(hooks.syncInlineItemsFromText, *view, m_parent);
    }
    EditorBridgeHooks::run(hooks.refreshTableToolbars, *view, m_parent);
    // When an edit empties the text, the attributes saved before it are put back for what is typed
    // next. They are dropped after every change, so that a later edit cannot pick up old ones.
    if (view->textLength() == 0 && view->typingAttributes().preEdit && !replaying)
        view->typingAttributes().setSanitized(*view->typingAttributes().preEdit);
    view->typingAttributes().preEdit.reset();
    takeLease();
    schedulePersistenceWork(typingDelay);
    publishFormattingState();
}

void RichTextEditor::Coordinator::textDidEndEditing()
{
    // Leaving the editor does not wait for the rest of the typing delay; with nothing pending and
    // no lease held it writes nothing.
    if (m_pendingPersistence.isPending() || m_hasPersistenceLease)
        scheduleEditorPersistence();
}

void RichTextEditor::Coordinator::textViewDidChangeSelection()
{
    publishFormattingState();
}

bool RichTextEditor::Coordinator::routeEditorLinkClick(const QString &link)
{
    // The scheme as written: "mirvo" exactly, in this case.
    const qsizetype colon = link.indexOf(QLatin1Char(':'));
    // A link with no colon, or with one at its very start, has no scheme to test and goes on to
    // the link opener.
    if (colon > 0 && QStringView(link).first(colon) == u"mirvo") {
        const QUrl url(link);
        if (!url.isValid())
            return false;
        // The program's own links never leave it, handled or not.
        callHeld(m_parent.onLinkActivated, url);
        return true;
    }
    // Whether the opener took the link (opened it, or asks first); a failure it reports itself.
    return m_parent.linkOpener &&
           m_parent.linkOpener->openUrl(QUrl(link, QUrl::StrictMode)).has_value();
}

void RichTextEditor::Coordinator::takeLease()
{
    // May run while the lease is already held; acquire is then repeated with the same token.
    m_hasPersistenceLease = true;
    m_safety.acquire(m_parent.noteID, m_persistenceToken, [weak = weak_from_this()] {
        if (const auto self = weak.lock())
            self->flushNow();
    });
}

void RichTextEditor::Coordinator::dropLease()
{
    if (!m_hasPersistenceLease)
        return;
    // Cleared before the release, so a call that comes back here meanwhile finds nothing left to
    // release.
    m_hasPersistenceLease = false;
    m_safety.release(m_parent.noteID, m_persistenceToken);
}

// Despite the name this tries at once; only a failed attempt is scheduled, after the retry delay.
void RichTextEditor::Coordinator::scheduleEditorPersistence()
{
    takeLease();
    m_pendingPersistence.cancel();
    if (!persistEditorSnapshot())
        schedulePersistenceWork(retryDelay);
}

void RichTextEditor::Coordinator::schedulePersistenceWork(double delaySeconds)
{
    // Cancelling first makes a burst end in one run: changes at 0, 0.1 and 0.2 s lead to a single
    // attempt at about 0.35 s. The exact comparison with typingDelay below works because callers
    // pass that same constant.
    m_pendingPersistence.cancel();
    // The work keeps the coordinator alive until it has run.
    m_pendingPersistence = m_scheduler.schedule(
        Clock::seconds(delaySeconds), &m_context,
        [self = shared_from_this(), afterTyping = delaySeconds == typingDelay] {
            self->runScheduledPersistence(afterTyping);
        });
}

void RichTextEditor::Coordinator::runScheduledPersistence(bool afterTypingPause)
{
    m_pendingPersistence = {};
    takeLease();
    // Set only around this attempt, so an immediate save or a retry is not taken for the end of a
    // typing pause.
    m_persistingAfterTypingPause = afterTypingPause;
    const bool persisted = persistEditorSnapshot();
    m_persistingAfterTypingPause = false;
    if (!persisted)
        schedulePersistenceWork(retryDelay);
}

bool RichTextEditor::Coordinator::flushNow()
{
    // The controllers hand over their waiting changes first, so that changes they cause in the
    // note or text come before the snapshot is considered.
    if (m_textView) {
        deliverRatingAndTallyChanges(*m_textView);
        m_textView->footnoteController().deliverPendingChanges();
        m_textView->fileAttachmentController().deliverPendingChanges();
        m_textView->inlineCodeBlocks().deliverPendingChange();
    }
    deliverInlineChecklistChange();
    // A delivery already prepared is handed out instead of making a new attempt. The lease then
    // tells the result: if it is still held, something remains unsaved and the answer is false.
    if (m_pendingDelivery) {
        deliverPending();
        return !m_hasPersistenceLease;
    }
    if (!m_pendingPersistence.isPending() && !m_hasPersistenceLease)
        return true;
    scheduleEditorPersistence();
    return !m_hasPersistenceLease;
}

void RichTextEditor::Coordinator::flushOnDismantle()
{
    if (!m_pendingPersistence.isPending() && !m_hasPersistenceLease)
        return;
    // The lease covers the gap until the deferred delivery has run on a later turn, since the view
    // may be gone by then.
    takeLease();
    m_pendingPersistence.cancel();
    m_pendingPersistence = {};
    if (!persistEditorSnapshotDeferred())
        schedulePersistenceWork(retryDelay);
}

void RichTextEditor::Coordinator::publishFormattingState()
{
    MirvoTextView *view = m_textView;
    if (!view)
        return;
    // Read now and copied into the posted call, so the callback gets the formatting as it was at
    // this moment even if the view changes first.
    const NoteFormattingState state = view->formattingState();
    // Handed to the callback of the value current at that time.
    m_scheduler.post(&m_context, [weak = weak_from_this(), state] {
        const auto self = weak.lock();
        // A state that arrives after its editor is gone is no one's any more.
        if (self && self->m_textView)
            callHeld(self->m_parent.onFormattingStateChange, state);
    });
}
