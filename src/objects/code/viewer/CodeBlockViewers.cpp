/*
 * Keeps one program-wide table from block id to viewer window and sends every call through it.
 * present() adds an entry or reuses the live one, and unregisterViewer() takes it out again; the
 * calls in between look a window up by id or walk a copy of the table. The same registry holds the
 * last size given to a viewer, which storeLastContentSize() writes to the preferences of the store
 * set by useStore().
 */
#include "objects/code/viewer/CodeBlockViewers.h"

#include "model/preferences/AppPreferences.h"
#include "objects/code/viewer/CodeBlockViewerSizing.h"
#include "store/NoteStore.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>

namespace CodeBlockViewers {

namespace {

// The pointers are weak: the table does not own the windows or the store, and an entry reads as
// null once its window is destroyed.
struct Registry
{
    QHash<QUuid, QPointer<CodeBlockViewerWindow>> viewers;
    std::optional<Size> lastContentSize;
    QPointer<NoteStore> store;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

// A copy: saving or closing one viewer may close others.
QList<QPointer<CodeBlockViewerWindow>> openViewers()
{
    return registry().viewers.values();
}

} // namespace

CodeBlockViewerWindow *openFor(const QUuid &id)
{
    // An unknown id gives a default, null pointer, so "not registered" and "already destroyed"
    // both come back as nullptr.
    return registry().viewers.value(id).data();
}

CodeBlockViewerWindow &present(OpenRequest request, Scheduler &scheduler)
{
    CodeBlockViewerWindow *window = openFor(request.snippet.id);
    if (window) {
        window->configure(request.snippet, request.theme, std::move(request.callbacks));
    } else {
        window =
            new CodeBlockViewerWindow(request.snippet, request.theme, std::move(request.callbacks),
                                      scheduler, request.themeDefaults);
        // Also replaces an entry left under this id whose window is gone.
        registry().viewers.insert(request.snippet.id, window);
        if (request.owner) {
            // What the viewer still held was flushed as the note window was torn down.
            QObject::connect(request.owner, &QObject::destroyed, window,
                             &CodeBlockViewerWindow::abandon);
        }
        const std::optional<QRect> blockRect =
            request.floatingBlockOnScreen ? request.floatingBlockOnScreen() : std::nullopt;
        if (blockRect)
            window->position(*blockRect);
        else
            window->fitToScreen(request.noteWindow);
    }
    window->matchLevel(request.noteWindow);
    window->show();
    // Above its note, which may itself stay on top.
    window->raise();
    window->activateWindow();
    return *window;
}

void flushAllPendingEdits()
{
    // The null check is needed in each round, since saving an earlier window may have destroyed a
    // later one in the copy.
    for (const QPointer<CodeBlockViewerWindow> &window : openViewers())
        if (window)
            window->state().flushPendingSave();
}

void flushPendingEdits(const QList<QUuid> &ids)
{
    for (const QUuid &id : ids) {
        // Held weakly because the save may destroy the window; it is tested again before close().
        const QPointer<CodeBlockViewerWindow> window = openFor(id);
        if (!window)
            continue;
        window->state().flushPendingSave();
        if (window)
            window->close();
    }
}

bool hasOpenViewer(const QList<QUuid> &ids)
{
    return std::ranges::any_of(ids, [](const QUuid &id) { return openFor(id) != nullptr; });
}

void closeViewer(const QUuid &id)
{
    if (CodeBlockViewerWindow *window = openFor(id))
        window->close();
}

void refreshSnippet(const CodeSnippet &snippet, const CodeBlockTheme &theme)
{
    if (CodeBlockViewerWindow *window = openFor(snippet.id))
        window->configure(snippet, theme);
}

void syncSnippet(const CodeSnippet &snippet)
{
    if (CodeBlockViewerWindow *window = openFor(snippet.id))
        window->syncSnippet(snippet);
}

QList<QWidget *> visibleViewerWindows()
{
    QList<QWidget *> windows;
    for (const QPointer<CodeBlockViewerWindow> &window : openViewers())
        if (window && window->isVisible())
            windows.append(window);
    return windows;
}

void useStore(NoteStore *store)
{
    registry().store = store;
}

Size preferredContentSize()
{
    const NoteStore *store = registry().store;
    // Without a store, 0 stands for both stored dimensions.
    return CodeBlockViewerSizing::preferredContentSize(
        registry().lastContentSize, store ? store->preferences().blockEditorWidth : 0,
        store ? store->preferences().blockEditorHeight : 0);
}

void rememberContentSize(Size size)
{
    registry().lastContentSize = size;
}

void storeLastContentSize()
{
    NoteStore *store = registry().store;
    const std::optional<Size> size = registry().lastContentSize;
    if (!store || !size)
        return;
    // The whole preferences are copied and set back with two fields changed, so the other settings
    // keep their values.
    AppPreferences preferences = store->preferences();
    preferences.blockEditorWidth = size->width;
    preferences.blockEditorHeight = size->height;
    store->setPreferences(std::move(preferences));
}

void forgetContentSize()
{
    registry().lastContentSize.reset();
}

void unregisterViewer(const CodeBlockViewerWindow &window)
{
    auto &viewers = registry().viewers;
    const auto found = viewers.constFind(window.snippetID());
    // A viewer opened for the same block meanwhile keeps its place.
    if (found != viewers.cend() && (found->isNull() || found->data() == &window))
        viewers.erase(found);
}

} // namespace CodeBlockViewers
