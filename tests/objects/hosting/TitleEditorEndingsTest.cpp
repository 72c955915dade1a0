/*
 * Checks how the end of a title edit reaches the handlers passed to connectTitleEditorEndings. One
 * test runs a table of endings, finishing each editor twice, and compares the collected endings
 * and drafts. The other destroys the owner first and expects both handlers to stay silent.
 */
#include "objects/hosting/views/TitleEditorEndings.h"
#include "widgets/InlineTitleEditor.h"

#include <QtTest/QTest>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct Ending
{
    TitleEditorEnd end;
    QString text;
};

} // namespace

TEST(TitleEditorEndingsTest, EachEndingOfATitleEditorArrivesOnceWithItsText)
{
    const struct
    {
        std::function<void(InlineTitleEditor &)> finish;
        TitleEditorEnd end;
        QString text;
    } cases[] = {
        {[](InlineTitleEditor &e) { QTest::keyClick(&e, Qt::Key_Return); },
         TitleEditorEnd::returned, "Plans"},
        {[](InlineTitleEditor &e) { e.endOnFocusLoss(); }, TitleEditorEnd::focusLost, "Plans"},
        {[](InlineTitleEditor &e) { QTest::keyClick(&e, Qt::Key_Escape); },
         TitleEditorEnd::cancelled, ""},
    };
    for (const auto &c : cases) {
        QWidget owner;
        auto *editor = new InlineTitleEditor(&owner);
        editor->setText(QStringLiteral(" Plans "));
        QList<Ending> endings;
        QStringList drafts;
        connectTitleEditorEndings(
            *editor, owner,
            [&](TitleEditorEnd end, const QString &text) {
                endings.append({end, text});
            },
            [&](const QString &draft) { drafts.append(draft); });
        // The raw text is " Plans ", but the draft is expected trimmed. It must also stay the sole
        // draft, so the finishes below may not report another.
        editor->persistDraft();
        c.finish(*editor);
        // The repeated finish must be swallowed, as an editor can meet a second ending after its
        // first.
        c.finish(*editor);
        // Stops here on an empty list, because first() below needs an element.
        ASSERT_EQ(endings.size(), 1);
        EXPECT_EQ(endings.first().end, c.end);
        EXPECT_EQ(endings.first().text, c.text);
        EXPECT_EQ(drafts, QStringList({"Plans"}));
    }
}

TEST(TitleEditorEndingsTest, AnEditorOutlivingItsOwnerReportsNothing)
{
    auto owner = std::make_unique<QObject>();
    InlineTitleEditor editor;
    int calls = 0;
    connectTitleEditorEndings(
        editor, *owner, [&](TitleEditorEnd, const QString &) { ++calls; },
        [&](const QString &) { ++calls; });
    // The editor stays alive, so its signals still fire, but the connections must have died with
    // the owner.
    owner.reset();
    editor.persistDraft();
    editor.endOnFocusLoss();
    EXPECT_EQ(calls, 0);
}
