#include "objects/code/CodeBlockEditorWindow.h"

#include "model/richtext/RtfReader.h"
#include "model/richtext/RtfWriter.h"
#include "model/richtext/TextDocumentBridge.h"
#include "objects/code/CodeTextBridgeCoordinator.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QPointer>
#include <QtGui/QCloseEvent>
#include <QtGui/QFontDatabase>
#include <QtGui/QKeySequence>
#include <QtGui/QScreen>
#include <QtGui/QShortcut>
#include <QtGui/QTextBlockFormat>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

namespace {

bool isRichTextBlock(const CodeSnippet &snippet)
{
    return snippet.language == u"Text" && snippet.richTextData;
}

} // namespace

CodeBlockEditorWindow::CodeBlockEditorWindow(const CodeSnippet &snippet,
                                             const CodeBlockTheme &theme, Callbacks callbacks,
                                             Scheduler &scheduler)
    : QWidget(nullptr, Qt::Window), m_snippet(snippet), m_baseline(snippet), m_theme(theme),
      m_callbacks(std::move(callbacks)), m_scheduler(scheduler), m_title(new QLineEdit(this)),
      m_text(new QTextEdit(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    resize(520, 420);
    m_title->setPlaceholderText(tr("Title"));
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // What comes in by paste or drop is text: only the block's own formatting is kept.
    m_text->setAcceptRichText(false);
    auto *discard = new QPushButton(tr("Discard Changes"), this);
    auto *applyToAll = new QPushButton(tr("Apply Theme to All"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(applyToAll);
    buttons->addStretch();
    buttons->addWidget(discard);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);

    showSnippet();
    connect(m_title, &QLineEdit::textEdited, this, &CodeBlockEditorWindow::editsChanged);
    connect(m_text, &QTextEdit::textChanged, this, [this] {
        m_textEdited = true;
        editsChanged();
    });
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
    m_pendingSave.cancel();
}

void CodeBlockEditorWindow::showSnippet()
{
    const QSignalBlocker titleQuiet(m_title);
    const QSignalBlocker textQuiet(m_text);
    m_title->setText(m_snippet.title.value_or(QString()));
    showText(m_snippet);
    setWindowTitle(m_snippet.title && !m_snippet.title->isEmpty()
                       ? *m_snippet.title
                       : (m_snippet.language == u"Text" ? tr("Text Block") : tr("Code Block")));
    applyTheme();
}

// A text block's stored rich text when it reads; its plain text otherwise. A block nobody typed
// into is saved back byte for byte.
void CodeBlockEditorWindow::showText(const CodeSnippet &snippet)
{
    QTextDocument &document = *m_text->document();
    const auto rich = isRichTextBlock(snippet)
                          ? std::optional(RtfReader::read(*snippet.richTextData))
                          : std::nullopt;
    if (rich && *rich) {
        TextDocumentBridge::setContent(document, (*rich)->text);
        // List lines get their hanging indents from the markers; loading is no undo step.
        CodeTextBridgeCoordinator::applyListIndents(&document, m_text->font(), QTextBlockFormat());
        document.clearUndoRedoStacks();
    } else
        m_text->setPlainText(snippet.code);
    m_textEdited = false;
}

void CodeBlockEditorWindow::applyTheme()
{
    QPalette colours = m_text->palette();
    const QColor text(u'#' + m_theme.textHex);
    const QColor header(u'#' + m_theme.headerHex);
    if (text.isValid())
        colours.setColor(QPalette::Text, text);
    if (header.isValid())
        colours.setColor(QPalette::Base, header);
    m_text->setPalette(colours);
}

CodeSnippet CodeBlockEditorWindow::editedSnippet() const
{
    CodeSnippet edited = m_snippet;
    const QString title = m_title->text();
    edited.title = title.isEmpty() ? std::nullopt : std::optional(title);
    if (!m_textEdited)
        return edited;
    const QTextDocument &document = *m_text->document();
    edited.code = TextDocumentBridge::plainText(document);
    // A text block keeps its formatting through the edit; a code block has none.
    if (isRichTextBlock(m_snippet))
        edited.richTextData = RtfWriter::write(TextDocumentBridge::content(document));
    return edited;
}

bool CodeBlockEditorWindow::hasPendingEdits() const
{
    return !(editedSnippet() == m_snippet);
}

void CodeBlockEditorWindow::editsChanged()
{
    m_pendingSave.cancel();
    m_pendingSave =
        m_scheduler.schedule(Clock::seconds(saveDelaySeconds), this, [this] { saveNow(); });
}

void CodeBlockEditorWindow::saveNow()
{
    m_pendingSave.cancel();
    if (!hasPendingEdits())
        return;
    m_snippet = editedSnippet();
    m_textEdited = false;
    QPointer<CodeBlockEditorWindow> self(this);
    if (m_callbacks.save)
        m_callbacks.save(m_snippet);
    if (self)
        setWindowTitle(m_snippet.title.value_or(windowTitle()));
}

void CodeBlockEditorWindow::configure(const CodeSnippet &snippet, const CodeBlockTheme &theme,
                                      std::optional<Callbacks> callbacks)
{
    const bool keepsEdits = snippet.id == m_snippet.id && hasPendingEdits();
    const CodeSnippet edited = editedSnippet();
    m_snippet = snippet;
    m_theme = theme;
    if (callbacks)
        m_callbacks = std::move(*callbacks);
    showSnippet();
    if (keepsEdits) {
        const QSignalBlocker titleQuiet(m_title);
        const QSignalBlocker textQuiet(m_text);
        m_title->setText(edited.title.value_or(QString()));
        showText(edited);
        // Still edits of this window's, not yet saved.
        m_textEdited = true;
    }
}

void CodeBlockEditorWindow::followNoteWindowLevel(const QWidget *noteWindow)
{
    const bool onTop = noteWindow && noteWindow->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (shown)
        show();
}

void CodeBlockEditorWindow::placeNearAnchor(const std::optional<QRect> &screenRect)
{
    QScreen *screen = screenRect ? QGuiApplication::screenAt(screenRect->center()) : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QRect placed(QPoint(), size());
    placed.moveCenter(screenRect ? screenRect->center() : area.center());
    placed.moveLeft(std::clamp(placed.left(), area.left(),
                               std::max(area.left(), area.right() - placed.width())));
    placed.moveTop(std::clamp(placed.top(), area.top(),
                              std::max(area.top(), area.bottom() - placed.height())));
    move(placed.topLeft());
}

void CodeBlockEditorWindow::closeEvent(QCloseEvent *event)
{
    saveNow();
    QWidget::closeEvent(event);
}
