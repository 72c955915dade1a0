#pragma once

#include "model/codeblocks/CodeBlockTheme.h"
#include "model/codeblocks/CodeSnippet.h"
#include "objects/code/viewer/CodeBlockViewerState.h"
#include "objects/code/viewer/CodeViewerThemeDefaults.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>

class CodeBlockExpandedView;
class QLineEdit;
class QTextEdit;
class Scheduler;

// The stand-alone window in which one block is edited, beside its note and at its level, light
// or dark after the block's header colour. It owns the block's viewer state and hosts the
// block editor over it; Ctrl+S and Escape reach the editor as save and cancel requests, and
// the editor's own and formatting keys reach it, before any text view sees them. Closing is synchronous: the final save, the waiting save, the
// size memory and leaving the registry all happen before close() returns.
class CodeBlockViewerWindow final : public QWidget
{
    Q_OBJECT

public:
    struct Callbacks
    {
        CodeBlockViewerState::SaveCallback save;
        CodeBlockViewerState::ApplyThemeToAllCallback applyThemeToAll;
    };

    // Neither shown, placed nor registered.
    CodeBlockViewerWindow(const CodeSnippet &snippet, const CodeBlockTheme &theme,
                          Callbacks callbacks, Scheduler &scheduler,
                          CodeViewerThemeDefaults themeDefaults = {});
    ~CodeBlockViewerWindow() override;

    const QUuid &snippetID() const { return m_snippetID; }
    CodeBlockViewerState &state() const { return *m_state; }
    CodeBlockExpandedView *content() const { return m_content; }
    QTextEdit *textEditor() const;
    // A text block's title field; none for a code block.
    QLineEdit *titleField() const;

    // Takes the block anew; an edit still waiting for this block is saved first and kept.
    void configure(const CodeSnippet &snippet, const CodeBlockTheme &theme,
                   Callbacks callbacks = {});
    // The block changed elsewhere: the state follows it without a flush.
    void syncSnippet(const CodeSnippet &snippet);
    // Beside the note window on its screen, or centred without one.
    void fitToScreen(const QWidget *noteWindow);
    // Centred on a rectangle in Qt's global coordinates, within its screen.
    void position(const QRect &globalRect);
    // Normal above a normal note, stays on top above a floating one.
    void matchLevel(const QWidget *noteWindow);
    // Closes without a final save: the block's owner is gone.
    void abandon();

    static QString titleFor(const CodeSnippet &snippet);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void applyAppearance();
    // A block that became the other kind elsewhere gets a fresh editor of that kind.
    void followKindOfBlock();
    // Holds the window to its screen's visible frame; not a size the user gave.
    void applyScreenLimits(const QScreen &screen);
    // What the window manager's frame adds to the client area; empty while it is unframed.
    QSize decoration() const;
    // The whole window, frame included: what is placed on the screen.
    Size frameSize() const;
    // Puts the frame's bottom-left corner at the design's point.
    void moveToDesignOrigin(double x, double y);
    // Runs a placement now, and again once the window has its frame.
    void place(std::function<void()> placement);
    void fitBeside(const QWidget *noteWindow);
    void centreOn(const QRect &globalRect);

    QUuid m_snippetID;
    CodeBlockViewerState *m_state;
    CodeBlockExpandedView *m_content = nullptr;
    Scheduler &m_scheduler;
    CodeViewerThemeDefaults m_themeDefaults;
    // A key press whose shortcut override the window took: the press is the window's too.
    int m_ownedKey = 0;
    bool m_isApplyingScreenFit = false;
    bool m_closed = false;
    std::function<void()> m_pendingPlacement;
};
