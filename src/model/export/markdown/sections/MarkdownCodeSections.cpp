/*
 * Writes code blocks as fenced Markdown and text blocks as ordinary Markdown paragraphs, both for
 * blocks inside the note text and for floating ones. The two sections choose between these forms
 * for each block and share the same helpers for the fence, the language tag and the text
 * conversion. Code goes out unescaped because the fence makes it literal, whereas text blocks are
 * converted from RTF or escaped line by line.
 */
#include "model/export/markdown/sections/MarkdownCodeSections.h"

#include "model/codeblocks/CodeBlockLanguages.h"
#include "model/codeblocks/CodeSnippet.h"
#include "model/export/markdown/ExportOrder.h"
#include "model/export/markdown/MarkdownInline.h"
#include "model/export/markdown/MarkdownText.h"
#include "model/export/markdown/MarkdownBodyState.h"
#include "model/objects/code/FloatingCodeBlock.h"
#include "model/richtext/rtf/RtfReader.h"
#include "model/values/text/TextCharacters.h"

namespace {

bool isTextBlockLanguage(const std::optional<QString> &language)
{
    // An absent language compares unequal, so a block without one is treated as code.
    return language == QLatin1StringView("Text");
}

// The fence and tag, the code as it is, the closing fence.
void appendFencedCode(const QString &code, const std::optional<QString> &language,
                      MarkdownBodyState &state)
{
    const QString fence = markdownCodeFence(code);
    // The language is resolved from the stored value together with the code; an empty tag leaves a
    // bare fence.
    state.lines.append(fence + markdownFenceLanguageTag(
                                   CodeBlockLanguages::resolvedLanguage(language, code)));
    state.lines.append(code);
    state.lines.append(fence);
}

} // namespace

QString markdownTextBlock(const QString &code, const std::optional<QByteArray> &richTextData)
{
    if (richTextData && !richTextData->isEmpty()) {
        // Data that does not read as RTF is no error: control falls through to the plain text
        // below.
        if (const auto document = RtfReader::read(*richTextData))
            return markdownFromAttributedText(document->text, std::nullopt);
    }
    QStringList lines = code.split(u'\n');
    for (QString &line : lines)
        line = markdownEscapedText(line, true, true);
    return lines.join(u'\n');
}

QString markdownFenceLanguageTag(const std::optional<QString> &language)
{
    if (!language || *language == QLatin1StringView("Text") ||
        *language == QLatin1StringView("Plain Code"))
        return {};
    // Backticks must go because Markdown does not allow them in the info string of a backtick
    // fence. Trimming comes after the removal, which can expose a space: "` Swift" becomes "
    // Swift" and then "swift".
    return TextCharacters::trimmedWhitespace(markdownSingleLine(*language).remove(u'`')).toLower();
}

QString markdownCodeFence(const QString &code)
{
    qsizetype longest = 0;
    qsizetype run = 0;
    // Any other character resets the run, so only adjacent backticks count. Code holding three in
    // a row gets a fence of four, which the inner three cannot close; code with none gives 0 + 1,
    // raised to the minimum of three.
    for (const QChar unit : code) {
        run = unit == u'`' ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return QString(std::max<qsizetype>(longest + 1, 3), u'`');
}

void appendCodeSnippetSection(const QList<CodeSnippet> &snippets, MarkdownBodyState &state)
{
    if (snippets.isEmpty())
        return;
    state.appendEmptyLine();
    for (const CodeSnippet &snippet : snippets) {
        if (snippet.isTextBlock()) {
            const QString text = markdownTextBlock(snippet.code, snippet.richTextData);
            // Skipping here also skips the empty line at the end of the loop, so a blank text
            // block leaves no gap.
            if (TextCharacters::isBlank(text))
                continue;
            state.lines.append(text);
        } else {
            appendFencedCode(snippet.code, snippet.language, state);
        }
        state.appendEmptyLine();
    }
}

void appendFloatingCodeBlockSection(const QList<FloatingCodeBlock> &blocks,
                                    MarkdownBodyState &state)
{
    if (blocks.isEmpty())
        return;
    state.appendEmptyLine();
    for (const FloatingCodeBlock &block : sortedForExport(blocks)) {
        // The marker goes with the caption, or on a line of its own when there is none, and in
        // either case ahead of the block's content.
        const QString marker = state.footnoteMarker(block.footnoteID);
        if (block.caption && !TextCharacters::isBlank(*block.caption))
            state.lines.append(QStringLiteral("**") + markdownValueText(*block.caption) +
                               QStringLiteral("**") + marker);
        else if (!marker.isEmpty())
            state.lines.append(TextCharacters::trimmedWhitespace(marker));
        // The title is written for text blocks only, beneath the caption line.
        if (isTextBlockLanguage(block.language)) {
            if (block.title && !TextCharacters::isBlank(*block.title))
                state.lines.append(QStringLiteral("**") + markdownValueText(*block.title) +
                                   QStringLiteral("**"));
            const QString text = markdownTextBlock(block.code, block.richTextData);
            if (!TextCharacters::isBlank(text))
                state.lines.append(text);
        } else {
            appendFencedCode(block.code, block.language, state);
        }
        state.appendEmptyLine();
    }
}
