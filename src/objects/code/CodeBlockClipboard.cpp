/*
 * Puts a block on the clipboard in several formats at once, so that the receiving program can pick
 * the richest it understands. The write functions fill a QMimeData the caller owns, while the copy
 * functions create one, fill it through the matching write function and give it to the clipboard.
 * Plain text is set in each case; RTF and HTML join it when there is a theme or stored rich text
 * to build them from.
 */
#include "objects/code/CodeBlockClipboard.h"

#include "editor/clipboard/ClipboardFormats.h"
#include "model/appearance/ColorMath.h"
#include "model/codeblocks/CodeBlockTheme.h"
#include "model/objects/code/FloatingCodeBlock.h"
#include "model/richtext/TextDocumentBridge.h"
#include "model/richtext/rtf/RtfReader.h"
#include "model/richtext/rtf/RtfWriter.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>
#include <QtGui/QTextDocument>

namespace {

// "#RRGGBB" of a six-digit hex, "#" allowed; none for anything else.
std::optional<QString> blockCssColor(const QString &hex)
{
    QString digits = hex;
    digits.remove(u'#');
    bool ok = false;
    // Only ok matters here; the number is dropped. "a1b2c3" becomes "#A1B2C3", while "#abc" fails
    // on its length.
    digits.toUInt(&ok, 16);
    if (!ok || digits.size() != 6)
        return std::nullopt;
    return u'#' + digits.toUpper();
}

QString blockCodeHtml(const QString &code, const std::optional<CodeBlockTheme> &theme)
{
    QString style = QStringLiteral("font-family: monospace; white-space: pre;");
    if (theme) {
        // Each colour is judged by itself, so an unusable one is left out and the other still
        // applies.
        if (const auto text = blockCssColor(theme->textHex))
            style += QStringLiteral(" color: %1;").arg(*text);
        if (const auto header = blockCssColor(theme->headerHex))
            style += QStringLiteral(" background-color: %1;").arg(*header);
    }
    // Both values go into one arg() call because chained calls would replace a "%1" or "%2"
    // occurring in the code itself. Escaping keeps "<" and "&" in the code from being read as
    // markup.
    return QStringLiteral("<pre style=\"%1\">%2</pre>").arg(style, code.toHtmlEscaped());
}

QByteArray blockCodeRtf(const QString &code, const CodeBlockTheme &theme)
{
    TextAttributes attributes;
    attributes.set(TextAttribute::FontFamily,
                   QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    attributes.set(TextAttribute::FontSize, 13.0);
    const std::optional<QString> hex = blockCssColor(theme.textHex);
    // RTF gets a fixed grey as its fallback, whereas the HTML simply omits the colour.
    attributes.set(TextAttribute::ForegroundColor,
                   hex ? ColorMath::colorFromHex(*hex) : Rgb{0.5, 0.5, 0.5, 1});
    return RtfWriter::write(AttributedText(code, attributes));
}

std::optional<QString> blockRichTextHtml(const QByteArray &rtf)
{
    // RTF that can't be read yields no HTML; writeTextBlock then still offers the plain text and
    // the RTF.
    const auto document = RtfReader::read(rtf);
    if (!document)
        return std::nullopt;
    QTextDocument text;
    TextDocumentBridge::setContent(text, document->text);
    return text.toHtml();
}

} // namespace

namespace CodeBlockClipboard {

void writeCode(QMimeData &data, const QString &code, const std::optional<CodeBlockTheme> &theme)
{
    data.setText(code);
    // Without a theme the copy stays plain text, so blockCodeRtf can take its theme by reference.
    if (!theme)
        return;
    data.setData(ClipboardFormats::rtf, blockCodeRtf(code, *theme));
    data.setHtml(blockCodeHtml(code, theme));
}

void copyCode(const QString &code, const std::optional<CodeBlockTheme> &theme)
{
    auto *data = new QMimeData;
    writeCode(*data, code, theme);
    // The clipboard takes ownership of data, so it must not be deleted or used after this call.
    QGuiApplication::clipboard()->setMimeData(data);
}

void writeTextBlock(QMimeData &data, const QString &text, const std::optional<QByteArray> &rtf)
{
    data.setText(text);
    if (!rtf)
        return;
    // The stored bytes go out unchanged; only the HTML passes through the reader and a
    // QTextDocument.
    data.setData(ClipboardFormats::rtf, *rtf);
    if (const auto html = blockRichTextHtml(*rtf))
        data.setHtml(*html);
}

void copyTextBlock(const QString &text, const std::optional<QByteArray> &rtf)
{
    auto *data = new QMimeData;
    writeTextBlock(*data, text, rtf);
    QGuiApplication::clipboard()->setMimeData(data);
}

void write(QMimeData &data, const FloatingCodeBlock &block,
           const std::optional<CodeBlockTheme> &theme)
{
    // A text block ignores the theme, since its look comes from its own rich text.
    if (block.isTextBlock())
        writeTextBlock(data, block.code, block.richTextData);
    else
        writeCode(data, block.code, theme);
}

void copy(const FloatingCodeBlock &block, const std::optional<CodeBlockTheme> &theme)
{
    auto *data = new QMimeData;
    write(*data, block, theme);
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace CodeBlockClipboard
