#pragma once

#include "model/richtext/TextHyperlink.h"

#include <QtGui/QColor>
#include <QtWidgets/QTextEdit>
#include <functional>
#include <optional>

class QMenu;

// A text edit for the plain text inside floating objects whose ranges may carry links: the
// stored links are shown as anchors, and the object's links are read back from the anchor runs.
class ObjectHyperlinkTextView : public QTextEdit
{
    Q_OBJECT

public:
    explicit ObjectHyperlinkTextView(QWidget *parent = nullptr);

    // The paper links must read against; none uses the palette's base colour.
    std::optional<QColor> hyperlinkPaperColor;
    // Runs before a link prompt opens, so the owner can make the text editable first.
    std::function<void()> beginHyperlinkEditing;
    // Opens a link through the note's one way of opening links; "Open Link" needs it.
    std::function<void(const QString &)> openLink;
    bool isPresentingHyperlinkPrompt() const { return m_presentingPrompt; }

    // The text (line breaks as "\n") with the links as anchors, in the font and colour given.
    void setTextWithLinks(const QString &text, const std::optional<QList<TextHyperlink>> &links);
    // The whole text in the given font and colour, the links in the link colour.
    void applyStyle(const QFont &font, const QColor &textColor);
    QString plainText() const;
    // The links of the anchor runs that still fit the text; none when there are none.
    std::optional<QList<TextHyperlink>> hyperlinks() const;
    // The link under a point of the viewport.
    std::optional<QString> hyperlinkAt(const QPointF &viewportPoint) const;
    // "Open Link" and "Copy Link" for a link.
    void appendHyperlinkItems(QMenu &menu, const QString &destination);

private:
    QColor linkColor() const;

    QFont m_font;
    QColor m_textColor;
    bool m_presentingPrompt = false;
};
