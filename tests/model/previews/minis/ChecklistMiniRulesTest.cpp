/*
 * Checks the rules a small checklist preview follows when it turns a plain data struct into texts,
 * colours, a choice of box and connector lines. The fixture builds the input values, and each test
 * passes them straight to a ChecklistMiniRules function and compares what comes back, so no widget
 * or painter takes part. The colour test also calls MiniColors, so its expected tints follow the
 * same accent and palette that the rules start from. The tests share no state and can run in any
 * order.
 */
#include "model/checklists/ChecklistPanelPalette.h"
#include "model/previews/minis/ChecklistMiniRules.h"
#include "model/previews/minis/MiniColors.h"

#include <gtest/gtest.h>
#include <limits>

// Helpers as members: test files are compiled together, so free helpers could clash.
class ChecklistMiniRulesTest : public ::testing::Test
{
protected:
    using Item = StructuredCardPreview::ChecklistItemPreview;

    // Sets only the fields most tests vary. Counts, progress and collapse state keep their
    // defaults, so a test that needs them must set them on the returned item.
    static Item item(const QString &text, bool checked = false, int indent = 0)
    {
        Item made;
        // Each item gets a fresh id, so two items with the same text are still distinct.
        made.id = QUuid::createUuid();
        made.text = text;
        made.isChecked = checked;
        made.indent = indent;
        return made;
    }
    // The title stays optional because a missing title and a blank one have different results: the
    // first shows no title at all, the second shows a placeholder.
    static StructuredCardPreview titled(std::optional<QString> title)
    {
        StructuredCardPreview preview;
        preview.kind = StructuredCardPreview::Kind::checklist;
        preview.title = std::move(title);
        return preview;
    }
    // The text colour is arbitrary but fixed. The paper hex is the one input that varies, and it
    // decides whether the colours come from a palette or from the accent.
    static MiniColorInputs inputs(const QString &paperHex)
    {
        MiniColorInputs made;
        made.preview.kind = StructuredCardPreview::Kind::checklist;
        made.textColor = Rgb{0.1, 0.2, 0.3, 1};
        made.noteBottomHex = paperHex;
        return made;
    }
};

TEST_F(ChecklistMiniRulesTest, TitleIsShownTrimmedAndABlankOneIsUntitledAndDimmed)
{
    EXPECT_EQ(ChecklistMiniRules::title(titled(std::nullopt)), std::nullopt);

    // Whitespace alone counts as blank once trimmed, so the placeholder appears at opacity 0.45
    // instead of the 0.92 of a real title.
    const auto blank = ChecklistMiniRules::title(titled(QStringLiteral(" \n\t ")));
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->text, QStringLiteral("Untitled checklist"));
    EXPECT_EQ(blank->opacity, 0.45);

    const auto real = ChecklistMiniRules::title(titled(QStringLiteral("  Groceries\n")));
    ASSERT_TRUE(real);
    EXPECT_EQ(real->text, QStringLiteral("Groceries"));
    EXPECT_EQ(real->opacity, 0.92);
}

TEST_F(ChecklistMiniRulesTest, CountsAreWrittenAsTheyAre)
{
    // Digits are written without grouping, so 1200 does not become 1,200.
    EXPECT_EQ(ChecklistMiniRules::hiddenCountText(3), QStringLiteral("+3 more"));
    EXPECT_EQ(ChecklistMiniRules::hiddenCountText(1200), QStringLiteral("+1200 more"));
    Item parent = item(QStringLiteral("Trip"));
    // More completed subtasks than subtasks is deliberate: the counter must print both numbers
    // unchanged as 7/3 and not clamp the first to the second.
    parent.completedSubtaskCount = 7;
    parent.subtaskCount = 3;
    EXPECT_EQ(ChecklistMiniRules::subtaskCounterText(parent), QStringLiteral("7/3"));
}

TEST_F(ChecklistMiniRulesTest, TheRingIsOnlyForAnUncheckedItemWithBothProgressFields)
{
    using ChecklistMiniRules::BoxFace;
    struct Case
    {
        bool checked;
        std::optional<double> fraction;
        std::optional<QString> value;
        BoxFace face;
    };
    // The first row is the sole one that earns a ring. Each later row breaks a condition, by
    // checking the item or by leaving out the fraction, the text or both, and must fall back to
    // the check box.
    const Case cases[] = {
        {false, 0.4, QStringLiteral("40%"), BoxFace::progressRing},
        {true, 0.4, QStringLiteral("40%"), BoxFace::checkBox},
        {false, 0.4, std::nullopt, BoxFace::checkBox},
        {false, std::nullopt, QStringLiteral("40%"), BoxFace::checkBox},
        {false, std::nullopt, std::nullopt, BoxFace::checkBox},
    };
    for (const Case &test : cases) {
        Item shown = item(QStringLiteral("Read"), test.checked);
        shown.progressFraction = test.fraction;
        shown.progressValue = test.value;
        // The three flags printed on failure tell which row of the table went wrong.
        EXPECT_EQ(ChecklistMiniRules::boxFace(shown), test.face)
            << test.checked << test.fraction.has_value() << test.value.has_value();
    }
}

TEST_F(ChecklistMiniRulesTest, RingDrawsWithinOneTurnAndDropsOneTrailingPercent)
{
    EXPECT_EQ(ChecklistMiniRules::ringFraction(-0.5), 0);
    // NaN fails every ordinary comparison, so a clamp can let it through; here it has to end as an
    // empty ring.
    EXPECT_EQ(ChecklistMiniRules::ringFraction(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(ChecklistMiniRules::ringFraction(0.4), 0.4);
    // Anything above a full turn is held at 1, so 1.5 does not draw past its own start.
    EXPECT_EQ(ChecklistMiniRules::ringFraction(1.5), 1);

    // At most one percent sign goes, so 5%% keeps one. A lone % stays whole, since dropping it
    // would leave the ring without a label.
    const std::pair<const char *, const char *> labels[] = {
        {"100%", "100"}, {"%", "%"}, {"5%%", "5%"}, {"3/4", "3/4"}, {"", ""}};
    for (const auto &[value, shown] : labels)
        EXPECT_EQ(ChecklistMiniRules::ringLabel(QString::fromUtf8(value)),
                  QString::fromUtf8(shown));
}

TEST_F(ChecklistMiniRulesTest, MarkIsDarkOnALightAccentAndWhiteOtherwise)
{
    const Rgb dark{0.1, 0.08, 0.04, 1};
    const Rgb white{1, 1, 1, 1};
    EXPECT_EQ(ChecklistMiniRules::markColor({1, 1, 1, 1}), dark);
    // Yellow is bright enough for a dark mark although its blue is 0, while pure blue below is
    // not: the channels are weighed by brightness and not by their largest value.
    EXPECT_EQ(ChecklistMiniRules::markColor({1, 1, 0, 1}), dark);
    EXPECT_EQ(ChecklistMiniRules::markColor({0, 0, 1, 1}), white);
    // These two greys bracket the cut: 0.55 still takes white and 0.56 takes dark. The alpha of
    // 0.2 on the second shows that opacity does not enter the choice.
    EXPECT_EQ(ChecklistMiniRules::markColor({0.55, 0.55, 0.55, 1}), white);
    EXPECT_EQ(ChecklistMiniRules::markColor({0.56, 0.56, 0.56, 0.2}), dark);
    // A NaN channel makes the brightness NaN, which is not above any threshold, so the mark falls
    // to white.
    EXPECT_EQ(ChecklistMiniRules::markColor({std::numeric_limits<double>::quiet_NaN(), 1, 1, 1}),
              white);
}

TEST_F(ChecklistMiniRulesTest, ColoursComeFromThePaletteOrFromTheAccent)
{
    const MiniColorInputs plain = inputs(QString());
    const Rgb accent = MiniColors::checklistAccent(plain);
    // With no palette, the tints are the checklist accent at fixed alphas. The add sign is the
    // exception: it starts from the mini accent, so swapping the two accents would show up here.
    const ChecklistMiniRules::Colors tints = ChecklistMiniRules::colors(plain);
    EXPECT_EQ(tints.band, accent.withAlpha(0.07));
    EXPECT_EQ(tints.add, MiniColors::miniAccent(plain).withAlpha(0.5));
    EXPECT_EQ(tints.boxFill, accent.withAlpha(0.55));
    EXPECT_EQ(tints.boxOutline, accent.withAlpha(0.45));
    EXPECT_EQ(tints.mark, ChecklistMiniRules::markColor(accent));
    EXPECT_EQ(tints.bodyText, accent.withAlpha(0.92));
    EXPECT_EQ(tints.completedText, accent.withAlpha(0.55));
    EXPECT_EQ(tints.strikethrough, accent.withAlpha(0.42));

    const MiniColorInputs onPaper = inputs(QStringLiteral("F2E688"));
    const std::optional<ChecklistPanelPalette> palette = MiniColors::checklistPalette(onPaper);
    // The palette is dereferenced below, so the test has to stop here if the paper colour yields
    // none.
    ASSERT_TRUE(palette);
    const ChecklistMiniRules::Colors paletted = ChecklistMiniRules::colors(onPaper);
    // With a palette, the colours are taken over as they are, with no further alpha applied.
    EXPECT_EQ(paletted.band, palette->footerFill);
    EXPECT_EQ(paletted.add, palette->footerPlus);
    EXPECT_EQ(paletted.boxFill, palette->boxFill);
    EXPECT_EQ(paletted.boxOutline, palette->boxOutline);
    EXPECT_EQ(paletted.mark, palette->checkmark);
    EXPECT_EQ(paletted.ringTint, palette->ringTint);
    EXPECT_EQ(paletted.bodyText, palette->bodyText);
    EXPECT_EQ(paletted.completedText, palette->completedText);
    EXPECT_EQ(paletted.strikethrough, palette->strikethrough);
}

TEST_F(ChecklistMiniRulesTest, BoxSpeaksTheItemItsStateAndItsSubtasks)
{
    EXPECT_EQ(ChecklistMiniRules::accessibilityLabel(item(QStringLiteral("Milk"))),
              QStringLiteral("Milk"));
    EXPECT_EQ(ChecklistMiniRules::accessibilityValue(item(QStringLiteral("Milk"))),
              QStringLiteral("Unchecked"));

    // An indent of 1 adds the spoken prefix, and the empty text is replaced by a phrase so that a
    // screen reader has something to say.
    const Item emptySubtask = item(QString(), true, 1);
    EXPECT_EQ(ChecklistMiniRules::accessibilityLabel(emptySubtask),
              QStringLiteral("Subtask: Empty checklist item"));
    EXPECT_EQ(ChecklistMiniRules::accessibilityValue(emptySubtask), QStringLiteral("Checked"));

    Item parent = item(QStringLiteral("Trip"), true);
    parent.progressSubtitle = QStringLiteral("40 percent");
    parent.completedSubtaskCount = 2;
    parent.subtaskCount = 5;
    parent.subtasksCollapsed = true;
    // The parts come in a fixed order: state, progress, subtask count, then collapse state, joined
    // by a comma and a space.
    EXPECT_EQ(ChecklistMiniRules::accessibilityValue(parent),
              QStringLiteral("Checked, 40 percent, 2 of 5 subtasks complete, Subtasks collapsed"));
    parent.subtasksCollapsed = false;
    // Without a progress subtitle its part drops out together with its separator, leaving no
    // doubled comma.
    parent.progressSubtitle.reset();
    EXPECT_EQ(ChecklistMiniRules::accessibilityValue(parent),
              QStringLiteral("Checked, 2 of 5 subtasks complete, Subtasks expanded"));
}

TEST_F(ChecklistMiniRulesTest, ConnectorRunsOnIntoAFollowingSubtaskElseEndsInAnL)
{
    // Indexes 1 and 2 are neighbouring subtasks, 3 is a new top-level item, and 4 is a subtask at
    // the very end of the list.
    const QList<Item> items{item(QStringLiteral("Parent")), item(QStringLiteral("A"), false, 1),
                            item(QStringLiteral("B"), false, 1), item(QStringLiteral("Next")),
                            item(QStringLiteral("C"), false, 1)};
    EXPECT_TRUE(ChecklistMiniRules::continuesConnector(items, 1));
    EXPECT_FALSE(ChecklistMiniRules::continuesConnector(items, 2));
    // The last item has no successor, so the answer must be false without reading beyond the list.
    EXPECT_FALSE(ChecklistMiniRules::continuesConnector(items, 4));

    const ChecklistMiniRules::Connector full = ChecklistMiniRules::connector(26, true);
    // For a row 26 high the stem stands at x 25 and the tick leaves it at half height, 13, running
    // 5 to the right. A continuing stem spans all 26 so that it meets the next row's stem.
    EXPECT_EQ(full.stem, QLineF(25, 0, 25, 26));
    EXPECT_EQ(full.tick, QLineF(25, 13, 30, 13));
    const ChecklistMiniRules::Connector ell = ChecklistMiniRules::connector(26, false);
    // At the last subtask the stem stops at 13, where the tick begins, and the two form the L.
    EXPECT_EQ(ell.stem, QLineF(25, 0, 25, 13));
    EXPECT_EQ(ell.tick, QLineF(25, 13, 30, 13));
}
