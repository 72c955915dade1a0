#pragma once

#include "windows/context/NoteContextPopoverPeers.h"
#include "windows/export/NoteExport.h"
#include "windows/manager/rooms/shell/ShellFamilies.h"
#include "windows/services/NotePopoverHost.h"
#include "windows/sharing/NoteSharing.h"

#include <QtCore/QHash>
#include <QtCore/QObject>

class ContextMenuPanel;
class ContextPopoverPresenter;
class NoteArchiver;
class NoteDeletion;
class NoteDictation;
class NoteFavorites;
class NoteFormatting;
class NoteInserts;
class NoteLocks;
class NoteStore;
class NoteWindowRegistry;
class Scheduler;
class TitleCommits;
struct NoteRecord;
struct NoteWindowRoomContext;

// The notes' context popovers: presenting and closing them, the glue choice a popover holds
// until it closes, and everything a popover's controls ask of its note (NotePopoverHost). What
// belongs to another feature goes to it through NoteContextPopoverPeers. Main thread only.
class NoteContextPopovers : public QObject, public NotePopoverHost
{
    Q_OBJECT

public:
    NoteContextPopovers(const NoteWindowRoomContext &context, NoteContextPopoverPeers &peers,
                        NoteLocks &locks, NoteDictation &dictation, TitleCommits &titles,
                        NoteSharing &sharing, NoteFavorites &favorites, NoteInserts &inserts,
                        NoteArchiver &archiver, NoteFormatting &formatting, NoteExport &exporter,
                        NoteDeletion &deletion);
    ~NoteContextPopovers() override;

    // A panel beside the note that follows it, on the note's level and desktops; at most one is
    // open. `anchorX`, in the anchor view, picks the side tried first; an open popover is
    // closed instead.
    void presentContextPopover(const QUuid &noteID, QWidget &anchorView, bool showsNoteInfo,
                               double anchorX);
    // Anchored at the middle of the note, so the right side comes first.
    void presentContextPopoverCentered(const QUuid &noteID, bool showsNoteInfo);
    // Anchored below a view of the note (its gear), else on the side of its badges.
    void presentContextPopoverFromView(const QUuid &noteID, QWidget *sourceView);
    // Opens the popover on its Note Info face once the note's window, being opened, is shown
    // and settled; given up after 2 s, or 20 s while the note waits to be unlocked.
    void presentNoteInfoWhenReady(const QUuid &noteID);
    // Every feature closes the note's popover through here before it acts on the note. Unless
    // forced, a sheet or folder prompt on the note keeps it (the completion never runs) and a
    // tour step about it keeps it (the completion runs at once). The completion runs once the
    // panel has faded out.
    void closeContextPopover(const QUuid &noteID, bool force = false, bool animated = true,
                             const std::function<void()> &completion = {});
    // What keeps an open popover against clicks and Escape: a modal window, a sheet or the
    // folder prompt of its note, or a tour step about the popover.
    bool contextPopoverIsHeldOpen(const QUuid &noteID) const;
    bool hasAttachedSheet(const QUuid &noteID) const;
    bool isFolderPromptOpen(const QUuid &noteID) const;
    bool tourStepHoldsContextPopover() const;
    // Fills the panel with the popover's content from the shell.
    void fillContextPanel(ContextMenuPanel &panel, const QUuid &noteID, bool opensNoteInfo);
    // What each open popover's monitors need removed at its close.
    QHash<QUuid, std::function<void()>> contextPopoverCleanup;
    // "Glue to Desktop" chosen in the popover, applied once it has closed.
    QHash<QUuid, bool> pendingGlueState;
    void applyPendingGlueState(const QUuid &noteID, bool glued);
    // Writes the note's pending glue now and drops it; nothing is written when it equals what
    // the stack or the record holds. The popover's close and the quit both come here.
    void applyPendingGlueNow(const QUuid &noteID);
    // A change of the floating, glued or all-desktops flags, applied to the window at once.
    void setNoteLevelFlags(const QUuid &noteID, const std::function<void(NoteRecord &)> &change);

    // NotePopoverHost.
    NoteStore &store() const override { return m_store; }
    Scheduler &scheduler() const override { return m_scheduler; }
    NotePopoverHostChanges &popoverChanges() const override { return m_changes; }
    bool offers(Operation operation) const override;
    std::optional<bool> pendingGlue(const QUuid &noteID) const override;
    bool isNoteUnlocked(const QUuid &noteID) const override;
    std::optional<StackWindowFlags> stackWindowFlags(const QUuid &noteID) const override;
    QString selectedText(const QUuid &noteID) const override;
    bool selectionTouchesRedaction(const QUuid &noteID) const override;
    std::optional<Rect> noteWindowFrame(const QUuid &noteID) const override;
    void moveNoteWindow(const QUuid &noteID, Point origin) override;
    void closePopover(const QUuid &noteID, const std::function<void()> &then) override;
    void resetNoteTextColor(const QUuid &noteID) override;
    void toggleCollapse(const QUuid &noteID) override;
    void toggleVoiceRecording(const QUuid &noteID) override;
    bool isDictationAvailable() const override;
    void startDictation(const QUuid &noteID) override;
    void stopDictation() override;
    void lockOrUnlock(const QUuid &noteID) override;
    int lastInsertCarouselPage() const override { return m_lastInsertCarouselPage; }
    void setLastInsertCarouselPage(int page) override { m_lastInsertCarouselPage = page; }
    void performInsertButton(InsertButtonID button, const QUuid &noteID) override;
    bool tourTakesInsertAction(const QUuid &noteID) override;
    void insertGridMoved(const QUuid &noteID, double midYFromTop) override;
    void insertListMarker(const QUuid &noteID, const QString &marker) override;
    void applyListMarker(const QUuid &noteID, const QString &marker) override;
    void applyListStyle(const QUuid &noteID,
                        std::optional<NoteListPrefix::RowKind::Type> style) override;
    void showEmbedNotePicker(const QUuid &noteID, const Rect &anchor) override;
    bool isRecordingInto(const QUuid &noteID) const override;
    bool isDictatingInto(const QUuid &noteID) const override;
    void storeTypedTitle(const QUuid &noteID, const QString &title) override;
    void storeFinishedTitle(const QUuid &noteID, const QString &title) override;
    void setFavoriteFromPopover(const QUuid &noteID, bool favorite) override;
    void newFolderFromPopover(const QUuid &noteID) override;
    void newNoteFromPopover(const QUuid &noteID) override;
    std::optional<QUuid> selectedShapeID(const QUuid &noteID) const override;
    void setNoteColor(const QUuid &noteID, StickyColor color) override;
    void setShapeColor(const QUuid &noteID, const QUuid &shapeID, const std::optional<QString> &hex,
                       bool recordsUndo) override;
    void setPendingGlue(const QUuid &noteID, bool glued) override;
    void removePendingGlue(const QUuid &noteID) override;
    // A note is never floating and glued at once; a stacked note's flag is its stack's.
    void setNoteFloating(const QUuid &noteID, bool floating) override;
    void setMembersShowOnAllSpaces(const QUuid &noteID, bool value) override;
    void setNoteShowsOnAllSpaces(const QUuid &noteID, bool value) override;
    void insertTable(const QUuid &noteID, FloatingTableTemplate tableTemplate) override;
    void importSpreadsheet(const QUuid &noteID) override;
    void insertShape(const QUuid &noteID, FloatingShapeKind kind) override;
    void showEmojiPicker(const QUuid &noteID) override;
    void insertChecklist(const QUuid &noteID) override;
    void closePopoverAfterInsert(const QUuid &noteID) override;
    void redactSelection(const QUuid &noteID) override;
    void removeRedactionFromSelection(const QUuid &noteID) override;
    void showCodeBlockSearch(const QUuid &noteID) override;
    void exportNoteAsPDF(const QUuid &noteID) override { m_export.exportPDF(noteID); }
    void exportNoteAsMarkdown(const QUuid &noteID) override { m_export.exportMarkdown(noteID); }
    void exportNoteAsPNG(const QUuid &noteID) override { m_export.exportPNG(noteID); }
    void exportShareableNote(const QUuid &noteID) override { m_export.exportShareableNote(noteID); }
    void copyNoteAsMarkdown(const QUuid &noteID) override;
    void copyNoteAsText(const QUuid &noteID) override;
    void sendNoteToPhone(const QUuid &noteID) override { m_sharing.sendNoteToPhone(noteID); }
    void shareNote(const QUuid &noteID) override { m_sharing.shareNote(noteID); }
    void closeNote(const QUuid &noteID) override { m_peers.closeNote(noteID, true, true); }
    bool archiveNote(const QUuid &noteID, std::function<void(bool)> laterAnswer) override;
    bool requestDeleteNote(const QUuid &noteID) override;
    void openLibrary(const QUuid &noteID) override;
    void openSettings(const QUuid &noteID) override;
    void revealObjectInNote(const QUuid &noteID, const QUuid &objectID) override;
    void revealAttachmentFile(const QUuid &noteID, const QString &path) override;
    void previewAttachmentFiles(const QUuid &noteID, const QStringList &files,
                                int startIndex) override;
    void openReminderPanel(const QUuid &noteID) override;
    void openLinkedNote(const QUuid &noteID, const QUuid &targetNoteID) override;
    void commitNoteOpacity(const QUuid &noteID, double opacity) override;
    void commitTextOpacity(const QUuid &noteID, double opacity) override;
    void setTextOpacityLinked(const QUuid &noteID, bool linked) override;
    void changeNoteFont(const QUuid &noteID, const NoteFontChoice &choice) override;
    void setNoteTextSize(const QUuid &noteID, double size) override;
    void previewNoteTextSize(const QUuid &noteID, double size) override;
    void toggleNoteTextStyle(const QUuid &noteID, TextStyle style) override;
    void applyNoteHeading(const QUuid &noteID, std::optional<int> level) override;
    void applyNoteSelectionSize(const QUuid &noteID, double points) override;
    std::optional<HeadingState> noteHeadingState(const QUuid &noteID) const override;
    void holdGIFAnimations(bool held) override;

private:
    ContextPopoverPresenter &contextPopoverPresenter();

    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    Scheduler &m_scheduler;
    const ShellFamilies m_shell;
    NoteContextPopoverPeers &m_peers;
    NoteLocks &m_locks;
    NoteDictation &m_dictation;
    TitleCommits &m_titles;
    NoteSharing &m_sharing;
    NoteFavorites &m_favorites;
    NoteInserts &m_inserts;
    NoteArchiver &m_archiver;
    NoteFormatting &m_formatting;
    NoteExport &m_export;
    NoteDeletion &m_deletion;
    mutable NotePopoverHostChanges m_changes;
    ContextPopoverPresenter *m_presenter = nullptr;
    // The insert grid's page, shared by every note's popover; the grid keeps it within its pages.
    int m_lastInsertCarouselPage = 0;
};
