#include "objects/text/ObjectHyperlinkTextView.h"

#include "model/values/Rgb.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtWidgets/QMenu>

ObjectHyperlinkTextView::ObjectHyperlinkTextView(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    // The note's history holds the typing; the editor keeps none of its own.
    setUndoRedoEnabled(false);
}

QColor ObjectHyperlinkTextView::linkColor() const
{
    const QColor paper = hyperlinkPaperColor.value_or(palette().color(QPalette::Base));
    return TextHyperlink::linkColor(Rgb::fromQColor(paper)).toQColor();
}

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
        cursor.mergeCharFormat(format);
    }
    cursor.endEditBlock();
    if (m_textColor.isValid())
        applyStyle(m_font, m_textColor);
}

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
    base.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
    base.setForeground(textColor);
    base.setFontUnderline(false);
    cursor.mergeCharFormat(base);
    QTextCharFormat link;
    link.setForeground(linkColor());
    link.setFontUnderline(true);
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isAnchor())
                continue;
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(link);
        }
    }
    cursor.endEditBlock();
    QTextCharFormat typing = currentCharFormat();
    typing.setForeground(textColor);
    typing.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
    setCurrentCharFormat(typing);
}

QString ObjectHyperlinkTextView::plainText() const
{
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

std::optional<QList<TextHyperlink>> ObjectHyperlinkTextView::hyperlinks() const
{
    QList<TextHyperlink> links;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isAnchor() || format.anchorHref().isEmpty())
                continue;
            // Neighbouring fragments of one link are one run.
            if (!links.isEmpty() && links.last().destination == format.anchorHref() &&
                links.last().location + links.last().length == fragment.position()) {
                links.last().length += fragment.length();
                continue;
            }
            links.append({fragment.position(), fragment.length(), format.anchorHref()});
        }
    }
    return TextHyperlink::sanitized(links, plainText());
}

std::optional<QString> ObjectHyperlinkTextView::hyperlinkAt(const QPointF &viewportPoint) const
{
    const QString href = anchorAt(viewportPoint.toPoint());
    return href.isEmpty() ? std::nullopt : std::optional(href);
}

void ObjectHyperlinkTextView::appendHyperlinkItems(QMenu &menu, const QString &destination)
{
    if (openLink)
        menu.addAction(tr("Open Link"), &menu,
                       [open = openLink, destination] { open(destination); });
    menu.addAction(tr("Copy Link"), &menu,
                   [destination] { QGuiApplication::clipboard()->setText(destination); });
}
