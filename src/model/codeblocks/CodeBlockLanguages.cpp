/*
 * Interprets the language names stored with blocks and splits code into lines. explicitLanguage
 * drops names that say nothing, fileExtension builds on resolvedLanguage and so may run detection
 * on the code, and splitCodeLines gives the lines that detection and the paste test work on.
 */
#include "model/codeblocks/CodeBlockLanguages.h"

#include "model/values/text/TextCharacters.h"

using namespace Qt::StringLiterals;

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

std::optional<QString> fileExtension(const std::optional<QString> &language, const QString &code)
{
    static const std::pair<QLatin1StringView, QLatin1StringView> extensions[] = {
        {"swift"_L1, "swift"_L1}, {"python"_L1, "py"_L1},     {"javascript"_L1, "js"_L1},
        {"typescript"_L1, "ts"_L1}, {"json"_L1, "json"_L1},   {"bash"_L1, "sh"_L1},
        {"shell"_L1, "sh"_L1},    {"html"_L1, "html"_L1},     {"xml"_L1, "xml"_L1},
        {"css"_L1, "css"_L1},     {"sql"_L1, "sql"_L1},       {"markdown"_L1, "md"_L1},
        {"yaml"_L1, "yaml"_L1},   {"php"_L1, "php"_L1},       {"objective-c"_L1, "m"_L1},
        {"c#"_L1, "cs"_L1},       {"java"_L1, "java"_L1},     {"kotlin"_L1, "kt"_L1},
        {"go"_L1, "go"_L1},       {"rust"_L1, "rs"_L1},       {"c++"_L1, "cpp"_L1},
        {"c"_L1, "c"_L1},         {"ruby"_L1, "rb"_L1},
    };
    const std::optional<QString> resolved = resolvedLanguage(language, code);
    if (!resolved)
        return std::nullopt;
    // The table holds lower-case names, so "Bash" is looked up as "bash" and gives "sh"; a name
    // outside it, such as "Text", ends in none.
    const QString lower = resolved->toLower();
    for (const auto &[name, extension] : extensions)
        if (lower == name)
            return QString(extension);
    return std::nullopt;
}

} // namespace CodeBlockLanguages

QStringList splitCodeLines(const QString &text, std::optional<qsizetype> limit)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Returns as soon as the limit is met, so a caller wanting the first line does not scan a
        // long text.
        if (limit && lines.size() >= *limit)
            return lines;
        const char16_t c = text[i].unicode();
        if (!TextCharacters::isNewline(c))
            continue;
        lines.append(text.mid(start, i - start));
        // CR LF is one break: "a", CR, LF, "b" gives two lines with no empty one between.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // Text after the last break is a line even when empty, so "a" with a final break gives "a" and
    // "".
    if (!limit || lines.size() < *limit)
        lines.append(text.mid(start));
    return lines;
}

bool codeEndsWithLineBreak(QStringView text)
{
    return !text.isEmpty() && TextCharacters::isNewline(text.back().unicode());
}
