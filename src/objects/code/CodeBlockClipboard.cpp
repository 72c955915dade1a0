#include "objects/code/CodeBlockClipboard.h"

#include "model/objects/code/FloatingCodeBlock.h"
#include "model/richtext/RtfReader.h"
#include "model/richtext/TextDocumentBridge.h"
#include "objects/code/CodeBlockTheme.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QTextDocument>

namespace {

// "#RRGGBB" of a six-digit hex, "#" allowed; none for anything else.
std::optional<QString> blockCssColor(const QString &hex)
{
    QString digits = hex;
    digits.remove(u'#');
    bool ok = false;
    digits.toUInt(&ok, 16);
    if (!ok || digits.size() != 6)
        return std::nullopt;
    return u'#' + digits.toUpper();
}

QString blockCodeHtml(const QString &code, const std::optional<CodeBlockTheme> &theme)
{
    QString style = QStringLiteral("font-family: monospace; white-space: pre;");
    if (theme) {
        if (const auto text = blockCssColor(theme->textHex))
            style += QStringLiteral(" color: %1;").arg(*text);
        if (const auto header = blockCssColor(theme->headerHex))
            style += QStringLiteral(" background-color: %1;").arg(*header);
    }
    return QStringLiteral("<pre style=\"%1\">%2</pre>").arg(style, code.toHtmlEscaped());
}

std::optional<QString> blockRichTextHtml(const QByteArray &rtf)
{
    const auto document = RtfReader::read(rtf);
    if (!document)
        return std::nullopt;
    QTextDocument text;
    TextDocumentBridge::setContent(text, document->text);
    return text.toHtml();
}

} // namespace

namespace CodeBlockClipboard {

void write(QMimeData &data, const FloatingCodeBlock &block,
           const std::optional<CodeBlockTheme> &theme)
{
    data.setText(block.code);
    if (!block.isTextBlock()) {
        data.setHtml(blockCodeHtml(block.code, theme));
        return;
    }
    if (const auto html =
            block.richTextData ? blockRichTextHtml(*block.richTextData) : std::nullopt)
        data.setHtml(*html);
}

void copy(const FloatingCodeBlock &block, const std::optional<CodeBlockTheme> &theme)
{
    auto *data = new QMimeData;
    write(*data, block, theme);
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace CodeBlockClipboard
