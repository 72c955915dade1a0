/*
 * Finds, makes, refreshes and closes editor windows by the id of their block, through one table
 * shared by the whole program. A new window enters the table in make and leaves it when destroyed;
 * present reuses the registered window if there is one. Discarding sends the original snippet
 * through the window's save callback, with a flag raised during that call for others to ask about.
 */
#include "objects/code/CodeBlockEditorWindow.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>

// The program's open editor windows, one per block id, and the discard under way.
namespace {

// The pointers do not own the windows and turn null when one is destroyed, so an entry must be
// tested before use.
QHash<QUuid, QPointer<CodeBlockEditorWindow>> &openWindows()
{
    static QHash<QUuid, QPointer<CodeBlockEditorWindow>> windows;
    return windows;
}

bool revertingToBaseline = false;

} // namespace

CodeBlockEditorWindow *CodeBlockEditorWindow::openFor(const QUuid &id)
{
    return openWindows().value(id).data();
}

CodeBlockEditorWindow *CodeBlockEditorWindow::make(const CodeSnippet &snippet,
                                                   const CodeBlockTheme &theme, Callbacks callbacks,
                                                   Scheduler &scheduler)
{
    auto *window = new CodeBlockEditorWindow(snippet, theme, std::move(callbacks), scheduler);
    openWindows().insert(snippet.id, window);
    const QUuid id = snippet.id;
    // A window reopened for the same block meanwhile keeps its place.
    connect(window, &QObject::destroyed, [id, window] {
        // The guarded pointer is normally null already when this signal arrives, and the entry
        // goes. The address of the dying window is compared, not followed.
        const QPointer<CodeBlockEditorWindow> registered = openWindows().value(id);
        if (registered.isNull() || registered.data() == window)
            openWindows().remove(id);
    });
    return window;
}

CodeBlockEditorWindow &
CodeBlockEditorWindow::present(const CodeSnippet &snippet, const CodeBlockTheme &theme,
                               Callbacks callbacks, Scheduler &scheduler, const QWidget *noteWindow,
                               const std::function<std::optional<QRect>()> &anchor)
{
    CodeBlockEditorWindow *window = openFor(snippet.id);
    if (window) {
        // A reused window gets the new callbacks but stays where it is on the screen; placing is
        // for new windows.
        window->configure(snippet, theme, std::move(callbacks));
    } else {
        window = make(snippet, theme, std::move(callbacks), scheduler);
        window->placeNearAnchor(anchor ? anchor() : std::nullopt);
    }
    window->followNoteWindowLevel(noteWindow);
    window->show();
    window->raise();
    window->activateWindow();
    return *window;
}

void CodeBlockEditorWindow::closeFor(const QUuid &id)
{
    if (CodeBlockEditorWindow *window = openFor(id))
        window->QWidget::close();
}

void CodeBlockEditorWindow::refreshOpen(const CodeSnippet &snippet, const CodeBlockTheme &theme)
{
    // No callbacks are passed, so the window keeps those it has.
    if (CodeBlockEditorWindow *window = openFor(snippet.id))
        window->configure(snippet, theme);
}

void CodeBlockEditorWindow::updateOpenSnippet(const CodeSnippet &snippet)
{
    // A window's own save comes back with the snippet it already holds; skipping it leaves the
    // editor undisturbed.
    if (CodeBlockEditorWindow *window = openFor(snippet.id);
        window && !(window->snippet() == snippet))
        window->configure(snippet, window->theme());
}

void CodeBlockEditorWindow::flushAllPendingEdits()
{
    // The loop runs over a copy of the values, so a save that opens or closes a window does not
    // upset it.
    for (const QPointer<CodeBlockEditorWindow> &window : openWindows().values())
        if (window)
            window->saveNow();
}

bool CodeBlockEditorWindow::isRevertingToBaseline()
{
    return revertingToBaseline;
}

void CodeBlockEditorWindow::discardChanges()
{
    // A save still waiting would otherwise write the discarded typing back after the revert.
    m_pendingSave.cancel();
    const QPointer<CodeBlockEditorWindow> self(this);
    // The baseline is the snippet the window was made with; saving and configuring leave it as it
    // is. It is copied because the callback may destroy the window.
    const CodeSnippet baseline = m_baseline;
    if (m_callbacks.save) {
        revertingToBaseline = true;
        m_callbacks.save(baseline);
        revertingToBaseline = false;
    }
    if (!self)
        return;
    // The callback may have come back through configure, which keeps unsaved typing on show.
    // Showing the baseline afterwards replaces that typing and clears its mark.
    m_snippet = baseline;
    showSnippet(m_snippet);
}
