#pragma once

#include "model/codeblocks/CodeBlockSearchState.h"

#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <memory>

class CodeBlockSearchPanel;
class MirvoTextView;
class QWidget;

// The "Find in Code" panel of one note: at most one a note, open from its first show until
// it closes, when it leaves the registry and is freed on the next turn. It reads the note's
// blocks again whenever they change and opens a chosen hit in the block's editor with the
// hit selected; the panel stays open. It outlives the note window, keeping the blocks it last
// read; picks do nothing until it is shown again for the note.
class CodeBlockSearchController final : public QObject
{
    Q_OBJECT

public:
    // The note's open panel, re-pointed at the text view and brought forward with its place
    // and query, or a new one beside the note window; either takes the keyboard.
    static CodeBlockSearchController &show(const QUuid &noteID, MirvoTextView &textView,
                                           const QWidget *noteWindow);
    static CodeBlockSearchController *openFor(const QUuid &noteID);
    static QList<QUuid> openNoteIDs();
    static void closeFor(const QUuid &noteID);

    ~CodeBlockSearchController() override;

    CodeBlockSearchState &state() { return m_state; }
    CodeBlockSearchPanel &panel() const { return *m_panel; }

private:
    explicit CodeBlockSearchController(const QUuid &noteID);
    void follow(MirvoTextView &textView);
    void placeBeside(const QWidget *noteWindow);
    void open(const CodeBlockSearchMatch &match);
    void panelClosed();

    QUuid m_noteID;
    QPointer<MirvoTextView> m_textView;
    CodeBlockSearchState m_state;
    std::unique_ptr<CodeBlockSearchPanel> m_panel;
    QMetaObject::Connection m_blocksChanged;
};
