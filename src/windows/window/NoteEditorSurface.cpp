/*
 * Builds, updates and takes down the text editor of one note. New inputs go through setInputs to
 * rebuild, and changes in the store go through syncWithStore; both make a complete RichTextEditor
 * value in editorValue and pass it to the host. Edits travel the other way through the callbacks
 * in that value, which write to the store by note identifier. A surface told to wait builds
 * nothing until its window is exposed or activated, or until someone asks for the text view. The
 * shown stamp records which content revision the editor displays, so that an unchanged note costs
 * no comparison.
 */
#include "windows/window/NoteEditorSurface.h"

#include "editor/bridge/EditorPersistenceSafety.h"
#include "editor/bridge/RichTextEditor.h"
#include "editor/bridge/RichTextEditorCoordinator.h"
#include "editor/bridge/RichTextEditorHost.h"
#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/slash/SlashCommandController.h"
#include "editor/suggest/ReminderSuggestController.h"
#include "editor/textview/MirvoScrollView.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/TextViewCursor.h"
#include "editor/textview/WindowDragZone.h"
#include "model/appearance/AppDarkMode.h"
#include "model/appearance/JotBarAccentPalette.h"
#include "model/note/NoteReminder.h"
#include "model/note/record/NoteRecord.h"
#include "model/richtext/NoteListRows.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/Identifier.h"
#include "objects/hosting/host/FloatingLayoutReach.h"
#include "platform/desktop/LinkOpener.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "store/sidecars/RichTextSidecars.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/notes/NoteListUpdates.h"
#include "windows/reminderpanel/ReminderPanels.h"
#include "windows/reminders/NoteReminders.h"
#include "windows/slash/SlashCommands.h"
#include "windows/slash/SlashSituation.h"
#include "windows/window/reach/NoteWindowNote.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtGui/QWindow>
#include <QtWidgets/QVBoxLayout>
#include <utility>

namespace {

// The note a view's window shows and the manager that made it, looked up at the time of use:
// the view may be built before its window is given to a manager.
struct WindowNote
{
    NoteWindowManager &manager;
    QUuid noteID;
};

// Answers none when the view is gone, its window is no note window, or that window has no manager
// or note yet. The result holds a reference to the manager, so use it at once and don't store it.
std::optional<WindowNote> windowNoteOf(const QWidget *view)
{
    const NoteWindow *window = view ? asNoteWindow(view->window()) : nullptr;
    NoteWindowManager *manager = window ? noteWindowManager(*window) : nullptr;
    const std::optional<QUuid> noteID = window ? noteWindowNoteID(*window) : std::nullopt;
    if (!manager || !noteID)
        return std::nullopt;
    return WindowNote{*manager, *noteID};
}

bool sameObjectLists(const std::shared_ptr<const NoteRecord> &a,
                     const std::shared_ptr<const NoteRecord> &b)
{
    // A missing record equals only another missing record; past this line both can be
    // dereferenced.
    if (!a || !b)
        return a == b;
    bool same = true;
    // The visitor hands over one pointer to member per object list. Once a list differs, the &&
    // skips the comparison of the remaining ones.
    visitObjectLists<NoteRecord>(
        [&](const char *, auto list) { same = same && *a.*list == *b.*list; });
    // Objects show badges for the reminders anchored to them.
    return same && a->reminders == b->reminders;
}

// Covers what editorValue reads from the record and the default text styles. Colours, opacities
// and feature switches come from the inputs and reach the editor through setInputs, and callbacks
// can't be compared at all. A record field that the editor newly shows has to be added here, or
// syncWithStore will not pass its changes on.
bool sameContent(const RichTextEditor &a, const RichTextEditor &b)
{
    return a.noteID == b.noteID && a.text == b.text && a.richTextData == b.richTextData &&
           a.richTextDataV2 == b.richTextDataV2 && a.isChecklist == b.isChecklist &&
           a.isBulletList == b.isBulletList && a.fontSize == b.fontSize &&
           a.fontStyle == b.fontStyle && a.fontChoice == b.fontChoice &&
           a.liveCalcs == b.liveCalcs && a.fontRuns == b.fontRuns &&
           a.headingRuns == b.headingRuns &&
           a.textReminderAnchorPositions == b.textReminderAnchorPositions &&
           a.inlineKeywords == b.inlineKeywords && a.inlineFootnotes == b.inlineFootnotes &&
           a.fileAttachments == b.fileAttachments &&
           a.inlineRatings == b.inlineRatings && a.inlineTallies == b.inlineTallies &&
           a.codeBlocks == b.codeBlocks && a.defaultBold == b.defaultBold &&
           a.defaultItalic == b.defaultItalic && a.defaultUnderline == b.defaultUnderline &&
           a.scrollingTitle == b.scrollingTitle &&
           a.scrollingTitleIsLocked == b.scrollingTitleIsLocked &&
           a.scrollingTitleIsPinned == b.scrollingTitleIsPinned &&
           a.scrollingTitleHasReminders == b.scrollingTitleHasReminders &&
           sameObjectLists(a.floatingObjects, b.floatingObjects);
}

} // namespace

NoteEditorSurface::NoteEditorSurface(QWidget *parent)
    : QWidget(parent), m_scheduler(&Scheduler::main()),
      m_formattingStore(&EditorFormattingStore::shared()), m_layout(new QVBoxLayout(this))
{
    // Both attributes keep Qt from filling a background behind the text, so the note's own paper
    // stays visible.
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    // The text covers the whole note: its own chrome zones move the window.
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

NoteEditorSurface::~NoteEditorSurface()
{
    dropEditor();
}

void NoteEditorSurface::dropEditor()
{
    if (!m_host)
        return;
    // The identifier is taken from the editor, not from the inputs. When a surface moves from note
    // A to note B, setInputs has already stored B by the time rebuild gets here, yet it is A's
    // formatting state that must be forgotten. It is read before the host that holds it goes.
    const QUuid noteID = m_host->coordinator()->parent().noteID;
    // Taking the view down flushes what is pending to the store on the next turn.
    delete m_host->scrollView();
    m_host.reset();
    if (m_formattingStore)
        m_formattingStore->forget(noteID);
}

void NoteEditorSurface::setStore(NoteStore *store)
{
    if (!assignIfChanged(m_store, store))
        return;
    // Without a note there is nothing to read from the new store; the first inputs will build with
    // it.
    if (!m_inputs.noteID.isNull())
        rebuild();
}

// The pointer leads into the store's own list and is good only until that list changes. Look the
// record up again after any call that may modify the store, as loadRichTextIfMissing does.
const NoteRecord *NoteEditorSurface::storedRecord() const
{
    if (!m_store)
        return nullptr;
    const QList<NoteRecord> &notes = m_store->notes();
    const auto found = std::find_if(notes.cbegin(), notes.cend(), [this](const NoteRecord &note) {
        return note.id == m_inputs.noteID;
    });
    return found == notes.cend() ? nullptr : &*found;
}

bool NoteEditorSurface::setInputs(const Inputs &inputs)
{
    if (inputs == m_inputs)
        return false;
    // Stored before rebuild, which reads everything from m_inputs.
    m_inputs = inputs;
    rebuild();
    return true;
}

// Can still answer null after this call, as no editor is built for a sealed note or without a
// note.
MirvoTextView *NoteEditorSurface::textView()
{
    buildWaitingEditor();
    return builtTextView();
}

MirvoTextView *NoteEditorSurface::builtTextView() const
{
    return m_host ? m_host->textView() : nullptr;
}

void NoteEditorSurface::waitForExposure()
{
    m_editorWaits = true;
}

void NoteEditorSurface::buildWaitingEditor()
{
    // The flag is cleared before anything else, so an event or a textView call arriving during the
    // build can't start a second one.
    if (!std::exchange(m_editorWaits, false))
        return;
    // The filters from showEvent have done their work. Removing one that was never installed does
    // nothing in Qt, so this also holds when the editor is asked for before the window was shown.
    if (QWidget *top = window(); top != this)
        top->removeEventFilter(this);
    if (QWindow *handle = window()->windowHandle())
        handle->removeEventFilter(this);
    // The wait is over even though nothing is built. When the note is unsealed later, rebuild
    // finds no waiting flag and builds straight away.
    if (m_inputs.noteID.isNull() || m_inputs.isSealed)
        return;
    buildOrUpdateEditor();
    if (isVisible())
        settleShownEditor();
}

// The layouts the new views asked for across the window, and what showing them marked, join
// the paint to come: on a later turn they would paint the window again. Qt posts those marks to
// each view it shows, not to the window. Only this window's views: others, its popovers among
// them, wait for their turn. A mark on a view hidden once the layouts are done paints nothing,
// and asking for it costs a walk over every event posted to the program.
void NoteEditorSurface::settleShownEditor()
{
    QWidget *top = window();
    QWidgetList views{top};
    for (QWidget *view : top->findChildren<QWidget *>()) {
        if (view->window() == top)
            views.append(view);
    }
    // Layouts run for all views before any repaint mark is delivered, because a layout may still
    // move, show or hide a view that the second pass looks at.
    for (QWidget *view : std::as_const(views))
        QCoreApplication::sendPostedEvents(view, QEvent::LayoutRequest);
    for (QWidget *view : std::as_const(views)) {
        if (view->isVisible())
            QCoreApplication::sendPostedEvents(view, QEvent::UpdateLater);
    }
}

void NoteEditorSurface::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_editorWaits)
        return;
    // The window's native handle exists by the time its children are shown; its first
    // exposure paints, so the editor is built just before. Installing twice is harmless.
    if (QWidget *top = window(); top != this)
        top->installEventFilter(this);
    if (QWindow *handle = window()->windowHandle())
        handle->installEventFilter(this);
}

// A filter runs before the watched object gets its event, so the editor exists when the window
// handles its first exposure. Expose arrives at the native window and WindowActivate at the top
// widget, hence the two filters. The event is passed on and never swallowed here.
bool NoteEditorSurface::eventFilter(QObject *watched, QEvent *event)
{
    if (m_editorWaits &&
        (event->type() == QEvent::Expose || event->type() == QEvent::WindowActivate))
        buildWaitingEditor();
    return QWidget::eventFilter(watched, event);
}

void NoteEditorSurface::setChrome(std::function<void(const ChromeDragPhase &)> dragHandler,
                                  const QList<QWidget *> &titleControls)
{
    // Handler and controls are kept here because the view may not exist yet, or may be replaced;
    // applyChrome gives them to each view that is built. The controls are held as QPointers, so
    // one deleted meanwhile turns null instead of dangling.
    m_chromeDragHandler = std::move(dragHandler);
    m_titleControls.clear();
    for (QWidget *control : titleControls)
        m_titleControls.append(control);
    applyChrome();
}

void NoteEditorSurface::setIntakeServices(std::shared_ptr<AttachmentIntakeServices> services)
{
    // Kept for views built later as well: buildOrUpdateEditor passes them on again.
    m_intakeServices = std::move(services);
    if (MirvoTextView *view = builtTextView())
        view->setIntakeServices(m_intakeServices);
}

void NoteEditorSurface::setUserDefaults(UserDefaults *defaults)
{
    m_userDefaults = defaults;
    MirvoTextView *view = builtTextView();
    if (!view)
        return;
    setFloatingUserDefaults(view->floatingObjectHost(), defaults);
}

// Connects the view to the note's chrome, the store and the window manager. It runs for each newly
// built view and again on setChrome, and may be repeated, since it only assigns over what was
// there. The closures hold the view weakly and look up its note when called, because the view may
// belong to no managed window at the time they are set.
void NoteEditorSurface::applyChrome()
{
    MirvoTextView *view = builtTextView();
    if (!view)
        return;
    view->windowDragZone().chromeDragHandler = m_chromeDragHandler;
    if (ReminderSuggestController *suggestions = ReminderSuggestController::of(*view)) {
        suggestions->suggestionsEnabled = [store = m_store] {
            // Without a store there is no preference to ask, and suggestions stay on.
            return !store || store->preferences().reminderSuggestionsEnabled;
        };
        const QPointer<MirvoTextView> weakView(view);
        suggestions->addReminder = [weakView](const NoteReminder &reminder,
                                              const std::optional<TextRange> &range) {
            if (const std::optional<WindowNote> note = windowNoteOf(weakView))
                note->manager.room<NoteReminders>().addReminder(note->noteID, reminder, range,
                                                                false);
        };
        suggestions->isDuplicateReminder = [weakView](const NoteReminder &reminder) {
            const std::optional<WindowNote> note = windowNoteOf(weakView);
            // Without a window note the answer is false, so the reminder isn't taken for a
            // duplicate.
            return note &&
                   note->manager.room<NoteReminders>().isDuplicateReminder(note->noteID, reminder);
        };
        suggestions->confirmPalette = [weakView] {
            const std::optional<WindowNote> note = windowNoteOf(weakView);
            return note ? note->manager.room<ReminderPanels>().reminderPanelPalette(note->noteID)
                        : JotBarAccentPalette(std::nullopt, std::nullopt, std::nullopt, false,
                                              false, false);
        };
    }
    if (SlashCommandController *slash = SlashCommandController::of(*view)) {
        const QPointer<MirvoTextView> weakView(view);
        slash->performSlashCommand = [weakView](const InsertCommand &command, const QRect &caret) {
            // Without a window note the command does nothing. Otherwise the caret is converted
            // from Qt's coordinates to those of ScreenSpace before it leaves the editor.
            if (const std::optional<WindowNote> note = windowNoteOf(weakView))
                note->manager.room<SlashCommands>().performSlashAction(
                    command.action, note->noteID, ScreenSpace::fromQt(QRectF(caret)));
        };
        slash->situation = [weakView] {
            // Without the window manager no Smart Calc command is offered.
            const std::optional<WindowNote> note = windowNoteOf(weakView);
            return note ? slashSituation(note->manager, note->noteID)
                        : SlashCommandController::Situation{};
        };
    }
    QList<QWidget *> controls;
    // Controls deleted since setChrome are left out, so the cursor code never gets a null one from
    // here.
    for (const QPointer<QWidget> &control : m_titleControls) {
        if (control)
            controls.append(control);
    }
    view->pointerCursor().setTitleControls(controls);
}

bool NoteEditorSurface::flushPendingEdits()
{
    // No editor means nothing can be pending, which counts as success.
    return !m_host || m_host->coordinator()->flushNow();
}

void NoteEditorSurface::stopLoadingForQuit()
{
    if (m_host)
        m_host->coordinator()->stopLoadingSlices();
}

bool NoteEditorSurface::flushAllPendingEdits()
{
    // Every host is created with this same shared object, which is how one call reaches the
    // editors of other surfaces too.
    return EditorPersistenceSafety::shared().flushAll();
}

// Collects everything the editor needs into one value: first the inputs, then the stored record,
// then appearance and callbacks. It is made afresh for each build or update, so the callbacks must
// work from what they capture, and they keep the identifier of the note they were made for even if
// the surface moves on to another.
RichTextEditor NoteEditorSurface::editorValue() const
{
    RichTextEditor value;
    value.noteID = m_inputs.noteID;
    value.text = m_inputs.text;
    value.fontSize = m_inputs.fontSize;
    value.fontChoice = m_inputs.fontChoice;
    if (m_store) {
        // Has to come before the record is fetched: noteByID gives a record as it stands, and one
        // fetched earlier would lack the rich text loaded here.
        loadRichTextIfMissing();
        if (const std::optional<NoteRecord> record = m_store->noteByID(m_inputs.noteID)) {
            // Runs after the inputs' text and font were set, so whatever it takes from the record
            // replaces them. A note the store doesn't hold keeps the inputs' values.
            value.setContent(*record);
            addEmbeddedTitle(value, *record);
        }
        const AppPreferences &preferences = m_store->preferences();
        value.defaultBold = preferences.defaultBold;
        value.defaultItalic = preferences.defaultItalic;
        value.defaultUnderline = preferences.defaultUnderline;
    }
    value.isDormant = m_inputs.isDormant;
    // Any one of the three is enough to hide the scrollers. The sliding peek is asked now, and
    // only if a function was given, since calling an empty one would throw.
    value.suppressScrollerPresentation = m_inputs.isCollapsed || m_inputs.isStackColumnMember ||
                                         (m_inputs.isSlidingPeek && m_inputs.isSlidingPeek());
    value.cleanLinksEnabled = m_inputs.cleanLinksEnabled;
    value.smartCalcEnabled = m_inputs.smartCalcEnabled;
    value.slashCommandsEnabled = m_inputs.slashCommandsEnabled;
    value.markdownShortcutsEnabled = m_inputs.markdownShortcutsEnabled;
    value.coloredScrollerEnabled = m_inputs.coloredScrollersEnabled;
    const NoteEditorResolvedAppearance &appearance = m_inputs.appearance;
    // An empty hex string means no colour was resolved, and the value's own default is kept; the
    // same goes for the paper colour below.
    if (!appearance.textHex.isEmpty())
        value.textColorHex = appearance.textHex;
    value.legacyAutomaticTextColorHex = appearance.legacyAutomaticTextHex;
    if (!appearance.bottomHex.isEmpty())
        value.notePaperHex = appearance.bottomHex;
    value.rainbowTextHexes = appearance.rainbowTextHexes;
    value.textOpacity = m_inputs.effectiveTextOpacity;
    // The program's own links go through the opener too, which hands them back in-program.
    value.linkOpener = m_linkOpener;
    value.onLinkActivated = [opener = m_linkOpener](const QUrl &url) {
        if (opener)
            opener->openUrl(url);
    };

    // The store publishes changes only.
    value.onFormattingStateChange = [store = m_formattingStore,
                                     id = m_inputs.noteID](const NoteFormattingState &state) {
        if (store)
            store->report(id, state);
    };
    value.imagePlacement = m_inputs.imagePlacement;
    value.codeBlockOpacity = m_inputs.effectiveOpacity;
    value.floatingNoteReferenceInfoResolver =
        [store = m_store](const QUuid &noteID) -> std::optional<FloatingNoteReferenceInfo> {
        // The target is looked up on each call, so a reference to a note that has since been
        // deleted resolves to none, and a renamed one gives its present title.
        const std::optional<NoteRecord> target = store ? store->noteByID(noteID) : std::nullopt;
        if (!target)
            return std::nullopt;
        return FloatingNoteReferenceInfo::of(*target, store->notes(), appIsInDarkMode());
    };
    value.floatingNoteReferenceOpenHandler = [opener = m_linkOpener](const QUuid &noteID) {
        if (opener)
            opener->openUrl(QUrl(QStringLiteral("mirvo://note/") + Identifier::text(noteID)));
    };
    value.floatingNoteReferenceRenameHandler = [store = m_store](const QUuid &noteID,
                                                                 const QString &title) {
        // The mutation borrows the title by reference and therefore has to run before updateNote
        // returns. The list callbacks below rely on the same rule.
        if (store)
            store->updateNote(noteID, [&title](NoteRecord &record) { record.title = title; });
    };
    // Left unset without a surfacing function or a note, so the editor never calls an empty
    // function.
    if (m_reminderSurfacing && !m_inputs.noteID.isNull())
        value.onFloatingFocusTimerFinish = [surface = m_reminderSurfacing, id = m_inputs.noteID] {
            surface(id);
        };
    if (m_stackDragProbe)
        value.isStackBeingDragged = [probe = m_stackDragProbe, id = m_inputs.noteID] {
            return probe(id);
        };

    value.onFloatingObjectsChange =
        [store = m_store, id = m_inputs.noteID](const std::function<void(NoteRecord &)> &mutation) {
            if (store)
                NoteListUpdates::replaceFloatingObjects(*store, id, mutation);
        };
    value.onInlineChecklistsChange = [store = m_store, id = m_inputs.noteID](
                                         const QList<InlineChecklist> &checklists) {
        if (store)
            store->updateNote(
                id, [&checklists](NoteRecord &record) { record.inlineChecklists = checklists; });
    };
    value.onFootnotesChange = [store = m_store,
                               id = m_inputs.noteID](const QList<InlineFootnote> &footnotes) {
        if (store)
            store->updateNote(
                id, [&footnotes](NoteRecord &record) { record.inlineFootnotes = footnotes; });
    };
    value.onFileAttachmentsChange = [store = m_store, id = m_inputs.noteID](
                                        const QList<FileAttachment> &attachments) {
        if (store)
            store->updateNote(
                id, [&attachments](NoteRecord &record) { record.fileAttachments = attachments; });
    };
    // The services are read through the surface at call time, as setIntakeServices may have
    // replaced them since the value was made. The QPointer turns null with the surface, and the
    // answer is then an empty path.
    value.fileAttachmentSidecarURL = [self = QPointer<const NoteEditorSurface>(this)](const QUuid &attachmentID,
                                                             const QString &fileExtension) {
        return self && self->m_intakeServices
                   ? self->m_intakeServices->attachmentFilePath(attachmentID, fileExtension)
                   : QString();
    };
    value.onInlineRatingsChange = [store = m_store,
                                   id = m_inputs.noteID](const QList<InlineRating> &ratings) {
        if (store)
            store->updateNote(id,
                              [&ratings](NoteRecord &record) { record.inlineRatings = ratings; });
    };
    value.onInlineTalliesChange = [store = m_store,
                                   id = m_inputs.noteID](const QList<InlineTally> &tallies) {
        if (store)
            store->updateNote(id,
                              [&tallies](NoteRecord &record) { record.inlineTallies = tallies; });
    };
    value.onCodeBlocksChange = [store = m_store,
                                id = m_inputs.noteID](const QList<CodeSnippet> &blocks) {
        if (store)
            store->updateNote(id, [&blocks](NoteRecord &record) { record.codeBlocks = blocks; });
    };
    // The callback holds the long-lived store, never this widget: one update per persistence.
    value.onChanges = [store = m_store, id = m_inputs.noteID](const RichTextEditor::Changes &c) {
        if (!store)
            return;
        const Clock::Duration pause = Clock::seconds(c.typingPauseSeconds);
        // Text and both rich text forms are written in one mutation, so the record never holds new
        // text beside the formatting of the old one.
        store->updateNoteAfterTypingPause(id, pause, [&c](NoteRecord &record) {
            record.text = c.text;
            record.richTextData = c.richTextData;
            record.richTextDataV2 = c.richTextDataV2;
            // A list note whose last row of its kind is gone is a list note no more.
            record.isChecklist = record.isChecklist && textHasChecklistRow(c.text);
            // Both list flags can only be switched off here. With true and no row left, true &&
            // false gives false; with false, the result stays false, so a bullet row typed into a
            // plain note doesn't turn it into a list note.
            record.isBulletList = record.isBulletList && textHasBulletRow(c.text);
            // An absent value here and in the checks below means the editor has nothing to say
            // about that list, and the stored one stays. A present but empty list is written and
            // clears it.
            if (c.liveCalcs)
                record.liveCalcs = *c.liveCalcs;
            if (c.fontRuns)
                record.fontRuns = *c.fontRuns;
            if (c.headingRuns)
                record.headingRuns = *c.headingRuns;
            if (c.textReminderAnchorPositions)
                record.textReminderAnchorPositions = *c.textReminderAnchorPositions;
            if (c.inlineKeywords)
                record.inlineKeywords = *c.inlineKeywords;
        });
    };
    return value;
}

// A note's rich text may wait in its sidecar until the note is shown, or come back there after
// memory relief dropped it. Looking reads files, and for a note that never had rich text the
// whole notes file too: a note found without any is not looked for again until it had some.
void NoteEditorSurface::loadRichTextIfMissing() const
{
    const NoteRecord *stored = storedRecord();
    // A null record also ends here, which covers a missing store, so m_store can be used below.
    if (!stored || !RichTextSidecars::mayTakeRichTextFromDisk(*stored))
        return;
    if (RichTextSidecars::richTextInMemory(*stored)) {
        // Having rich text in memory clears the mark. If it is dropped from memory later, the next
        // call looks on disk again.
        m_richTextMissingOnDisk = false;
        return;
    }
    if (m_richTextMissingOnDisk)
        return;
    m_store->ensureRichTextLoaded(m_inputs.noteID);
    // Loading may have changed the store's list, so the earlier pointer must not be used any more.
    stored = storedRecord();
    // Only a note that is still stored and still has no rich text is marked. The first call for
    // such a note reads the disk and sets true; the following ones return at the check above.
    m_richTextMissingOnDisk = stored && !RichTextSidecars::richTextInMemory(*stored);
}

std::optional<NoteEditorSurface::ShownStamp> NoteEditorSurface::currentStamp() const
{
    // A record found here proves that m_store is set, so it can be dereferenced below.
    if (!storedRecord())
        return std::nullopt;
    const AppPreferences &preferences = m_store->preferences();
    // The default styles are application preferences and no part of a note's revision, yet
    // editorValue uses them. Without them in the stamp, switching default bold on would leave an
    // open note looking unchanged.
    return ShownStamp{m_store->contentRevision(m_inputs.noteID), preferences.defaultBold,
                      preferences.defaultItalic, preferences.defaultUnderline};
}

// Brings the editor in line with m_inputs: drops it, leaves it waiting, replaces it or updates it.
void NoteEditorSurface::rebuild()
{
    ++m_buildCount;
    // Dropped first, so that a path which builds nothing leaves no stamp behind claiming that the
    // content is shown.
    m_shownStamp.reset();
    if (m_inputs.noteID.isNull() || m_inputs.isSealed) {
        dropEditor();
        return;
    }
    // A host stays with the note it was built for. Updating it to another note would mix the old
    // note's pending edits and callbacks with the new one, so it is taken down, which flushes
    // them, and a new one is built.
    if (m_host && m_host->coordinator()->parent().noteID != m_inputs.noteID) {
        dropEditor();
        // The mark was about the previous note and would stop the new one's rich text from being
        // looked for.
        m_richTextMissingOnDisk = false;
    }
    // Built from the inputs of the moment it is needed.
    if (!m_host && m_editorWaits)
        return;
    buildOrUpdateEditor();
}

void NoteEditorSurface::buildOrUpdateEditor()
{
    const RichTextEditor value = editorValue();
    // Taken after editorValue, which may load rich text and so move the revision, and before the
    // host is built. If building changes the store, the stamp is already out of date and the next
    // syncWithStore compares the content.
    const std::optional<ShownStamp> stamp = currentStamp();
    const bool created = !m_host;
    if (created) {
        m_host = std::make_unique<RichTextEditorHost>(value, *m_scheduler,
                                                      EditorPersistenceSafety::shared());
        m_layout->addWidget(m_host->scrollView());
        // A new view knows nothing of what was set on the surface earlier, so the services, the
        // defaults and the chrome are handed over again each time one is built.
        m_host->textView()->setIntakeServices(m_intakeServices);
        setUserDefaults(m_userDefaults);
        applyChrome();
    } else {
        m_host->update(value);
    }
    m_shownStamp = stamp;
    if (MirvoScrollView *scrollView = m_host->scrollView()) {
        // Built into a shown window, the editor takes the place the layout would give it before
        // it shows: the paint under way has it whole, and its text is laid out once.
        if (isVisible() && !scrollView->isVisible())
            scrollView->setGeometry(contentsRect());
        // Collapsing only hides the view. The host stays, and with it the text and any pending
        // edit.
        scrollView->setVisible(!m_inputs.isCollapsed);
    }
    // Told once the view has its place: watchers map the window onto it.
    if (created)
        Q_EMIT textViewBuilt();
}

void NoteEditorSurface::setLiveResizing(bool resizing)
{
    // Without an editor there is no scroller to tell, and a waiting one isn't built for a resize.
    MirvoScrollView *scrollView = m_host ? m_host->scrollView() : nullptr;
    if (!scrollView)
        return;
    if (resizing)
        scrollView->viewWillStartLiveResize();
    else
        scrollView->viewDidEndLiveResize();
}

// Goes from the cheap checks to the costly ones: is there an editor and a record, has the stamp
// moved, does the content differ. Only the last one leads to an update, so a change the editor
// already shows doesn't disturb it.
void NoteEditorSurface::syncWithStore()
{
    const NoteRecord *stored = storedRecord();
    // A note the store no longer holds keeps what the editor shows until its window goes.
    if (!m_host || m_host->isDismantled() || !stored) {
        m_shownStamp.reset();
        return;
    }
    // Loaded before the stamps are compared, so that a revision moved by the loading is noticed in
    // this same call.
    loadRichTextIfMissing();
    // The first test matters: an absent stamp means that what is shown is unknown, and it must
    // lead to a comparison instead of passing as equal.
    if (m_shownStamp && m_shownStamp == currentStamp())
        return;
    const RichTextEditor value = editorValue();
    // Renewed even if the content turns out equal. Say the revision went from 7 to 8 for something
    // the editor already shows: the stamp becomes 8, the comparison below returns without an
    // update, and the next call at 8 stops at the stamp check.
    m_shownStamp = currentStamp();
    if (sameContent(value, m_host->coordinator()->parent()))
        return;
    ++m_buildCount;
    m_host->update(value);
}
