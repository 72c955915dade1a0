/*
 * Shows and edits text whose links are stored as anchors in the document, while their colour and
 * underline are painted on top as extra selections. setTextWithLinks loads text and links, and
 * plainText and hyperlinks read them back. Each change of the document rebuilds the overlay; a
 * change of paper first recomputes the link format and rebuilds only if that differs. Pointer
 * handling finds links through hyperlinkAtPoint, which serves the cursor, the click and the menu.
 */
#include "objects/text/ObjectHyperlinkTextView.h"

#include "editor/textview/EnclosingTextView.h"
#include "editor/textview/reach/TextViewColours.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "model/richtext/DocumentHyperlinks.h"
#include "model/richtext/TextDocumentBridge.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/Rgb.h"
#include "objects/text/HyperlinkPromptDialog.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtWidgets/QScrollBar>

ObjectHyperlinkTextView::ObjectHyperlinkTextView(QWidget *parent) : QTextEdit(parent)
{
    // The base class then pastes plain text only; links come in through the insertFromMimeData
    // override.
    setAcceptRichText(false);
    // The note's history holds the typing; the editor keeps none of its own.
    setUndoRedoEnabled(false);
    // Without tracking, moves arrive only while a button is held, and the hand cursor would not
    // appear on hovering.
    viewport()->setMouseTracking(true);
    connect(document(), &QTextDocument::contentsChanged, this,
            &ObjectHyperlinkTextView::refreshLinkOverlay);
    refreshLinkTextAttributes();
}

ObjectHyperlinkTextView::~ObjectHyperlinkTextView()
{
    // The dialog is a child of the window, not of this view, and would otherwise stay behind.
    if (m_prompt)
        m_prompt->deleteLater();
}

void ObjectHyperlinkTextView::setHyperlinkPaperColor(const std::optional<QColor> &paper)
{
    m_paperColor = paper;
    refreshLinkTextAttributes();
}

// The view's own paper wins, then that of the nearest enclosing note that has one, then the
// palette's base colour. The loop climbs outwards because a note can itself lie within another.
QColor ObjectHyperlinkTextView::effectivePaper() const
{
    if (m_paperColor)
        return *m_paperColor;
    for (const MirvoTextView *note = enclosingTextView(*this); note;
         note = enclosingTextView(asTextEdit(*note)))
        if (const std::optional<QColor> paper = notePaperColor(*note))
            return *paper;
    return QGuiApplication::palette().color(QPalette::Base);
}

void ObjectHyperlinkTextView::refreshLinkTextAttributes()
{
    const TextHyperlink::LinkAttributes attributes =
        TextHyperlink::linkAttributes(Rgb::fromQColor(effectivePaper()), 1.0);
    QTextCharFormat format;
    format.setForeground(attributes.foreground.toQColor());
    format.setFontUnderline(attributes.underlineStyle != 0);
    // The event handler comes here on each show, so the overlay is rebuilt only for a format that
    // really changed.
    if (assignIfChanged(m_linkFormat, format))
        refreshLinkOverlay();
}

void ObjectHyperlinkTextView::refreshLinkOverlay()
{
    // Drawn over the text as selections are: the link colour never enters the text, its
    // formats or the host's history.
    QList<ExtraSelection> overlay;
    // A text without links yields an empty list, which also removes the old overlay. Setting
    // selections leaves the document unchanged, so contentsChanged does not call this again.
    for (const TextHyperlink &link : hyperlinks().value_or(QList<TextHyperlink>())) {
        QTextCursor cursor(document());
        cursor.setPosition(int(link.location));
        cursor.setPosition(int(link.location + link.length), QTextCursor::KeepAnchor);
        overlay.append({cursor, m_linkFormat});
    }
    setExtraSelections(overlay);
}

bool ObjectHyperlinkTextView::event(QEvent *event)
{
    // The base class goes first, so the search for the paper starts from the new parent.
    const bool handled = QTextEdit::event(event);
    // Placed in a note, the view finds the note's paper.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
        refreshLinkTextAttributes();
    return handled;
}

// Replaces the whole content. The links are first fitted to the new text by sanitized, since their
// positions are used on the cursor unchecked.
void ObjectHyperlinkTextView::setTextWithLinks(const QString &text,
                                               const std::optional<QList<TextHyperlink>> &links)
{
    document()->setPlainText(text);
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (const TextHyperlink &link :
         TextHyperlink::sanitized(links, text).value_or(QList<TextHyperlink>())) {
        cursor.setPosition(int(link.location));
        cursor.setPosition(int(link.location + link.length), QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setAnchor(true);
        format.setAnchorHref(link.destination);
        // Merging adds the anchor alone and keeps the other character properties.
        cursor.mergeCharFormat(format);
    }
    cursor.endEditBlock();
    // The colour is valid only once applyStyle has run; from then on each newly loaded text gets
    // the last style again.
    if (m_textColor.isValid())
        applyStyle(m_font, m_textColor);
    refreshLinkOverlay();
}

// Restyles the whole text and remembers the style for later loads. Anchors survive because the
// formats are merged, not replaced.
void ObjectHyperlinkTextView::applyStyle(const QFont &font, const QColor &textColor)
{
    m_font = font;
    m_textColor = textColor;
    document()->setDefaultFont(font);
    QPalette colors = palette();
    colors.setColor(QPalette::Text, textColor);
    setPalette(colors);
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    QTextCharFormat base;
    // Only properties set explicitly on the font enter the characters; the rest follow the
    // document's default font.
    base.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
    base.setForeground(textColor);
    // Links get their underline from the overlay, so the text itself carries none.
    base.setFontUnderline(false);
    cursor.mergeCharFormat(base);
    cursor.endEditBlock();
    // The merge above used a separate cursor. The typing format is set on its own so that the next
    // character typed, even into an empty text, has the style.
    QTextCharFormat typing = currentCharFormat();
    typing.setForeground(textColor);
    typing.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
    setCurrentCharFormat(typing);
}

QString ObjectHyperlinkTextView::plainText() const
{
    return TextDocumentBridge::plainText(*document());
}

std::optional<QList<TextHyperlink>> ObjectHyperlinkTextView::hyperlinks() const
{
    return DocumentHyperlinks::links(*document());
}

TextRange ObjectHyperlinkTextView::selectedRange() const
{
    const QTextCursor cursor = textCursor();
    // Start and end are in order whichever way the selection was made: anchor 9 and caret 4 give
    // location 4, length 5.
    return {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
}

std::optional<CleanLinks::Hyperlink>
ObjectHyperlinkTextView::hyperlinkAtPoint(const QPointF &viewportPoint) const
{
    // The document's coordinates start at its top, the viewport's at the scrolled position: y 30
    // with the bar at 120 is y 150 in the document.
    const QPointF scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    return DocumentHyperlinks::hyperlinkAtPoint(*document(), viewportPoint + scroll);
}

std::optional<Qt::CursorShape> ObjectHyperlinkTextView::cursorAt(const QPointF &viewportPoint) const
{
    // Outside the visible part the view claims no cursor. Inside, a link comes before the text
    // beam, so it shows the hand even in editable text.
    if (!viewport()->rect().contains(viewportPoint.toPoint()) ||
        viewport()->visibleRegion().isEmpty())
        return std::nullopt;
    if (hyperlinkAtPoint(viewportPoint))
        return Qt::PointingHandCursor;
    if (!isReadOnly() && (textInteractionFlags() & Qt::TextEditable))
        return Qt::IBeamCursor;
    return std::nullopt;
}

void ObjectHyperlinkTextView::mouseMoveEvent(QMouseEvent *event)
{
    QTextEdit::mouseMoveEvent(event);
    // After the base class, which sets its own cursor on every move.
    if (const std::optional<Qt::CursorShape> shape = cursorAt(event->position()))
        viewport()->setCursor(*shape);
    else
        viewport()->unsetCursor();
}

void ObjectHyperlinkTextView::mousePressEvent(QMouseEvent *event)
{
    // The first press of a double click opens the link too; the second selects the word.
    if (event->button() == Qt::LeftButton) {
        if (const auto link = hyperlinkAtPoint(event->position())) {
            // A press on a link ends here even with no openLink set, so it neither moves the caret
            // nor starts a selection.
            if (openLink)
                openLink(link->url.toString(QUrl::FullyEncoded));
            event->accept();
            return;
        }
    }
    QTextEdit::mousePressEvent(event);
}
