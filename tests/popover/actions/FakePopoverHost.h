/*
 * Stands in for the window manager when parts of the popover are tested. Data goes out through
 * snapshot(), which copies the public fields, and comes back as calls that change those fields,
 * add a line to the log or do nothing. A test therefore sets fields to choose the state and the
 * answers, lets the code under test act, and then looks at the record, the log and the count of
 * writes. A glue choice is only held as pending until closePopover() without arguments settles it.
 */
#pragma once

#include "model/appearance/fonts/NoteFontChoice.h"
#include "model/popover/WindowBehaviourState.h"
#include "objects/media/images/SliderGIFPauses.h"
#include "popover/shell/PopoverSnapshot.h"
#include "windows/services/NotePopoverHost.h"

#include <QtCore/QStringList>
#include <cstdlib>
#include <set>

// A window manager for one note: its record and pending glue change as the real one's do, and
// every call is logged. The sections read nothing but their snapshot: the store, the scheduler
// and the shell's own operations are never reached.
class FakePopoverHost final : public NotePopoverHost
{
public:
    explicit FakePopoverHost(NoteRecord note) : record(std::move(note)) {}

    // A copy of the state at this moment: later changes to the fields show only in a new snapshot,
    // so a section has to be refreshed with one.
    PopoverSnapshot snapshot() const
    {
        PopoverSnapshot shown;
        shown.noteID = record.id;
        shown.note = record;
        shown.pendingGlue = pendingGlueChoice;
        shown.stack = stack;
        shown.unlocked = isUnlocked;
        shown.accentTint = QColor(51, 102, 153);
        shown.accentForeground = Qt::white;
        return shown;
    }
    // What the manager does when the popover closes: the pending glue is written unless it
    // equals what is stored.
    void closePopover()
    {
        // For a note in a stack the stored value is the flag shared by the members, otherwise the
        // note's own. With true pending and false stored, the result is true, which counts as one
        // write.
        const std::optional<bool> glued = pendingGlueToCommit(
            pendingGlueChoice, stack ? stack->membersGluedToDesktop : record.isGluedToDesktop);
        // Cleared before the early return, so a choice that equals the stored value is dropped as
        // well.
        pendingGlueChoice.reset();
        if (!glued)
            return;
        ++writes;
        record.isGluedToDesktop = *glued;
        // Glued and floating exclude each other, so gluing ends floating. Ungluing leaves the
        // floating flag as it is.
        if (*glued)
            record.isFloating = false;
    }

    // Everything is offered unless a test lists it in unavailable.
    bool offers(Operation operation) const override { return !unavailable.contains(operation); }
    // A reference has to be returned and the fake has none to give, so a call ends the test
    // program at once.
    NoteStore &store() const override { std::abort(); }
    Scheduler &scheduler() const override { std::abort(); }
    NotePopoverHostChanges &popoverChanges() const override { std::abort(); }
    // The id is ignored here and in the other overrides: the fake knows a single note and answers
    // for it whatever id is passed.
    std::optional<bool> pendingGlue(const QUuid &) const override { return pendingGlueChoice; }
    bool isNoteUnlocked(const QUuid &) const override { return isUnlocked; }
    // The same value snapshot() hands out, so asking the host and reading the snapshot agree as
    // long as the field is unchanged.
    std::optional<StackWindowFlags> stackWindowFlags(const QUuid &) const override
    {
        return stack;
    }
    QString selectedText(const QUuid &) const override { return {}; }
    bool selectionTouchesRedaction(const QUuid &) const override { return false; }
    std::optional<Rect> noteWindowFrame(const QUuid &) const override { return std::nullopt; }
    void moveNoteWindow(const QUuid &, Point) override {}
    // Only logs and runs the continuation, at once and inside the call. Unlike the overload
    // without arguments, it does not settle the pending glue, so a test that wants it written has
    // to call that one itself.
    void closePopover(const QUuid &, const std::function<void()> &then) override
    {
        calls << QStringLiteral("close");
        if (then)
            then();
    }
    std::optional<QUuid> selectedShapeID(const QUuid &) const override { return std::nullopt; }
    // The overrides with empty bodies leave no trace in calls, so a test cannot tell from the log
    // whether they were reached.
    void setNoteColor(const QUuid &, StickyColor) override {}
    void setShapeColor(const QUuid &, const QUuid &, const std::optional<QString> &,
                       bool) override
    {
    }
    void resetNoteTextColor(const QUuid &) override {}
    void toggleCollapse(const QUuid &) override {}
    void toggleVoiceRecording(const QUuid &) override {}
    bool isDictationAvailable() const override { return false; }
    void startDictation(const QUuid &) override {}
    void stopDictation() override {}
    void lockOrUnlock(const QUuid &) override {}
    // Insert grid.
    int lastInsertCarouselPage() const override { return 0; }
    // The page is not kept: lastInsertCarouselPage() goes on answering 0.
    void setLastInsertCarouselPage(int) override {}
    void performInsertButton(InsertButtonID, const QUuid &) override {}
    void insertListMarker(const QUuid &, const QString &) override {}
    void applyListMarker(const QUuid &, const QString &) override {}
    void applyListStyle(const QUuid &, std::optional<NoteListPrefix::RowKind::Type>) override {}
    void showEmbedNotePicker(const QUuid &, const Rect &) override {}

    // Header and quick actions.
    bool isRecordingInto(const QUuid &) const override { return false; }
    bool isDictatingInto(const QUuid &) const override { return false; }
    void storeTypedTitle(const QUuid &, const QString &) override {}
    void storeFinishedTitle(const QUuid &, const QString &) override {}
    void setFavoriteFromPopover(const QUuid &, bool) override {}
    void newFolderFromPopover(const QUuid &) override {}
    void newNoteFromPopover(const QUuid &) override {}

    // Insert menus.
    void insertTable(const QUuid &, FloatingTableTemplate) override {}
    void importSpreadsheet(const QUuid &) override {}
    void insertShape(const QUuid &, FloatingShapeKind) override {}
    void showEmojiPicker(const QUuid &) override {}
    void insertChecklist(const QUuid &) override {}
    void closePopoverAfterInsert(const QUuid &) override {}

    // Touches neither the record nor writes; the choice counts as written only once closePopover()
    // commits it.
    void setPendingGlue(const QUuid &, bool glued) override { pendingGlueChoice = glued; }
    void removePendingGlue(const QUuid &) override { pendingGlueChoice.reset(); }
    // Written to the record straight away, and counted even if the value stays the same. Turning
    // floating on also drops a pending glue and clears the stored one: with glue pending as true,
    // the note ends up floating, not glued, with nothing pending. Turning it off leaves both glue
    // values alone.
    void setNoteFloating(const QUuid &, bool floating) override
    {
        ++writes;
        if (floating)
            pendingGlueChoice.reset();
        record.isFloating = floating;
        if (floating)
            record.isGluedToDesktop = false;
    }
    // The flag is logged as 1 or 0, so true gives "stack all desktops 1". Neither this nor the
    // call for a single note changes the record or the stack.
    void setMembersShowOnAllSpaces(const QUuid &, bool value) override
    {
        calls << QStringLiteral("stack all desktops %1").arg(value);
    }
    void setNoteShowsOnAllSpaces(const QUuid &, bool value) override
    {
        calls << QStringLiteral("note all desktops %1").arg(value);
    }
    void redactSelection(const QUuid &) override { calls << QStringLiteral("redact"); }
    void removeRedactionFromSelection(const QUuid &) override
    {
        calls << QStringLiteral("unredact");
    }
    void showCodeBlockSearch(const QUuid &) override { calls << QStringLiteral("find in code"); }
    void exportNoteAsPDF(const QUuid &) override { calls << QStringLiteral("pdf"); }
    void exportNoteAsMarkdown(const QUuid &) override { calls << QStringLiteral("markdown"); }
    void exportNoteAsPNG(const QUuid &) override { calls << QStringLiteral("png"); }
    void exportShareableNote(const QUuid &) override { calls << QStringLiteral("shareable"); }
    void copyNoteAsMarkdown(const QUuid &) override { calls << QStringLiteral("copy markdown"); }
    void copyNoteAsText(const QUuid &) override { calls << QStringLiteral("copy text"); }
    void sendNoteToPhone(const QUuid &) override { calls << QStringLiteral("phone"); }
    void shareNote(const QUuid &) override { calls << QStringLiteral("share"); }
    void closeNote(const QUuid &) override { calls << QStringLiteral("close note"); }
    // The return value says whether the archive started. The callback is kept even when that is
    // false, and the fake never runs it: a test calls archiveLaterAnswer itself to play the answer
    // to a further question. Each call replaces the callback of the one before.
    bool archiveNote(const QUuid &, std::function<void(bool)> laterAnswer) override
    {
        calls << QStringLiteral("archive");
        archiveLaterAnswer = std::move(laterAnswer);
        return archiveStarts;
    }
    // Only logs the request and answers with deleteStarts; the record stays as it was.
    bool requestDeleteNote(const QUuid &) override
    {
        calls << QStringLiteral("delete");
        return deleteStarts;
    }
    void openLibrary(const QUuid &) override { calls << QStringLiteral("library"); }
    void openSettings(const QUuid &) override { calls << QStringLiteral("settings"); }
    void revealObjectInNote(const QUuid &, const QUuid &) override {}
    void revealAttachmentFile(const QUuid &, const QString &) override {}
    void previewAttachmentFiles(const QUuid &, const QStringList &, int) override {}
    void openReminderPanel(const QUuid &) override {}
    void openLinkedNote(const QUuid &, const QUuid &) override {}

    // Opacity and font section: every call logged; the image hold reaches the real counter.
    void commitNoteOpacity(const QUuid &, double opacity) override
    {
        // Numbers are logged in their shortest form, so 0.5 gives "note opacity 0.5". The record
        // is not changed, so the next snapshot still shows the old opacity.
        calls << QStringLiteral("note opacity %1").arg(opacity);
    }
    void commitTextOpacity(const QUuid &, double opacity) override
    {
        calls << QStringLiteral("text opacity %1").arg(opacity);
    }
    void setTextOpacityLinked(const QUuid &, bool linked) override
    {
        calls << QStringLiteral("link %1").arg(linked);
    }
    void changeNoteFont(const QUuid &, const NoteFontChoice &choice) override
    {
        calls << QStringLiteral("font ") + choice.id;
    }
    void setNoteTextSize(const QUuid &, double size) override
    {
        calls << QStringLiteral("size %1").arg(size);
    }
    void previewNoteTextSize(const QUuid &, double size) override
    {
        // Worded differently from a size that is set, so a test can tell the previews from the
        // final value.
        calls << QStringLiteral("preview size %1").arg(size);
    }
    void toggleNoteTextStyle(const QUuid &, TextStyle style) override
    {
        // Logged as the number of the enumerator, so reordering TextStyle changes the text tests
        // compare with.
        calls << QStringLiteral("style %1").arg(int(style));
    }
    void applyNoteHeading(const QUuid &, std::optional<int> level) override
    {
        // No level and level 0 both give "heading 0", so the log cannot tell them apart.
        calls << QStringLiteral("heading %1").arg(level.value_or(0));
    }
    void applyNoteSelectionSize(const QUuid &, double points) override
    {
        calls << QStringLiteral("selection size %1").arg(points);
    }
    std::optional<HeadingState> noteHeadingState(const QUuid &) const override
    {
        return headingState;
    }
    // Not logged, unlike the calls around it. The counter it reaches lies outside this object, so
    // each hold needs its release, or the animations stay suspended after the fake is gone.
    void holdGIFAnimations(bool held) override
    {
        if (held)
            suspendGIFAnimations();
        else
            resumeGIFAnimations();
    }

    // Open for tests to edit directly; such edits do not count as writes.
    NoteRecord record;
    // Empty means that no choice was made, which is not the same as false, a choice to unglue.
    std::optional<bool> pendingGlueChoice;
    // Empty for a note that is in no stack. Once set, its glue flag is the one closePopover()
    // compares with.
    std::optional<StackWindowFlags> stack;
    bool isUnlocked = false;
    // What archiveNote() returns; false plays a manager that refuses.
    bool archiveStarts = true;
    // What the archive hears once a further question is answered.
    std::function<void(bool)> archiveLaterAnswer;
    // What requestDeleteNote() returns.
    bool deleteStarts = true;
    std::set<Operation> unavailable;
    // Counts committed glue changes and calls to setNoteFloating(); the other operations show up
    // in calls, if at all.
    int writes = 0;
    // One entry for each logged call, in the order they came, so comparing the whole list also
    // checks order and repeats.
    QStringList calls;
    // What the note's text view reports; none without one.
    std::optional<HeadingState> headingState;
};
