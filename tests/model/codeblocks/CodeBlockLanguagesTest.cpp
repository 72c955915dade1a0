/*
 * Checks how a code block gets its language and file extension, and when pasted text is taken for
 * code. A language named by the user wins; without one, the text is run through detection rules in
 * a fixed order, and the answer is cached under the full text. The cache is shared by the process,
 * so its tests check upper limits and not exact sizes.
 */
#include "model/codeblocks/CodeBlockLanguages.h"

#include <gtest/gtest.h>

using namespace CodeBlockLanguages;

TEST(CodeBlockLanguagesTest, DetectsByTheFirstRuleThatHolds)
{
    // Several samples fit more than one language, and the order of the rules decides. A Println
    // line turns the Go sample into Kotlin, and an import of Foundation turns the arrow function
    // from JavaScript into Swift. Moving a rule can therefore change answers for other languages.
    const struct
    {
        const char *code;
        std::optional<const char *> language;
    } cases[] = {
        {"#!/usr/bin/env python3\necho $(date); export A=1", "Python"},
        {"#!/bin/zsh\nls", "Bash"},
        {"#!/bin/sh\nls", "Shell"},
        {"#!/usr/bin/perl\n<div>a</div>", "HTML"},
        {"<div>a</div>", "HTML"},
        {"<div>", std::nullopt},
        {"{\"a\": 1}", "JSON"},
        {"a: 1\nb: 2", "YAML"},
        {"a: 1", std::nullopt},
        {"---\na: 1", "YAML"},
        {"a key: 1\nb key: 2", std::nullopt},
        {"package main\n\nfunc main() {\n  fmt.Println(\"hi\")\n}", "Kotlin"},
        {"package main\n\nfunc main() {}", "Go"},
        {"public class A { static void main() {} }", "Java"},
        {"x => x + 1", "JavaScript"},
        {"interface A { name: string }", "TypeScript"},
        {"const f = () => 1", "JavaScript"},
        {"import Foundation\nconst f = () => 1", "Swift"},
        {"def add(a, b):\n    return a + b", "Python"},
        {"SELECT a FROM t WHERE b", "SQL"},
        {"   \n\t ", std::nullopt},
        {"hello world", std::nullopt},
    };
    for (const auto &c : cases) {
        const std::optional<QString> expected =
            c.language ? std::optional(QString::fromUtf8(*c.language)) : std::nullopt;
        EXPECT_EQ(detect(QString::fromUtf8(c.code)), expected) << c.code;
    }
}

TEST(CodeBlockLanguagesTest, JsonIsNotTriedBeyondTheDetectionHead)
{
    // The start alone, an object followed by spaces, would pass as JSON; the x comes only after
    // 70,000 spaces. A check that looked at a cut-off head would wrongly say JSON.
    const QString padded = QStringLiteral("{\"a\": 1}") + QString(70'000, u' ') + u'x';
    EXPECT_NE(detect(padded), QStringLiteral("JSON"));
}

TEST(CodeBlockLanguagesTest, ResolvedLanguageAndFileExtension)
{
    // The word "code" names no language, whatever its case and surrounding spaces, so it counts as
    // nothing chosen and detection may run.
    EXPECT_EQ(explicitLanguage(QStringLiteral("  CODE ")), std::nullopt);
    EXPECT_EQ(explicitLanguage(QStringLiteral(" Rust ")), QStringLiteral("Rust"));
    EXPECT_EQ(resolvedLanguage(QStringLiteral("code"), QStringLiteral("<div>a</div>")),
              QStringLiteral("HTML"));
    // An unknown name is kept as it is and is not replaced by what the text looks like.
    EXPECT_EQ(resolvedLanguage(QStringLiteral("Klingon"), QStringLiteral("<div>a</div>")),
              QStringLiteral("Klingon"));
    EXPECT_EQ(fileExtension(std::nullopt, QStringLiteral("#!/bin/bash\nls")), QStringLiteral("sh"));
    EXPECT_EQ(fileExtension(QStringLiteral("C++"), {}), QStringLiteral("cpp"));
    // A choice of plain text is respected: the sample would be detected as JavaScript, yet there
    // is no extension.
    EXPECT_EQ(fileExtension(QStringLiteral("Plain Code"), QStringLiteral("x => 1")), std::nullopt);
    EXPECT_EQ(fileExtension(QStringLiteral("Text"), QStringLiteral("x => 1")), std::nullopt);
}

// Each cached code text counts with its whole size: large blocks cannot pin more than the
// limit, however many there are.
TEST(CodeBlockLanguagesTest, DetectionCacheCostsTheWholeKey)
{
    for (int i = 0; i < 200; ++i) {
        // At two bytes a character each key takes 1 MiB, and the number added below makes every
        // key different, so 200 of them would hold about 200 MiB without a limit.
        QString code(512 * 1024, u'a');
        code += QString::number(i);
        resolvedLanguage(std::nullopt, code);
    }
    const DetectionCacheUsage usage = detectionCacheUsage();
    EXPECT_LE(usage.cost, detectionCacheCostLimit);
    EXPECT_LE(usage.entries, 8);
    // These keys are tiny and hardly add to the cost, so here it is the limit on the number of
    // entries that has to hold.
    for (int i = 0; i < 300; ++i)
        resolvedLanguage(std::nullopt, QStringLiteral("x%1").arg(i));
    EXPECT_LE(detectionCacheUsage().entries, detectionCacheCountLimit);
}

TEST(CodeBlockLanguagesTest, PastedTextThatLooksLikeCode)
{
    // The first and third samples differ only in a line break: three lines pass and two do not.
    // JSON and indented lists are turned down even with enough lines.
    const struct
    {
        const char *text;
        bool code;
    } cases[] = {
        {"func a() {\n  return 1;\n}", true},
        {"{\"a\": 1,\n\"b\": 2,\n\"c\": 3}", false},
        {"func a() {\n  return 1; }", false},
        {"#!/bin/sh\nls\nls", true},
        {"Dear Ann,\nthanks for the call.\nBest, Bo", false},
        {"List:\n  - one\n  - two\n  - three", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(looksLikeCode(QString::fromUtf8(c.text)), c.code) << c.text;
    EXPECT_TRUE(isIndentedCodeLine(QStringLiteral("  x = 1"), QStringLiteral("-")));
    // The line is indented, but a numbered list item is not code.
    EXPECT_FALSE(isIndentedCodeLine(QStringLiteral("  2. item"), QStringLiteral("-")));
    EXPECT_FALSE(isIndentedCodeLine(QStringLiteral("x = 1"), QStringLiteral("-")));
}
