/*
 * Edits a working copy of one snippet, held in pieces: the title draft and the settings object,
 * beside the original that Cancel restores. Seeding fills the pieces from the viewer state, and
 * draftSnippet joins them again for saving. Title and text edits go through the state's delayed
 * save, while setting changes, Save and closing cancel that delay and save directly. A snippet
 * changed outside is merged with the draft against a baseline kept in the state. The seeding,
 * cancelling and committed flags decide which paths may still write.
 */
#include "objects/code/viewer/CodeBlockExpandedView.h"

#include "model/appearance/AppDarkMode.h"
#include "model/codeblocks/CodeBlockLanguages.h"
#include "model/values/Rgb.h"
#include "objects/code/CodeTextBridgeCoordinator.h"
#include "objects/code/CodeThemeDefaults.h"
#include "objects/code/CodeGutterTextView.h"
#include "objects/code/editor/CodeEditorCoordinator.h"
#include "objects/code/search/CodeBlockFindBar.h"
#include "objects/code/toolbar/CodeToolbarState.h"
#include "objects/code/viewer/CodeBlockViewerState.h"

#include <QtCore/QScopedValueRollback>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

CodeBlockExpandedView::CodeBlockExpandedView(CodeBlockViewerState &state, Scheduler &scheduler,
                                             CodeViewerThemeDefaults defaults,
                                             std::function<void()> onDismiss, QWidget *parent)
    : QWidget(parent), m_state(&state), m_onDismiss(std::move(onDismiss)),
      m_textBlock(state.snippet().isTextBlock()),
      m_settings(new CodeToolbarState(m_textBlock, this)),
      m_textCoordinator(new CodeTextBridgeCoordinator(this))
{
    m_settings->defaults = defaults.userDefaults;
    m_settings->setDefaultTheme(
        m_textBlock ? CodeThemeDefaults::forNewTextBlocks(defaults.userDefaults)
                    : CodeThemeDefaults::forNewCodeBlocks(defaults.userDefaults, defaults.noteColor,
                                                          appIsInDarkMode()));
    m_settings->blockTheme = state.theme();
    // The delayed save was given an earlier copy of the draft, so it is cancelled first; otherwise
    // it could write older text over this save.
    m_settings->saveNow = [this] {
        if (canSaveNow()) {
            m_state->cancelPendingSave();
            m_state->save(draftSnippet());
        }
    };
    m_settings->onApplyThemeToAll = state.onApplyThemeToAll();

    // Runs before the connects below, so the setters it calls reach none of these slots. m_editor
    // is still null here, and the refreshes it triggers must cope with that.
    seed();
    buildRows(scheduler);

    for (const auto changed :
         {&CodeToolbarState::chosenLanguageChanged, &CodeToolbarState::draftChanged})
        connect(m_settings, changed, this, &CodeBlockExpandedView::refreshLook);
    const auto savesAtOnce = [this](auto changed) {
        connect(m_settings, changed, this, &CodeBlockExpandedView::settingChanged);
    };
    savesAtOnce(&CodeToolbarState::selectedCodeThemeChanged);
    savesAtOnce(&CodeToolbarState::chosenLanguageChanged);
    savesAtOnce(&CodeToolbarState::codeTabSizeChanged);
    savesAtOnce(&CodeToolbarState::wrapLinesChanged);
    savesAtOnce(&CodeToolbarState::showLineNumbersChanged);
    // Zoom has no place in draftSnippet, so a change refreshes the editor and saves nothing.
    connect(m_settings, &CodeToolbarState::zoomLevelChanged, this,
            &CodeBlockExpandedView::refreshEditor);
    connect(&state, &CodeBlockViewerState::saveRequested, this,
            &CodeBlockExpandedView::saveRequested);
    connect(&state, &CodeBlockViewerState::cancelRequested, this,
            &CodeBlockExpandedView::cancelEditing);
    connect(&state, &CodeBlockViewerState::snippetChanged, this,
            &CodeBlockExpandedView::adoptOutsideChange);
    connect(&state, &CodeBlockViewerState::themeChanged, this, [this] {
        m_settings->blockTheme = m_state->theme();
        applyColors();
        refreshEditor();
    });
}

CodeBlockExpandedView::~CodeBlockExpandedView() = default;

QTextEdit *CodeBlockExpandedView::textEditor() const
{
    return m_editor ? m_editor->textView() : nullptr;
}

// m_state is a QPointer that turns null when the state is destroyed, so it is tested first. While
// seeding, the settings' signals still reach settingChanged, and m_seeding keeps it from saving a
// half-filled copy.
bool CodeBlockExpandedView::canSaveNow() const
{
    return m_state && m_state->canSave() && !m_cancelling && !m_seeding;
}

// The original and the baseline start out equal but serve apart: hasUnsavedChanges compares with
// the first, adoptOutsideChange merges against the second.
void CodeBlockExpandedView::seed()
{
    m_original = CodeBlockViewerState::normalizedForEditing(m_state->snippet());
    m_state->setBaseline(m_original);
    showWorkingCopy(m_original);
}

void CodeBlockExpandedView::showWorkingCopy(const CodeSnippet &working)
{
    const QScopedValueRollback quiet(m_seeding, true);
    m_titleDraft = working.title.value_or(QString());
    // setText moves the cursor to the end and clears the undo history, so a field that already
    // shows the title is left alone.
    if (QLineEdit *field = titleField(); field && field->text() != m_titleDraft)
        field->setText(m_titleDraft);
    m_settings->setDraft(working.code);
    m_settings->richDraft = working.richTextData;
    m_settings->setChosenLanguage(CodeBlockLanguages::explicitLanguage(working.language));
    m_settings->setWrapLines(working.wrapLines);
    m_settings->setShowLineNumbers(working.showLineNumbers);
    m_settings->setCodeTabSize(working.tabSize);
    m_settings->setSelectedCodeTheme(working.codeTheme);
    refreshEditor();
    refreshLook();
}

CodeSnippet CodeBlockExpandedView::draftSnippet() const
{
    const CodeSnippet &stored = m_state->snippet();
    CodeSnippet draft;
    draft.id = stored.id;
    // A title of blanks alone is left unset, while one with other characters goes to
    // truncatedTitle untrimmed.
    if (!m_titleDraft.trimmed().isEmpty())
        draft.title = CodeBlockViewerState::truncatedTitle(m_titleDraft);
    draft.code = m_settings->draft();
    draft.language = m_textBlock ? std::optional(QStringLiteral("Text"))
                                 : m_settings->chosenLanguage();
    draft.wrapLines = m_settings->wrapLines();
    draft.showLineNumbers = m_settings->showLineNumbers();
    // Brings the tab size into 1 to 16: 0 becomes 1, 4 stays, 20 becomes 16.
    draft.tabSize = std::clamp(m_settings->codeTabSize(), 1, 16);
    draft.codeTheme = m_settings->selectedCodeTheme();
    if (m_textBlock && m_settings->richDraft) {
        draft.richTextData = m_settings->richDraft;
        // Rich text written here counts the editor's text colour as uncoloured; rich text left
        // alone keeps the colour it was written with.
        const bool untouched = draft.richTextData == stored.richTextData;
        draft.richTextBaseColorHex = untouched && stored.richTextBaseColorHex
                                         ? stored.richTextBaseColorHex
                                         : std::optional(Rgb::fromQColor(editorTextColor()).hex());
    }
    return draft;
}

// For a text block only the title, the plain text and the rich text count. For a code block the
// tab size is compared unclamped: with 20 in both the settings and m_original, the draft holds 16
// but nothing counts as changed.
bool CodeBlockExpandedView::hasUnsavedChanges() const
{
    const CodeSnippet draft = draftSnippet();
    const CodeSnippet &o = m_original;
    if (draft.title != o.title || draft.code != o.code)
        return true;
    if (m_textBlock)
        return draft.richTextData != o.richTextData;
    return m_settings->chosenLanguage() != o.language || draft.wrapLines != o.wrapLines ||
           draft.showLineNumbers != o.showLineNumbers || m_settings->codeTabSize() != o.tabSize ||
           draft.codeTheme != o.codeTheme;
}

void CodeBlockExpandedView::titleEdited()
{
    QLineEdit *field = titleField();
    const QString cut = CodeBlockViewerState::truncatedTitle(field->text());
    if (cut.size() != field->text().size()) {
        const QSignalBlocker quiet(field);
        field->setText(cut);
    }
    // draftSnippet reads m_titleDraft and not the field, so this comes before the save is
    // scheduled.
    m_titleDraft = cut;
    refreshLook();
    if (canSaveNow())
        m_state->scheduleSave(draftSnippet());
}

void CodeBlockExpandedView::textEdited()
{
    refreshLook();
    if (!canSaveNow())
        return;
    const CodeSnippet &stored = m_state->snippet();
    // Text equal to the stored block needs no save unless one is waiting: a letter typed and
    // deleted within the delay leaves a pending draft that still holds it, so a new one is
    // scheduled.
    if (m_settings->draft() == stored.code && m_settings->richDraft == stored.richTextData &&
        !m_state->hasPendingSave())
        return;
    m_state->scheduleSave(draftSnippet());
}

void CodeBlockExpandedView::settingChanged()
{
    refreshEditor();
    refreshLook();
    if (!canSaveNow())
        return;
    // Also carries typing that still waited.
    m_state->cancelPendingSave();
    m_state->save(draftSnippet());
}

void CodeBlockExpandedView::adoptOutsideChange()
{
    // Set as the editor seeds; without one there is nothing to merge against.
    if (!m_state || m_cancelling || !m_state->baseline())
        return;
    const CodeSnippet incoming = CodeBlockViewerState::normalizedForEditing(m_state->snippet());
    CodeSnippet working = draftSnippet();
    CodeSnippet baseline = *m_state->baseline();
    CodeSnippet seeded = m_original;
    CodeBlockViewerState::adoptOutsideChange(incoming, working, baseline, seeded);
    m_state->setBaseline(baseline);
    m_original = seeded;
    // The fields are rewritten only when the merge altered the draft; otherwise the cursor stays
    // where it is.
    if (!(working == draftSnippet()))
        showWorkingCopy(working);
    // Needed even without new text, as a moved m_original can change what hasUnsavedChanges
    // answers.
    refreshLook();
}

// Delayed saves and setting saves leave m_original alone, so hasUnsavedChanges still reports them
// and Cancel can take them back. This save moves it, which ends that.
void CodeBlockExpandedView::saveRequested()
{
    if (!m_state || !m_state->canSave() || m_cancelling)
        return;
    const CodeSnippet current = draftSnippet();
    m_state->cancelPendingSave();
    m_state->save(current);
    m_original = current;
    refreshLook();
}

void CodeBlockExpandedView::saveAndClose()
{
    // Saving runs code outside this view that may delete it, so self is checked before any member
    // is touched. m_didCommit then keeps finish from saving again.
    const QPointer<CodeBlockExpandedView> self(this);
    saveRequested();
    if (!self)
        return;
    m_didCommit = true;
    if (m_onDismiss)
        m_onDismiss();
}

// cancelEditing tells the answers apart by role, so Discard must keep DestructiveRole. With
// auto-default off, focus does not make Discard the default button.
QMessageBox *CodeBlockExpandedView::makeDiscardAlert(QWidget *parent)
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

void CodeBlockExpandedView::cancelEditing()
{
    if (!m_state)
        return;
    // The first Escape leaves the find field; the next one cancels.
    if (m_findBar && m_findBar->field()->hasFocus()) {
        m_findBar->field()->clear();
        if (QTextEdit *editor = textEditor())
            editor->setFocus();
        return;
    }
    if (hasUnsavedChanges()) {
        const QPointer<CodeBlockExpandedView> self(this);
        QMessageBox *alert = makeDiscardAlert(this);
        alert->exec();
        const bool discards = alert->clickedButton() &&
                              alert->buttonRole(alert->clickedButton()) ==
                                  QMessageBox::DestructiveRole;
        delete alert;
        if (!self || !discards)
            return;
    }
    // Both flags are set before commit, so a snippetChanged it raises is not merged back in, and
    // finish saves nothing afterwards.
    m_cancelling = true;
    m_didCommit = true;
    const QPointer<CodeBlockExpandedView> self(this);
    const CodeSnippet current = draftSnippet();
    // The view may be gone when this returns, hence the check of self before m_onDismiss.
    m_state->commit(m_original, current);
    if (self && m_onDismiss)
        m_onDismiss();
}

// m_didCommit makes a second call do nothing. A waiting save is cancelled because the draft saved
// here already carries its edits.
void CodeBlockExpandedView::finish()
{
    if (!m_state || !m_state->canSave() || m_cancelling || m_didCommit)
        return;
    m_didCommit = true;
    m_state->cancelPendingSave();
    m_state->save(draftSnippet());
}
