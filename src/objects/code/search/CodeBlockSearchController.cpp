/*
 * Ties a note's search state to its panel, its text view and the block editors. show() finds or
 * creates the controller in a registry keyed by note id, then follow() loads the blocks and
 * subscribes to later changes. A pick in the panel travels through the state to open(), which
 * opens the block's editor and selects the hit there. Closing the panel by whatever route ends in
 * panelClosed(), which undoes the registration and schedules the controller's deletion.
 */
#include "objects/code/search/CodeBlockSearchController.h"

#include "editor/floating/FloatingObjectInserter.h"
#include "editor/textview/MirvoTextView.h"
#include "model/values/Logging.h"
#include "objects/code/CodeBlockController.h"
#include "objects/code/search/CodeBlockFindBar.h"
#include "objects/code/search/CodeBlockSearchOpening.h"
#include "objects/code/search/CodeBlockSearchPanel.h"
#include "objects/code/search/CodeBlockSearchPlacement.h"
#include "platform/desktop/ScreenSpace.h"

#include <QtCore/QHash>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QTextEdit>

namespace {

QHash<QUuid, CodeBlockSearchController *> &openControllers()
{
    static QHash<QUuid, CodeBlockSearchController *> controllers;
    return controllers;
}

} // namespace

// The panel keeps a reference to m_state, so m_state must stay declared before m_panel: it is then
// built first and destroyed last.
CodeBlockSearchController::CodeBlockSearchController(const QUuid &noteID)
    : m_noteID(noteID)
    , m_panel(std::make_unique<CodeBlockSearchPanel>(m_state))
{
    connect(&m_state, &CodeBlockSearchState::pickRequested, this,
            &CodeBlockSearchController::open);
    connect(m_panel.get(), &CodeBlockSearchPanel::closed, this,
            &CodeBlockSearchController::panelClosed);
}

// Defaulted here, where CodeBlockSearchPanel is a complete type, as the unique_ptr member needs
// for deleting it.
CodeBlockSearchController::~CodeBlockSearchController() = default;

CodeBlockSearchController &CodeBlockSearchController::show(const QUuid &noteID,
                                                           MirvoTextView &textView,
                                                           const QWidget *noteWindow)
{
    CodeBlockSearchController *controller = openFor(noteID);
    const bool isNew = !controller;
    if (isNew) {
        controller = new CodeBlockSearchController(noteID);
        openControllers().insert(noteID, controller);
    }
    controller->follow(textView);
    // Only a new panel is placed; one already open stays where the user moved it.
    if (isNew)
        controller->placeBeside(noteWindow);
    CodeBlockSearchPanel &panel = controller->panel();
    panel.show();
    panel.raise();
    panel.activateWindow();
    return *controller;
}

CodeBlockSearchController *CodeBlockSearchController::openFor(const QUuid &noteID)
{
    // A note without an entry gives a null pointer, the default value of a pointer type.
    return openControllers().value(noteID);
}

QList<QUuid> CodeBlockSearchController::openNoteIDs()
{
    return openControllers().keys();
}

void CodeBlockSearchController::closeFor(const QUuid &noteID)
{
    if (CodeBlockSearchController *controller = openFor(noteID))
        controller->panel().close();
}

void CodeBlockSearchController::follow(MirvoTextView &textView)
{
    m_textView = &textView;
    // Without this, each further show() would add a connection and the blocks would be read
    // several times for one change.
    disconnect(m_blocksChanged);
    m_blocksChanged = connect(&CodeBlocksHub::shared(), &CodeBlocksHub::codeBlocksChanged, this,
                              [this](MirvoTextView *changed) {
                                  // The hub is shared by the text views, so changes in other notes
                                  // are filtered out. The null check comes first because
                                  // m_textView turns null when its view is destroyed, and two
                                  // nulls would compare equal.
                                  if (changed && changed == m_textView)
                                      m_state.setSnippets(
                                          changed->objectInserter().codeSnippetsForSearch());
                              });
    // The hub reports only later changes, so the present blocks are read at once.
    m_state.setSnippets(textView.objectInserter().codeSnippetsForSearch());
}

void CodeBlockSearchController::placeBeside(const QWidget *noteWindow)
{
    if (!noteWindow)
        return;
    const QScreen *screen = noteWindow->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The panel has not been shown yet; its size is the one its constructor set with resize().
    const Size size = Size::from(QSizeF(m_panel->size()));
    const std::optional<Point> origin = CodeBlockSearchPlacement::originBeside(
        ScreenSpace::fromQt(QRectF(noteWindow->geometry())), size,
        ScreenSpace::visibleFrameOf(*screen));
    // The design's origin is the bottom-left corner; Qt places the top-left one.
    if (origin)
        m_panel->move(ScreenSpace::toQt(Rect(*origin, size)).topLeft().toPoint());
}

void CodeBlockSearchController::open(const CodeBlockSearchMatch &match)
{
    // The note's view may be gone while the panel is still open.
    if (!m_textView)
        return;
    QTextEdit *editor = openCodeBlockEditor(*m_textView, match.snippetID);
    if (!editor)
        return;
    // The query as typed, spaces and all: the editor's find trims it the same way.
    if (selectSearchHit(*editor, m_state.query(), match.matchRangeInSnippet))
        qCInfo(lcWindows).noquote() << "code search selected" << editor->textCursor().selectedText()
                                    << "in block" << match.snippetIndex;
}

void CodeBlockSearchController::panelClosed()
{
    disconnect(m_blocksChanged);
    // The note may already have a newer controller, as this one lives on until its deferred
    // deletion; only its own entry may be removed.
    if (openControllers().value(m_noteID) == this)
        openControllers().remove(m_noteID);
    // This runs inside the panel's closeEvent(), and the controller owns the panel, so deleting at
    // once would destroy the panel in the middle of its own call.
    deleteLater();
}
