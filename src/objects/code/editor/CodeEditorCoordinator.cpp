/*
 * Keeps the editing view in step with the bridge value that describes it. build sets the view up
 * once; configure then takes each later bridge, stores it as m_parent and compares it with the
 * m_applied fields to find what must be redone. New text goes through applyCode, which hands a
 * text block to loadRichText and a code block to replaceText and a recolour. The user's edits come
 * back by signals that are connected only after the first content is in.
 */
#include "objects/code/editor/CodeEditorCoordinator.h"

#include "model/codeblocks/CodeBlockLanguages.h"
#include "model/codeblocks/HighlightLanguage.h"
#include "model/richtext/TextDocumentBridge.h"
#include "model/values/AssignIfChanged.h"
#include "objects/code/CodeGutterTextView.h"
#include "objects/code/CodeTextBridgeCoordinator.h"
#include "objects/code/editor/CodeDocumentLayout.h"
#include "objects/code/editor/CodeEditorColors.h"
#include "objects/code/editor/CodeEditorLineBreaks.h"
#include "objects/code/editor/CodeSyntaxColorizer.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

EditableCodeTextBridge::Coordinator::Coordinator(EditableCodeTextBridge bridge, QWidget *parent)
    : m_parent(std::move(bridge)), m_commands(std::make_unique<CodeTextBridgeCoordinator>())
{
    m_deferredRecolor.setSingleShot(true);
    // The timer is single-shot and started again by each edit of a long text, so the recolour runs
    // once the edits pause for this interval.
    m_deferredRecolor.setInterval(deferredRecolorMilliseconds);
    connect(&m_deferredRecolor, &QTimer::timeout, this, [this] { recolorInPlace(); });
    m_textView = new CodeGutterTextView(parent);
    // As a child of the view, the coordinator is deleted along with it.
    setParent(m_textView);
    build();
}

EditableCodeTextBridge::Coordinator::~Coordinator() = default;

// The order matters: the document gets its layout before the colourizer and the content, fonts and
// colours are in place before the text is loaded, and the signals are connected last, so the first
// load isn't taken for an edit.
void EditableCodeTextBridge::Coordinator::build()
{
    CodeGutterTextView &view = *m_textView;
    const EditableCodeTextBridge &bridge = m_parent;
    m_richTextMode = bridge.richTextMode;
    view.setFrameShape(QFrame::NoFrame);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // What comes in by paste or drop is text: formatting comes from the editor's own commands.
    view.setAcceptRichText(false);
    view.setUndoRedoEnabled(true);
    applyAccessibility();
    view.commandHandler = [this](CodeEditorCommand command) { return doCommand(command); };
    view.zoomRequested = [this](double factor) { zoomBy(factor); };
    // Code needs none of the standard layout's frames and block formats, whose cost per
    // keystroke grows with the lines after the edit.
    if (!m_richTextMode)
        view.document()->setDocumentLayout(new CodeDocumentLayout(view.document()));
    m_colorizer = new CodeSyntaxColorizer(view.document());
    // The commands act on this view, so it is set before a key can reach doCommand.
    m_commands->textView = &view;

    applyShownFont();
    applyColors();
    EditableCodeTextBridge::applyWrapMode(view, bridge.wrapsLines);
    EditableCodeTextBridge::applyParagraphStyle(view, bridge);
    updateFormattingCoordinator();
    if (bridge.matchCoordinator)
        bridge.matchCoordinator->textView = &view;
    view.formatCoordinator = bridge.matchCoordinator;
    view.codeEditingBehaviorEnabled = !m_richTextMode;

    if (m_richTextMode)
        loadRichText(bridge.code);
    else
        applyCode(bridge.code);

    // Recording what was just applied spares the first configure with the same values from doing
    // it again.
    m_appliedWraps = bridge.wrapsLines;
    m_appliedTabSize = bridge.tabSize;
    m_appliedLanguage = bridge.language;
    m_hasAppliedLanguage = true;
    m_appliedCodeTheme = bridge.codeTheme;
    m_appliedFont = bridge.font;

    connect(&view, &QTextEdit::textChanged, this, &Coordinator::textChanged);
    connect(&view, &QTextEdit::cursorPositionChanged, this, &Coordinator::selectionChanged);
    connect(&view, &QTextEdit::selectionChanged, this, &Coordinator::selectionChanged);
    connect(view.verticalScrollBar(), &QScrollBar::sliderReleased, this,
            &Coordinator::captureScrollAnchor);
    // Covers scrolling by wheel, keys and code as well as by dragging; restoreScrollAnchor blocks
    // it through its flag.
    connect(view.verticalScrollBar(), &QScrollBar::valueChanged, this,
            &Coordinator::captureScrollAnchor);
    // Waits for the event loop, as the view may not be in a visible window while it is being
    // built. With this as the context object the call is dropped if the coordinator is deleted
    // first.
    QTimer::singleShot(0, this, [this] {
        if (m_textView->window()->isVisible())
            m_textView->setFocus();
        captureScrollAnchor();
    });
}

void EditableCodeTextBridge::Coordinator::applyAccessibility()
{
    const bool text = m_parent.richTextMode;
    const auto tr = [](const char *source) {
        return QCoreApplication::translate("CodeBlockEditor", source);
    };
    m_textView->setAccessibleName(text ? tr("Text Block Editor") : tr("Code Block Editor"));
    m_textView->setAccessibleDescription(text ? tr("Edit the text block contents")
                                              : tr("Edit the code block contents"));
}

void EditableCodeTextBridge::Coordinator::applyColors()
{
    CodeGutterTextView &view = *m_textView;
    const CodeEditorColors colors = CodeEditorColors::of(m_parent.codeTheme, m_parent.textColor);
    QPalette palette = view.palette();
    const QPalette system = QApplication::palette();
    palette.setColor(QPalette::Base, m_parent.surfaceColor);
    palette.setColor(QPalette::Window, m_parent.surfaceColor);
    // A text block keeps the note's text colour; only code takes the theme's base colour.
    palette.setColor(QPalette::Text, m_richTextMode ? m_parent.textColor : colors.base);
    palette.setColor(QPalette::Highlight,
                     colors.selectionBackground.value_or(system.color(QPalette::Highlight)));
    palette.setColor(QPalette::HighlightedText,
                     colors.selectionForeground.value_or(system.color(QPalette::HighlightedText)));
    // An equal palette isn't set again, which avoids a needless palette change on every configure.
    if (palette != view.palette())
        view.setPalette(palette);
    view.setGutterTextColor(colors.lineNumbers);
    view.setLineNumbersVisible(m_parent.showLineNumbers && !m_parent.isTextLanguage());
}

// Gives the editor's own command object and the optional toolbar the same colours, language and
// tab size, so both format alike. A text block has no code language.
void EditableCodeTextBridge::Coordinator::updateFormattingCoordinator()
{
    m_commands->codeLanguage = m_richTextMode ? std::nullopt : m_parent.language;
    m_commands->codeTabSize = m_parent.effectiveTabSize();
    m_commands->defaultTextColor = m_parent.textColor;
    m_commands->defaultHighlightPaperColor = m_parent.surfaceColor;
    if (CodeTextBridgeCoordinator *match = m_parent.matchCoordinator) {
        match->defaultTextColor = m_parent.textColor;
        match->defaultHighlightPaperColor = m_parent.surfaceColor;
        match->codeLanguage = m_commands->codeLanguage;
        match->codeTabSize = m_commands->codeTabSize;
    }
}

void EditableCodeTextBridge::Coordinator::applyShownFont()
{
    // Keeps the zoom now shown and changes only the font beneath it; the paragraph style is then
    // applied for the new font.
    m_displayScale.apply(*m_textView, m_parent.font, m_displayScale.zoom());
    EditableCodeTextBridge::applyParagraphStyle(*m_textView, m_parent);
}

void EditableCodeTextBridge::Coordinator::configure(const EditableCodeTextBridge &bridge)
{
    if (!m_textView)
        return;
    // Stored first, because the methods called below read m_parent and not the argument.
    m_parent = bridge;
    applyAccessibility();
    applyColors();
    // The colours the highlights were last fitted to, before the toolbar takes the new ones.
    const CodeTextBridgeCoordinator *toolbar = bridge.matchCoordinator;
    // Copied by value: updateFormattingCoordinator overwrites these fields, and retintHighlights
    // needs the earlier colours to tell whether anything changed.
    const std::optional<std::pair<QColor, QColor>> fittedTo =
        toolbar ? std::optional(
                      std::pair{toolbar->defaultTextColor, toolbar->defaultHighlightPaperColor})
                : std::nullopt;
    updateFormattingCoordinator();

    const QString shown = TextDocumentBridge::plainText(*m_textView->document());
    // Different words are loaded in either mode. If only the formatting differs, the rich data is
    // loaded, unless it is the data last loaded or written here.
    if (CodeEditorLineBreaks::normalized(bridge.code) != shown)
        applyCode(bridge.code);
    else if (m_richTextMode && bridge.richData != m_lastRichData)
        loadRichText(bridge.code);

    if (!(m_hasAppliedLanguage && m_appliedLanguage == bridge.language
          && m_appliedCodeTheme == bridge.codeTheme)) {
        m_appliedLanguage = bridge.language;
        m_hasAppliedLanguage = true;
        m_appliedCodeTheme = bridge.codeTheme;
        // With the text already in place this only recolours code, and leaves a text block
        // untouched.
        applyCode(bridge.code);
    }
    if (m_richTextMode && fittedTo)
        retintHighlights(fittedTo->first, fittedTo->second);
    if (assignIfChanged(m_appliedFont, bridge.font)) {
        applyShownFont();
        // applyShownFont has applied the paragraph style from the new bridge, tab size included,
        // so the tab check below has nothing left to do.
        m_appliedTabSize = bridge.tabSize;
        if (!m_richTextMode)
            applyCode(bridge.code);
    }
    if (assignIfChanged(m_appliedWraps, bridge.wrapsLines)) {
        EditableCodeTextBridge::applyWrapMode(*m_textView, bridge.wrapsLines);
        // Put off to the next turn of the event loop, after the view has dealt with the new
        // wrapping.
        QTimer::singleShot(0, this, [this] { restoreScrollAnchor(); });
    }
    if (assignIfChanged(m_appliedTabSize, bridge.tabSize))
        EditableCodeTextBridge::applyParagraphStyle(*m_textView, bridge);
    if (!(bridge.zoom == m_appliedZoom)) {
        const double zoom = bridge.zoom;
        // A zoom the view already shows is only recorded: 1.2505 against 1.25 differs by 0.0005
        // and changes nothing on screen.
        if (std::abs(m_displayScale.zoom() - zoom) > 0.001)
            applyZoom(zoom);
        m_appliedZoom = zoom;
    }
}

// Compares normalized text, since that is what replaceText puts into the view; raw text with other
// line breaks could look changed each time. Equal code is still recoloured, because the language
// or theme may have changed.
void EditableCodeTextBridge::Coordinator::applyCode(const QString &code)
{
    if (!m_textView)
        return;
    const QString shown = TextDocumentBridge::plainText(*m_textView->document());
    if (m_richTextMode) {
        if (CodeEditorLineBreaks::normalized(code) != shown)
            loadRichText(code);
        return;
    }
    if (CodeEditorLineBreaks::normalized(code) == shown) {
        recolorInPlace();
        return;
    }
    replaceText(code);
    recolorInPlace();
}

// Puts new code in and keeps the selection as far as the new text reaches. A selection from 10 to
// 16 in a text now 12 long becomes 10 to 12; in a text 5 long it becomes a caret at 5.
void EditableCodeTextBridge::Coordinator::replaceText(const QString &code)
{
    CodeGutterTextView &view = *m_textView;
    const QTextCursor old = view.textCursor();
    const qsizetype location = old.selectionStart();
    const qsizetype length = old.selectionEnd() - old.selectionStart();
    m_loadingText = true;
    view.setPlainText(CodeEditorLineBreaks::normalized(code));
    CodeEditorLineBreaks::spaceLines(*view.document());
    // Undo must not bring the replaced text back.
    view.document()->clearUndoRedoStacks();
    m_loadingText = false;
    // Leaves out the closing paragraph separator, so total is the last position a cursor can take.
    const qsizetype total = view.document()->characterCount() - 1;
    const qsizetype start = std::min(location, total);
    QTextCursor cursor(view.document());
    cursor.setPosition(int(start));
    cursor.setPosition(int(start + std::min(total - start, length)), QTextCursor::KeepAnchor);
    view.setTextCursor(cursor);
}

// Only hands over the language and the token colours; recolorInPlace runs the colouring
// afterwards. A text block passes no language.
void EditableCodeTextBridge::Coordinator::applyColoring()
{
    const CodeEditorColors colors = CodeEditorColors::of(m_parent.codeTheme, m_parent.textColor);
    std::optional<HighlightLanguage> language;
    if (!m_richTextMode) {
        const QString text = TextDocumentBridge::plainText(*m_textView->document());
        // The language set on the block is passed along with the text and a function that works
        // one out from the code alone, for use when none is set.
        language = HighlightLanguages::resolve(
            CodeBlockLanguages::explicitLanguage(m_parent.language), text,
            [](const QString &code) { return CodeBlockLanguages::resolvedLanguage(std::nullopt, code); });
    }
    m_colorizer->setColoring(language, colors.tokens);
}

void EditableCodeTextBridge::Coordinator::recolorInPlace()
{
    if (!m_textView)
        return;
    applyColoring();
    m_colorizer->recolorNow();
    refreshGutter();
}

// Long texts restart the timer; shorter ones are recoloured on the next turn of the event loop,
// where m_recolorPending folds several edits into one pass.
void EditableCodeTextBridge::Coordinator::scheduleRecolor()
{
    if (m_textView && m_textView->document()->characterCount() - 1 > immediateRecolorLimit) {
        // A long text waits for a pause in typing; the gutter has followed the edit already.
        m_deferredRecolor.start();
        return;
    }
    if (m_recolorPending)
        return;
    m_recolorPending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the work, so a change that comes during the recolour can schedule
        // another.
        m_recolorPending = false;
        recolorInPlace();
    });
}

// Without visible line numbers there is nothing to refresh, so callers needn't check.
void EditableCodeTextBridge::Coordinator::refreshGutter()
{
    if (m_textView && m_textView->showsLineNumbers())
        m_textView->refreshGutter();
}
