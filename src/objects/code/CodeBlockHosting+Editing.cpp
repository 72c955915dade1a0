/*
 * Carries out the edits a user makes to floating blocks and opens the window in which one is
 * edited. Most edits build a changed copy of the records and hand it to apply() with the name of
 * the undo step; language and snippet edits then refresh the open editor from the stored record.
 * Saves from the editor window come back through a callback into applyEditedSnippet(), which
 * remembers the last saved block so that a run of saves makes a single undo step.
 */
#include "objects/code/CodeBlockHosting.h"

#include "editor/bridge/NoteUndo.h"
#include "editor/floating/FloatingSelectionReach.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "objects/code/CodeBlockClipboard.h"
#include "objects/code/CodeBlockController.h"
#include "objects/code/CodeThemeDefaults.h"
#include "objects/code/FloatingCodeBlockView.h"
#include "objects/code/SnippetFields.h"
#include "objects/code/viewer/CodeBlockViewers.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "objects/hosting/FloatingObjectHost.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QTextEdit>

namespace {

const QString editCodeBlockName = QStringLiteral("Edit Code Block");

} // namespace

void CodeBlockHosting::refreshOpenEditor(const FloatingCodeBlock &block) const
{
    if (const auto &theme = m_controller.theme())
        CodeBlockViewers::refreshSnippet(snippetOf(block), *theme);
}

// The automatic entry is stored as no language and the plain entry as "Plain Code"; other
// identifiers are stored as they come. Choosing the current language returns early and leaves no
// undo step.
void CodeBlockHosting::changeLanguage(const QUuid &id, const QString &menuIdentifier)
{
    const FloatingCodeBlock *found = m_slot.record(id);
    if (!found)
        return;
    std::optional<QString> language = menuIdentifier;
    if (menuIdentifier == u"__mirvo.auto__")
        language.reset();
    else if (menuIdentifier == u"__mirvo.plain__")
        language = QStringLiteral("Plain Code");
    if (found->language == language)
        return;
    // The result is dereferenced without a check, which relies on the returns above: the record
    // exists and its language really changes.
    apply(*m_slot.changedRecords(id, [&](FloatingCodeBlock &block) { block.language = language; }),
          QStringLiteral("Change Language"));
    // The record is looked up again because apply() may have replaced the one found earlier.
    if (const FloatingCodeBlock *updated = m_slot.record(id))
        refreshOpenEditor(*updated);
}

void CodeBlockHosting::changeTheme(const QUuid &id, CodeThemePreset preset)
{
    const FloatingCodeBlock *found = m_slot.record(id);
    if (!found || found->codeTheme == preset)
        return;
    const QString name = found->isTextBlock() ? QStringLiteral("Change Text Theme")
                                              : QStringLiteral("Change Code Theme");
    apply(*m_slot.changedRecords(id, [&](FloatingCodeBlock &block) { block.codeTheme = preset; }),
          name);
}

void CodeBlockHosting::applyThemeToAll(const QUuid &id)
{
    if (const FloatingCodeBlock *found = m_slot.record(id))
        applyThemeToKind(found->isTextBlock(), found->codeTheme);
}

void CodeBlockHosting::applyTextThemeToAllBlocks(CodeThemePreset preset)
{
    applyThemeToKind(true, preset);
}

void CodeBlockHosting::applyCodeThemeToAllBlocks(CodeThemePreset preset)
{
    applyThemeToKind(false, preset);
}

// The blocks inside the text and the floating ones of the kind change in one step.
void CodeBlockHosting::applyThemeToKind(bool textBlocks, CodeThemePreset preset)
{
    // Works on a copy, which is applied only if some floating block of this kind has another
    // theme. The controller is called either way, since the blocks inside the text may still need
    // the change.
    QList<FloatingCodeBlock> records = m_slot.records();
    bool changes = false;
    for (FloatingCodeBlock &block : records) {
        if (block.isTextBlock() == textBlocks && block.codeTheme != preset) {
            block.codeTheme = preset;
            changes = true;
        }
    }
    const QString name =
        textBlocks ? QStringLiteral("Apply Text Theme") : QStringLiteral("Apply Code Theme");
    NoteUndo *history = noteUndo(m_host.textView());
    // The group must enclose both changes, or one undo would take back only the floating blocks or
    // only those in the text. The name is set before the group closes.
    history->beginGroup();
    textBlocks ? m_controller.applyTextThemeToAllTextBlocks(preset)
               : m_controller.applyCodeThemeToAllCodeBlocks(preset);
    if (changes)
        apply(records, name);
    history->setActionName(name);
    history->endGroup();
}

void CodeBlockHosting::setThemeAsDefault(const QUuid &id)
{
    if (const FloatingCodeBlock *found = m_slot.record(id))
        CodeThemeDefaults::setDefault(userDefaults, found->isTextBlock(), found->codeTheme);
}

// Stores a snippet as the block's new content and returns early when changedRecords() yields
// nothing. Two saves of block A in a row leave one undo step; a save of block B between them makes
// the next save of A start a new one.
void CodeBlockHosting::applyEditedSnippet(const QUuid &id, const CodeSnippet &snippet)
{
    const auto records = m_slot.changedRecords(id, [&](FloatingCodeBlock &block) {
        copySnippetFields(block, snippet);
        block.language = snippet.language;
    });
    if (!records)
        return;
    const bool reverting = CodeBlockViewerState::isCommitting();
    NoteUndo *undo = m_host.undoManager();
    // Merging needs the last save to be of this block and its step to be still on top of the undo
    // stack. With steps left to redo, a silent change would alter the records beneath them.
    // Registration must already be on, because the merging branch turns it on again afterwards.
    // The name is compared in translated form, as the undo stack reports it.
    const bool merges = undo && !reverting && m_lastEditorSaveBlockID == id &&
                        undo->undoActionName() ==
                            QCoreApplication::translate("FloatingObjects",
                                                        editCodeBlockName.toUtf8().constData()) &&
                        !undo->canRedo() && undo->isRegistrationEnabled();
    if (merges) {
        undo->disableRegistration();
        apply(*records);
        undo->enableRegistration();
    } else {
        apply(*records, editCodeBlockName);
    }
    // A save made while isCommitting() holds gets its own step and clears the remembered block, so
    // the save after it starts a new step too.
    m_lastEditorSaveBlockID = reverting ? std::nullopt : std::optional(id);
    if (const FloatingCodeBlock *updated = m_slot.record(id))
        refreshOpenEditor(*updated);
}

void CodeBlockHosting::setTitle(const QUuid &id, const std::optional<QString> &title)
{
    // Typing not yet saved must reach the record first, as the snippet below is built from the
    // record and would otherwise carry the old text. The record is looked up only afterwards,
    // since the flush can change it. The new title can then merge into the undo step of that save.
    CodeBlockViewers::flushAllPendingEdits();
    const FloatingCodeBlock *found = m_slot.record(id);
    if (!found || found->title == title)
        return;
    CodeSnippet snippet = snippetOf(*found);
    snippet.title = title;
    snippet.tabSize = found->tabSize;
    applyEditedSnippet(id, snippet);
}

void CodeBlockHosting::copy(const QUuid &id) const
{
    // The block held by the view is preferred; the record serves when the block has no view.
    if (const FloatingCodeBlockView *view = m_slot.view(id))
        CodeBlockClipboard::copy(view->block(), m_controller.theme());
    else if (const FloatingCodeBlock *found = m_slot.record(id))
        CodeBlockClipboard::copy(*found, m_controller.theme());
}

// Lists the controller's blocks first, then the floating ones. Those get fixed display settings
// and carry no rich text, only their plain code.
QList<CodeSnippet> CodeBlockHosting::snippetsForSearch() const
{
    QList<CodeSnippet> snippets = m_controller.codeBlocks();
    for (const FloatingCodeBlock &block : m_slot.records()) {
        CodeSnippet snippet;
        snippet.id = block.id;
        snippet.title = block.title;
        snippet.code = block.code;
        snippet.language = block.language;
        snippet.codeTheme = block.codeTheme;
        snippet.wrapLines = true;
        snippet.showLineNumbers = true;
        snippet.tabSize = 4;
        snippets.append(snippet);
    }
    return snippets;
}

void CodeBlockHosting::openEditorWindow(const QUuid &id)
{
    const auto &theme = m_controller.theme();
    const FloatingCodeBlock *found = m_slot.record(id);
    if (!theme || !found)
        return;
    MirvoTextView &textView = m_host.textView();
    deselectAllFloatingObjects(textView);
    const CodeSnippet snippet = snippetOf(*found);
    const bool textBlock = found->isTextBlock();
    // The window may outlive this object, so both callbacks go through a weak pointer and do
    // nothing once it is gone.
    const QPointer<CodeBlockHosting> weak(this);
    CodeBlockViewers::OpenRequest request;
    request.snippet = snippet;
    request.theme = *theme;
    request.noteWindow = asTextEdit(textView).window();
    request.owner = &asTextEdit(textView);
    request.themeDefaults = {userDefaults, m_host.noteColor()};
    CodeBlockViewerWindow::Callbacks &callbacks = request.callbacks;
    // An edit is taken only while the block still has a view, so a late save for a removed block
    // is dropped.
    callbacks.save = [weak, id](const CodeSnippet &edited) {
        if (weak && weak->m_slot.view(id))
            weak->applyEditedSnippet(id, edited);
    };
    // The kind is captured when the window opens, so applying a theme to all needs no lookup of
    // the block.
    callbacks.applyThemeToAll = [weak, textBlock](CodeThemePreset preset) {
        if (weak)
            weak->applyThemeToKind(textBlock, preset);
    };
    request.floatingBlockOnScreen = [this, id]() -> std::optional<QRect> {
        const FloatingCodeBlockView *view = m_slot.view(id);
        if (!view || !view->window())
            return std::nullopt;
        // The rectangle is that of the whole view, with the margin around the body included.
        return QRect(view->mapToGlobal(QPoint(0, 0)), view->size());
    };
    CodeBlockViewers::present(std::move(request), textViewScheduler(textView));
}
