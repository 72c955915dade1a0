#pragma once

#include "model/popover/WindowBehaviourState.h"
#include "model/richtext/HeadingState.h"
#include "model/richtext/NoteListPrefix.h"
#include "model/values/Geometry.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

enum class InsertButtonID;
class NotePopoverHostChanges;
class NoteStore;
enum class FloatingShapeKind;
enum class FloatingTableTemplate;
struct NoteFontChoice;
class QMenu;
class QWidget;
class Scheduler;
enum class StickyColor : quint8;

// What a note's context popover asks of the window manager: the reads its sections show and the
// operations its controls call with the popover's note. An operation not built yet answers
// "unavailable" through `offers`, and its control is disabled rather than enabled and inert.
// `changes` reports, per note, what the store does not: the pending glue, the unlocked set and
// the recording. Implemented by NoteContextPopovers.
class NotePopoverHost
{
public:
    enum class Operation {
        openLibrary,
        openSettings,
        lockNote,
        redactSelection,
        removeRedactionFromSelection,
        showCodeBlockSearch,
        exportNoteAsPDF,
        exportNoteAsMarkdown,
        exportNoteAsPNG,
        exportShareableNote,
        copyNoteAsMarkdown,
        copyNoteAsText,
        sendNoteToPhone,
        shareNote,
        closeNote,
        archiveNote,
        requestDeleteNote,
        openReminderPanel,
    };

    virtual ~NotePopoverHost() = default;

    virtual NoteStore &store() const = 0;
    virtual Scheduler &scheduler() const = 0;
    virtual NotePopoverHostChanges &popoverChanges() const = 0;
    virtual bool offers(Operation operation) const = 0;

    // Reads.
    // The glue the popover's close will apply, when the user changed it.
    virtual std::optional<bool> pendingGlue(const QUuid &noteID) const = 0;
    virtual bool isNoteUnlocked(const QUuid &noteID) const = 0;
    // The member flags of the stack holding the note; none outside stacks.
    virtual std::optional<StackWindowFlags> stackWindowFlags(const QUuid &noteID) const = 0;
    // The note editor's formatting target: its text and whether it touches redacted text.
    virtual QString selectedText(const QUuid &noteID) const = 0;
    virtual bool selectionTouchesRedaction(const QUuid &noteID) const = 0;
    // The note window's frame in the design's screen space; none without a window.
    virtual std::optional<Rect> noteWindowFrame(const QUuid &noteID) const = 0;

    // Operations on the note.
    virtual void moveNoteWindow(const QUuid &noteID, Point origin) = 0;
    // Forced and animated; `then` runs once it has closed.
    virtual void closePopover(const QUuid &noteID, const std::function<void()> &then) = 0;
    virtual void resetNoteTextColor(const QUuid &noteID) = 0;
    virtual void toggleCollapse(const QUuid &noteID) = 0;
    virtual void toggleVoiceRecording(const QUuid &noteID) = 0;
    // Dictation into the note; offered only where a speech model serves the user's language.
    virtual bool isDictationAvailable() const = 0;
    virtual void startDictation(const QUuid &noteID) = 0;
    virtual void stopDictation() = 0;
    virtual void lockOrUnlock(const QUuid &noteID) = 0;

    // Insert grid. The page it shows is the manager's, shared by every note's popover; the
    // buttons that insert at once go to the manager's insert operations, the list buttons to its
    // list operations (each of those closes the popover first).
    virtual int lastInsertCarouselPage() const = 0;
    virtual void setLastInsertCarouselPage(int page) = 0;
    virtual void performInsertButton(InsertButtonID button, const QUuid &noteID) = 0;
    // The tour took the press of an insert button: nothing is inserted and the popover stays.
    virtual bool tourTakesInsertAction(const QUuid & /*noteID*/) { return false; }
    // Where the middle of the insert grid stands below the popover's top edge, told whenever
    // it moves: the tour points there.
    virtual void insertGridMoved(const QUuid & /*noteID*/, double /*midYFromTop*/) {}
    // A new list row at the caret, started by the marker.
    virtual void insertListMarker(const QUuid &noteID, const QString &marker) = 0;
    virtual void applyListMarker(const QUuid &noteID, const QString &marker) = 0;
    // Every selected line in the style, or no style: their list prefixes removed.
    virtual void applyListStyle(const QUuid &noteID,
                                std::optional<NoteListPrefix::RowKind::Type> style) = 0;
    // The picker of the note to embed, beside `anchor` (design screen space); the popover
    // closes once a note is picked or made.
    virtual void showEmbedNotePicker(const QUuid &noteID, const Rect &anchor) = 0;

    // Header and quick actions. The title is stored as typed while it is edited, and once more,
    // trimmed and distinct from the other notes' titles, when editing finishes.
    virtual bool isRecordingInto(const QUuid &noteID) const = 0;
    virtual bool isDictatingInto(const QUuid &noteID) const = 0;
    virtual void storeTypedTitle(const QUuid &noteID, const QString &title) = 0;
    virtual void storeFinishedTitle(const QUuid &noteID, const QString &title) = 0;
    // Becoming a favourite brings the note into view.
    virtual void setFavoriteFromPopover(const QUuid &noteID, bool favorite) = 0;
    virtual void newFolderFromPopover(const QUuid &noteID) = 0;
    // Closes the popover, then makes a new note.
    virtual void newNoteFromPopover(const QUuid &noteID) = 0;
    // Colour row.
    // The shape selected in the note's editor when the popover opened; none without one.
    virtual std::optional<QUuid> selectedShapeID(const QUuid &noteID) const = 0;
    // A paper colour or a theme; the custom colour is cleared.
    virtual void setNoteColor(const QUuid &noteID, StickyColor color) = 0;
    // Through the note's editor, which names the undo step; nothing without an open window.
    // Unrecorded changes leave the history as it is, so a picker gesture can preview its
    // colours and then record the whole gesture once.
    virtual void setShapeColor(const QUuid &noteID, const QUuid &shapeID,
                               const std::optional<QString> &hex, bool recordsUndo) = 0;

    // Window behaviour. The glue choice waits in the pending glue until the popover closes;
    // float and all-desktops apply at once.
    virtual void setPendingGlue(const QUuid &noteID, bool glued) = 0;
    virtual void removePendingGlue(const QUuid &noteID) = 0;
    virtual void setNoteFloating(const QUuid &noteID, bool floating) = 0;
    virtual void setMembersShowOnAllSpaces(const QUuid &noteID, bool value) = 0;
    virtual void setNoteShowsOnAllSpaces(const QUuid &noteID, bool value) = 0;

    // Insert menus. Each inserts into the note, after which the menu closes the popover.
    virtual void insertTable(const QUuid &noteID, FloatingTableTemplate tableTemplate) = 0;
    // The open panel, then the chosen file as a new table.
    virtual void importSpreadsheet(const QUuid &noteID) = 0;
    // The emoji kind opens the emoji picker for a sticker.
    virtual void insertShape(const QUuid &noteID, FloatingShapeKind kind) = 0;
    // The emoji picker; the emoji chosen goes into the text at the selection.
    virtual void showEmojiPicker(const QUuid &noteID) = 0;
    // The floating checklist object, placed by the caret.
    virtual void insertChecklist(const QUuid &noteID) = 0;
    // Not forced and animated: a sheet or prompt the insert opened keeps the popover.
    virtual void closePopoverAfterInsert(const QUuid &noteID) = 0;

    // Note actions; each closes the popover where it takes the user elsewhere.
    virtual void redactSelection(const QUuid &noteID) = 0;
    virtual void removeRedactionFromSelection(const QUuid &noteID) = 0;
    virtual void showCodeBlockSearch(const QUuid &noteID) = 0;
    virtual void exportNoteAsPDF(const QUuid &noteID) = 0;
    virtual void exportNoteAsMarkdown(const QUuid &noteID) = 0;
    virtual void exportNoteAsPNG(const QUuid &noteID) = 0;
    virtual void exportShareableNote(const QUuid &noteID) = 0;
    virtual void copyNoteAsMarkdown(const QUuid &noteID) = 0;
    virtual void copyNoteAsText(const QUuid &noteID) = 0;
    virtual void sendNoteToPhone(const QUuid &noteID) = 0;
    virtual void shareNote(const QUuid &noteID) = 0;
    virtual void closeNote(const QUuid &noteID) = 0;
    // Whether the archive or the delete started; refused, the hold control resets. The delete
    // follows the popover's own confirmation and asks nothing more, but the owner of a locked
    // note still authenticates. Archiving an unlocked locked note asks once more: it counts as
    // started while that question is open, and `laterAnswer` then hears whether it started
    // after all (false when the user cancels).
    virtual bool archiveNote(const QUuid &noteID, std::function<void(bool)> laterAnswer) = 0;
    virtual bool requestDeleteNote(const QUuid &noteID) = 0;
    // Close the popover first, then open the window.
    virtual void openLibrary(const QUuid &noteID) = 0;
    virtual void openSettings(const QUuid &noteID) = 0;

    // Note Info face. Showing an object closes the popover first and brings the object into
    // view in its note; a file is shown selected in the file manager, never opened; the
    // reminder panel and a linked note take the user elsewhere and close the popover first.
    virtual void revealObjectInNote(const QUuid &noteID, const QUuid &objectID) = 0;
    virtual void revealAttachmentFile(const QUuid &noteID, const QString &path) = 0;
    // The program's preview panel over the files, from `startIndex`.
    virtual void previewAttachmentFiles(const QUuid &noteID, const QStringList &files,
                                        int startIndex) = 0;
    virtual void openReminderPanel(const QUuid &noteID) = 0;
    virtual void openLinkedNote(const QUuid &noteID, const QUuid &targetNoteID) = 0;
    // Opacity and font section. Opacities are stored clamped to 0.1 to 1 (1 for a value that
    // is not finite); font and size changes are undoable in the note's editor.
    virtual void commitNoteOpacity(const QUuid &noteID, double opacity) = 0;
    virtual void commitTextOpacity(const QUuid &noteID, double opacity) = 0;
    virtual void setTextOpacityLinked(const QUuid &noteID, bool linked) = 0;
    virtual void changeNoteFont(const QUuid &noteID, const NoteFontChoice &choice) = 0;
    virtual void setNoteTextSize(const QUuid &noteID, double size) = 0;
    // Shown in the open editor only, until the size is set.
    virtual void previewNoteTextSize(const QUuid &noteID, double size) = 0;
    // Commands on the note's text, run on the next turn over its formatting target range
    // (selected again, the note brought forward when the popover does not hold the keys);
    // nothing without a shown text view. The styles toggle the typing attributes when that
    // range is empty; the size only beeps then.
    enum class TextStyle { bold, italic, underline, strikethrough };
    virtual void toggleNoteTextStyle(const QUuid &noteID, TextStyle style) = 0;
    // Levels 1 to 3; none for body text.
    virtual void applyNoteHeading(const QUuid &noteID, std::optional<int> level) = 0;
    virtual void applyNoteSelectionSize(const QUuid &noteID, double points) = 0;
    // The heading state of the target's lines; none without a shown text view.
    virtual std::optional<HeadingState> noteHeadingState(const QUuid &noteID) const = 0;
    // Every animated image of every note holds still while held; nested holds count.
    virtual void holdGIFAnimations(bool held) = 0;
};

// The host's per-note change reports.
class NotePopoverHostChanges : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    void noteStateChanged(const QUuid &noteID);
};

