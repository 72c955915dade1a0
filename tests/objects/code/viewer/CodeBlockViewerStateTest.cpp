/*
 * Checks how a viewer state delays, merges and delivers edits to one block, using a hand-driven
 * clock. Scheduled saves wait for a pause in typing. With a baseline set, a save or commit is a
 * three-way merge, so values changed elsewhere survive the user's edit. The static helpers for
 * outside changes and normalising are tested on plain snippets.
 */
#include "objects/code/viewer/CodeBlockViewerState.h"
#include "platform/time/ManualScheduler.h"

#include <gtest/gtest.h>

namespace {

// The id is fixed, so every snippet made here is a version of the same block and whole snippets
// can be compared.
CodeSnippet block(const QString &title, const QString &code)
{
    CodeSnippet snippet;
    snippet.id = QUuid::fromString(u"{6c7f1a2e-0000-4000-8000-000000000001}"_qs);
    snippet.title = title;
    snippet.code = code;
    return snippet;
}

// The callback captures this, so a Saves object must stay in place and outlive the state using it.
struct Saves
{
    QList<CodeSnippet> received;
    CodeBlockViewerState::SaveCallback callback()
    {
        return [this](const CodeSnippet &s) { received.append(s); };
    }
};

} // namespace

TEST(CodeBlockViewerStateTest, OnlyTheLastEditOfABurstIsSavedHalfASecondAfterIt)
{
    ManualScheduler scheduler;
    Saves saves;
    CodeBlockViewerState state(block(u"T"_qs, u"a"_qs), {}, saves.callback(), {}, scheduler);
    state.scheduleSave(block(u"T"_qs, u"first"_qs));
    scheduler.advanceSeconds(0.3);
    state.scheduleSave(block(u"T"_qs, u"second"_qs));
    // Now at 0.79 s. The first edit would have been due at 0.5 s, so its timer was replaced; the
    // second is due at 0.3 + 0.5 = 0.8 s.
    scheduler.advanceSeconds(0.49);
    EXPECT_TRUE(saves.received.isEmpty());
    scheduler.advanceSeconds(0.01);
    ASSERT_EQ(saves.received.size(), 1) << "at 0.8 s";
    EXPECT_EQ(saves.received[0].code, u"second"_qs);
    EXPECT_EQ(state.flushPendingSave(), std::nullopt) << "nothing waits any more";
    EXPECT_EQ(saves.received.size(), 1);
}

TEST(CodeBlockViewerStateTest, WithABaselineASaveCarriesOnlyWhatTheUserChanged)
{
    ManualScheduler scheduler;
    Saves saves;
    // base {A, X}, current {B, X}, edited {A, Y} -> {B, Y}
    CodeBlockViewerState state(block(u"B"_qs, u"X"_qs), {}, saves.callback(), {}, scheduler);
    state.setBaseline(block(u"A"_qs, u"X"_qs));
    // The edit's title A equals the baseline, so it is no user change and the current B stays. Y
    // differs from X, so the code is taken.
    const auto saved = state.save(block(u"A"_qs, u"Y"_qs));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->title, u"B"_qs);
    EXPECT_EQ(saved->code, u"Y"_qs);
    EXPECT_EQ(state.snippet(), *saved);
    EXPECT_EQ(state.baseline()->title, u"A"_qs) << "the baseline advances to the edit";
    EXPECT_EQ(state.baseline()->code, u"Y"_qs);

    // The same edit now equals the advanced baseline.
    EXPECT_EQ(state.save(block(u"A"_qs, u"Y"_qs)), std::nullopt) << "nothing new to deliver";
    EXPECT_EQ(saves.received.size(), 1);
}

TEST(CodeBlockViewerStateTest, CommitPutsBackOnlyTheFieldsTheUserChanged)
{
    ManualScheduler scheduler;
    Saves saves;
    CodeBlockViewerState plain(block(u"A"_qs, u"X"_qs), {}, saves.callback(), {}, scheduler);
    bool committingSeen = false;
    // Replaces the constructor's callback: if both ran, one commit would record two saves.
    plain.setOnSave([&](const CodeSnippet &s) {
        // Sampled inside the callback, because the flag is down again once commit returns.
        committingSeen = CodeBlockViewerState::isCommitting();
        saves.received.append(s);
    });
    plain.commit(block(u"A"_qs, u"X"_qs), block(u"A"_qs, u"X"_qs));
    ASSERT_EQ(saves.received.size(), 1) << "without a baseline even an unchanged block";
    EXPECT_TRUE(committingSeen);
    EXPECT_FALSE(CodeBlockViewerState::isCommitting());

    CodeBlockViewerState merging(block(u"B"_qs, u"Y"_qs), {}, saves.callback(), {}, scheduler);
    merging.setBaseline(block(u"A"_qs, u"X"_qs));
    // The user typed Y over X; the title changed elsewhere to B.
    merging.commit(block(u"A"_qs, u"X"_qs), block(u"A"_qs, u"Y"_qs));
    ASSERT_EQ(saves.received.size(), 2);
    EXPECT_EQ(saves.received[1].title, u"B"_qs);
    EXPECT_EQ(saves.received[1].code, u"X"_qs);
}

TEST(CodeBlockViewerStateTest, AnOutsideChangeReachesOnlyFieldsTheUserLeftAlone)
{
    CodeSnippet working = block(u"mine"_qs, u"X"_qs);
    CodeSnippet baseline = block(u"A"_qs, u"X"_qs);
    CodeSnippet seeded = baseline;
    CodeSnippet incoming = block(u"theirs"_qs, u"Z"_qs);
    incoming.wrapLines = false;
    // Works field by field: where working equals baseline, the incoming value goes in; where they
    // differ, the user's value stays.
    CodeBlockViewerState::adoptOutsideChange(incoming, working, baseline, seeded);
    EXPECT_EQ(working.title, u"mine"_qs) << "changed on both sides: the user's value";
    EXPECT_EQ(baseline.title, u"A"_qs);
    EXPECT_EQ(working.code, u"Z"_qs) << "changed only elsewhere";
    EXPECT_EQ(baseline.code, u"Z"_qs);
    EXPECT_EQ(seeded.code, u"Z"_qs);
    EXPECT_FALSE(working.wrapLines);
}

TEST(CodeBlockViewerStateTest, NormalisingForEditing)
{
    // Two UTF-16 units but one character, so 199 letters plus this make 200 characters in 201
    // units.
    const QString emoji = u"\U0001F600"_qs;
    const struct
    {
        std::optional<QString> title;
        std::optional<QString> expected;
    } cases[] = {
        {u" \n\t "_qs, std::nullopt},
        {std::nullopt, std::nullopt},
        {u"  keep  "_qs, u"  keep  "_qs},
        {QString(300, u'a'), QString(200, u'a')},
        // 199 letters then a surrogate pair: the cut keeps the pair whole.
        {QString(199, u'b') + emoji + u"tail"_qs, QString(199, u'b') + emoji},
        // A letter and its combining accent are one character.
        {QString(199, u'c') + u"e\u0301xyz"_qs, QString(199, u'c') + u"e\u0301"_qs},
    };
    for (const auto &c : cases) {
        CodeSnippet snippet = block(QString(), u"code"_qs);
        // Set separately because block() takes a plain string and cannot express a missing title.
        snippet.title = c.title;
        EXPECT_EQ(CodeBlockViewerState::normalizedForEditing(snippet).title, c.expected)
            << c.title.value_or(u"(none)"_qs).left(20).toStdString();
    }

    CodeSnippet lowerText = block(u"t"_qs, u"x"_qs);
    // The spaces are trimmed but the case is kept, and only "Text" marks a text block, so the rich
    // text is dropped.
    lowerText.language = u" text "_qs;
    lowerText.richTextData = QByteArray("{\\rtf1}");
    const CodeSnippet normalized = CodeBlockViewerState::normalizedForEditing(lowerText);
    EXPECT_EQ(normalized.language, u"text"_qs) << "not a text block";
    EXPECT_EQ(normalized.richTextData, std::nullopt);
}
