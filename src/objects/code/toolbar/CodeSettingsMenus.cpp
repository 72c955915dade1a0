/*
 * Fills the tab size menu and the menu of further actions, and runs the whitespace clean-ups. Each
 * clean-up is a function from text, tab size and selection to an edit. applyWhitespaceTransform
 * feeds it from the live text view if there is one, else from the draft, and writes the result
 * back to the same place. Menu actions hold guarded pointers and do nothing once their target is
 * gone.
 */
#include "objects/code/toolbar/CodeSettingsMenus.h"

#include "model/codeblocks/CodeEditorTextTransform.h"
#include "objects/code/CodeTextBridgeCoordinator.h"
#include "objects/code/toolbar/CodeToolbarState.h"
#include "objects/code/toolbar/CodeToolbarMenuButton.h"

#include <QtCore/QPointer>
#include <QtCore/QCoreApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTextEdit>

namespace {

QString settingsMenuText(const char *text)
{
    return QCoreApplication::translate("CodeSettingsMenus", text);
}

} // namespace

namespace CodeSettingsMenus {

const QList<int> &tabSizes()
{
    static const QList<int> sizes{2, 4, 8};
    return sizes;
}

QString tabSizeTitle(int size)
{
    return settingsMenuText("Tab Size: %1").arg(size);
}

void fillTabSizeMenu(QMenu &menu, CodeToolbarState &state)
{
    QPointer<CodeToolbarState> target(&state);
    for (const int size : tabSizes()) {
        // Marks the size in use; a size that is not listed leaves every row unmarked.
        CodeToolbarMenus::addCheckRow(menu, QString::number(size), size == state.codeTabSize(),
                                  [target, size] {
                                      if (target)
                                          target->setCodeTabSize(size);
                                  });
    }
}

WhitespaceTransform convertTabsToSpaces()
{
    return &CodeEditorTextTransform::convertTabsToSpaces;
}

WhitespaceTransform convertSpacesToTabs()
{
    return &CodeEditorTextTransform::convertSpacesToTabs;
}

WhitespaceTransform trimTrailingWhitespace()
{
    // Trimming does not depend on the tab size, so the lambda takes it and drops it to fit the
    // signature the clean-ups share.
    return [](QStringView text, int, TextRange selection) {
        return CodeEditorTextTransform::trimTrailingWhitespace(text, selection);
    };
}

void applyWhitespaceTransform(WhitespaceTransform transform, CodeToolbarState &state,
                              CodeTextBridgeCoordinator &coordinator)
{
    QTextEdit *view = coordinator.textView;
    // Without a view there is no cursor, so the transform gets an empty selection at the start.
    TextRange selection{0, 0};
    if (view) {
        const QTextCursor cursor = view->textCursor();
        // Turns start and end into start and length: 4 to 9 becomes {4, 5}. selectionStart is the
        // smaller position even when the selection was dragged backwards.
        selection = {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
    }
    // The live view's text, not the working copy that follows it.
    const QString text = view ? view->toPlainText() : state.draft();
    const CodeEditorTextTransform::Edit edit = transform(text, state.codeTabSize(), selection);
    // With a view the text goes in through the coordinator, together with the selection the
    // transform worked out for the new text. Without one only the draft is set, and that selection
    // is not used.
    if (view)
        coordinator.replaceAllText(edit.text, edit.selection.location, edit.selection.length);
    else
        state.setDraft(edit.text);
}

void fillMoreActionsMenu(QMenu &menu, CodeToolbarState &state,
                         CodeTextBridgeCoordinator &coordinator)
{
    QPointer<CodeToolbarState> target(&state);
    QPointer<CodeTextBridgeCoordinator> editor(&coordinator);
    menu.addAction(settingsMenuText("Reset to Plain Code"), &menu, [target] {
        // The same value as the plain row of the language menu sets, so that row is marked
        // afterwards; it is stored untranslated.
        if (target)
            target->setChosenLanguage(QStringLiteral("Plain Code"));
    });
    menu.addSeparator();
    // The outer lambda may capture by reference because it is used only while the menu is filled.
    // The inner one outlives this call, so it copies what it needs.
    const auto addCleanUp = [&](const char *title, WhitespaceTransform transform) {
        menu.addAction(settingsMenuText(title), &menu, [target, editor, transform] {
            // Both must still exist: the state gives the tab size, the coordinator the view. Text
            // and selection are read when the action runs, not when the menu is filled.
            if (target && editor)
                applyWhitespaceTransform(transform, *target, *editor);
        });
    };
    // The macro only marks the literal for translation under this context; settingsMenuText looks
    // it up when the row is added.
    addCleanUp(QT_TRANSLATE_NOOP("CodeSettingsMenus", "Convert Tabs to Spaces"),
               convertTabsToSpaces());
    addCleanUp(QT_TRANSLATE_NOOP("CodeSettingsMenus", "Convert Spaces to Tabs"),
               convertSpacesToTabs());
    addCleanUp(QT_TRANSLATE_NOOP("CodeSettingsMenus", "Trim Trailing Whitespace"),
               trimTrailingWhitespace());
}

} // namespace CodeSettingsMenus
