#pragma once

#include "platform/process/FlushParticipant.h"
#include "windows/manager/rooms/shell/ShellFamilies.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <functional>
#include <memory>
#include <optional>

class EditorCommitList;
class MirvoTextView;
class NoteContextPopovers;
class NoteFlushPeers;
class NoteStore;
class NoteWindowRegistry;
class Scheduler;
struct CodeSnippet;
struct InlineChecklist;
struct NoteWindowRoomContext;

// The flush that brings the disk up to date: the last one before quitting and every one a
// reader of a note triggers. Its steps run in order, and every step runs even after one failed.
// Main thread only.
class NoteFlush final : public FlushParticipant
{
public:
    NoteFlush(const NoteWindowRoomContext &context, NoteFlushPeers &peers,
              NoteContextPopovers &popovers);
    ~NoteFlush() override;

    // Every open editor's content into its record, then the pending frames, titles, the store
    // and the sync baselines; false when one step could not be saved. Without `endEditing` the
    // text editors stay and floating objects keep their editors open.
    bool flushAllEditors(bool endEditing);
    // Editors that live outside the note text views (inline checklist and tally editors,
    // table cells, code-block viewers, titles) join the flush here, in order.
    EditorCommitList &editorCommits() const { return *m_editorCommits; }
    // Only the open notes' text and checklists reach their records; nothing is written.
    void syncOpenNoteContents();
    // Everything typed into the note's window reaches its record (viewers, objects, titles,
    // text, inline lists) before anything reads the note for the user: false, and nothing
    // flushed, while an input method composes anywhere in the window; false too when the
    // text could not be written or an editor still holds an edit back.
    bool commitPendingEdits(const QUuid &noteID);
    // The text-only flush: the note's text view into its record when it changed since last
    // written. True when there was nothing to write or the write succeeded.
    bool flushEditorContent(const QUuid &noteID);
    // The overview's quick jot is saved first: one that cannot be saved refuses the quit.
    std::expected<void, FlushFailure> flushForQuit() override;
    // Both record the launch visibility; the second writes the same state again.
    void quitApproved() override;
    void willTerminate() override;
    // The text of the quick jot typed in the open overview and not saved yet, for an emergency
    // copy.
    std::optional<QString> pendingFanQuickJotText() const;

    // The inline checklists and code blocks of the note's text view reach its record when they
    // differ from it. The readers are installed by the inline controllers; a text view without
    // one holds none of its kind. The code blocks' reader gives none for a text view that was
    // never handed a list.
    std::function<QList<InlineChecklist>(const MirvoTextView &)> readInlineChecklists;
    std::function<std::optional<QList<CodeSnippet>>(const MirvoTextView &)> readCodeBlocks;
    void syncChecklists(const QUuid &noteID);
    void syncCodeBlocks(const QUuid &noteID);

private:
    struct FlushOutcome
    {
        bool editorsCommitted = true;
        bool saved = true;
    };

    FlushOutcome flushEverything(bool endEditing);
    FlushOutcome commitOpenNotes(bool endEditing);
    // Applies the glue the open popovers hold, then closes them.
    void settleOpenPopoversForQuit();

    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    Scheduler &m_scheduler;
    const ShellFamilies m_shell;
    NoteFlushPeers &m_peers;
    NoteContextPopovers &m_popovers;
    std::unique_ptr<EditorCommitList> m_editorCommits;
};
