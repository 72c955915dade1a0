/*
 * Edits one snippet through a title field and a text editor, with a whole CodeSnippet as the
 * working copy. The bridge's callbacks write typed code and rich text into that copy, while the
 * title stays in its field until draftSnippet joins the two. Typing goes to the state's delayed
 * save; Save and closing cancel the delay and save directly. A change from outside is merged
 * against the state's baseline, or replaces an unedited copy when there is no baseline.
 */
#include "objects/code/viewer/CodeBlockViewerEditor.h"

#include "model/values/Rgb.h"
#include "objects/code/CodeGutterTextView.h"
#include "objects/code/editor/CodeEditorCoordinator.h"
#include "objects/code/viewer/CodeBlockViewerState.h"
#include "platform/desktop/Fonts.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// The string is taken by value because remove edits it in place: "#336699" becomes "336699" before
// parsing. Text that fromHex rejects gives the fallback.
QColor hexColor(QString hex, const QColor &fallback)
{
    const std::optional<Rgb> rgb = Rgb::fromHex(hex.remove(u'#'));
    return rgb ? rgb->toQColor() : fallback;
}

} // namespace

CodeBlockViewerEditor::CodeBlockViewerEditor(CodeBlockViewerState &state,
                                             std::function<void()> onDismiss, QWidget *parent)
    : QWidget(parent), m_state(&state), m_onDismiss(std::move(onDismiss)),
      m_title(new QLineEdit(this))
{
    m_title->setPlaceholderText(tr("Title"));
    auto *cancel = new QPushButton(tr("Cancel"), this);
    auto *save = new QPushButton(tr("Save"), this);
    // In a dialog, Enter in the title field could press an auto-default button; with this off it
    // neither cancels nor saves.
    cancel->setAutoDefault(false);
    save->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addLayout(buttons);

    // Comes after the layout is built, since seeding makes the text view and ensureEditor inserts
    // it into that layout.
    seed();
    connect(m_title, &QLineEdit::textEdited, this, &CodeBlockViewerEditor::titleEdited);
    connect(cancel, &QPushButton::clicked, this, &CodeBlockViewerEditor::cancelEditing);
    connect(save, &QPushButton::clicked, this, &CodeBlockViewerEditor::saveAndClose);
    connect(&state, &CodeBlockViewerState::saveRequested, this,
            &CodeBlockViewerEditor::saveRequested);
    connect(&state, &CodeBlockViewerState::cancelRequested, this,
            &CodeBlockViewerEditor::cancelEditing);
    connect(&state, &CodeBlockViewerState::snippetChanged, this,
            &CodeBlockViewerEditor::adoptOutsideChange);
    connect(&state, &CodeBlockViewerState::themeChanged, this,
            &CodeBlockViewerEditor::ensureEditor);
}

QTextEdit *CodeBlockViewerEditor::textEditor() const
{
    return m_editor ? m_editor->textView() : nullptr;
}

void CodeBlockViewerEditor::seed()
{
    m_original = CodeBlockViewerState::normalizedForEditing(m_state->snippet());
    m_working = m_original;
    m_richEdited = false;
    // Without a baseline, adoptOutsideChange takes its simpler path and follows outside versions
    // only while nothing is edited.
    if (m_state->adoptsOutsideChanges())
        m_state->setBaseline(m_original);
    showWorkingCopy();
}

void CodeBlockViewerEditor::showWorkingCopy()
{
    const QSignalBlocker quiet(m_title);
    m_title->setText(m_working.title.value_or(QString()));
    ensureEditor();
}

// Gives the editor the working copy as plain values, with callbacks as the way back. The callbacks
// write members, hence the const_cast, and hold a bare pointer, so they must not run after this
// widget is gone.
EditableCodeTextBridge CodeBlockViewerEditor::bridge() const
{
    auto *self = const_cast<CodeBlockViewerEditor *>(this);
    const CodeBlockTheme &theme = m_state->theme();
    EditableCodeTextBridge bridge;
    bridge.code = m_working.code;
    bridge.setCode = [self](const QString &code) {
        self->m_working.code = code;
        self->textEdited();
    };
    bridge.language = m_working.language;
    bridge.richTextMode = m_working.isTextBlock();
    bridge.font = bridge.richTextMode ? Fonts::system(theme.baseFontSize)
                                      : Fonts::monospaced(theme.baseFontSize);
    bridge.textColor = hexColor(theme.textHex, palette().color(QPalette::Text));
    bridge.surfaceColor = hexColor(theme.headerHex, palette().color(QPalette::Base));
    bridge.codeTheme = m_working.codeTheme;
    bridge.wrapsLines = m_working.wrapLines;
    bridge.showLineNumbers = m_working.showLineNumbers;
    bridge.tabSize = m_working.tabSize;
    bridge.richData = m_working.richTextData;
    bridge.setRichData = [self](const std::optional<QByteArray> &data) {
        self->m_working.richTextData = data;
        self->m_richEdited = true;
        self->textEdited();
    };
    bridge.richBaseColorHex = m_working.richTextBaseColorHex;
    bridge.zoom = m_zoom;
    // A pinch is only remembered for the next bridge; the zoom is not part of the draft.
    bridge.onPinchZoom = [self](double zoom) { self->m_zoom = zoom; };
    return bridge;
}

// A change between code and rich text builds a new editor, while an unchanged mode keeps the text
// view and passes it fresh values. Theme changes come here too, because bridge reads the colours
// anew.
void CodeBlockViewerEditor::ensureEditor()
{
    if (m_editor && m_editor->parent().richTextMode == m_working.isTextBlock()) {
        m_editor->configure(bridge());
        return;
    }
    if (m_editor)
        delete m_editor->textView();
    m_editor = new EditableCodeTextBridge::Coordinator(bridge(), this);
    // Index 1 lies between the title and the buttons, and the stretch of 1 gives the text view the
    // spare height.
    static_cast<QVBoxLayout *>(layout())->insertWidget(1, m_editor->textView(), 1);
}

// The title comes from the field, because typing there does not update m_working.title. The rich
// text colour has three outcomes: none without rich text, the theme's text colour once it was
// edited, and otherwise the one in m_working.
CodeSnippet CodeBlockViewerEditor::draftSnippet() const
{
    CodeSnippet draft = m_working;
    const QString title = m_title->text();
    draft.title = title.trimmed().isEmpty() ? std::nullopt : std::optional(title);
    // Rich text written here counts the current text colour as uncoloured; rich text left alone
    // keeps the colour it was written with.
    if (!draft.richTextData)
        draft.richTextBaseColorHex.reset();
    else if (m_richEdited)
        draft.richTextBaseColorHex = QString(m_state->theme().textHex).remove(u'#');
    return draft;
}

bool CodeBlockViewerEditor::hasUnsavedChanges() const
{
    return !(draftSnippet() == m_original);
}

void CodeBlockViewerEditor::titleEdited()
{
    const QString cut = CodeBlockViewerState::truncatedTitle(m_title->text());
    if (cut.size() != m_title->text().size()) {
        const QSignalBlocker quiet(m_title);
        m_title->setText(cut);
    }
    if (m_state && m_state->canSave() && !m_cancelling)
        m_state->scheduleSave(draftSnippet());
}

void CodeBlockViewerEditor::textEdited()
{
    if (!m_state || !m_state->canSave() || m_cancelling)
        return;
    // With "ab" stored, typing "abc" and going back to "ab" within the delay leaves a pending save
    // that holds "abc". Matching text is therefore skipped only when nothing is waiting.
    if (m_working.code == m_state->snippet().code &&
        m_working.richTextData == m_state->snippet().richTextData && !m_state->hasPendingSave())
        return;
    m_state->scheduleSave(draftSnippet());
}

void CodeBlockViewerEditor::adoptOutsideChange()
{
    if (!m_state || m_cancelling)
        return;
    const CodeSnippet incoming = CodeBlockViewerState::normalizedForEditing(m_state->snippet());
    if (!m_state->baseline()) {
        // Without a baseline only a block nobody typed into follows the outside version.
        if (!hasUnsavedChanges() && !m_state->hasPendingSave()) {
            // Both copies move together, so the block still counts as unedited and can follow the
            // next outside version too.
            m_original = incoming;
            m_working = incoming;
            showWorkingCopy();
        }
        return;
    }
    CodeSnippet working = draftSnippet();
    CodeSnippet baseline = *m_state->baseline();
    CodeSnippet seeded = m_original;
    CodeBlockViewerState::adoptOutsideChange(incoming, working, baseline, seeded);
    m_state->setBaseline(baseline);
    m_original = seeded;
    // An unchanged draft returns here, before showWorkingCopy would reset the title field and its
    // cursor.
    if (working == draftSnippet())
        return;
    m_working = working;
    showWorkingCopy();
}

// After seeding, m_original moves only here and when outside changes are adopted. Delayed saves
// leave it, so Cancel can still undo what they wrote.
void CodeBlockViewerEditor::saveRequested()
{
    if (!m_state || !m_state->canSave() || m_cancelling)
        return;
    const CodeSnippet current = draftSnippet();
    m_state->cancelPendingSave();
    m_state->save(current);
    m_original = current;
}

void CodeBlockViewerEditor::saveAndClose()
{
    // The save may lead to this widget being deleted, so self is checked before m_didCommit is
    // written.
    const QPointer<CodeBlockViewerEditor> self(this);
    saveRequested();
    if (!self)
        return;
    m_didCommit = true;
    if (m_onDismiss)
        m_onDismiss();
}

QMessageBox *CodeBlockViewerEditor::makeDiscardAlert(QWidget *parent)
{
    auto *alert = new QMessageBox(QMessageBox::Warning, tr("Discard changes?"),
                                  tr("Discard changes?"), QMessageBox::NoButton, parent);
    alert->setInformativeText(
        tr("Your edits since you opened this editor or last saved will be removed from the "
           "block."));
    alert->setWindowModality(Qt::ApplicationModal);
    QPushButton *discard = alert->addButton(tr("Discard Changes"), QMessageBox::DestructiveRole);
    discard->setAutoDefault(false);
    QPushButton *keep = alert->addButton(tr("Keep Editing"), QMessageBox::RejectRole);
    alert->setDefaultButton(keep);
    alert->setEscapeButton(keep);
    return alert;
}

void CodeBlockViewerEditor::cancelEditing()
{
    if (!m_state)
        return;
    if (hasUnsavedChanges()) {
        const QPointer<CodeBlockViewerEditor> self(this);
        QMessageBox *alert = makeDiscardAlert(this);
        alert->exec();
        const bool discards = alert->clickedButton() &&
                              alert->buttonRole(alert->clickedButton()) ==
                                  QMessageBox::DestructiveRole;
        delete alert;
        if (!self || !discards)
            return;
    }
    // Set before commit: from here on adoptOutsideChange and the save paths return early, so the
    // draft does not overwrite the version put back.
    m_cancelling = true;
    m_didCommit = true;
    const QPointer<CodeBlockViewerEditor> self(this);
    const CodeSnippet current = draftSnippet();
    m_state->commit(m_original, current);
    if (self && m_onDismiss)
        m_onDismiss();
}

// Saves directly instead of leaving the last typing to the delayed save, which is cancelled;
// m_didCommit makes a second call do nothing.
void CodeBlockViewerEditor::finish()
{
    if (!m_state || !m_state->canSave() || m_cancelling || m_didCommit)
        return;
    m_didCommit = true;
    m_state->cancelPendingSave();
    m_state->save(draftSnippet());
}
