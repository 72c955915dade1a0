/*
 * Checks how a map's title is cleaned, stored and edited in place. Titles arrive either straight
 * through commitTitle() or by keys typed into the inline editor, and both ways end in the map's
 * record and an undo step. The editor can store a draft while it stays open, so cancelling or
 * ending it has to be read against the last stored draft, not against the title from before
 * editing began.
 */
#include "MindMapEditingFixture.h"
#include "widgets/InlineTitleEditor.h"

TEST(FloatingMindMapViewTitleTest, ATitleIsOneLineOfAtMostSixtyCharacters)
{
    // Longer than the limit by 15, so the stored title shows the cut at 60. Blank input is stored
    // as no title at all rather than as an empty string, and a line break inside the text becomes
    // a space.
    const QString long75 = QString(75, QLatin1Char('t'));
    const struct
    {
        QString typed;
        std::optional<QString> stored;
    } cases[] = {
        {long75, QString(60, QLatin1Char('t'))},
        {QStringLiteral("   "), std::nullopt},
        {QStringLiteral("  two\nwords  "), QStringLiteral("two words")},
    };
    for (const auto &c : cases) {
        MindMapEditingFixture f(planMap());
        f.mapView->commitTitle(c.typed);
        EXPECT_EQ(f.map().title, c.stored) << c.typed.toStdString();
    }
    MindMapEditingFixture f(planMap());
    f.mapView->commitTitle(QStringLiteral("Plans"));
    EXPECT_EQ(f.lastStep(), QStringLiteral("Rename Mind Map"));
    // Trimming comes before the comparison: " Plans " is cleaned to "Plans", equals the stored
    // title and adds no step.
    const int steps = f.steps();
    f.mapView->commitTitle(QStringLiteral(" Plans "));
    EXPECT_EQ(f.steps(), steps) << "the same title is no step";
}

TEST(FloatingMindMapViewTitleTest, TheTitleEditorShowsTheBandAndStoresWhatIsTyped)
{
    // Without a frame the map has no band to hold a title, so the band has to appear for as long
    // as the editor is open and go away with it.
    FloatingMindMap frameless = planMap();
    frameless.showsFrame = false;
    MindMapEditingFixture f(frameless);
    EXPECT_FALSE(f.mapView->hasBand());
    f.mapView->beginTitleEditing();
    InlineTitleEditor *editor = f.mapView->titleEditor();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(f.mapView->hasBand());
    EXPECT_EQ(editor->maximumCharacters(), 60);
    EXPECT_EQ(editor->placeholderText(), QStringLiteral("Mind Map"));
    QTest::keyClicks(editor, QStringLiteral("Plans"));
    // Stores the text but leaves the editor open, so the keys typed next go on from "Plans".
    // Escape then gives up only " 2026", which was never stored.
    editor->persistDraft();
    EXPECT_EQ(f.map().title, QStringLiteral("Plans")) << "a draft is stored at once";
    EXPECT_EQ(f.lastStep(), QStringLiteral("Rename Mind Map"));
    QTest::keyClicks(editor, QStringLiteral(" 2026"));
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_FALSE(f.mapView->titleEditor());
    EXPECT_FALSE(f.mapView->hasBand());
    EXPECT_EQ(f.map().title, QStringLiteral("Plans")) << "cancelling keeps the stored draft";
    EXPECT_EQ(f.area.focusWidget(), &textEditOf(*f.view));

    f.mapView->beginTitleEditing();
    EXPECT_EQ(f.mapView->titleEditor()->selectedText(), QStringLiteral("Plans"));
    // A reopened editor has its whole text selected, so typing at once would replace "Plans". The
    // End key drops the selection and puts the caret behind the text.
    QTest::keyClick(f.mapView->titleEditor(), Qt::Key_End);
    QTest::keyClicks(f.mapView->titleEditor(), QStringLiteral(" 2026"));
    QTest::keyClick(f.mapView->titleEditor(), Qt::Key_Return);
    EXPECT_EQ(f.map().title, QStringLiteral("Plans 2026"));
}

TEST(FloatingMindMapViewTitleTest, TheTitleAndIdeaEditorsNeverOpenTogether)
{
    MindMapEditingFixture f(planMap());
    f.mapView->beginTitleEditing();
    QTest::keyClicks(f.mapView->titleEditor(), QStringLiteral("Plans"));
    // Opening one editor first closes the other and stores its text. The test goes both ways, so
    // neither text may be lost in the switch.
    f.mapView->beginNodeEditing(planIdea);
    EXPECT_FALSE(f.mapView->titleEditor());
    EXPECT_EQ(f.map().title, QStringLiteral("Plans")) << "ended as on a focus loss";
    ASSERT_TRUE(f.editor());
    QTest::keyClicks(f.editor(), QStringLiteral("Goals"));
    f.mapView->beginTitleEditing();
    EXPECT_FALSE(f.editor());
    EXPECT_EQ(f.idea(2)->text, QStringLiteral("Goals"));
    EXPECT_TRUE(f.mapView->titleEditor());
}

TEST(FloatingMindMapViewTitleTest, EndingEverythingEndsOrStoresTheTitleBeingTyped)
{
    for (const bool commit : {true, false}) {
        MindMapEditingFixture f(planMap());
        f.mapView->beginTitleEditing();
        QTest::keyClicks(f.mapView->titleEditor(), QStringLiteral("Plans"));
        // The text is stored in both cases; the argument only decides whether the editor closes.
        // With false the title is kept as a draft and typing can go on.
        f.mapView->finishInteractions(commit);
        EXPECT_EQ(f.map().title, QStringLiteral("Plans")) << commit;
        EXPECT_EQ(bool(f.mapView->titleEditor()), !commit) << "a draft leaves the editor open";
    }
}
