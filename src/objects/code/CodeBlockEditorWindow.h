#pragma once

#include "model/codeblocks/CodeSnippet.h"
#include "objects/code/CodeBlockTheme.h"
#include "objects/code/editor/EditableCodeTextBridge.h"
#include "platform/time/ScheduledWork.h"

#include <QtWidgets/QWidget>
#include <functional>

class QLineEdit;
class QTextEdit;
class Scheduler;

// The window in which one code or text block is edited: a title line and the block editor,
// with line numbers, colouring and code-aware typing for code and rich text for a text block
// (stored as RTF only while some run has formatting of its own). It saves through its save
// callback on Ctrl+S, when it closes and one second after typing stops; "Discard Changes" writes
// back the block as it was when the window opened. At most one window per block id is open in
// the program.
class CodeBlockEditorWindow final : public QWidget
{
    Q_OBJECT

public:
    static constexpr double saveDelaySeconds = 1;

    struct Callbacks
    {
        std::function<void(const CodeSnippet &)> save;
        std::function<void(CodeThemePreset)> applyThemeToAll;
    };

    // Registry (CodeBlockEditorWindow+Registry.cpp). The open window of a block, if any.
    static CodeBlockEditorWindow *openFor(const QUuid &id);
    // A new window registered under the snippet's id; not shown yet.
    static CodeBlockEditorWindow *make(const CodeSnippet &snippet, const CodeBlockTheme &theme,
                                       Callbacks callbacks, Scheduler &scheduler);
    // The block's open window takes the snippet, theme and callbacks, or a new one opens near
    // the anchor (screen coordinates, asked for a new window only); either is shown at the note
    // window's level, raised and active.
    static CodeBlockEditorWindow &present(const CodeSnippet &snippet, const CodeBlockTheme &theme,
                                          Callbacks callbacks, Scheduler &scheduler,
                                          const QWidget *noteWindow,
                                          const std::function<std::optional<QRect>()> &anchor);
    static void closeFor(const QUuid &id);
    // The open window of the snippet's block takes the snippet and the theme.
    static void refreshOpen(const CodeSnippet &snippet, const CodeBlockTheme &theme);
    // The open window of the snippet's block takes a snippet that differs from its own.
    static void updateOpenSnippet(const CodeSnippet &snippet);
    // Every open window hands its unsaved edits to its save callback now.
    static void flushAllPendingEdits();
    // True only while a window writes back its opening snapshot.
    static bool isRevertingToBaseline();

    ~CodeBlockEditorWindow() override;

    const CodeSnippet &snippet() const { return m_snippet; }
    const CodeBlockTheme &theme() const { return m_theme; }
    // Shows another snippet and theme; the callbacks are replaced when given. Edits not yet
    // saved are kept when the snippet is that of the block the window shows.
    void configure(const CodeSnippet &snippet, const CodeBlockTheme &theme,
                   std::optional<Callbacks> callbacks = std::nullopt);
    // Stays above other windows exactly when the note's window does.
    void followNoteWindowLevel(const QWidget *noteWindow);
    // By the rectangle's centre, within its screen; centred without one.
    void placeNearAnchor(const std::optional<QRect> &screenRect);

    bool hasPendingEdits() const;
    // Hands the edits to the save callback when there are any.
    void saveNow();
    // Writes the opening snapshot back and shows it again.
    void discardChanges();

    QLineEdit *titleField() const { return m_title; }
    QTextEdit *textEditor() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    CodeBlockEditorWindow(const CodeSnippet &snippet, const CodeBlockTheme &theme,
                          Callbacks callbacks, Scheduler &scheduler);
    CodeSnippet editedSnippet() const;
    // The content's title and text under the window's own block.
    void showSnippet(const CodeSnippet &content);
    void showText(const CodeSnippet &snippet);
    EditableCodeTextBridge bridge() const;
    // The editor for the snippet's kind: a code block and a text block edit differently.
    void ensureEditor();
    void editsChanged();

    CodeSnippet m_snippet;
    // The block as it was when the window opened.
    CodeSnippet m_baseline;
    CodeBlockTheme m_theme;
    Callbacks m_callbacks;
    Scheduler &m_scheduler;
    ScheduledWork m_pendingSave;
    QLineEdit *m_title;
    EditableCodeTextBridge::Coordinator *m_editor = nullptr;
    // The editor's text and rich text as it last wrote them, and its zoom.
    QString m_code;
    std::optional<QByteArray> m_richData;
    double m_zoom = 1;
    // The text was typed into since it was last shown or saved.
    bool m_textEdited = false;
};
