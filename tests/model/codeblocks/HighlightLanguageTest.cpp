/*
 * Checks how a code block gets its highlighting language. A given name is final, even when it maps
 * to no language; without one an optional detector is asked, and a guess from the content comes
 * last.
 */
#include "model/codeblocks/HighlightLanguage.h"

#include <gtest/gtest.h>

using L = HighlightLanguage;
using namespace HighlightLanguages;

TEST(HighlightLanguageTest, GuessFromContent)
{
    // Some texts fit several languages, so the table also fixes which one wins. A shebang gives
    // shell even when it names Python, a return annotation turns a JavaScript function into
    // TypeScript, and a bare var means Swift.
    const struct
    {
        const char *text;
        std::optional<L> language;
    } cases[] = {
        {"#!/usr/bin/env python3\nprint(1)", L::shell},
        {"echo $(date)", L::shell},
        {"\n\n  {\"a\": 1}  \n", L::json},
        {"{ a }", std::nullopt},
        {"[1, 2]", std::nullopt},
        {"SELECT * FROM t", L::sql},
        {"def f(): pass", L::python},
        {"function f(): number", L::typescript},
        {"function f() {}", L::javascript},
        {"x => x", L::javascript},
        {"var x", L::swift},
        {"", std::nullopt},
        {"hello", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(guess(QString::fromUtf8(c.text)), c.language) << c.text;
}

TEST(HighlightLanguageTest, ResolveTakesAGivenNameAsItIs)
{
    const QString swiftLike = QStringLiteral("var x = 1");
    EXPECT_EQ(resolve(QStringLiteral("JS"), swiftLike), L::javascript);
    EXPECT_EQ(resolve(QStringLiteral("zsh"), swiftLike), L::shell);
    // The text alone would be guessed as Swift, so an empty result proves that an unsupported name
    // stops the guess.
    for (const char *name : {"Kotlin", "Text", "Plain Code", "text"})
        EXPECT_EQ(resolve(QString::fromLatin1(name), swiftLike), std::nullopt) << name;
    EXPECT_EQ(fromName(std::nullopt), std::nullopt);

    // No name: the detector first, then the guess.
    EXPECT_EQ(resolve(std::nullopt, swiftLike), L::swift);
    const Detector python = [](const QString &) { return std::optional(QStringLiteral("Python")); };
    const Detector kotlin = [](const QString &) { return std::optional(QStringLiteral("Kotlin")); };
    EXPECT_EQ(resolve(std::nullopt, swiftLike, python), L::python);
    EXPECT_EQ(resolve(std::nullopt, swiftLike, kotlin), L::swift)
        << "an answer the highlighter cannot use falls through to the guess";
}
