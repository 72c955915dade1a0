#pragma once

#include "model/codeblocks/CodeSnippet.h"
#include "objects/code/editor/EditableCodeTextBridge.h"
#include "objects/code/viewer/CodeViewerThemeDefaults.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class CodeBlockExpandedHeader;
class CodeBlockFindBar;
class CodeBlockViewerState;
class CodeEditorArea;
class CodeEditorFooter;
class CodeTextBridgeCoordinator;
class CodeToolbarRow;
class CodeToolbarState;
class QKeyEvent;
class QLineEdit;
class QMessageBox;
class QTextEdit;
class Scheduler;
struct CodeBlockTheme;
struct EditorColorTokens;

// What a viewer window shows: the header with Cancel and Save, the toolbar row (code settings
// for a code block, the formatting toolbar for a text block), the block editor and the footer.
// It keeps a working copy of the block seeded from the viewer state and hands edits back to
// it: text and title 0.5 s after the last change, settings, Ctrl+S, Save and closing at once.
// Cancel asks before it drops edits and puts the block back as it was when the editor opened
// or was last saved. The kind of block, code or text, is fixed for the view's life.
class CodeBlockExpandedView final : public QWidget
{
    Q_OBJECT

public:
    static constexpr double minimumFontSizeOffset = -4;
    static constexpr double maximumFontSizeOffset = 24;

    CodeBlockExpandedView(CodeBlockViewerState &state, Scheduler &scheduler,
                          CodeViewerThemeDefaults defaults, std::function<void()> onDismiss,
                          QWidget *parent = nullptr);
    ~CodeBlockExpandedView() override;

    bool isTextBlock() const { return m_textBlock; }
    QTextEdit *textEditor() const;
    // A text block's title field; none for a code block.
    QLineEdit *titleField() const;
    CodeBlockExpandedHeader *header() const { return m_header; }
    CodeToolbarRow *toolbarRow() const { return m_toolbar; }
    CodeBlockFindBar *findBar() const { return m_findBar; }
    CodeEditorArea *editorArea() const { return m_area; }
    CodeEditorFooter *footer() const { return m_footer; }
    CodeToolbarState &settings() const { return *m_settings; }
    CodeTextBridgeCoordinator &textCoordinator() const { return *m_textCoordinator; }
    double fontSizeOffset() const { return m_fontSizeOffset; }

    // The working copy as it would be saved.
    CodeSnippet draftSnippet() const;
    // The working copy differs from the version last seeded or saved.
    bool hasUnsavedChanges() const;
    // Saves the working copy and keeps editing.
    void saveRequested();
    // Saves the working copy and closes.
    void saveAndClose();
    // Leaves the find field first; else asks when there are edits, then puts the opening
    // version back and closes.
    void cancelEditing();
    // The window is closing: the working copy is saved unless Save or Cancel ended the edit.
    void finish();

    // The view's own keys and the block text view's formatting keys; true when one ran.
    bool runShortcut(const QKeyEvent &key);
    void increaseTextSize();
    void decreaseTextSize();
    void resetTextSize();

    // The editor's chrome colours, after the block's header colour.
    static EditorColorTokens colorTokens(const CodeBlockTheme &theme);
    // The question Cancel asks: "Keep Editing" is its default and its escape.
    static QMessageBox *makeDiscardAlert(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void buildRows(Scheduler &scheduler);
    void seed();
    void showWorkingCopy(const CodeSnippet &working);
    EditableCodeTextBridge bridge() const;
    void refreshEditor();
    void applyColors();
    void refreshLook();
    QColor editorTextColor() const;
    void titleEdited();
    void textEdited();
    void settingChanged();
    void adoptOutsideChange();
    bool runFormattingKey(const QKeyEvent &key);
    bool canSaveNow() const;

    QPointer<CodeBlockViewerState> m_state;
    std::function<void()> m_onDismiss;
    const bool m_textBlock;
    CodeToolbarState *m_settings;
    CodeTextBridgeCoordinator *m_textCoordinator;
    EditableCodeTextBridge::Coordinator *m_editor = nullptr;
    CodeBlockExpandedHeader *m_header = nullptr;
    CodeBlockFindBar *m_findBar = nullptr;
    CodeToolbarRow *m_toolbar = nullptr;
    QWidget *m_divider = nullptr;
    CodeEditorArea *m_area = nullptr;
    CodeEditorFooter *m_footer = nullptr;
    // The block as seeded or last saved: what Cancel puts back.
    CodeSnippet m_original;
    QString m_titleDraft;
    double m_fontSizeOffset = 0;
    // Set while the view writes its own working copy, which saves nothing.
    bool m_seeding = false;
    bool m_cancelling = false;
    bool m_didCommit = false;
};
