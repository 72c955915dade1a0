#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtGui/QTextCharFormat>
#include <optional>

class QTextEdit;
class QTextDocument;
class QTextBlockFormat;
struct NoteFontChoice;
enum class TextHighlightPreset;

// Links the block editor's text view with the controls around it: publishes the formatting
// at the caret (each state with its own change signal, sent only on a real change) and runs
// the editor's formatting, code-line and list commands. Every command is one edit block of
// the text view's document, so one undo step; a command that changes nothing makes none.
class CodeTextBridgeCoordinator : public QObject
{
    Q_OBJECT

public:
    explicit CodeTextBridgeCoordinator(QObject *parent = nullptr);

    QPointer<QTextEdit> textView;
    std::optional<QString> codeLanguage; // none in rich-text mode
    int codeTabSize = 4;
    QColor defaultTextColor;
    QColor defaultHighlightPaperColor;

    bool activeBold() const { return m_bold; }
    bool activeItalic() const { return m_italic; }
    bool activeUnderline() const { return m_underline; }
    bool activeStrikethrough() const { return m_strikethrough; }
    bool activeHighlight() const { return m_highlight; }
    QColor activeHighlightColor() const { return m_highlightColor; } // invalid: none or mixed
    bool activeBullet() const { return m_bullet; }
    bool activeNumbered() const { return m_numbered; }
    Qt::Alignment activeAlignment() const { return m_alignment; }
    double activeFontSize() const { return m_fontSize; }
    QString activeFontFamily() const { return m_fontFamily; } // empty: the editor's own
    QColor activeTextColor() const { return m_textColor; }     // invalid: the block's own

    // The selection's first character, or the typing format with an empty selection.
    QTextCharFormat caretAttributes() const;
    void refreshActiveFormatting();

    // Formatting commands; each ends with a refresh.
    void toggleBold();
    void toggleItalic();
    void toggleUnderline();
    void toggleStrikethrough();
    void toggleHighlight();
    void applyHighlight(std::optional<TextHighlightPreset> preset);
    // Every run takes the choice's face at its own size, keeping bold and italic.
    void applyFontChoice(const NoteFontChoice &choice);
    void setFontSize(double points);
    void setTextColor(const std::optional<QColor> &color);
    void setAlignment(Qt::Alignment alignment);
    // After a new paper or text colour: every preset highlight, and the typing one, takes the
    // fill that keeps its text readable on the paper; others stay. True when any changed.
    bool retintHighlightsForPaper();

    // Code-line commands; no refresh. The two with a result say whether the key was handled.
    void replaceAllText(const QString &text, qsizetype selectionStart, qsizetype selectionLength);
    bool toggleLineComment();
    bool shiftIndentation(bool increase);

    // Lists of text blocks.
    void toggleList(bool numbered);
    // Return in a text block: true when it continued or ended a list.
    bool continueListOnReturn();
    // Gives the list lines of rich text just loaded their hanging indents again; lines
    // without a marker keep their style. One edit block; none when nothing changes.
    static void applyListIndents(QTextDocument *document, const QFont &font,
                                 const QTextBlockFormat &defaultStyle);

Q_SIGNALS:
    void activeBoldChanged(bool);
    void activeItalicChanged(bool);
    void activeUnderlineChanged(bool);
    void activeStrikethroughChanged(bool);
    void activeHighlightChanged(bool);
    void activeHighlightColorChanged(const QColor &);
    void activeBulletChanged(bool);
    void activeNumberedChanged(bool);
    void activeAlignmentChanged(Qt::Alignment);
    void activeFontSizeChanged(double);
    void activeFontFamilyChanged(const QString &);
    void activeTextColorChanged(const QColor &);

private:
    template<typename Value, typename Signal>
    void publish(Value &field, const Value &value, Signal signal);
    void toggleCharacterProperty(int property, const QVariant &on, const QVariant &off);
    QFont baseFont() const;

    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    bool m_strikethrough = false;
    bool m_highlight = false;
    QColor m_highlightColor;
    bool m_bullet = false;
    bool m_numbered = false;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    double m_fontSize = 14;
    QString m_fontFamily;
    QColor m_textColor;
};

// Which match the in-block search makes current: the one equal to `near`, else the first at
// or after it, else the last; none without a range or matches.
std::optional<qsizetype> preferredMatchIndex(const QList<QPair<qsizetype, qsizetype>> &matches,
                                             const std::optional<QPair<qsizetype, qsizetype>> &near);
