#pragma once

#include "objects/code/CodeTextBridgeCoordinator.h"
#include "objects/code/toolbar/CodeToolbarMenuButton.h"
#include "objects/code/toolbar/CodeToolbarState.h"

#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTextEdit>

// A block editor's text view with its coordinator and the editor state the toolbar acts on.
struct CodeToolbarFixture
{
    QTextEdit view;
    CodeTextBridgeCoordinator coordinator;
    CodeToolbarState state;

    explicit CodeToolbarFixture(bool textBlock, const QString &text = {}) : state(textBlock)
    {
        view.setPlainText(text);
        view.document()->clearUndoRedoStacks();
        state.setDraft(text);
        coordinator.textView = &view;
        if (!textBlock)
            coordinator.codeLanguage = QString();
        // The editor bridge copies the text into the working copy on every change.
        QObject::connect(view.document(), &QTextDocument::contentsChanged, &state,
                         [this] { state.setDraft(view.toPlainText()); });
    }

    void select(int start, int end)
    {
        QTextCursor cursor = view.textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        view.setTextCursor(cursor);
        coordinator.refreshActiveFormatting();
    }
    void formatSelection(const QTextCharFormat &format)
    {
        QTextCursor cursor = view.textCursor();
        cursor.mergeCharFormat(format);
        coordinator.refreshActiveFormatting();
    }
};

// The rows of a menu with their checks, "Title*" for a checked one, separators as "-".
inline QStringList checkedTitles(const QMenu &menu)
{
    QStringList rows;
    for (const QAction *action : menu.actions()) {
        if (action->isSeparator())
            rows.append(QStringLiteral("-"));
        else
            rows.append(action->text() + (action->isChecked() ? QStringLiteral("*") : QString()));
    }
    return rows;
}

inline QAction *menuRow(const QMenu &menu, const QString &title)
{
    for (QAction *action : menu.actions()) {
        if (action->text() == title)
            return action;
    }
    return nullptr;
}
