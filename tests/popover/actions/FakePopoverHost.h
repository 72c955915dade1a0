#pragma once

#include "popover/actions/NotePopoverHostPending.h"
#include "popover/actions/PendingGlueCommit.h"

#include <QtCore/QHash>
#include <set>
#include <QtCore/QStringList>

// A window manager for one note: its record and pending glue change as the real one's do, and
// every call is logged.
class FakePopoverHost final : public NotePopoverHostPending
{
public:
    explicit FakePopoverHost(NoteRecord note) : record(std::move(note)) {}

    PopoverSnapshot snapshot() const
    {
        PopoverSnapshot shown;
        shown.noteID = record.id;
        shown.record = record;
        shown.pendingGlue = pendingGlue;
        shown.stack = stack;
        shown.isUnlocked = isUnlocked;
        shown.accentTint = QColor(51, 102, 153);
        shown.accentForeground = Qt::white;
        return shown;
    }
    // What the manager does when the popover closes, or the quit path before it.
    void closePopover() { applyPendingGlueNow(*this, snapshot()); }

    bool isAvailable(PopoverOperation operation) const override
    {
        return !unavailable.contains(operation);
    }
    void setPendingGlue(const QUuid &, bool glued) override { pendingGlue = glued; }
    void removePendingGlue(const QUuid &) override { pendingGlue.reset(); }
    void applyGlue(const QUuid &, bool glued) override
    {
        ++writes;
        record.isGluedToDesktop = glued;
        if (glued)
            record.isFloating = false;
    }
    void setNoteFloating(const QUuid &, bool floating) override
    {
        ++writes;
        if (floating)
            pendingGlue.reset();
        record.isFloating = floating;
        if (floating)
            record.isGluedToDesktop = false;
    }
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
    bool archiveNote(const QUuid &) override
    {
        calls << QStringLiteral("archive");
        return archiveStarts;
    }
    bool requestDeleteNote(const QUuid &) override
    {
        calls << QStringLiteral("delete");
        return deleteStarts;
    }
    void openLibrary(const QUuid &) override { calls << QStringLiteral("library"); }
    void openSettings(const QUuid &) override { calls << QStringLiteral("settings"); }

    NoteRecord record;
    std::optional<bool> pendingGlue;
    std::optional<StackWindowFlags> stack;
    bool isUnlocked = false;
    bool archiveStarts = true;
    bool deleteStarts = true;
    std::set<PopoverOperation> unavailable;
    int writes = 0;
    QStringList calls;
};
