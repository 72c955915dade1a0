/*
 * Builds the rows of the block editor and keeps their look in step with the theme, the settings
 * and the draft. State flows to the text editor through a bridge value that is rebuilt from the
 * current settings on each refresh, and edits come back through the callbacks in it. Three
 * refreshes split the work: one for the editor and its area, one for the header and divider
 * colours, one for what depends on unsaved changes, language and saving. They return early while
 * the widgets they check for don't exist. The state, settings and text coordinator must be set
 * before the rows are built.
 */
#include "objects/code/viewer/CodeBlockExpandedView.h"

#include "model/appearance/EditorColorTokens.h"
#include "model/codeblocks/CodeBlockTheme.h"
#include "model/codeblocks/CodeThemePalette.h"
#include "objects/code/CodeGutterTextView.h"
#include "objects/code/CodeTextBridgeCoordinator.h"
#include "objects/code/editor/CodeEditorCoordinator.h"
#include "objects/code/search/CodeBlockFindBar.h"
#include "objects/code/toolbar/CodeEditorFooter.h"
#include "objects/code/toolbar/CodeSettingsRow.h"
#include "objects/code/toolbar/CodeToolbarState.h"
#include "objects/code/toolbar/TextFormattingToolbar.h"
#include "objects/code/viewer/CodeBlockExpandedHeader.h"
#include "objects/code/viewer/CodeBlockViewerState.h"
#include "objects/code/viewer/CodeEditorArea.h"
#include "objects/code/viewer/CodeHeaderButton.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr int sideInset = 28;
constexpr double baseFontSize = 14;

// The six-digit rule of the note's block colours: anything else reads as grey.
Rgb themeColor(const QString &hex)
{
    // The argument is copied because remove edits the string in place.
    return Rgb::fromHex(QString(hex).remove(u'#')).value_or(Rgb{0.5, 0.5, 0.5, 1});
}

void addRow(QVBoxLayout &column, QWidget *row, int top, int stretch = 0)
{
    // Each row carries its own side margins, so that the footer, added without this helper, can
    // run from edge to edge.
    auto *padded = new QHBoxLayout;
    padded->setContentsMargins(sideInset, top, sideInset, 0);
    padded->addWidget(row);
    column.addLayout(padded, stretch);
}

} // namespace

EditorColorTokens CodeBlockExpandedView::colorTokens(const CodeBlockTheme &theme)
{
    const Rgb header = themeColor(theme.headerHex);
    // The weighted brightness of the header colour picks dark or light tokens. For #336699 it is
    // 0.299 * 0.2 + 0.587 * 0.4 + 0.114 * 0.6, about 0.36, which is below 0.5 and so dark.
    const bool dark = 0.299 * header.red + 0.587 * header.green + 0.114 * header.blue < 0.5;
    return EditorColorTokens::make(dark, header);
}

QLineEdit *CodeBlockExpandedView::titleField() const
{
    // Null before the rows are built, and also for a code block, whose header has no field.
    return m_header ? m_header->titleField() : nullptr;
}

void CodeBlockExpandedView::buildRows(Scheduler &scheduler)
{
    // The order matters: the find bar needs the editor's text view, and the toolbar needs the find
    // bar as its search field.
    m_editor = new EditableCodeTextBridge::Coordinator(bridge(), this);
    m_header = new CodeBlockExpandedHeader(m_textBlock, this);
    m_findBar = new CodeBlockFindBar(*m_editor->textView(), m_textBlock);
    if (m_textBlock)
        m_toolbar = new TextFormattingToolbar(*m_settings, *m_textCoordinator, scheduler,
                                              m_findBar, this);
    else
        m_toolbar = new CodeSettingsRow(*m_settings, *m_textCoordinator, scheduler, m_findBar,
                                        this);
    m_divider = new QWidget(this);
    m_divider->setFixedHeight(1);
    m_divider->setAutoFillBackground(true);
    m_area = new CodeEditorArea(this);
    m_area->setEditor(m_editor->textView());
    m_footer = new CodeEditorFooter(*m_settings, this);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    addRow(*column, m_header, 40);
    addRow(*column, m_toolbar, 16);
    addRow(*column, m_divider, 16);
    // Only the editor area has a stretch, so it takes all the height the other rows leave.
    addRow(*column, m_area, 18, 1);
    column->addWidget(m_footer);

    if (QLineEdit *field = titleField()) {
        // The draft is set before the signal is connected, so filling the field doesn't count as
        // an edit by the user.
        field->setText(m_titleDraft);
        connect(field, &QLineEdit::textChanged, this, &CodeBlockExpandedView::titleEdited);
    }
    connect(m_header->cancelButton(), &QAbstractButton::clicked, this,
            &CodeBlockExpandedView::cancelEditing);
    connect(m_header->saveButton(), &QAbstractButton::clicked, this,
            &CodeBlockExpandedView::saveAndClose);
    // The new widgets have no theme colours or current texts yet, so all three refreshes run once
    // at the end.
    applyColors();
    refreshEditor();
    refreshLook();
}

QColor CodeBlockExpandedView::editorTextColor() const
{
    // The code theme's own foreground wins; without a palette the colour follows the block's
    // theme.
    if (const auto palette = CodeThemes::palette(m_settings->selectedCodeTheme()))
        return CodeThemePalette::colorFromHex(palette->foregroundHex).toQColor();
    return colorTokens(m_state->theme()).primaryText.toQColor();
}

EditableCodeTextBridge CodeBlockExpandedView::bridge() const
{
    // Building the bridge changes nothing, but its callbacks later write to the view, so they need
    // a pointer that isn't const. They keep it raw and must not run after the view is gone.
    auto *self = const_cast<CodeBlockExpandedView *>(this);
    const auto palette = CodeThemes::palette(m_settings->selectedCodeTheme());
    EditableCodeTextBridge bridge;
    bridge.code = m_settings->draft();
    bridge.setCode = [self](const QString &code) {
        // The draft is stored first, so textEdited already finds the new text in the settings.
        self->m_settings->setDraft(code);
        self->textEdited();
    };
    // The editor detects a language left unset from the text itself.
    bridge.language = m_textBlock ? m_state->snippet().language : m_settings->chosenLanguage();
    // Only code uses the size offset, and the sum is held between 8 and 48: a sum of 6 would be
    // raised to 8. A text block stays at the base font here, as its sizes go through the text
    // coordinator.
    bridge.font = m_textBlock ? Fonts::system(baseFontSize)
                              : Fonts::monospaced(std::clamp(baseFontSize + m_fontSizeOffset, 8.0, 48.0));
    bridge.textColor = editorTextColor();
    bridge.surfaceColor = palette ? CodeThemePalette::colorFromHex(palette->backgroundHex).toQColor()
                                  : colorTokens(m_state->theme()).editorSurface.toQColor();
    bridge.codeTheme = m_settings->selectedCodeTheme();
    // A text block always wraps and never shows line numbers, whatever the settings say.
    bridge.wrapsLines = m_textBlock || m_settings->wrapLines();
    bridge.showLineNumbers = !m_textBlock && m_settings->showLineNumbers();
    bridge.tabSize = m_settings->codeTabSize();
    // The toolbar was given this same coordinator, which is how its commands and this editor meet.
    bridge.matchCoordinator = m_textCoordinator;
    bridge.richTextMode = m_textBlock;
    // The rich data and its callback are filled in only for a text block; a code block leaves them
    // at their defaults.
    if (m_textBlock) {
        bridge.richData = m_settings->richDraft;
        bridge.setRichData = [self](const std::optional<QByteArray> &data) {
            self->m_settings->richDraft = data;
            self->textEdited();
        };
        bridge.richBaseColorHex = m_state->snippet().richTextBaseColorHex;
    }
    bridge.zoom = m_settings->zoomLevel();
    bridge.onPinchZoom = [self](double zoom) { self->m_settings->setZoomLevel(zoom); };
    return bridge;
}

void CodeBlockExpandedView::refreshEditor()
{
    if (!m_editor || !m_area)
        return;
    m_editor->configure(bridge());
    const EditorColorTokens tokens = colorTokens(m_state->theme());
    const auto palette = CodeThemes::palette(m_settings->selectedCodeTheme());
    // Surface and border come from the code theme if it has a palette, else from the tokens, by
    // the same choice that the bridge makes for its surface, so area and text match.
    m_area->setColors(
        palette ? CodeThemePalette::colorFromHex(palette->backgroundHex).toQColor()
                : tokens.editorSurface.toQColor(),
        palette ? CodeThemePalette::colorFromHex(palette->borderHex).toQColor()
                : tokens.dividerStrong.toQColor(),
        themeColor(m_state->theme().textHex).toQColor());
    const bool lines = m_settings->showLineNumbers();
    // Margins run left, top, right, bottom. Code gets 4 on the left beside line numbers and 10
    // without them.
    m_area->setPadding(m_textBlock ? QMargins(-3, 4, 10, 10) : QMargins(lines ? 4 : 10, 6, 10, 10));
    // Only unwrapped code can run past the side edge, so only then is the fade shown.
    m_area->setFadeVisible(!m_textBlock && !m_settings->wrapLines());
}

void CodeBlockExpandedView::applyColors()
{
    if (!m_header)
        return;
    const EditorColorTokens tokens = colorTokens(m_state->theme());
    m_header->applyColors(tokens, themeColor(m_state->theme().textHex).toQColor());
    QPalette divider = m_divider->palette();
    // The divider fills itself with its Window role, so that is the role to set.
    divider.setColor(QPalette::Window, tokens.divider.toQColor());
    m_divider->setPalette(divider);
    // The background gradient reads the theme while painting, so a new theme needs a repaint of
    // the view itself.
    update();
}

void CodeBlockExpandedView::refreshLook()
{
    if (!m_header)
        return;
    // This only dims the button when nothing has changed; it stays enabled.
    m_header->saveButton()->setDrawnOpacity(hasUnsavedChanges() ? 1.0 : 0.5);
    if (!m_textBlock)
        m_header->subtitle()->setText(m_settings->languageDisplayName());
    // The title can be edited only while the state allows saving.
    if (QLineEdit *field = titleField())
        field->setEnabled(m_state && m_state->canSave());
}

void CodeBlockExpandedView::paintEvent(QPaintEvent *)
{
    if (!m_state)
        return;
    const EditorColorTokens tokens = colorTokens(m_state->theme());
    // The gradient is built for the current height at each paint, so it always spans the whole
    // view after a resize.
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, tokens.headerBackground.toQColor());
    gradient.setColorAt(1, tokens.windowBackground.toQColor());
    QPainter(this).fillRect(rect(), gradient);
}
