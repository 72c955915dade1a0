#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QTextEdit>
#include <functional>
#include <optional>

class ChecklistPanelTextHost;

// What the row and title texts of a floating checklist panel share. At rest the view is
// read-only and lets every click through to the panel; while editing it is editable, holds
// the focus and limits its text to a number of user-perceived characters (a change beyond it
// beeps and is refused whole). It keeps no undo of its own. Checked text carries a thick
// coloured strikethrough, painted from the laid-out lines since Qt's own is thin and uncoloured.
class ChecklistPanelTextView : public QTextEdit
{
    Q_OBJECT

public:
    ~ChecklistPanelTextView() override;

    // The character property of the thick strikethrough: its colour.
    static constexpr int thickStrikethroughColorProperty = QTextFormat::UserProperty + 0x6C00;

    bool isCurrentlyEditing() const { return m_isCurrentlyEditing; }
    // Lets one commit-and-stop run at a time; the panel sets it while it commits the view.
    bool commitInFlight() const { return m_commitInFlight; }
    void setCommitInFlight(bool inFlight) { m_commitInFlight = inFlight; }

    const std::optional<QList<QColor>> &rainbowPalette() const { return m_rainbowPalette; }
    QColor caretColor() const;
    // The text as typed, line breaks as "\n".
    QString currentText() const;
    double opacity() const { return m_opacity; }
    void setCaretPosition(qsizetype position);

    // "RRGGBBAA" of the colour's sRGB bytes, and those of a palette joined by ","; an absent
    // or empty palette signs as "". Restyles compare these instead of colour lists.
    static QString colorSignature(const QColor &color);
    static QString paletteSignature(const std::optional<QList<QColor>> &palette);

    // Enters editing: editable, focused, the caret at the point nearest `pointInPanel` (in the
    // panel's coordinates) or, without one, at the end.
    void beginEditing(const std::optional<QPointF> &pointInPanel = std::nullopt);
    // Leaves editing without committing; the focus goes back to the note text.
    void stopEditing();
    // Hands the text to the panel and stops editing, once at a time.
    void commitAndStopEditing();

    // The system beep unless a test lends one.
    std::function<void()> beep;

protected:
    ChecklistPanelTextView(ChecklistPanelTextHost &host, qsizetype maximumCharacters,
                           QWidget *parent);

    // The panel while it exists.
    ChecklistPanelTextHost *host() const;

    void setRainbowPalette(const std::optional<QList<QColor>> &palette);
    void setCaretColor(const QColor &color);
    // The format typed text takes, kept across replacements of the text.
    void setTypingFormat(const QTextCharFormat &format);
    const QTextCharFormat &typingFormat() const { return m_typingFormat; }
    void setOpacity(double opacity);
    // Colours each grapheme with the next palette colour; white space takes one but uses none.
    void applyRainbowPalette();
    // Replaces the whole text, all of it in the format.
    void replaceText(const QString &text, const QTextCharFormat &format);
    // Sets the format's colour, font and strikethrough over the whole text, keeping the
    // selection.
    void reapplyFormat(const QTextCharFormat &format);
    // Whether the caret sits on the first or the last laid-out line.
    bool isCaretOnEdgeLine(bool firstLine) const;

    virtual void commitText() = 0;
    // True when the key was the view's own command. Here Escape stops editing and keeps what
    // was typed; a view adds its own commands and leaves the rest to this one.
    virtual bool handleCommandKey(QKeyEvent *event);
    // Runs before editing begins.
    virtual void willBeginEditing() {}
    // Runs after editing began or stopped.
    virtual void didChangeEditing() {}
    // Typing, not restyling.
    virtual void didChangeText() {}

    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // False, with a beep, when replacing the selection by `inserted` would pass the limit.
    bool acceptsInsertion(const QString &inserted);
    void setEditable(bool editable);
    void paintThickStrikethrough();
    void textDidChange();

    ChecklistPanelTextHost *m_host;
    QPointer<QWidget> m_panel;
    qsizetype m_maximumCharacters;
    bool m_isCurrentlyEditing = false;
    bool m_commitInFlight = false;
    // Set while the view restyles its own text, which is no typing.
    bool m_restyling = false;
    std::optional<QList<QColor>> m_rainbowPalette;
    QTextCharFormat m_typingFormat;
    double m_opacity = 1;
};
