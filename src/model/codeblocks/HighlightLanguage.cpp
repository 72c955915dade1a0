/*
 * Decides which language a block is coloured as. resolve() is the entry that joins the steps: a
 * given name goes through the alias table alone, and only a block without one reaches the detector
 * and then the substring guess. Each step answers with an empty optional when it finds nothing.
 */
#include "model/codeblocks/HighlightLanguage.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace HighlightLanguages {

std::optional<HighlightLanguage> fromName(const std::optional<QString> &name)
{
    if (!name)
        return std::nullopt;
    using L = HighlightLanguage;
    static const std::pair<QLatin1StringView, L> aliases[] = {
        {"swift"_L1, L::swift},      {"javascript"_L1, L::javascript}, {"js"_L1, L::javascript},
        {"typescript"_L1, L::typescript}, {"ts"_L1, L::typescript},    {"python"_L1, L::python},
        {"py"_L1, L::python},        {"json"_L1, L::json},             {"bash"_L1, L::shell},
        {"shell"_L1, L::shell},      {"sh"_L1, L::shell},              {"zsh"_L1, L::shell},
        {"sql"_L1, L::sql},
    };
    // Only case is evened out: "JS" matches "js", but a name with blanks around it matches
    // nothing.
    const QString lower = name->toLower();
    for (const auto &[alias, language] : aliases)
        if (lower == alias)
            return language;
    return std::nullopt;
}

static bool containsAny(const QString &text, std::initializer_list<QLatin1StringView> words)
{
    for (const QLatin1StringView word : words)
        if (text.contains(word))
            return true;
    return false;
}

static bool startsWithAny(const QString &text, std::initializer_list<QLatin1StringView> words)
{
    for (const QLatin1StringView word : words)
        if (text.startsWith(word))
            return true;
    return false;
}

// The first test that fits wins, so their order is part of the result. Moving one changes the
// answer for texts that fit several.
std::optional<HighlightLanguage> guess(const QString &text)
{
    using L = HighlightLanguage;
    const QString trimmed = text.trimmed();
    const QString lower = trimmed.toLower();
    if (lower.startsWith("#!/"_L1) || lower.contains("$("_L1))
        return L::shell;
    const bool bracketed = (trimmed.startsWith(u'{') && trimmed.endsWith(u'}')) ||
                           (trimmed.startsWith(u'[') && trimmed.endsWith(u']'));
    // The brackets alone are not enough: "[1, 2]" has neither a quote nor a colon and goes on to
    // the later tests.
    if (bracketed && trimmed.contains(u'"') && trimmed.contains(u':'))
        return L::json;
    if (startsWithAny(lower, {"select "_L1, "insert into "_L1, "update "_L1, "create table "_L1,
                              "delete from "_L1, "with "_L1}))
        return L::sql;
    if (containsAny(lower, {"def "_L1, "elif "_L1, "print("_L1}))
        return L::python;
    // Must come before the Swift test, since script code often contains "let " or "var " too.
    // "const n: number = 1" matches "const " here, then ": number", and becomes TypeScript.
    if (containsAny(lower, {"function "_L1, "const "_L1, "=>"_L1}))
        return containsAny(lower, {"interface "_L1, ": string"_L1, ": number"_L1,
                                   ": boolean"_L1})
                   ? L::typescript
                   : L::javascript;
    if (containsAny(lower, {"func "_L1, "guard "_L1, "struct "_L1, "protocol "_L1,
                            "extension "_L1, "enum "_L1, "let "_L1, "var "_L1}))
        return L::swift;
    return std::nullopt;
}

std::optional<HighlightLanguage> resolve(const std::optional<QString> &name, const QString &text,
                                         const Detector &detect)
{
    if (name) {
        if (*name == "Text"_L1 || *name == "Plain Code"_L1)
            return std::nullopt;
        // Returns even when the name is unknown, so a block named "Kotlin" stays uncoloured and
        // its text is never guessed at.
        return fromName(name);
    }
    // An empty std::function throws when called, hence the test. A detected name outside the alias
    // table falls through to the guess.
    if (detect)
        if (const auto detected = fromName(detect(text)))
            return detected;
    return guess(text);
}

} // namespace HighlightLanguages
