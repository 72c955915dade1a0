#pragma once

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <functional>

class ContextPopoverPresenter;
class NewFolderPrompt;
class OnboardingTour;
class StackServices;

// What the notes' context popovers ask of the window manager's other features: closing and
// making notes, new folders and the tour their controls lead to,
// and the presenter that places the panels beside the note windows.
// NoteWindowManager implements it.
class NoteContextPopoverPeers
{
public:
    virtual void closeNote(const QUuid &noteID, bool discardIfBlank, bool markViewed) = 0;
    virtual const NewFolderPrompt *newFolderPromptIfMade() const = 0;
    virtual bool offersReminderPanel() const = 0;
    virtual OnboardingTour &onboardingTour() const = 0;
    virtual const std::function<void()> &preferencesOpener() const = 0;
    virtual void promptForNewFolder(const QUuid &noteID) = 0;
    // The stacks when something made them already: none means no stack holds the note.
    virtual StackServices *stackIfMade() const = 0;
    // The presenter of the panels, made on first use; the manager's child.
    virtual ContextPopoverPresenter *makeContextPopoverPresenter() = 0;

protected:
    ~NoteContextPopoverPeers() = default;
};
