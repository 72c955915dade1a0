/*
 * Turns code blocks into plain text and puts them in place of a note's attachment characters. The
 * label is computed once per block and used by both forms, while the substitution pairs
 * placeholders with blocks purely by order.
 */
#include "model/plaintext/CodeBlockPlainText.h"

#include "model/codeblocks/CodeBlockLanguages.h"
#include "model/codeblocks/CodeSnippet.h"
#include "model/richtext/AttributedText.h"
#include "model/values/text/TextCharacters.h"

using namespace Qt::StringLiterals;

QString codeBlockLanguageLabel(const CodeSnippet &block)
{
    const std::optional<QString> language =
        CodeBlockLanguages::resolvedLanguage(block.language, block.code);
    if (!language || *language == "Text"_L1 || *language == "Plain Code"_L1)
        return {};
    // The label shares a line with the opening fence, where a line feed or backtick would break
    // the fence. The second trim removes spaces that the backticks had enclosed.
    QString line = TextCharacters::trimmedWhitespace(language->split(u'\n').join(u' '));
    line.remove(u'`');
    return TextCharacters::trimmedWhitespace(line).toLower();
}

QString codeBlockPlainText(const CodeSnippet &block, CodeBlockPlainForm form)
{
    const QString label = codeBlockLanguageLabel(block);
    if (form == CodeBlockPlainForm::label)
        return label.isEmpty() ? u"\n[Code]\n"_s : u"\n[Code · "_s + label + u"]\n"_s;
    qsizetype first = 0;
    qsizetype last = block.code.size();
    while (first < last && block.code.at(first) == u'\n')
        ++first;
    // Stopping at first leaves an empty body for code made only of line feeds; "\n\na\n" keeps
    // just "a".
    while (last > first && block.code.at(last - 1) == u'\n')
        --last;
    return u"\n```"_s + label + u'\n' + QStringView(block.code).sliced(first, last - first) +
           u"\n```\n"_s;
}

QString replacingCodeBlockPlaceholders(const QString &text, const QList<CodeSnippet> &blocks,
                                       bool compact)
{
    if (blocks.isEmpty() || !text.contains(AttributedText::attachmentCharacter))
        return text;
    const CodeBlockPlainForm form = compact ? CodeBlockPlainForm::label : CodeBlockPlainForm::fenced;
    QString result;
    result.reserve(text.size());
    qsizetype used = 0;
    for (const QChar unit : text) {
        // Output goes to a separate string, so an attachment character inside a block's code is
        // not replaced in turn.
        if (unit != AttributedText::attachmentCharacter)
            result.append(unit);
        else if (used < blocks.size())
            result.append(codeBlockPlainText(blocks.at(used++), form));
    }
    return result;
}
