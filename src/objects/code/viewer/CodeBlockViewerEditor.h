#pragma once

#include "model/codeblocks/CodeSnippet.h"
#include "objects/code/editor/EditableCodeTextBridge.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>

class CodeBlockViewerState;
class QLineEdit;
class QMessageBox;
class QTextEdit;

// What a viewer window shows: the block's title, the block editor and Cancel and Save. It keeps
// a working copy of the block seeded from the viewer state and hands edits back to it: typing
// 0.5 s after the last change, Save and closing at once. Cancel asks before it drops edits and
// puts the block back as it was when the editor opened or was last saved.
class CodeBlockViewerEditor final : public QWidget
{
    Q_OBJECT

public:
    CodeBlockViewerEditor(CodeBlockViewerState &state, std::function<void()> onDismiss,
                          QWidget *parent = nullptr);

    QTextEdit *textEditor() const;
    QLineEdit *titleField() const { return m_title; }
    // The working copy as it would be saved.
    CodeSnippet draftSnippet() const;
    // The working copy differs from the version last seeded or saved.
    bool hasUnsavedChanges() const;
    // Saves the working copy and keeps editing.
    void saveRequested();
    // Saves the working copy and closes.
    void saveAndClose();
    // Asks first when there are edits; then puts the opening version back and closes.
    void cancelEditing();
    // The window is closing: the working copy is saved unless Save or Cancel ended the edit.
    void finish();

    // The question Cancel asks: "Keep Editing" is its default and its escape.
    static QMessageBox *makeDiscardAlert(QWidget *parent);

private:
    void seed();
    void showWorkingCopy();
    EditableCodeTextBridge bridge() const;
    void ensureEditor();
    void titleEdited();
    void textEdited();
    void adoptOutsideChange();

    QPointer<CodeBlockViewerState> m_state;
    std::function<void()> m_onDismiss;
    QLineEdit *m_title;
    EditableCodeTextBridge::Coordinator *m_editor = nullptr;
    // The block as seeded or last saved: what Cancel puts back.
    CodeSnippet m_original;
    CodeSnippet m_working;
    // The rich text was written in the editor since it was seeded.
    bool m_richEdited = false;
    double m_zoom = 1;
    bool m_cancelling = false;
    bool m_didCommit = false;
};
