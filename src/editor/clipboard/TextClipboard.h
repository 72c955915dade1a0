#pragma once

#include <QtGlobal>

class MirvoTextView;
class QMimeData;
class QTextCharFormat;

// Copy and cut of one text view. Copy follows what the user works on: a floating
// multi-selection, one selected object, a code block chip, else the text, written with
// redacted characters masked for other programs; cut is the text copy, then the deletion. The
// same form of the selection goes to PRIMARY and to a drag out of the view. Owned by the view;
// the objects' part of the copy lives in objects/hosting/textview/.
class TextClipboard
{
public:
    explicit TextClipboard(MirvoTextView &view);
    // The view's own, for callers that hold the view but not its class.
    static TextClipboard &of(const MirvoTextView &view);
    TextClipboard(const TextClipboard &) = delete;
    TextClipboard &operator=(const TextClipboard &) = delete;

    void copyToClipboard();
    void cutToClipboard();
    // The objects' part of Copy: the multi-selection, else the selected object; false when
    // neither was copied.
    bool copySelectedFloatingObjects();
    // Copy is available with a floating selection even when no text is selected; Paste
    // while the clipboard holds one of our objects or a file, or text the view takes.
    bool hasFloatingObjectSelection() const;
    bool canCopyToClipboard() const;
    bool canPasteFromClipboard() const;
    // After an insertion: every untagged run of the inserted range gets a font choice, the
    // caret's own where the family is the caret's.
    void tagPastedFontChoices(qsizetype location, qsizetype length,
                              const QTextCharFormat &typingAttributesBefore);
    // Heading levels of copied text, given back to pasted text of the same length where it
    // is still bold.
    void restoreHeadingRuns(const QMimeData &source, qsizetype location, qsizetype length);

    // The selection as Qt asks for it: the mouse selection (PRIMARY, public flavours only),
    // or, while startingTextDrag, what a copy carries, so that a drop in a note is its paste.
    QMimeData *selectionMimeData() const;
    // While a move with the button held runs: the selection's data is asked for a drag.
    bool startingTextDrag = false;

private:
    MirvoTextView &m_view;
};
