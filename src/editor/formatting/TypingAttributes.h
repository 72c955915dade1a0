#pragma once

#include <QtGui/QTextCharFormat>
#include <optional>

class MirvoTextView;
struct TextRange;

// The format the next typed character gets: the caret's, without what typing never carries,
// unless a command set one. With it the format a command's edit started from and the keyword
// whose stamp typing may go on carrying. Owned by the view.
class TypingAttributes
{
public:
    explicit TypingAttributes(MirvoTextView &view);
    // The view's own, for callers that hold the view but not its class.
    static TypingAttributes &of(const MirvoTextView &view);
    TypingAttributes(const TypingAttributes &) = delete;
    TypingAttributes &operator=(const TypingAttributes &) = delete;

    QTextCharFormat format() const;
    void setSanitized(const QTextCharFormat &format);
    // The caret moved: the format follows it again.
    void followCaret();
    // Takes the font, colour, underline and strikethrough of the character at the caret.
    void syncAtCaret();
    // The format of the character before the insertion point; none in an empty text.
    std::optional<QTextCharFormat> formatAtInsertionPoint() const;
    std::optional<QTextCharFormat> preEdit;
    std::optional<QString> keywordStampException;
    // Ends the keyword exception once the range leaves that keyword.
    void releaseKeywordException(const TextRange &range);
    // The format as set, none while it follows the caret; putting it back as it was (an
    // export's picture of the note).
    const std::optional<QTextCharFormat> &explicitFormat() const { return m_explicit; }
    void setExplicitFormat(const std::optional<QTextCharFormat> &format);

    // While held, formats set reach the caret once, at the last release: each costs Qt a
    // scroll to the caret. One the caret moved away from in the meantime is dropped, as the
    // move would.
    void holdCaret();
    void releaseCaret();

private:
    struct HeldCaretFormat
    {
        QTextCharFormat format;
        int position = 0;
        int anchor = 0;
    };

    void applyToCaret(const QTextCharFormat &format);
    const QTextCharFormat *heldFormatAtCaret() const;

    MirvoTextView &m_view;
    std::optional<QTextCharFormat> m_explicit;
    std::optional<HeldCaretFormat> m_held;
    int m_holds = 0;
};
