/*
 * Ties one block's state, its editor and a top-level window together. Placement requests run
 * through place, which fits the client area to the screen, positions the whole frame, and repeats
 * the work once the window manager has added its decoration. Keys are caught by an
 * application-wide filter and turned into requests on the state or shortcuts of the editor.
 * closeEvent runs the final saves in a fixed order, and since callbacks can end the window's life,
 * code that follows them checks or avoids members.
 */
#include "objects/code/viewer/CodeBlockViewerWindow.h"

#include "model/appearance/EditorColorTokens.h"
#include "model/codeblocks/CodeBlockLanguages.h"
#include "model/values/Rgb.h"
#include "objects/code/toolbar/CodeToolbarPalette.h"
#include "objects/code/viewer/CodeBlockExpandedView.h"
#include "objects/code/viewer/CodeBlockViewerSizing.h"
#include "objects/code/viewer/CodeBlockViewers.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/input/ShortcutKeyCharacter.h"

#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMoveEvent>
#include <QtGui/QResizeEvent>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

namespace {

QPalette paletteFrom(const EditorColorTokens &tokens)
{
    QPalette palette = CodeToolbarPalette::make(tokens);
    palette.setColor(QPalette::Window, tokens.windowBackground.toQColor());
    palette.setColor(QPalette::AlternateBase, tokens.headerBackground.toQColor());
    palette.setColor(QPalette::Disabled, QPalette::Text, tokens.disabledText.toQColor());
    return palette;
}

// Keypad and group-switch flags are left out, so they do not spoil an exact comparison of the
// chord.
constexpr Qt::KeyboardModifiers viewerChordModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

} // namespace

CodeBlockViewerWindow::CodeBlockViewerWindow(const CodeSnippet &snippet,
                                             const CodeBlockTheme &theme, Callbacks callbacks,
                                             Scheduler &scheduler,
                                             CodeViewerThemeDefaults themeDefaults)
    : QWidget(nullptr, Qt::Tool), m_snippetID(snippet.id),
      m_state(new CodeBlockViewerState(snippet, theme, std::move(callbacks.save),
                                       std::move(callbacks.applyThemeToAll), scheduler, this)),
      m_scheduler(scheduler), m_themeDefaults(themeDefaults)
{
    // Closing also deletes the window, hence the QPointer guards around calls that may close it.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Called directly for the first editor; the connection below covers later changes of kind.
    followKindOfBlock();
    connect(m_state, &CodeBlockViewerState::snippetChanged, this,
            &CodeBlockViewerWindow::followKindOfBlock);

    setMinimumSize(CodeBlockViewerSizing::minimumSize.toQSizeF().toSize());
    setMaximumSize(CodeBlockViewerSizing::maximumSize.toQSizeF().toSize());
    // Keeps resizeEvent from remembering this size as one the user chose.
    m_isApplyingScreenFit = true;
    resize(CodeBlockViewers::preferredContentSize().toQSizeF().toSize());
    m_isApplyingScreenFit = false;
    setWindowTitle(titleFor(snippet));
    applyAppearance();
    // On the application rather than on this window, because key events go to the focused child
    // and a filter here would not see them.
    qApp->installEventFilter(this);
}

void CodeBlockViewerWindow::followKindOfBlock()
{
    const bool textBlock = m_state->snippet().isTextBlock();
    // Runs on each snippet change, so an unchanged kind must keep the editor, with its cursor and
    // unsaved text.
    if (m_content && m_content->isTextBlock() == textBlock)
        return;
    if (m_content) {
        // The old editor's working copy was of the other kind: nothing of it is saved, and it
        // hears the state no more; the new editor seeds its own baseline.
        m_state->disconnect(m_content);
        m_state->cancelPendingSave();
        m_state->setBaseline(std::nullopt);
    }
    // The editor may call back after the window has gone; a plain pointer would dangle.
    const QPointer<CodeBlockViewerWindow> weak(this);
    auto *content = new CodeBlockExpandedView(*m_state, m_scheduler, m_themeDefaults, [weak] {
        if (weak)
            weak->close();
    }, this);
    if (m_content) {
        layout()->replaceWidget(m_content, content);
        // Deletion waits for the event loop, so code of the old editor still on the call stack can
        // finish. It is hidden meanwhile, as it would stay visible over its successor.
        m_content->deleteLater();
        m_content->hide();
        // A child created under a window already on screen stays hidden until it is shown.
        content->show();
    } else {
        layout()->addWidget(content);
    }
    m_content = content;
    // The keyboard goes to the text, whatever sits before it in the focus chain.
    if (QTextEdit *text = content->textEditor())
        text->setFocus();
}

CodeBlockViewerWindow::~CodeBlockViewerWindow()
{
    // Covers a window destroyed without being closed. After a normal close this is the second
    // call, so unregistering has to tolerate a viewer that has already left.
    CodeBlockViewers::unregisterViewer(*this);
}

QTextEdit *CodeBlockViewerWindow::textEditor() const
{
    return m_content->textEditor();
}

QLineEdit *CodeBlockViewerWindow::titleField() const
{
    return m_content->titleField();
}

QString CodeBlockViewerWindow::titleFor(const CodeSnippet &snippet)
{
    if (snippet.title && !snippet.title->trimmed().isEmpty())
        return *snippet.title;
    // A blank title falls back to the language resolved from the snippet, then to a generic word.
    return CodeBlockLanguages::resolvedLanguage(snippet.language, snippet.code)
        .value_or(tr("Code"));
}

void CodeBlockViewerWindow::configure(const CodeSnippet &snippet, const CodeBlockTheme &theme,
                                      Callbacks callbacks)
{
    // Flushed before anything is replaced, so the waiting edit goes to the callback it was made
    // under and merges with the old snippet.
    const std::optional<CodeSnippet> flushed = m_state->flushPendingSave();
    // If that flush saved this same block, the snippet passed in predates the edit, so the state's
    // version is kept instead.
    const CodeSnippet chosen =
        flushed && flushed->id == snippet.id ? m_state->snippet() : snippet;
    m_state->setSnippet(chosen);
    m_state->setTheme(theme);
    // An empty callback means no change; it does not switch saving off.
    if (callbacks.save)
        m_state->setOnSave(std::move(callbacks.save));
    if (callbacks.applyThemeToAll)
        m_state->setOnApplyThemeToAll(std::move(callbacks.applyThemeToAll));
    applyAppearance();
    setWindowTitle(titleFor(chosen));
}

void CodeBlockViewerWindow::syncSnippet(const CodeSnippet &snippet)
{
    if (m_state->snippet() == snippet)
        return;
    // This emits snippetChanged, so a block of the other kind gets its new editor here, before the
    // title is set.
    m_state->setSnippet(snippet);
    setWindowTitle(titleFor(snippet));
}

void CodeBlockViewerWindow::applyAppearance()
{
    setPalette(paletteFrom(CodeBlockExpandedView::colorTokens(m_state->theme())));
    setAutoFillBackground(true);
}

QSize CodeBlockViewerWindow::decoration() const
{
    return frameGeometry().size() - size();
}

void CodeBlockViewerWindow::applyScreenLimits(const QScreen &screen)
{
    // Raised before the maximum changes, because setMaximumSize itself shrinks a window that is
    // too large.
    m_isApplyingScreenFit = true;
    // The limits hold for the whole window: its client area has the room its frame leaves.
    Rect room = ScreenSpace::visibleFrameOf(screen);
    // For a visible frame of 1366 x 728 and a decoration of 16 x 39 the room is 1350 x 689, and
    // the margin of 24 leaves a maximum of 1326 x 665.
    room.size.width -= decoration().width();
    room.size.height -= decoration().height();
    setMaximumSize(CodeBlockViewerSizing::largestSize(room).toQSizeF().toSize());
    const QSize fitted =
        CodeBlockViewerSizing::clampedSize(Size::from(QSizeF(size())), room).toQSizeF().toSize();
    // Qt's y grows downward: keeping the top edge is keeping the position.
    if (fitted != size())
        resize(fitted);
    m_isApplyingScreenFit = false;
}

Size CodeBlockViewerWindow::frameSize() const
{
    return Size::from(QSizeF(frameGeometry().size()));
}

// The height of the frame enters the conversion between the two corners, so the window must have
// its final size before this is called.
void CodeBlockViewerWindow::moveToDesignOrigin(double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    // The design's origin is the bottom-left corner; Qt places the top-left one, of the frame.
    const QRectF global = ScreenSpace::toQt(Rect(Point{x, y}, frameSize()));
    move(global.topLeft().toPoint());
}

void CodeBlockViewerWindow::place(std::function<void()> placement)
{
    // Called before it is moved from below. The newest placement wins: an older one still waiting
    // is replaced or dropped.
    placement();
    // The window manager frames a window only once it is shown: until then its frame is
    // unknown, and the placement runs again when the frame appears.
    m_pendingPlacement = decoration().isEmpty() ? std::move(placement) : nullptr;
}

void CodeBlockViewerWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (!m_pendingPlacement || decoration().isEmpty())
        return;
    // Not from within the move: placing moves the window again.
    QTimer::singleShot(0, this, [this] {
        // Several moves may queue several timers; the first takes the placement and the others
        // find none. With the window as context, a timer does not fire after its destruction.
        if (auto placement = std::exchange(m_pendingPlacement, nullptr))
            placement();
    });
}

void CodeBlockViewerWindow::fitToScreen(const QWidget *noteWindow)
{
    // The placement may run again later, when the note window could be gone; the QPointer is then
    // null and the viewer is centred instead.
    place([this, note = QPointer<const QWidget>(noteWindow)] { fitBeside(note); });
}

void CodeBlockViewerWindow::fitBeside(const QWidget *noteWindow)
{
    QScreen *screen = noteWindow ? noteWindow->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!noteWindow || !screen) {
        // Subtracting the centre of a rectangle at the origin gives the top-left corner: with 1920
        // x 1040 available and a frame of 900 x 660, (959, 519) - (449, 329) = (510, 190).
        if (screen)
            move(screen->availableGeometry().center() -
                 QRect(QPoint(), frameGeometry().size()).center());
        return;
    }
    // Must come first: it may resize the window, and frameSize below has to read the result.
    applyScreenLimits(*screen);
    const Rect anchor = ScreenSpace::fromQt(QRectF(noteWindow->geometry()));
    const Point origin = CodeBlockViewerSizing::originBeside(anchor, frameSize(),
                                                             ScreenSpace::visibleFrameOf(*screen));
    moveToDesignOrigin(origin.x, origin.y);
}

void CodeBlockViewerWindow::position(const QRect &globalRect)
{
    place([this, globalRect] { centreOn(globalRect); });
}

void CodeBlockViewerWindow::centreOn(const QRect &globalRect)
{
    QScreen *screen = nullptr;
    // The first screen touched is taken, in Qt's order, not the one with the largest overlap. A
    // rectangle off every screen falls back to the primary one.
    for (QScreen *candidate : QGuiApplication::screens())
        if (candidate->geometry().intersects(globalRect)) {
            screen = candidate;
            break;
        }
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    applyScreenLimits(*screen);
    const Point origin = CodeBlockViewerSizing::originCentredOn(
        ScreenSpace::fromQt(QRectF(globalRect)), frameSize(), ScreenSpace::visibleFrameOf(*screen));
    moveToDesignOrigin(origin.x, origin.y);
}

void CodeBlockViewerWindow::matchLevel(const QWidget *noteWindow)
{
    // Without a note window the viewer goes to the normal level.
    const bool onTop = noteWindow && noteWindow->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    const Qt::WindowFlags flags = windowFlags().setFlag(Qt::WindowStaysOnTopHint, onTop);
    // A shown window changes level in place instead of being hidden and shown again.
    if (QWindow *handle = windowHandle(); handle && isVisible()) {
        // This changes only the widget's record of its flags; the call on the handle changes the
        // real window. Both are needed, or the comparison above would work from stale flags next
        // time.
        overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        setWindowFlags(flags);
    }
}

void CodeBlockViewerWindow::abandon()
{
    // With no callback, save and commit in the state return early, so the saves that closing
    // triggers reach nobody.
    m_state->setOnSave(nullptr);
    close();
}

// Qt sends a ShortcutOverride ahead of the KeyPress for the same key. The action happens on the
// override, and the press that follows is swallowed so that no text view types it.
bool CodeBlockViewerWindow::eventFilter(QObject *watched, QEvent *event)
{
    const bool overrides = event->type() == QEvent::ShortcutOverride;
    if (!overrides && event->type() != QEvent::KeyPress)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    // The filter sees the whole application's events; keys for other windows pass untouched.
    if (!widget || widget->window() != this)
        return false;
    const auto &key = static_cast<const QKeyEvent &>(*event);
    const Qt::KeyboardModifiers chord = key.modifiers() & viewerChordModifiers;
    // The chord must match exactly, so Ctrl+Shift+S is no save.
    const bool save = chord == Qt::ControlModifier &&
                      KeyCodeMap::shortcutKeyCharacter(key) == QChar(u's');
    const bool cancel = chord == Qt::NoModifier && key.key() == Qt::Key_Escape;
    if (!overrides) {
        // The press after an override the window took reaches no text view either.
        const bool owned = save || cancel || (m_ownedKey != 0 && key.key() == m_ownedKey);
        // Good for one press only; otherwise the key would stay blocked for ordinary typing.
        if (owned && !save && !cancel)
            m_ownedKey = 0;
        return owned;
    }
    if (save || cancel) {
        event->accept();
        // Holding the keys down makes one request, while the repeats are still consumed.
        if (!key.isAutoRepeat())
            save ? m_state->requestSave() : m_state->requestCancel();
        return true;
    }
    if (key.isAutoRepeat())
        return false;
    // Set first: a shortcut may close the window.
    m_ownedKey = key.key();
    if (!m_content->runShortcut(key)) {
        // The editor declined the key, so its press must go through to the text.
        m_ownedKey = 0;
        return false;
    }
    event->accept();
    return true;
}

void CodeBlockViewerWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The first layout of a shown window is no size the user gave.
    if (!m_isApplyingScreenFit && isVisible() && event->oldSize().isValid())
        CodeBlockViewers::rememberContentSize(Size::from(QSizeF(size())));
}

void CodeBlockViewerWindow::closeEvent(QCloseEvent *event)
{
    // finish can lead back to close through the editor's callback; the second pass skips the saves
    // and only lets the window close.
    if (m_closed) {
        QWidget::closeEvent(event);
        return;
    }
    m_closed = true;
    // Leaves the registry before any save, so an owner reacting to the save no longer finds this
    // viewer there.
    CodeBlockViewers::unregisterViewer(*this);
    const QPointer<CodeBlockViewerWindow> self(this);
    // The editor finishes first, as it may still hand over edits; the flush below then sends
    // whatever is left waiting. The owner's reaction can destroy the window, hence the check that
    // follows.
    m_content->finish();
    if (!self)
        return;
    m_state->flushPendingSave();
    CodeBlockViewers::storeLastContentSize();
    QWidget::closeEvent(event);
}
