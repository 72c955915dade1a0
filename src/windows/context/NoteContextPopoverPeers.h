#pragma once

#include "windows/sharing/NoteCopyFailure.h"

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <expected>
#include <functional>

class ContextPopoverPresenter;
class NewFolderPrompt;
class OnboardingTour;
class QClipboard;
class StackServices;

// What the notes' context popovers ask of the window manager's other features: the exports,
// voice, archive and deletion their controls lead to, and the presenter that places the panels
// beside the note windows. NoteWindowManager implements it.
class NoteContextPopoverPeers
{
public:
    virtual void closeNote(const QUuid &noteID, bool discardIfBlank, bool markViewed) = 0;
    virtual void copyNoteTextToPasteboard(
        QClipboard &clipboard, const std::function<void(NoteCopyFailure)> &onFailure,
        const std::function<std::expected<QString, NoteCopyFailure>()> &producer) = 0;
    virtual void deleteLockedNoteAfterAuthentication(const QUuid &noteID,
                                                     std::function<void()> completion) = 0;
    virtual bool deleteNote(const QUuid &noteID) = 0;
    virtual void exportMarkdown(const QUuid &noteID) = 0;
    virtual void exportPDF(const QUuid &noteID) = 0;
    virtual void exportPNG(const QUuid &noteID) = 0;
    virtual void exportShareableNote(const QUuid &noteID) = 0;
    virtual void insertGridMoved(const QUuid &noteID, double midYFromTop) = 0;
    virtual std::expected<QString, NoteCopyFailure> markdownTextForCopy(const QUuid &noteID) = 0;
    virtual const NewFolderPrompt *newFolderPromptIfMade() const = 0;
    virtual bool offersCodeBlockSearch() const = 0;
    virtual bool offersReminderPanel() const = 0;
    virtual OnboardingTour &onboardingTour() const = 0;
    virtual void performNewNoteCommand(bool skipLibraryRouting, bool titleFirst) = 0;
    virtual const std::function<void()> &preferencesOpener() const = 0;
    virtual void promptForNewFolder(const QUuid &noteID) = 0;
    virtual void showCodeBlockSearch(const QUuid &noteID) = 0;
    // The stacks when something made them already: none means no stack holds the note.
    virtual StackServices *stackIfMade() const = 0;
    virtual void toggleCollapse(const QUuid &noteID) = 0;
    virtual void toggleVoiceRecording(const QUuid &noteID) = 0;
    virtual bool tourTakesInsertAction(const QUuid &noteID) = 0;
    // The presenter of the panels, made on first use; the manager's child.
    virtual ContextPopoverPresenter *makeContextPopoverPresenter() = 0;

protected:
    ~NoteContextPopoverPeers() = default;
};
