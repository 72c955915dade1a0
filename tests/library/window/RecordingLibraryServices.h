/*
 * Answers the library's calls in tests and keeps a trace of them. Requests mostly become text
 * lines in one shared list, while questions are answered from public fields the test sets or from
 * the real note store. Callbacks the library hands over are stored and run only when the test
 * chooses, apart from the saved stack focus, which is also delivered on registering. Two nested
 * helpers serve the picture cards and the stacks pane through a reference back to their owner, so
 * card requests land in the same list in the order they were made.
 */
#pragma once

#include "model/note/NoteLimit.h"
#include "model/note/record/NoteRecord.h"
#include "model/previews/NotePreview.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "platform/security/DeviceOwnerAuthentication.h"
#include "store/NoteStore.h"
#include "store/deleted/DeletedNoteEntry.h"
#include "windows/services/FullPictureCardActions.h"
#include "windows/services/LibraryServices.h"
#include "windows/services/LibraryStacksServices.h"
#include "windows/services/SavedStackListing.h"

#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <algorithm>

// The window manager as the library sees it, over a real store: every request is recorded in
// `calls` as "name id,id", and the answers are what the fields say. No windows exist, so
// opening one records the request and answers as the manager would for a closed note.
class RecordingLibraryServices final : public LibraryServices
{
public:
    // The store, the scheduler and the deleted store are borrowed, so they must outlive this
    // object. Without a deleted store, libraryDeletedStore answers null.
    RecordingLibraryServices(NoteStore &store, Scheduler &scheduler,
                             RecentlyDeletedStore *deleted = nullptr)
        : m_store(store), m_scheduler(scheduler), m_deleted(deleted)
    {
    }

    // Tests clear this before the step they examine. The exact text of a line is built in record.
    QStringList calls;
    QSet<QUuid> stacked;
    QSet<QUuid> unlocked;
    QSet<QUuid> withWindow; // notes whose window can come forward
    QSet<QUuid> failingRestores; // deleted entries that cannot be restored
    bool hasFavorites = false;
    bool hasReminders = false;
    // Handed out unchanged on each creation until the test sets another; creating does not use it
    // up.
    std::optional<NoteRecord> nextCreated; // what libraryCreateNote answers
    QHash<QUuid, NotePreview> previews;    // what libraryNotePreviews answers
    QSet<QUuid> bodiesToBuild;             // what libraryPreviewBodyNeedsBuild answers true for
    // One warm-up as the library asked for it. The test can ask shouldContinue, or call finished
    // to play the end of the work.
    struct WarmUp
    {
        QList<QUuid> noteIDs;
        std::function<bool()> shouldContinue;
        std::function<void()> finished;
    };
    QList<WarmUp> warmUps;
    QList<QList<QUuid>> previewRequests; // the notes of each libraryNotePreviews call
    // Holds the completion of the latest delete question; another question replaces it, and
    // calling it plays the confirmed delete.
    std::function<void()> pendingDeleteCompletion;
    // Answered on its own and not derived from savedStacks, so a test that needs both to agree
    // sets both.
    qsizetype savedStackCount = 0;
    bool desktopDragActive = false;
    // What the sidebar and the library view observe, each while its context lives.
    struct SourceObserver
    {
        // Becomes null when the observing object is destroyed, which is how the notifying loops
        // below know to skip it.
        QPointer<QObject> context;
        std::function<void(bool)> desktopDragChanged;
        std::function<void()> savedStacksChanged;
    };
    QList<SourceObserver> sourceObservers;
    // Only the latest observer is kept, and its context is not watched.
    std::function<void()> unlockedNotesChanged;
    QList<FanObjectControl> objectControls; // what each "objectControl" asked for
    KeywordServices *keywordServices = nullptr;

    NoteStore &libraryStore() const override { return m_store; }
    Scheduler &libraryScheduler() const override { return m_scheduler; }
    RecentlyDeletedStore *libraryDeletedStore() const override { return m_deleted; }
    KeywordServices *libraryKeywordServices() const override { return keywordServices; }

    bool libraryNoteIsStacked(const QUuid &id) const override { return stacked.contains(id); }
    void libraryOpenNoteWithStack(const QUuid &id) override { record("openWithStack", {id}); }
    void libraryOpenNoteWindow(const QUuid &id, const QWidget *) override
    {
        record("openWindow", {id});
    }
    void libraryOpenManyNotes(const QList<QUuid> &ids) override { record("openMany", ids); }
    // A refusal leaves no line in calls, so "front" appears only for notes listed in withWindow.
    bool libraryBringNoteWindowToFront(const QUuid &id) override
    {
        if (!withWindow.contains(id))
            return false;
        record("front", {id});
        return true;
    }
    bool libraryNoteIsUnlocked(const QUuid &id) const override { return unlocked.contains(id); }
    void libraryUnlockNote(const QUuid &id, const QString &reason) override
    {
        record("unlock", {id}, reason);
    }
    bool screenReaderActive = false;
    bool libraryScreenReaderActive() const override { return screenReaderActive; }
    void libraryAnnounce(const QString &text, const QWidget *) override
    {
        record("announce", {}, text);
    }
    std::optional<NoteRecord> libraryCreateNote() override
    {
        // Recorded before the limit is looked at, so a refused creation leaves "create" followed
        // by "noteLimitPrompt".
        record("create", {});
        // As the manager does at the limit: its prompt, and no note.
        if (m_store.notes().size() >= noteLimit) {
            record("noteLimitPrompt", {});
            return std::nullopt;
        }
        return nextCreated;
    }

    void libraryDeleteNotesImmediately(const QList<QUuid> &ids) override
    {
        record("deleteNow", ids);
    }
    void libraryConfirmDeleteNote(const QUuid &id, std::function<void()> completion) override
    {
        record("confirmDelete", {id});
        pendingDeleteCompletion = std::move(completion);
    }
    void libraryRemoveLock(const QUuid &id) override { record("removeLock", {id}); }
    void libraryConfirmLockNote(const QUuid &id) override { record("confirmLock", {id}); }
    void libraryPresentNoteInfo(const QUuid &id) override { record("noteInfo", {id}); }
    void libraryShowReminderPanel(const QUuid &id) override { record("reminder", {id}); }
    void libraryExportNote(const QUuid &id) override { record("export", {id}); }
    void libraryArchiveNotes(const QList<QUuid> &ids) override { record("archive", ids); }
    void libraryNewFolderForNotes(const QList<QUuid> &ids, const QString &name) override
    {
        record("newFolder", ids, name);
    }

    bool libraryHasFavoriteNotes() const override { return hasFavorites; }
    // The question about the whole library is answered from the field; the overload below, for
    // given notes, looks at their reminders in the store.
    bool libraryHasEnabledReminders() const override { return hasReminders; }
    // Read from the store, as the manager does.
    bool libraryHasEnabledReminders(const QList<QUuid> &ids) const override
    {
        // Identifiers the store does not know count as having no reminders, as do notes whose
        // reminders are all switched off. An empty list answers false.
        return std::ranges::any_of(ids, [this](const QUuid &id) {
            const std::optional<NoteRecord> note = m_store.noteByID(id);
            return note && std::ranges::any_of(note->reminders, &NoteReminder::isEnabled);
        });
    }
    void libraryRemoveAllReminders() override { record("removeAllReminders", {}); }
    void libraryUnfavoriteAllNotes(QUndoStack *) override { record("unfavoriteAll", {}); }

    // The previews of `previews` for the notes asked; none by default (cards show stored text).
    QHash<QUuid, NotePreview> libraryNotePreviews(const QList<NoteRecord> &notes) override
    {
        QHash<QUuid, NotePreview> asked;
        // Added before the loop, so a call for no notes still leaves an entry and the number of
        // entries equals the number of calls.
        previewRequests.append(QList<QUuid>());
        for (const NoteRecord &note : notes) {
            previewRequests.last().append(note.id);
            // A note without a prepared preview is left out of the answer, not given an empty one.
            if (previews.contains(note.id))
                asked.insert(note.id, previews.value(note.id));
        }
        return asked;
    }
    bool libraryPreviewBodyNeedsBuild(const NoteRecord &note) const override
    {
        return bodiesToBuild.contains(note.id);
    }
    // Kept for the test to run: the warm-up's notes, its condition and its end.
    void libraryWarmPreviewBodies(const QList<QUuid> &noteIDs, std::function<bool()> shouldContinue,
                                  std::function<void()> finished) override
    {
        warmUps.append({noteIDs, std::move(shouldContinue), std::move(finished)});
    }
    void libraryRenameNote(const QUuid &id, const QString &title) override
    {
        record("rename", {id}, title);
        // Changes the store as well as recording, so that views reading the store show the new
        // title.
        m_store.updateNote(id, true, [&title](NoteRecord &note) { note.title = title; });
    }
    void libraryRevealObject(const QUuid &id, const QUuid &objectID) override
    {
        record("revealObject", {id, objectID});
    }
    void libraryOpenCodeBlockEditor(const QUuid &id, const QUuid &codeBlockID) override
    {
        record("openCodeBlock", {id, codeBlockID});
    }
    void libraryConfirmCreateStack(const QList<QUuid> &ids) override { record("createStack", ids); }
    void libraryOpenNotesAsStack(const QList<QUuid> &ids) override { record("openAsStack", ids); }
    void librarySetNotesColor(const QList<QUuid> &ids, StickyColor color, QUndoStack *) override
    {
        record("color", ids, StickyPalette::id(color));
        // The colour is applied to the store too, while the undo stack passed in is left
        // untouched.
        m_store.applyColorToNotes(ids, color);
    }
    // The saved stacks are `savedStacks`; a note is in one when `savedStackNotes` holds it.
    QList<SavedStackListing> savedStacks;
    QSet<QUuid> savedStackNotes;
    QList<SavedStackListing> librarySavedStacks() const override { return savedStacks; }
    bool libraryNoteIsInSavedStack(const QUuid &id) const override
    {
        return savedStackNotes.contains(id);
    }
    void libraryAddNotesToSavedStack(const QList<QUuid> &ids, const QUuid &stackID,
                                     QUndoStack *undo) override
    {
        // The stack's id last, then whether a history takes the step.
        record("addToSavedStack", ids + QList<QUuid>{stackID},
               undo ? QStringLiteral("undo") : QStringLiteral("no undo"));
    }
    void libraryOpenLink(const QUrl &url) override { record("openLink", {}, url.toString()); }
    void libraryOpenFolder(const QString &path) override { record("openFolder", {}, path); }
    void libraryOpenFile(const QString &path) override { record("openFile", {}, path); }
    void libraryRevealFile(const QString &path) override { record("revealFile", {}, path); }
    // Held until the test lets the overview finish its hide.
    std::function<void()> pendingAfterFullPictureHides;
    void libraryAfterFullPictureHides(std::function<void()> work) override
    {
        record("afterFullPictureHides", {});
        // Only the latest work is held; the test calls it to play the moment after the hide.
        pendingAfterFullPictureHides = std::move(work);
    }
    void libraryRevealArchiveFolder() override { record("revealArchiveFolder", {}); }
    // Holds each request until the test answers it, as a person at the prompt would.
    struct PendingOwnerAuthentication : DeviceOwnerAuthentication
    {
        void authenticate(const QString &reason, std::function<void(Outcome)> done) override
        {
            // Prompts are kept here and leave no line in calls. A second prompt replaces the held
            // callback, while its reason is added to the list.
            reasons.append(reason);
            pending = std::move(done);
        }
        QStringList reasons;
        std::function<void(Outcome)> pending;
    };
    // Mutable because the accessor is const yet must hand out an object that can store a request.
    mutable PendingOwnerAuthentication ownerAuthentication;
    DeviceOwnerAuthentication &libraryOwnerAuthentication() const override
    {
        return ownerAuthentication;
    }
    FullPictureCardActions &libraryCardActions() override { return m_cardActions; }
    LibraryStacksServices &libraryStacksServices() override { return m_stacks; }

    qsizetype librarySavedStackCount() const override { return savedStackCount; }
    bool libraryDesktopDragActive() const override { return desktopDragActive; }
    void libraryObserveSidebarSources(QObject *context, std::function<void(bool)> dragChanged,
                                      std::function<void()> stacksChanged) override
    {
        // Observers are added and stay listed, so the sidebar and the library view can both
        // listen; those whose context has gone are skipped when reporting.
        sourceObservers.append({context, std::move(dragChanged), std::move(stacksChanged)});
    }
    void libraryObserveUnlockedNotes(QObject *, std::function<void()> changed) override
    {
        unlockedNotesChanged = std::move(changed);
    }
    void libraryCommitOpenEditors() override { record("commitEditors", {}); }
    void libraryObserveRequests(
        QObject *context, std::function<void()> createNote,
        std::function<void(const std::optional<QUuid> &)> savedStackFocus) override
    {
        // One listener is kept: a window that registers later takes the place of the earlier one.
        m_requestsContext = context;
        m_createNoteRequested = std::move(createNote);
        m_savedStackFocusRequested = std::move(savedStackFocus);
        // Delivered at once, even when it is empty, so a stack asked for before the window opened
        // still reaches it.
        m_savedStackFocusRequested(savedStackFocusRequest);
    }
    // New Note chosen while the library is in front; nobody hears it once the window is gone.
    void requestNewNoteInLibrary()
    {
        // The stored callback may refer to the window that registered it, so it is called only
        // while that window lives.
        if (m_requestsContext)
            m_createNoteRequested();
    }
    void setSavedStackFocusRequest(const std::optional<QUuid> &stackID)
    {
        // Asking for the same stack twice in a row does nothing; a test that wants a repeat passes
        // none in between.
        if (stackID == savedStackFocusRequest)
            return;
        // Stored even when nobody listens, so the next window to register receives it.
        savedStackFocusRequest = stackID;
        if (m_requestsContext)
            m_savedStackFocusRequested(stackID);
    }
    std::optional<QUuid> savedStackFocusRequest;

    // Reports a desktop drag starting or ending, as the manager does.
    void setDesktopDragActive(bool active)
    {
        // Only a real change is reported, so setting the same value twice calls observers once.
        if (desktopDragActive == active)
            return;
        desktopDragActive = active;
        // Loops over a copy, because a callback may register another observer and so change the
        // list being walked.
        for (const SourceObserver &observer : QList<SourceObserver>(sourceObservers)) {
            if (observer.context && observer.desktopDragChanged)
                observer.desktopDragChanged(active);
        }
    }
    // Reports a change of the saved stacks or bookmarks, as the manager does.
    void savedStacksChanged()
    {
        for (const SourceObserver &observer : QList<SourceObserver>(sourceObservers)) {
            if (observer.context && observer.savedStacksChanged)
                observer.savedStacksChanged();
        }
    }

    // The sidebar's folder menu. No windows are open, so a folder's notes come in the store's
    // order; the recolourings are recorded with their hue or colour, and change nothing.
    UserDefaults &libraryUserDefaults() const override { return m_defaults; }
    void libraryOpenFolderAsStack(const QUuid &id) override { record("openFolderAsStack", {id}); }
    QList<QUuid> libraryFolderNoteIDs(const QUuid &id) override
    {
        QList<QUuid> ids;
        for (const NoteRecord &note : m_store.notesInFolder(id))
            ids.append(note.id);
        return ids;
    }
    void libraryApplyUniqueColors(const QList<QUuid> &ids) override
    {
        record("uniqueColors", ids);
    }
    void libraryApplySpectrum(const QList<QUuid> &ids, std::optional<double> hue) override
    {
        // The hue is written with four decimals so that lines compare exactly: 0.25 becomes
        // "0.2500", and no hue becomes "random".
        record("spectrum", ids, hue ? QString::number(*hue, 'f', 4) : QStringLiteral("random"));
    }
    void libraryApplyPaperColor(const QList<QUuid> &ids, StickyColor color) override
    {
        record("paperColor", ids, StickyPalette::id(color));
    }

    std::optional<QUuid> libraryRestoreDeletedNote(const DeletedNoteEntry &entry) override
    {
        record("restore", {entry.id});
        // The attempt is recorded even when it fails. A success answers with the entry's own
        // identifier and leaves the store as it was, so a test must not expect the note to come
        // back.
        if (failingRestores.contains(entry.id))
            return std::nullopt;
        return entry.id;
    }
    void libraryPermanentlyDeleteDeletedNotes(const QList<QUuid> &ids) override
    {
        record("deleteForGood", ids);
    }

private:
    // Turns what a card asks for into lines of the owner's list. Dictation is treated as never
    // running, so there is no note to name and nothing to observe.
    class RecordingCardActions final : public FullPictureCardActions
    {
    public:
        explicit RecordingCardActions(RecordingLibraryServices &owner) : m_owner(owner) {}
        void openNoteReminders(const QUuid &id, const std::optional<QUuid> &) override
        {
            // The optional second identifier is not recorded; the line names only the note.
            m_owner.record("openReminders", {id});
        }
        void stepPreviewTally(const QUuid &id, const QUuid &tallyID, bool) override
        {
            m_owner.record("stepTally", {id, tallyID});
        }
        void performPreviewObjectControl(const QUuid &id, const QUuid &objectID,
                                         const FanObjectControl &control) override
        {
            m_owner.record("objectControl", {id, objectID});
            // Kept beside the line because a control does not fit in the text. Both are added
            // together, so the first control belongs to the first "objectControl" line, as long as
            // neither list was cleared alone.
            m_owner.objectControls.append(control);
        }
        std::optional<QUuid> dictatingNoteID() const override { return std::nullopt; }
        QMetaObject::Connection observeDictation(QObject *, std::function<void()>) override
        {
            // An empty connection, since no signal is joined; disconnecting it has no effect.
            return {};
        }
        void stopDictationFromCard() override {}

    private:
        RecordingLibraryServices &m_owner;
    };

    // A program that keeps no stacks: the pane lists none and reads the notes from the store.
    class StacklessPaneServices final : public LibraryStacksServices
    {
    public:
        explicit StacklessPaneServices(RecordingLibraryServices &owner) : m_owner(owner) {}
        Scheduler &stacksPaneScheduler() const override { return m_owner.m_scheduler; }
        // Null tells the pane that there are no stack operations to offer.
        LibraryStackOperations *stacksPaneOperations() override { return nullptr; }
        std::optional<NoteRecord> stacksPaneNote(const QUuid &id) const override
        {
            return m_owner.m_store.noteByID(id);
        }
        std::optional<LibraryNoteTitleAndBody> stacksPaneNoteTitleAndBody(const QUuid &id) override
        {
            const std::optional<NoteRecord> note = m_owner.m_store.noteByID(id);
            // A note no longer in the store gives no title and body at all, which differs from a
            // note whose text is empty.
            if (!note)
                return std::nullopt;
            // A locked note gives an empty body, and its title is worked out from that empty body
            // too, so its text cannot show through the title.
            const QString body = note->isLocked ? QString() : note->text;
            return LibraryNoteTitleAndBody{note->displayTitleUsingText(body), body};
        }
        bool stacksPaneNotesDarkMode() const override
        {
            return m_owner.m_store.preferences().isDarkMode;
        }
        // No stacks, so no stack is ever saved as a folder.
        void stacksPanePromptForNewFolder(std::function<void(const QUuid &)>) override {}
        void stacksPaneAddNotesToFolder(const QList<QUuid> &, const QUuid &) override {}
        NoteStore &stacksPaneStore() const override { return m_owner.m_store; }

    private:
        RecordingLibraryServices &m_owner;
    };

    // Builds one line of calls from the name, the identifiers joined by commas and the extra text,
    // leaving out the parts that are absent. Two notes and the name Work give "newFolder a,b
    // Work"; no notes and no extra give just "create".
    void record(const char *name, const QList<QUuid> &ids, const QString &extra = {})
    {
        QStringList texts;
        for (const QUuid &id : ids)
            texts << id.toString(QUuid::WithoutBraces);
        QString line = QString::fromLatin1(name);
        if (!texts.isEmpty())
            line += u' ' + texts.join(u',');
        // Tests for null and not for empty: the default argument is null and adds nothing, whereas
        // an empty but non-null text still adds the separating space.
        if (!extra.isNull())
            line += u' ' + extra;
        calls << line;
    }

    NoteStore &m_store;
    Scheduler &m_scheduler;
    RecentlyDeletedStore *m_deleted;
    // Guards both callbacks below: once the registering object is destroyed this is null and
    // neither is called.
    QPointer<QObject> m_requestsContext;
    std::function<void()> m_createNoteRequested;
    std::function<void(const std::optional<QUuid> &)> m_savedStackFocusRequested;
    // Mutable so that the const accessor can hand out defaults the library may write to. They
    // belong to this object and start anew with it.
    mutable MemoryUserDefaults m_defaults;
    // Both helpers receive a reference to an owner still being built; they only store it here and
    // use it when called later.
    RecordingCardActions m_cardActions{*this};
    StacklessPaneServices m_stacks{*this};
};
