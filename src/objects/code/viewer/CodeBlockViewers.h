#pragma once

#include "model/values/Geometry.h"
#include "objects/code/viewer/CodeBlockViewerWindow.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class NoteStore;

// The open block viewers of the program, one per block id, and the one way every opener shows a
// block. The rest of the program reaches open viewers only through these calls: to save what
// they still hold before notes are written, to refresh them after a block changed and to close
// them when their block or note goes. Main thread only.
namespace CodeBlockViewers {

struct OpenRequest
{
    CodeSnippet snippet;
    CodeBlockTheme theme;
    CodeBlockViewerWindow::Callbacks callbacks;
    // The note window the viewer goes beside and whose level it takes.
    const QWidget *noteWindow = nullptr;
    // The owner of the block: its viewer closes when it goes.
    QObject *owner = nullptr;
    // A floating block's rectangle on screen; a new viewer opens centred on it.
    std::function<std::optional<QRect>()> floatingBlockOnScreen;
    // Which theme new blocks of the block's kind take, for the theme menu.
    CodeViewerThemeDefaults themeDefaults;
};

// Refreshes and raises the block's open viewer, or opens a new one beside the note; either is
// shown and takes the keyboard.
CodeBlockViewerWindow &present(OpenRequest request, Scheduler &scheduler);
CodeBlockViewerWindow *openFor(const QUuid &id);

// Every viewer's waiting edit is saved now; the windows stay open.
void flushAllPendingEdits();
// The viewers of these blocks save their waiting edits and close; others stay as they are.
void flushPendingEdits(const QList<QUuid> &ids);
bool hasOpenViewer(const QList<QUuid> &ids);
// Closes the block's viewer, which saves what it still holds.
void closeViewer(const QUuid &id);
// The block's viewer takes the block and theme as its owner now has them.
void refreshSnippet(const CodeSnippet &snippet, const CodeBlockTheme &theme);
// The block's viewer follows a block that differs from its own, keeping theme and callbacks.
void syncSnippet(const CodeSnippet &snippet);
QList<QWidget *> visibleViewerWindows();

// The preferences that keep the last viewer size across launches.
void useStore(NoteStore *store);
Size preferredContentSize();
// A size the user gave a viewer; it reaches the preferences when a viewer closes.
void rememberContentSize(Size size);
void storeLastContentSize();
// Forgets the size given in this run (tests start each case afresh).
void forgetContentSize();

// Called by the window itself as it closes or goes.
void unregisterViewer(const CodeBlockViewerWindow &window);

} // namespace CodeBlockViewers
