/*
 * Lets the user edit one snippet's title and text, and saves through a callback after a pause in
 * typing, on the shortcut or on closing. m_snippet is the last saved or configured state, while
 * the title field, m_code and m_richData hold what is on show; editedSnippet merges the two, and a
 * difference from m_snippet is what counts as pending. The text editor works through a bridge of
 * copied values and write-back functions, which is built again whenever the snippet or theme
 * changes. Callbacks may destroy the window, so saving checks for that.
 */
#include "objects/code/CodeBlockEditorWindow.h"

#include "objects/code/CodeGutterTextView.h"
#include "objects/code/editor/CodeEditorCoordinator.h"
#include "platform/desktop/Fonts.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QPointer>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeySequence>
#include <QtGui/QScreen>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// A snippet without a language compares unequal and so counts as code.
bool isTextBlock(const CodeSnippet &snippet)
{
    return snippet.language == u"Text";
}

// The text comes without its number sign: "1E1E1E" is read as "#1E1E1E". Anything QColor cannot
// read gives the fallback.
QColor hexColor(const QString &hex, const QColor &fallback)
{
    const QColor color(u'#' + hex);
    return color.isValid() ? color : fallback;
}

} // namespace

CodeBlockEditorWindow::CodeBlockEditorWindow(const CodeSnippet &snippet,
                                             const CodeBlockTheme &theme, Callbacks callbacks,
                                             Scheduler &scheduler)
    : QWidget(nullptr, Qt::Window), m_snippet(snippet), m_baseline(snippet), m_theme(theme),
      m_callbacks(std::move(callbacks)), m_scheduler(scheduler), m_title(new QLineEdit(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    resize(520, 420);
    m_title->setPlaceholderText(tr("Title"));
    auto *discard = new QPushButton(tr("Discard Changes"), this);
    auto *applyToAll = new QPushButton(tr("Apply Theme to All"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(applyToAll);
    buttons->addStretch();
    buttons->addWidget(discard);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addLayout(buttons);

    // The layout has to exist by now with the title in its first row, because this makes the text
    // editor and inserts it at index 1.
    showSnippet(m_snippet);
    // textEdited reports typing by the user and not setText, so showing a snippet does not start a
    // save.
    connect(m_title, &QLineEdit::textEdited, this, &CodeBlockEditorWindow::editsChanged);
    connect(discard, &QPushButton::clicked, this, &CodeBlockEditorWindow::discardChanges);
    connect(applyToAll, &QPushButton::clicked, this, [this] {
        if (m_callbacks.applyThemeToAll)
            m_callbacks.applyThemeToAll(m_snippet.codeTheme);
    });
    auto *save = new QShortcut(QKeySequence::Save, this);
    connect(save, &QShortcut::activated, this, &CodeBlockEditorWindow::saveNow);
}

CodeBlockEditorWindow::~CodeBlockEditorWindow()
{
    // Nothing is saved here; that is done in closeEvent.
    m_pendingSave.cancel();
}

QTextEdit *CodeBlockEditorWindow::textEditor() const
{
    return m_editor->textView();
}

// The values are a snapshot, so a change of snippet, theme or zoom reaches the editor with the
// next configure. The functions write into the window itself, hence the cast in a const method.
EditableCodeTextBridge CodeBlockEditorWindow::bridge() const
{
    EditableCodeTextBridge bridge;
    auto *window = const_cast<CodeBlockEditorWindow *>(this);
    bridge.code = m_code;
    bridge.setCode = [window](const QString &code) {
        window->m_code = code;
        window->m_textEdited = true;
        window->editsChanged();
    };
    bridge.language = m_snippet.language;
    bridge.richTextMode = isTextBlock(m_snippet);
    bridge.font = bridge.richTextMode ? Fonts::system(m_theme.baseFontSize)
                                      : Fonts::monospaced(m_theme.baseFontSize);
    bridge.textColor = hexColor(m_theme.textHex, palette().color(QPalette::Text));
    bridge.surfaceColor = hexColor(m_theme.headerHex, palette().color(QPalette::Base));
    bridge.codeTheme = m_snippet.codeTheme;
    bridge.wrapsLines = m_snippet.wrapLines;
    bridge.showLineNumbers = m_snippet.showLineNumbers;
    bridge.tabSize = m_snippet.tabSize;
    bridge.richData = m_richData;
    // This neither marks an edit nor starts the delay; the data goes out with a text edit reported
    // through setCode.
    bridge.setRichData = [window](const std::optional<QByteArray> &data) { window->m_richData = data; };
    bridge.richBaseColorHex = m_snippet.richTextBaseColorHex;
    bridge.zoom = m_zoom;
    bridge.onPinchZoom = [window](double zoom) { window->m_zoom = zoom; };
    return bridge;
}

void CodeBlockEditorWindow::ensureEditor()
{
    // An editor is reused while the kind stays the same; going from code to text or back needs a
    // new one.
    if (m_editor && m_editor->parent().richTextMode == isTextBlock(m_snippet)) {
        m_editor->configure(bridge());
        return;
    }
    if (m_editor)
        delete m_editor->textView();
    m_editor = new EditableCodeTextBridge::Coordinator(bridge(), this);
    // Index 1 lies between the title and the buttons, and the stretch of 1 gives the editor the
    // spare height.
    static_cast<QVBoxLayout *>(layout())->insertWidget(1, m_editor->textView(), 1);
}

// The content can be unsaved typing, passed in by configure, while the window title is taken from
// m_snippet. A newly typed title therefore reaches the title bar once it is saved.
void CodeBlockEditorWindow::showSnippet(const CodeSnippet &content)
{
    const QSignalBlocker titleQuiet(m_title);
    m_title->setText(content.title.value_or(QString()));
    showText(content);
    setWindowTitle(m_snippet.title && !m_snippet.title->isEmpty()
                       ? *m_snippet.title
                       : (isTextBlock(m_snippet) ? tr("Text Block") : tr("Code Block")));
}

// A block nobody typed into is saved back byte for byte.
void CodeBlockEditorWindow::showText(const CodeSnippet &snippet)
{
    // Code and rich data are set before ensureEditor, whose bridge reads them. The edit mark is
    // cleared last, so a setCode call made while the editor is being filled does not count as
    // typing.
    m_code = snippet.code;
    m_richData = snippet.richTextData;
    ensureEditor();
    m_textEdited = false;
}

CodeSnippet CodeBlockEditorWindow::editedSnippet() const
{
    CodeSnippet edited = m_snippet;
    const QString title = m_title->text();
    edited.title = title.isEmpty() ? std::nullopt : std::optional(title);
    // Without a text edit, code and rich data stay those of m_snippet, whatever the editor made of
    // them.
    if (!m_textEdited)
        return edited;
    edited.code = m_code;
    // A text block keeps its formatting through the edit, with the colour it was written in.
    if (isTextBlock(m_snippet)) {
        edited.richTextData = m_richData;
        // The base colour goes with the rich data; without such data neither is kept.
        edited.richTextBaseColorHex = m_richData ? std::optional(m_theme.textHex) : std::nullopt;
    }
    return edited;
}

bool CodeBlockEditorWindow::hasPendingEdits() const
{
    // Contents are compared, not just the mark: in a code block, typing a letter and deleting it
    // again leaves nothing to save.
    return !(editedSnippet() == m_snippet);
}

void CodeBlockEditorWindow::editsChanged()
{
    // Each edit starts the delay anew, so a save comes saveDelaySeconds after the last one.
    m_pendingSave.cancel();
    m_pendingSave =
        m_scheduler.schedule(Clock::seconds(saveDelaySeconds), this, [this] { saveNow(); });
}

void CodeBlockEditorWindow::saveNow()
{
    m_pendingSave.cancel();
    if (!hasPendingEdits())
        return;
    // m_snippet is updated before the callback, so a configure call coming back from it finds no
    // pending edits. The mark is cleared after editedSnippet, which reads it.
    m_snippet = editedSnippet();
    m_textEdited = false;
    QPointer<CodeBlockEditorWindow> self(this);
    if (m_callbacks.save)
        m_callbacks.save(m_snippet);
    // A snippet without a title leaves the window title as it was.
    if (self)
        setWindowTitle(m_snippet.title.value_or(windowTitle()));
}

void CodeBlockEditorWindow::configure(const CodeSnippet &snippet, const CodeBlockTheme &theme,
                                      std::optional<Callbacks> callbacks)
{
    // Both lines must run before m_snippet is replaced, because pending edits are measured against
    // it. Typing is carried over for the same block and dropped for another one.
    const bool keepsEdits = snippet.id == m_snippet.id && hasPendingEdits();
    const CodeSnippet edited = editedSnippet();
    m_snippet = snippet;
    m_theme = theme;
    if (callbacks)
        m_callbacks = std::move(*callbacks);
    // If "abcd" was typed over "abc" when a new theme arrives, the editor goes on showing "abcd"
    // in the new theme. Title, code and rich data come from the edited copy; language, wrapping
    // and the rest come from m_snippet through the bridge. Showing clears the edit mark, so it is
    // set again afterwards, or the next save would leave the typing out.
    showSnippet(keepsEdits ? edited : m_snippet);
    // Still edits of this window's, not yet saved.
    m_textEdited = keepsEdits;
}

void CodeBlockEditorWindow::followNoteWindowLevel(const QWidget *noteWindow)
{
    const bool onTop = noteWindow && noteWindow->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    // Changing a window flag hides a visible window in Qt, so it is shown again; one not yet shown
    // is left to the caller.
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (shown)
        show();
}

void CodeBlockEditorWindow::placeNearAnchor(const std::optional<QRect> &screenRect)
{
    // An anchor whose centre lies on no screen falls back to the primary one.
    QScreen *screen = screenRect ? QGuiApplication::screenAt(screenRect->center()) : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QRect placed(QPoint(), size());
    placed.moveCenter(screenRect ? screenRect->center() : area.center());
    // On an area from 0 to 1919, a window 520 wide centred at 1900 would start near 1640 and is
    // moved back to 1399. The inner max keeps the upper limit from dropping below the lower one,
    // which std::clamp forbids; a window wider than the area starts at its left edge.
    placed.moveLeft(std::clamp(placed.left(), area.left(),
                               std::max(area.left(), area.right() - placed.width())));
    placed.moveTop(std::clamp(placed.top(), area.top(),
                              std::max(area.top(), area.bottom() - placed.height())));
    move(placed.topLeft());
}

void CodeBlockEditorWindow::closeEvent(QCloseEvent *event)
{
    // Saved before the base class handles the event, while the window and its callbacks are still
    // there.
    saveNow();
    QWidget::closeEvent(event);
}
