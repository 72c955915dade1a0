/*
 * Guesses the language of a code block from marks in its text and remembers the answer.
 * resolvedLanguage lets a named language win, then looks the whole code up in the cache and calls
 * detect on a miss. detect trims the head of the code and hands it to detectTrimmed, where the
 * first rule that holds decides, so the order of the rules is part of the result. The cache is one
 * static object without a lock, so calls must not overlap between threads.
 */
#include "model/codeblocks/CodeBlockLanguages.h"

#include <QtCore/QCache>
#include <QtCore/QJsonDocument>
#include <QtCore/QRegularExpression>
#include <QtCore/QTextBoundaryFinder>
#include <algorithm>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype detectionHeadGraphemes = 65'536;

using Probes = std::initializer_list<QLatin1StringView>;

bool containsAny(const QString &text, Probes probes)
{
    return std::ranges::any_of(probes, [&text](QLatin1StringView p) { return text.contains(p); });
}

bool startsWithAny(const QString &text, Probes probes)
{
    return std::ranges::any_of(probes,
                               [&text](QLatin1StringView p) { return text.startsWith(p); });
}

// The code up to its 65,536th grapheme cluster, and whether more follows.
std::pair<QString, bool> detectionHead(const QString &code)
{
    // A grapheme cluster takes at least one UTF-16 unit, so a text with no more units than the
    // limit cannot pass it and needs no walk.
    if (code.size() <= detectionHeadGraphemes)
        return {code, false};
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, code);
    for (qsizetype count = 0; count < detectionHeadGraphemes; ++count)
        if (graphemes.toNextBoundary() < 0)
            return {code, false};
    const qsizetype end = graphemes.position();
    return {code.first(end), end < code.size()};
}

// Reads only the first line, so "#!/usr/bin/env python3" gives Python whatever the script holds
// below. None for an interpreter it does not know; detectTrimmed then goes on to the other rules.
std::optional<QString> shebangLanguage(const QString &lower)
{
    const QString first = splitCodeLines(lower, 1).value(0, lower);
    if (first.contains("python"_L1))
        return u"Python"_s;
    if (first.contains("ruby"_L1))
        return u"Ruby"_s;
    if (containsAny(first, {"node"_L1, "deno"_L1}))
        return u"JavaScript"_s;
    if (containsAny(first, {"zsh"_L1, "bash"_L1}))
        return u"Bash"_s;
    if (first.contains("/sh"_L1))
        return u"Shell"_s;
    return std::nullopt;
}

bool isJsonContainer(const QString &trimmed)
{
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(trimmed.toUtf8(), &error);
    return error.error == QJsonParseError::NoError && (json.isObject() || json.isArray());
}

// Finds a line that opens a def or class and ends in a colon, a comment allowed after it. "def
// f(x) -> int:  # note" matches; Ruby's "def f(x)" has no colon and does not.
const QRegularExpression &pythonDefinitionPattern()
{
    static const QRegularExpression pattern(
        uR"((?m)^\s*(?:async\s+)?(?:def\s+[A-Za-z_]\w*\s*\([^\n]*\)|class\s+[A-Za-z_]\w*(?:\s*\([^\n]*\))?)\s*(?:->\s*[^#:\n]+)?\s*:\s*(?:#.*)?$)"_s,
        QRegularExpression::MultilineOption);
    return pattern;
}

// An opening code fence is enough. A "# " line is not, as script comments start the same way, so
// another mark must back it up: "# Title" with "- item" below passes.
bool looksLikeMarkdown(const QString &trimmed, const QString &lower)
{
    if (trimmed.startsWith("```"_L1))
        return true;
    const QStringList lines = splitCodeLines(trimmed);
    return std::ranges::any_of(lines, [](const QString &l) { return l.startsWith("# "_L1); }) &&
           containsAny(lower, {"]("_L1, "- "_L1, "* "_L1, "`"_L1, "## "_L1});
}

bool looksLikeYaml(const QString &trimmed)
{
    if (trimmed.contains(u'{') || trimmed.contains(u';'))
        return false;
    qsizetype keyLines = 0;
    for (const QString &line : splitCodeLines(trimmed)) {
        qsizetype from = 0;
        qsizetype to = line.size();
        while (from < to && (line[from] == u' ' || line[from] == u'\t'))
            ++from;
        while (to > from && (line[to - 1] == u' ' || line[to - 1] == u'\t'))
            --to;
        const QStringView form = QStringView(line).sliced(from, to - from);
        const qsizetype colon = form.indexOf(u':');
        // The colon must follow a key without spaces: "name: x" counts, "see this: x" and ": x" do
        // not.
        if (colon > 0 && !form.first(colon).contains(u' '))
            ++keyLines;
    }
    // One key line could be a chance match, so two are asked for unless "---" opens the text.
    return keyLines >= (trimmed.startsWith("---"_L1) ? 1 : 2);
}

// Expects `lower` to be the lower-case copy of `trimmed`, since the probes are written in lower
// case and compared exactly.
std::optional<QString> detectTrimmed(const QString &trimmed, const QString &lower, bool truncated)
{
    if (trimmed.startsWith("#!"_L1))
        if (auto language = shebangLanguage(lower))
            return language;
    if (lower.startsWith("<?php"_L1))
        return u"PHP"_s;
    if (lower.startsWith("<?xml"_L1))
        return u"XML"_s;
    if (startsWithAny(lower, {"<!doctype html"_L1, "<html"_L1}))
        return u"HTML"_s;
    if (containsAny(lower, {"<body"_L1, "<head"_L1, "<div"_L1, "<script"_L1, "<section"_L1}) &&
        containsAny(lower, {"</body>"_L1, "</head>"_L1, "</div>"_L1, "</script>"_L1,
                            "</section>"_L1}))
        return u"HTML"_s;
    // Text that was cut could break off inside a value, so it skips the parser.
    if (!truncated && isJsonContainer(trimmed))
        return u"JSON"_s;
    if (containsAny(lower, {"@interface "_L1, "@implementation "_L1, "@property ("_L1}) ||
        (lower.contains("#import <"_L1) && lower.contains("ns"_L1)))
        return u"Objective-C"_s;
    // Asked before Java, whose pair "public class " and "static void main" also occurs in C#
    // programs.
    if (containsAny(lower, {"using system;"_L1, "console.writeline("_L1, "namespace "_L1}) &&
        containsAny(lower, {"public class "_L1, "static void main"_L1, "string[]"_L1, "=>"_L1}))
        return u"C#"_s;
    if (containsAny(lower, {"import java."_L1, "system.out."_L1, "public static void main"_L1}) ||
        (lower.contains("public class "_L1) && lower.contains("static void main"_L1)))
        return u"Java"_s;
    if (containsAny(lower, {"fun main("_L1, "data class "_L1, "when ("_L1}) ||
        (lower.contains("package "_L1) && containsAny(lower, {" val "_L1, " var "_L1, "println("_L1})))
        return u"Kotlin"_s;
    // Must stay ahead of C: "fmt.Printf(" holds "printf(" once lowered.
    if (lower.contains("package main"_L1) ||
        (lower.contains("func main()"_L1) && containsAny(lower, {"fmt."_L1, "import ("_L1})))
        return u"Go"_s;
    // Must stay ahead of C++, since "use std::io;" also holds "std::".
    if (containsAny(lower, {"use std::"_L1, "let mut "_L1, "println!("_L1, "#[derive("_L1}) ||
        (lower.contains("fn main("_L1) && lower.contains("::"_L1)))
        return u"Rust"_s;
    // Must stay ahead of C, whose "int main(" with "#include" also fits a C++ program.
    if (containsAny(lower, {"#include <iostream"_L1, "std::"_L1, "using namespace std"_L1,
                            "cout <<"_L1, "vector<"_L1}))
        return u"C++"_s;
    if (containsAny(lower, {"#include <stdio.h>"_L1, "#include <stdlib.h>"_L1, "printf("_L1,
                            "malloc("_L1}) ||
        (lower.contains("int main("_L1) && lower.contains("#include"_L1)))
        return u"C"_s;
    if (containsAny(lower, {"import swiftui"_L1, "import foundation"_L1, "import appkit"_L1,
                            "import uikit"_L1, "@main"_L1}) ||
        (lower.contains("func "_L1) &&
         containsAny(lower, {"guard "_L1, "-> "_L1, "some view"_L1, "@objc"_L1})))
        return u"Swift"_s;
    // Python and Ruby both write "def ", so it takes further evidence here, and Ruby follows with
    // marks of its own.
    if (pythonDefinitionPattern().match(trimmed).hasMatch() ||
        (lower.contains("def "_L1) && lower.contains(u':') &&
         containsAny(lower, {"import "_L1, "from "_L1, "print("_L1, "self."_L1, "__init__"_L1})))
        return u"Python"_s;
    if ((lower.contains("def "_L1) &&
         containsAny(lower, {"\nend"_L1, "puts "_L1, "require "_L1, "attr_"_L1})) ||
        containsAny(lower, {"require_relative "_L1, "do |"_L1, "class << self"_L1}))
        return u"Ruby"_s;
    const Probes typeAnnotations{": string"_L1, ": number"_L1, ": boolean"_L1};
    if (containsAny(lower, {"interface "_L1, "type "_L1, "enum "_L1}) &&
        (containsAny(lower, typeAnnotations) ||
         containsAny(lower, {": readonly"_L1, " as const"_L1})))
        return u"TypeScript"_s;
    // Annotations settle the choice here: "const n: number = 1" misses the rule above for want of
    // a declaring word, yet gives TypeScript; "const n = 1" gives JavaScript.
    if (containsAny(lower, {"function "_L1, "const "_L1, "=>"_L1, "console.log("_L1,
                            "document.queryselector("_L1}) &&
        !containsAny(lower, {"import swiftui"_L1, "import foundation"_L1}))
        return containsAny(lower, typeAnnotations) || lower.contains("interface "_L1)
                   ? u"TypeScript"_s
                   : u"JavaScript"_s;
    // SELECT, WITH and UPDATE count only at the start of the text, as they are common words
    // elsewhere.
    if (containsAny(lower, {"create table "_L1, "delete from "_L1, "insert into "_L1,
                            "alter table "_L1}) ||
        (startsWithAny(lower, {"select "_L1, "with "_L1}) &&
         containsAny(lower, {" from "_L1, " join "_L1, " where "_L1, " group by "_L1})) ||
        (lower.startsWith("update "_L1) && lower.contains(" set "_L1)))
        return u"SQL"_s;
    if (containsAny(lower, {"set -e"_L1, "export "_L1, "echo "_L1, "${"_L1, "$("_L1}) &&
        containsAny(lower, {"\n"_L1, ";"_L1, " | "_L1, "if ["_L1, "for "_L1}))
        return u"Shell"_s;
    if (looksLikeMarkdown(trimmed, lower))
        return u"Markdown"_s;
    if (looksLikeYaml(trimmed))
        return u"YAML"_s;
    if (trimmed.contains(u'{') && trimmed.contains(u'}') && trimmed.contains(u':') &&
        containsAny(lower, {"color:"_L1, "display:"_L1, "margin:"_L1, "padding:"_L1, "font-"_L1,
                            "background:"_L1, "@media "_L1}))
        return u"CSS"_s;
    return std::nullopt;
}

// Wraps the answer so that a cached none differs from a missing entry, which object() reports as
// null.
struct DetectionResult
{
    std::optional<QString> language;
};

// An entry costs what its key occupies, and never less than the share that keeps the count
// within its limit: a few huge blocks cannot pin more than the cost limit.
qsizetype detectionCost(const QString &code)
{
    // 8 MiB shared by 128 entries gives 65,536 bytes: a block of 100 characters occupies 200 and
    // is charged 65,536, one of 40,000 is charged 80,000.
    constexpr qsizetype minimum = CodeBlockLanguages::detectionCacheCostLimit /
                                  CodeBlockLanguages::detectionCacheCountLimit;
    return std::max<qsizetype>(code.size() * qsizetype(sizeof(QChar)), minimum);
}

QCache<QString, DetectionResult> &detectionCache()
{
    static QCache<QString, DetectionResult> cache(CodeBlockLanguages::detectionCacheCostLimit);
    return cache;
}

} // namespace

namespace CodeBlockLanguages {

std::optional<QString> detect(const QString &code)
{
    const auto [head, truncated] = detectionHead(code);
    const QString trimmed = head.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return detectTrimmed(trimmed, trimmed.toLower(), truncated);
}

std::optional<QString> resolvedLanguage(const std::optional<QString> &language,
                                        const QString &code)
{
    if (auto given = explicitLanguage(language))
        return given;
    QCache<QString, DetectionResult> &cache = detectionCache();
    if (const DetectionResult *known = cache.object(code))
        return known->language;
    std::optional<QString> detected = detect(code);
    // The cache owns the new result and deletes it at once when its cost passes the whole limit,
    // as for code over 4,194,304 characters; hence the local copy is returned, not the cached
    // object.
    cache.insert(code, new DetectionResult{detected}, detectionCost(code));
    return detected;
}

void clearDetectionCache()
{
    detectionCache().clear();
}

DetectionCacheUsage detectionCacheUsage()
{
    const QCache<QString, DetectionResult> &cache = detectionCache();
    return {cache.count(), cache.totalCost()};
}

} // namespace CodeBlockLanguages
