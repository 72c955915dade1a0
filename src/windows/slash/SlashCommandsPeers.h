#pragma once

#include <QtCore/QUuid>
#include <functional>

// What the slash catalogue's commands ask of the window manager's other features: the new
// folder prompt and the preferences.
// NoteWindowManager implements it.
class SlashCommandsPeers
{
public:
    virtual void promptForNewFolder(const QUuid &noteID) = 0;
    virtual const std::function<void()> &preferencesOpener() const = 0;

protected:
    ~SlashCommandsPeers() = default;
};
