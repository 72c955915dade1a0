/*
 * Sends "Color Notes" commands to the stack menus through hand-made actions and reads the
 * resulting colours back from the store. `stackOf()` comes first, as it seeds the notes, starts
 * the stacks and lays the members out; a command follows, and `runSweep()` then lets the delayed
 * changes land. Where a command draws at random, `drawFrom()` seeds it beforehand so that the test
 * can work out the same numbers itself.
 */
#include "StacksFixture.h"
#include "model/appearance/ColorMath.h"
#include "model/appearance/StickyColor.h"
#include "model/arrange/NoteRecolourPlan.h"
#include "model/stacks/actions/StackMenuItemData.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/actions/StackMenus.h"
#include "stacks/arrange/StackRecolour.h"
#include "store/NoteStore.h"

#include <QtCore/QRandomGenerator>
#include <QtGui/QAction>

using namespace Qt::StringLiterals;

// The "Color Notes" commands through the real controller and window manager: a stack of closed
// notes whose layout frames the test sets, each colour landing in the store on its turn.
class StackRecolorTest : public StacksFixture
{
protected:
    // The records as they were seeded, used later as the colours from before a command.
    QList<NoteRecord> notes;
    NoteStack *stack = nullptr;
    // Owned here because the recolouring code is given only a bare pointer, so the generator has
    // to live as long as commands may draw from it.
    std::unique_ptr<QRandomGenerator> random;

    // `count` members top down: member i's frame has its top 17 pt below member i - 1's.
    void stackOf(int count)
    {
        for (int i = 0; i < count; ++i) {
            NoteRecord record = note(QString::number(i), {100, 100, 300, 400}, false);
            // A recognisable starting value: still "123456" means untouched, no value means
            // cleared to a paper colour, and anything else is a newly computed shade.
            record.customColorHex = u"123456"_s;
            notes.append(record);
        }
        seedNotes(notes);
        startStacks();
        QList<QUuid> ids;
        QHash<QUuid, Rect> layout;
        for (int i = 0; i < count; ++i) {
            ids.append(id(i));
            // Member 0 starts at y 400 and has its top at 800, member 1 at 383 and 783. The frames
            // fix which member counts as the topmost.
            layout.insert(id(i), Rect(100, 400 - 17.0 * i, 300, 400));
        }
        stack = registeredStack(ids);
        controller().setLayout(layout);
    }

    QUuid id(int i) const { return notes.at(i).id; }
    // Read from the store, not from `notes`, so it shows what a command really wrote.
    std::optional<QString> hex(int i) const { return stored(id(i)).customColorHex; }

    void setDark(bool dark)
    {
        AppPreferences preferences = store->preferences();
        preferences.isDarkMode = dark;
        store->setPreferences(preferences);
    }

    // The controller's draws come from a generator seeded so.
    void drawFrom(quint32 seed)
    {
        random = std::make_unique<QRandomGenerator>(seed);
        controller().stackRecolour().recolourRandom = random.get();
    }

    static std::unique_ptr<QAction> itemWith(const QVariant &data)
    {
        auto action = std::make_unique<QAction>();
        action->setData(data);
        return action;
    }
    std::unique_ptr<QAction> stackItem() const
    {
        return itemWith(StackMenuItemData::forID(stack->id));
    }
    std::unique_ptr<QAction> colorRow(StickyColor color) const
    {
        return itemWith(StackMenuItemData::forColorRow(stack->id, color));
    }

    // Every member's turn has come.
    void runSweep() { scheduler.advanceSeconds(1); }
};

namespace {

// A seed whose unique-colour draws (the shuffle, then the offset) give this offset.
quint32 seedDrawingOffset(int offset)
{
    // Tries seeds 1, 2, 3 and so on until one fits. The offset has to be one that
    // `randomExtraOffset` can give, since the loop has no other end.
    for (quint32 seed = 1;; ++seed) {
        QRandomGenerator probe(seed);
        // The result is dropped; the call only uses up the draws that the shuffle takes, so that
        // the offset comes from the same place in the sequence as in the real command.
        NoteRecolourPlan::shuffledPalette(probe);
        if (NoteRecolourPlan::randomExtraOffset(probe) == offset)
            return seed;
    }
}

} // namespace

TEST_F(StackRecolorTest, UniqueColorsGiveSevenPaperColoursThenHuesFromTheOffset)
{
    // Two more members than there are paper colours, so members 7 and 8 need computed hues.
    stackOf(9);
    drawFrom(seedDrawingOffset(0));
    controller().stackMenus().actionRecolor(*stackItem());
    runSweep();

    QSet<StickyColor> paper;
    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(hex(i)) << i;
        paper.insert(stored(id(i)).color);
    }
    const QList<StickyColor> palette = StickyPalette::paperColors();
    // Comparing sets leaves the shuffled order open. Seven members can fill the seven-colour
    // palette only if no colour repeats.
    EXPECT_EQ(paper, QSet<StickyColor>(palette.cbegin(), palette.cend()));
    // Hues 20 and 50 degrees at saturation 0.4 and brightness 0.94.
    EXPECT_EQ(hex(7), u"F0B090"_s);
    // The highest channel is 0.94 × 255, about 240 (F0), and the lowest 0.6 of that, 144 (90).
    // Green lies between them by hue / 60: at 50 degrees 144 + 80 = 224 (E0), at 20 degrees 144 +
    // 32 = 176 (B0).
    EXPECT_EQ(hex(8), u"F0E090"_s);
}

TEST_F(StackRecolorTest, ASpectrumOfOneNoteTakesTheMiddleShade)
{
    stackOf(1);
    controller().stackMenus().actionSpectrumColor(*colorRow(StickyColor::Blue));
    runSweep();
    const double hue = NoteRecolourPlan::hueOfHexColor(StickyPalette::headerHex(StickyColor::Blue));
    EXPECT_EQ(hex(0), ColorMath::hexFromHsv(hue, 0.35, 0.85));
    // A spectrum writes only the custom colour; the paper colour beneath it is kept.
    EXPECT_EQ(stored(id(0)).color, notes.at(0).color);
}

TEST_F(StackRecolorTest, ARandomSpectrumShadesFromTheDrawnHueDarkestFirstInDarkMode)
{
    stackOf(2);
    setDark(true);
    drawFrom(7);
    // A second generator with the same seed repeats the command's first draw, which is the hue.
    // Any draw made before it in the command would break this match.
    const double hue = QRandomGenerator(7).generateDouble();
    controller().stackMenus().actionSpectrum(*stackItem());
    runSweep();
    // Member 0 is the topmost and gets the lowest brightness, 0.06; the last member gets 0.26.
    EXPECT_EQ(hex(0), ColorMath::hexFromHsv(hue, 0.42, 0.06));
    EXPECT_EQ(hex(1), ColorMath::hexFromHsv(hue, 0.76, 0.26));
}

TEST_F(StackRecolorTest, SameColorClearsTheCustomColoursOfASpectrum)
{
    stackOf(3);
    controller().stackMenus().actionSpectrumColor(*colorRow(StickyColor::Pink));
    runSweep();
    // Makes sure that the spectrum took effect, so the clearing below removes a shade and not just
    // the seeded value.
    ASSERT_NE(hex(2), u"123456"_s);

    controller().stackMenus().actionColorAll(*colorRow(StickyColor::Green));
    runSweep();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(stored(id(i)).color, StickyColor::Green) << i;
        EXPECT_FALSE(hex(i)) << i;
    }
}

TEST_F(StackRecolorTest, ItemsThatNameNoStackOrNoColourRecolourNothing)
{
    stackOf(2);
    const QString stackID = StackMenuItemData::forID(stack->id);
    const QString goneID = StackMenuItemData::forID(QUuid::createUuid());
    // In order: two colours, an unknown colour, a stack that does not exist, no colour at all, and
    // a QUuid in place of its string form.
    const QVariant rows[] = {
        QVariant(stackID + u"|yellow|blue"_s),
        QVariant(stackID + u"|mauve"_s),
        QVariant(goneID + u"|yellow"_s),
        QVariant(stackID),
        QVariant(stack->id),
    };
    for (const QVariant &data : rows) {
        controller().stackMenus().actionSpectrumColor(*itemWith(data));
        controller().stackMenus().actionColorAll(*itemWith(data));
    }
    // The whole-stack commands take a stack id alone.
    for (const QVariant &data : {QVariant(stackID + u"|yellow"_s), QVariant(goneID)}) {
        controller().stackMenus().actionRecolor(*itemWith(data));
        controller().stackMenus().actionSpectrum(*itemWith(data));
    }
    // Changes land only as time passes, so without this the checks would succeed even if a command
    // had wrongly been accepted.
    runSweep();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(hex(i), u"123456"_s) << i;
        EXPECT_EQ(stored(id(i)).color, notes.at(i).color) << i;
    }
}
