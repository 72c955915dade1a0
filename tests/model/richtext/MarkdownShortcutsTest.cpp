#include "model/richtext/MarkdownShortcuts.h"

#include <gtest/gtest.h>

namespace {

using MarkdownShortcuts::ChecklistShortcut;
using MarkdownShortcuts::InlineEmphasisKind;
using MarkdownShortcuts::ListShortcut;

QString markdownRepeated(QChar c, qsizetype count)
{
    return QString(count, c);
}

} // namespace

TEST(MarkdownShortcutsTest, EmphasisClosedAtTheCaret)
{
    const struct
    {
        const char *name;
        QString prefix;
        QString following;
        InlineEmphasisKind kind;
        TextRange whole;
        TextRange content;
    } cases[] = {
        {"one star is italic",
         QStringLiteral(" *really*"),
         {},
         InlineEmphasisKind::Italic,
         {1, 8},
         {2, 6}},
        {"two stars are bold",
         QStringLiteral("a **bold**"),
         {},
         InlineEmphasisKind::Bold,
         {2, 8},
         {4, 4}},
        {"three stars are bold italic",
         QStringLiteral("***both***"),
         {},
         InlineEmphasisKind::BoldItalic,
         {0, 10},
         {3, 4}},
        {"two tildes strike through",
         QStringLiteral("~~gone~~"),
         {},
         InlineEmphasisKind::Strikethrough,
         {0, 8},
         {2, 4}},
        {"one underscore is italic at the line end",
         QStringLiteral("_word_"),
         {},
         InlineEmphasisKind::Italic,
         {0, 6},
         {1, 4}},
        {"an underscore before punctuation",
         QStringLiteral("_word_"),
         QStringLiteral(", more"),
         InlineEmphasisKind::Italic,
         {0, 6},
         {1, 4}},
        {"an opening parenthesis may precede",
         QStringLiteral("(*word*"),
         {},
         InlineEmphasisKind::Italic,
         {1, 6},
         {2, 4}},
        {"a left quotation mark may precede",
         QString(QChar(0x201C)) + u"*word*",
         {},
         InlineEmphasisKind::Italic,
         {1, 6},
         {2, 4}},
        {"content with spaces inside",
         QStringLiteral("*two words*"),
         {},
         InlineEmphasisKind::Italic,
         {0, 11},
         {1, 9}},
        {"one tilde each side", QStringLiteral("~word~"), {}, InlineEmphasisKind::None, {}, {}},
        {"two underscores each side",
         QStringLiteral("__word__"),
         {},
         InlineEmphasisKind::None,
         {},
         {}},
        {"four stars", QStringLiteral("****word****"), {}, InlineEmphasisKind::None, {}, {}},
        {"a letter before the opening",
         QStringLiteral("a*word*"),
         {},
         InlineEmphasisKind::None,
         {},
         {}},
        {"content starting with a space",
         QStringLiteral("* word*"),
         {},
         InlineEmphasisKind::None,
         {},
         {}},
        {"a space before the closing",
         QStringLiteral("*word *"),
         {},
         InlineEmphasisKind::None,
         {},
         {}},
        {"an underscore inside a word",
         QStringLiteral("_word_"),
         QStringLiteral("x"),
         InlineEmphasisKind::None,
         {},
         {}},
        {"runs of different lengths", QStringLiteral("**a*"), {}, InlineEmphasisKind::None, {}, {}},
        {"digits only", QStringLiteral("*123*"), {}, InlineEmphasisKind::None, {}, {}},
        {"an equals sign before",
         QStringLiteral("x = *word*"),
         {},
         InlineEmphasisKind::None,
         {},
         {}},
        {"an equals sign after",
         QStringLiteral("*word*"),
         QStringLiteral(" = 3"),
         InlineEmphasisKind::None,
         {},
         {}},
        {"no opening marker", QStringLiteral("word*"), {}, InlineEmphasisKind::None, {}, {}},
        {"a run reaching the start", QStringLiteral("***"), {}, InlineEmphasisKind::None, {}, {}},
        {"too short", QStringLiteral("*a"), {}, InlineEmphasisKind::None, {}, {}},
        {"not a marker", QStringLiteral("*word."), {}, InlineEmphasisKind::None, {}, {}},
        {"an attachment inside",
         u"*a" + QString(QChar::ObjectReplacementCharacter) + u"b*",
         {},
         InlineEmphasisKind::None,
         {},
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto match = MarkdownShortcuts::detectInlineEmphasis(c.prefix, c.following);
        EXPECT_EQ(match.kind, c.kind);
        EXPECT_EQ(match.wholeRange, c.whole);
        EXPECT_EQ(match.contentRange, c.content);
    }
}

TEST(MarkdownShortcutsTest, EmphasisSearchAndContentAreBounded)
{
    const auto kindOf = [](const QString &prefix) {
        return MarkdownShortcuts::detectInlineEmphasis(prefix, {}).kind;
    };
    EXPECT_EQ(kindOf(u"*" + markdownRepeated(u'a', 200) + u"*"), InlineEmphasisKind::Italic);
    EXPECT_EQ(kindOf(u"*" + markdownRepeated(u'a', 201) + u"*"), InlineEmphasisKind::None);

    // The opening marker is searched for at most 800 UTF-16 units back. A family emoji is
    // one character of 8 units, so the content stays short while the distance grows.
    const QString family = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9"
                                             "\xE2\x80\x8D\xF0\x9F\x91\xA7");
    ASSERT_EQ(family.size(), 8);
    QString within = QStringLiteral("*a");
    for (int i = 0; i < 99; ++i)
        within += family;
    EXPECT_EQ(kindOf(within + u"*"), InlineEmphasisKind::Italic) << "793 units back";
    EXPECT_EQ(kindOf(within + family + u"*"), InlineEmphasisKind::None) << "801 units back";
}

TEST(MarkdownShortcutsTest, ChecklistAndHeadingShortcuts)
{
    const struct
    {
        QString text;
        ChecklistShortcut result;
    } checklists[] = {
        {QStringLiteral("[] "), ChecklistShortcut::Unchecked},
        {QStringLiteral("[ ] "), ChecklistShortcut::Unchecked},
        {QStringLiteral("- [] "), ChecklistShortcut::Unchecked},
        {QStringLiteral("- [x] "), ChecklistShortcut::Checked},
        {QStringLiteral("+ [X] "), ChecklistShortcut::Checked},
        {QString(QChar(0x2022)) + QChar(0x00A0) + u"[x] ", ChecklistShortcut::Checked},
        {QStringLiteral("[ x] "), ChecklistShortcut::None},
        {QStringLiteral("[x]"), ChecklistShortcut::None},
        {QStringLiteral("[x] task"), ChecklistShortcut::None},
        {QStringLiteral("- - [x] "), ChecklistShortcut::None},
    };
    for (const auto &c : checklists)
        EXPECT_EQ(MarkdownShortcuts::detectChecklistShortcut(c.text), c.result)
            << c.text.toStdString();

    const struct
    {
        QString prefix;
        std::optional<int> level;
    } headings[] = {
        {QStringLiteral("# "), 1},
        {QStringLiteral("## "), 2},
        {QStringLiteral("### "), 3},
        {QStringLiteral("#### "), std::nullopt},
        {QStringLiteral("#a "), std::nullopt},
        {QStringLiteral("\t## "), std::nullopt},
        {QStringLiteral("##"), std::nullopt},
        {QStringLiteral(" "), std::nullopt},
    };
    for (const auto &c : headings)
        EXPECT_EQ(MarkdownShortcuts::detectHeadingShortcut(c.prefix), c.level)
            << c.prefix.toStdString();
}

TEST(MarkdownShortcutsTest, ListShortcutsAtTheStartOfALine)
{
    const QString nbsp(QChar(0x00A0));
    const struct
    {
        QString prefix;
        std::optional<ListShortcut> result;
    } cases[] = {
        {QStringLiteral("- "), ListShortcut{ListShortcut::Kind::Bullet, u"\u2022" + nbsp, 0, 2}},
        {QStringLiteral("\t\t* "),
         ListShortcut{ListShortcut::Kind::Bullet, u"\u2022" + nbsp, 2, 2}},
        {QStringLiteral("- [x] "),
         ListShortcut{ListShortcut::Kind::Checklist, u"\u25C9" + nbsp, 0, 6}},
        {QStringLiteral("[ ] "),
         ListShortcut{ListShortcut::Kind::Checklist, u"\u25EF" + nbsp, 0, 4}},
        {QStringLiteral("12. "),
         ListShortcut{ListShortcut::Kind::Numbered, QStringLiteral("12. "), 0, 4}},
        {QStringLiteral("3) "),
         ListShortcut{ListShortcut::Kind::Numbered, QStringLiteral("3. "), 0, 3}},
        {QStringLiteral("1234. "), std::nullopt},
        {QStringLiteral("1. a"), std::nullopt},
        {QStringLiteral("a- "), std::nullopt},
        {QStringLiteral("-- "), std::nullopt},
        {QStringLiteral("-"), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MarkdownShortcuts::detectListShortcut(c.prefix), c.result)
            << c.prefix.toStdString();
}
