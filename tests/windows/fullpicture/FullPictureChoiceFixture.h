#pragma once

#include "AskedOwner.h"
#include "FakeWindowStackProbe.h"
#include "FamilyStacks.h"
#include "FullPictureSteps.h"
#include "LogCapture.h"
#include "TestFullPictureOverview.h"
#include "TestShell.h"
#include "WindowsFixture.h"
#include "model/note/FolderFilter.h"
#include "platform/desktop/AlertRequest.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/manager/rooms/shell/ShellDeletion.h"
#include "windows/manager/rooms/shell/ShellStacks.h"
#include "windows/manager/rooms/shell/ShellWindowOrder.h"
#include "windows/previews/NotePreviews.h"
#include "windows/services/PeekedOutMembers.h"
#include "windows/services/StackMembership.h"
#include "windows/window/reach/NoteWindowFrame.h"
#include "windows/window/reach/NoteWindowPresence.h"

#include <QtCore/QSet>

// Stacks as the choice of a card sees them: the members and the peeked-out notes the test
// sets, and what it was asked to return or peek.
class ChoiceTestStacks final : public StackMembership, public PeekedOutMembers
{
public:
    QSet<QUuid> members;
    QSet<QUuid> peekedOut;
    QList<QUuid> returned;
    QList<QPair<QUuid, bool>> peekRequests;

    bool isStackMember(const QUuid &noteID) const override { return members.contains(noteID); }
    std::optional<bool> peekedOutState(const QUuid &noteID) const override
    {
        if (!members.contains(noteID))
            return std::nullopt;
        return peekedOut.contains(noteID);
    }
    bool returnPeekedNoteIfOut(const QUuid &noteID) override
    {
        if (!peekedOut.remove(noteID))
            return false;
        returned.append(noteID);
        return true;
    }
    void requestPeek(const QUuid &noteID, bool makeKey, std::function<void()>) override
    {
        peekRequests.append({noteID, makeKey});
    }
};

// A manager with an overview the test puts up over its notes, a desktop stacking order the test
// lays out, stacks it sets, an owner who answers locked notes when told, and the alerts asked.
class FullPictureChoiceFixture : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        adjustShell = [this](TestShell &shell) {
            shell.windowOrder.windowStackProbe = &probe;
            shell.deletion.authentication = &owner;
            const auto made = std::make_shared<ChoiceTestStacks>();
            installFamilyStacks(shell, made, made);
        };
    }

    TestDesktop &start(const QList<NoteRecord> &notes)
    {
        seedNotes(notes);
        TestDesktop &windows = startDesktop();
        windows.onAlert([this](const AlertRequest &alert) { alerts.append(alert); });
        return windows;
    }

    ChoiceTestStacks &stacks()
    {
        return dynamic_cast<ChoiceTestStacks &>(stackMembershipOf(*desktop));
    }

    // A new overview up over every note, on the fixture's display, once one still up has gone.
    TestFullPictureOverview &putUpOverview()
    {
        if (desktop->room<FullPictureHost>().fullPictureController())
            closeFullPicture();
        desktop->room<FullPictureHost>().presentFullPicture(
            desktop->room<NotePreviews>().notePreviews(
                desktop->room<NotePreviews>().fanOrderedNotes(FolderFilter::all()), false, true),
            0, false, true);
        TestFullPictureOverview *overview = fullPictures.current;
        EXPECT_NE(overview, nullptr);
        overview->screen = screens.screens.first();
        return *overview;
    }

    // Opens the note's window and lists it alone, topmost, at its place on the desktop.
    NoteWindow &showInPlainView(const QUuid &noteID)
    {
        desktop->openNoteWindow(noteID, false, false, false);
        NoteWindow *window = desktop->window(noteID);
        EXPECT_TRUE(waitUntilExposed(*desktop->windowWidget(noteID)));
        probe.topmostFirst = {ownWindow(*window)};
        return *window;
    }

    static StackedWindow ownWindow(NoteWindow &window)
    {
        return {noteWindowSystemID(window), StackedWindow::Kind::Own, noteWindowFrame(window)};
    }

    // Runs the open flow the choice posted, and anything else due now.
    void letTheChoiceRun() { scheduler.runDue(); }

    FakeWindowStackProbe probe;
    AskedOwner owner;
    QList<AlertRequest> alerts;
};
