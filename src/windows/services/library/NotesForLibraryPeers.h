#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class NewFolderPrompt;
class QObject;
class QUndoStack;
class QWidget;
class StackServices;
struct NotePreview;
struct NoteRecord;

// What the library window's answers ask of the window manager's other features: opening and
// making notes, new folders, the stacks and the manager's own signals. NoteWindowManager implements
// it.
class NotesForLibraryPeers
{
public:
    virtual void openNoteRestoringStack(const QUuid &noteID, bool activate, bool fadeIn,
                                        std::function<void()> completion) = 0;
    virtual NewFolderPrompt &newFolderPrompt() = 0;
    virtual void announce(const QString &text, const QWidget *element) = 0;
    virtual Rect frameOnVisibleScreen(const Rect &frame) const = 0;
    virtual const std::function<void()> &preferencesOpener() const = 0;
    // The stacks when something made them already: the library makes none only to ask.
    virtual StackServices *stackIfMade() const = 0;
    // The manager's signal, heard by `context` until it goes.
    virtual void observeLibraryCreateNoteRequests(QObject *context,
                                                  std::function<void()> createNote) = 0;

protected:
    ~NotesForLibraryPeers() = default;
};
