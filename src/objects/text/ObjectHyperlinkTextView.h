#pragma once

#include "model/richtext/CleanLinks.h"
#include "model/richtext/TextHyperlink.h"

#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtWidgets/QTextEdit>
#include <functional>
#include <optional>

class HyperlinkPromptDialog;
class QMenu;

// A text edit for the plain text inside floating objects whose ranges may carry links: the
// stored links are anchors whose href is the URL, drawn in a colour that reads on the object's
// paper (an overlay, never part of the text or its history). A click opens a link, the
// context menu opens, copies, renames and inserts links, and a paste keeps the links of the
// pasted text. The text keeps no history of its own: its host records the steps.
class ObjectHyperlinkTextView : public QTextEdit
{
    Q_OBJECT

public:
    explicit ObjectHyperlinkTextView(QWidget *parent = nullptr);
    ~ObjectHyperlinkTextView() override;

    // The largest number of characters (grapheme clusters) a link insert or rename may make the
    // whole text reach.
    qint64 maximumHyperlinkCharacters = 100000;
    // Gates the link menu items, the prompt, the link-keeping paste and insertLinkedText.
    bool hyperlinkEditingAllowed = true;
    // Runs before a link prompt opens, so the owner can make the text editable first.
    std::function<void()> beginHyperlinkEditing;
    // Opens a link through the note's one way of opening links.
    std::function<void(const QString &)> openLink;
    // The host's history: ends the step being typed, so what follows is a step of its own, and
    // names the step that holds the last change.
    std::function<void()> breakUndoCoalescing;
    std::function<void(const QString &)> nameUndoAction;

    // The paper links must read against; none takes the paper of the note around the view, or
    // the desktop's text background outside any note.
    std::optional<QColor> hyperlinkPaperColor() const { return m_paperColor; }
    void setHyperlinkPaperColor(const std::optional<QColor> &paper);
    bool isPresentingHyperlinkPrompt() const;

    // The text (line breaks as "\n") with the links as anchors, in the font and colour given.
    void setTextWithLinks(const QString &text, const std::optional<QList<TextHyperlink>> &links);
    // The whole text in the given font and colour.
    void applyStyle(const QFont &font, const QColor &textColor);
    QString plainText() const;
    // The links of the anchor runs that still fit the text; none when there are none.
    std::optional<QList<TextHyperlink>> hyperlinks() const;
    // The link drawn under a viewport point, with its whole run.
    std::optional<CleanLinks::Hyperlink> hyperlinkAtPoint(const QPointF &viewportPoint) const;
    // The link colour and underline now laid over the links.
    const QTextCharFormat &linkOverlayFormat() const { return m_linkFormat; }

    // The pointing hand over a link, the I-beam over editable text, none otherwise.
    virtual std::optional<Qt::CursorShape> cursorAt(const QPointF &viewportPoint) const;
    // "Open Link", "Copy Link" and "Rename Hyperlink…" for a link, then "Insert Hyperlink…";
    // nothing while link editing is off.
    virtual void appendHyperlinkMenuItems(QMenu &menu,
                                          const std::optional<CleanLinks::Hyperlink> &link);
    // Puts the display text (the URL when empty) linked to the URL in place of the range, as a
    // step of its own. Refuses a blank text, a URL without scheme, a bad range and a text that
    // would grow past the maximum.
    virtual bool insertLinkedText(const TextRange &range, const QUrl &url,
                                  const QString &displayText);
    // Gives the link over the range a new display text, as the step "Rename Hyperlink"; false
    // and nothing changed when the link or its text changed meanwhile.
    bool renameHyperlink(const TextRange &range, const QUrl &url, const QString &oldText,
                         const QString &newText, qsizetype maximumCharacters);
    // Opens the prompt that inserts a link into the range (no URL) or renames the link over it.
    virtual void presentHyperlinkPrompt(const TextRange &range, const std::optional<QUrl> &url);
    // The open prompt, while there is one.
    HyperlinkPromptDialog *hyperlinkPrompt() const;

    // The prompt's destination field as a link: typed schemes kept, web addresses normalised;
    // none when it names nothing usable.
    static std::optional<QUrl> destinationFromField(const QString &field);
    static QString renamePromptDetail(const QUrl &url);

    TextRange selectedRange() const;

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void refreshLinkTextAttributes();
    void refreshLinkOverlay();
    QColor effectivePaper() const;
    void insertWithTypingFormat(const AttributedText &text);
    void validateHyperlinkPrompt();
    void showHyperlinkPromptSheet();
    void finishHyperlinkPrompt(bool accepted);
    void endHyperlinkPrompt();

    QFont m_font;
    QColor m_textColor;
    std::optional<QColor> m_paperColor;
    QTextCharFormat m_linkFormat;
    QPointer<HyperlinkPromptDialog> m_prompt;
};
