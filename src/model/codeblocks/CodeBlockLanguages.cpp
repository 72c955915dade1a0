#include "model/codeblocks/CodeBlockLanguages.h"

namespace {

bool isCodeLineBreak(char16_t c)
{
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

} // namespace

namespace CodeBlockLanguages {

const QStringList &menuLanguages()
{
    static const QStringList languages{
        "Swift", "Objective-C", "JavaScript", "TypeScript", "Python", "Ruby",  "Go",   "Rust",
        "Java",  "Kotlin",      "C",          "C++",        "C#",     "PHP",   "HTML", "CSS",
        "JSON",  "XML",         "YAML",       "Markdown",   "Bash",   "Shell", "SQL"};
    return languages;
}

std::optional<QString> explicitLanguage(const std::optional<QString> &language)
{
    if (!language)
        return std::nullopt;
    const QString trimmed = language->trimmed();
    if (trimmed.isEmpty() || trimmed.compare(u"Code", Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return trimmed;
}

std::optional<QString> resolvedLanguage(const std::optional<QString> &language, const QString &)
{
    return explicitLanguage(language);
}

} // namespace CodeBlockLanguages

QStringList splitCodeLines(const QString &text, std::optional<qsizetype> limit)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (limit && lines.size() >= *limit)
            return lines;
        const char16_t c = text[i].unicode();
        if (!isCodeLineBreak(c))
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (!limit || lines.size() < *limit)
        lines.append(text.mid(start));
    return lines;
}

bool codeEndsWithLineBreak(QStringView text)
{
    return !text.isEmpty() && isCodeLineBreak(text.back().unicode());
}
