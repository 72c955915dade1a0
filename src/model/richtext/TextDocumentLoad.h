#pragma once

#include "model/richtext/AttributedText.h"

#include <QtGui/QTextCursor>

class QTextDocument;

// An AttributedText put into a QTextDocument a slice at a time, so a huge text enters the
// document across turns of the event loop instead of in one long stall. The document is cleared
// when the load is made; each slice appends the next characters at its end, and the finished
// document holds what TextDocumentBridge::setContent gives. No slice records undo history.
class TextDocumentLoad
{
public:
    TextDocumentLoad(QTextDocument &document, AttributedText text);

    // Appends the next `budget` characters or a few more, up to the end of a paragraph when one
    // follows soon; true once the whole text is in (or the document is gone).
    bool appendSlice(qsizetype budget);
    bool isFinished() const;
    qsizetype loadedLength() const { return m_position; }
    const AttributedText &text() const { return m_text; }

private:
    AttributedText m_text;
    QTextCursor m_cursor; // at the end of what is in; null once the document is gone
    qsizetype m_run = 0;
    qsizetype m_position = 0;
};
