/*
 * Checks the status badges of a note's title from data to screen. A note record and a context
 * become an ordered list of badges, each with a label to paint, a click action and a menu; a
 * button then shows one badge and emits the action chosen. The colour tests cover the hex text and
 * accent that tint the labels. Most tests look at the badge values alone, and the last ones send
 * real mouse and menu events to a shown button.
 */
#include "model/appearance/AppDarkMode.h"
#include "model/appearance/ColorMath.h"
#include "model/appearance/StickyColor.h"
#include "model/note/record/NoteRecord.h"
#include "widgets/glyphs/TitleGlyphs.h"
#include "windows/chrome/StatusBadgeButton.h"
#include "windows/chrome/TitleStatusBadges.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

NoteReminder statusBadgeReminder(bool enabled)
{
    // A fresh id for every reminder keeps two reminders in one note distinct.
    NoteReminder reminder{QUuid::createUuid()};
    reminder.isEnabled = enabled;
    return reminder;
}

TitleStatusBadge::Context statusBadgeContext(bool unlocked = false)
{
    // The values are positional and must follow the order of the members in Context. The unlocked
    // flag is the one that varies between tests.
    return {true, true, unlocked, false, Date(700000000)};
}

QStringList statusBadgeGlyphs(const QList<TitleStatusBadge> &badges)
{
    // Keeps the order of the badges, so one list comparison checks both which badges exist and how
    // they are sorted.
    QStringList glyphs;
    for (const auto &badge : badges)
        glyphs.append(badge.label.glyph);
    return glyphs;
}

} // namespace

TEST(TitleBadgeColors, HexTextBecomesAColourOrMidGrey)
{
    // Letter case is ignored and hash marks are dropped wherever they stand, so ##1a#2B3c also
    // leaves the six digits 1a2B3c.
    const Rgb expected = Rgb::fromBytes(0x1A, 0x2B, 0x3C);
    for (const QString &text : {u"1a2B3c"_s, u"##1a#2B3c"_s, u"1A2B3C#"_s})
        EXPECT_EQ(ColorMath::colorFromHex(text), expected) << text.toStdString();
    const Rgb grey{0.5, 0.5, 0.5, 1};
    // Anything that does not leave exactly six hex digits gives grey: five or seven digits are not
    // padded or cut, and one wrong letter spoils the whole text.
    for (const QString &text : {u"12345"_s, u"1234567"_s, u""_s, u"12345g"_s, u"#"_s})
        EXPECT_EQ(ColorMath::colorFromHex(text), grey) << text.toStdString();
}

TEST(TitleBadgeColors, TheAccentTakesTheCustomTextColourFirst)
{
    NoteRecord note;
    note.color = StickyColor::Midnight;
    note.customTextColorHex = u"#12AB34"_s;
    // Compares colours rather than strings, so the hash mark in the note's value makes no
    // difference.
    EXPECT_EQ(ColorMath::colorFromHex(badgeAccentHex(note)), *Rgb::fromHex(u"12AB34"));

    note.customTextColorHex.reset();
    // The dark mode switch belongs to the application and not to the note, so it has to be turned
    // off again below or later tests would start in dark mode.
    setAppIsInDarkMode(true);
    // A theme has no dark accent and keeps its own text colour in dark mode.
    EXPECT_EQ(badgeAccentHex(note), StickyPalette::textHex(StickyColor::Midnight));
    note.color = StickyColor::Yellow;
    EXPECT_EQ(badgeAccentHex(note), StickyPalette::darkAccentHex(StickyColor::Yellow).value());
    setAppIsInDarkMode(false);
    EXPECT_EQ(badgeAccentHex(note), StickyPalette::textHex(StickyColor::Yellow));
}

TEST(TitleStatusBadges, FavouriteRemindersAndLockComeInThatOrder)
{
    NoteRecord note;
    note.isPinned = true;
    note.isLocked = true;
    note.reminders = {statusBadgeReminder(true)};
    const auto badges = TitleStatusBadge::forNote(note, statusBadgeContext());
    EXPECT_EQ(statusBadgeGlyphs(badges),
              (QStringList{u"star.fill"_s, u"alarm.fill"_s, u"lock.fill"_s}));

    // The note stays locked. Only the context changes, which shows that the caller can leave out
    // the lock badge without touching the record.
    TitleStatusBadge::Context excluded = statusBadgeContext();
    excluded.includesLockBadge = false;
    EXPECT_EQ(statusBadgeGlyphs(TitleStatusBadge::forNote(note, excluded)),
              (QStringList{u"star.fill"_s, u"alarm.fill"_s}));
}

TEST(TitleStatusBadges, RemindersAreActiveWhileOneIsEnabled)
{
    NoteRecord note;
    // With a text opacity of 1 the alphas below are the badge's own factors: 0.7 at 0 and 0.84 at
    // 1. The ring takes 0.4 of the glyph's alpha, 0.336.
    note.textOpacity = 1;
    note.reminders = {statusBadgeReminder(true), statusBadgeReminder(false)};
    // The note is neither pinned nor locked, so the reminder badge comes first in the list.
    const TitleStatusBadge active = TitleStatusBadge::forNote(note, statusBadgeContext()).first();
    EXPECT_EQ(active.label.glyph, u"alarm.fill"_s);
    EXPECT_EQ(active.label.glyphSize, 11);
    EXPECT_DOUBLE_EQ(active.label.glyphAlpha(0), 0.7);
    EXPECT_DOUBLE_EQ(active.label.glyphAlpha(1), 0.84);
    EXPECT_DOUBLE_EQ(active.label.ringColor(1).alpha, 0.4 * 0.84);
    EXPECT_EQ(active.menu, (QList<TitleBadgeMenuItem>{
                               {u"Silence Reminders"_s, TitleBadgeAction::SilenceReminders}}));
    EXPECT_EQ(active.click, TitleBadgeAction::OpenReminderPanel);

    // One enabled reminder was enough for the active badge, so all of them must be off to get the
    // silenced one. Its alphas are the active ones times 0.55: 0.385 and 0.462.
    note.reminders = {statusBadgeReminder(false), statusBadgeReminder(false)};
    const TitleStatusBadge silenced = TitleStatusBadge::forNote(note, statusBadgeContext()).first();
    EXPECT_EQ(silenced.label.glyph, u"zzz"_s);
    EXPECT_EQ(silenced.label.glyphSize, 13);
    EXPECT_DOUBLE_EQ(silenced.label.glyphAlpha(0), 0.7 * 0.55);
    EXPECT_DOUBLE_EQ(silenced.label.glyphAlpha(1), 0.84 * 0.55);
    EXPECT_EQ(silenced.accessibleName, u"Reminders silenced"_s);
    EXPECT_EQ(silenced.toolTip, u"Reminders silenced. Right-click to re-enable"_s);
    EXPECT_EQ(silenced.menu.first().action, TitleBadgeAction::UnsilenceReminders);
}

TEST(TitleStatusBadges, LockBadgeFollowsTheUnlockedSet)
{
    NoteRecord note;
    note.isLocked = true;
    const TitleStatusBadge locked = TitleStatusBadge::forNote(note, statusBadgeContext()).first();
    EXPECT_EQ(locked.label.glyph, u"lock.fill"_s);
    EXPECT_EQ(locked.click, TitleBadgeAction::Unlock);
    EXPECT_EQ(locked.menu,
              (QList<TitleBadgeMenuItem>{{u"Unlock Note\u2026"_s, TitleBadgeAction::Unlock}}));
    // The record still says locked. Whether the note is open right now comes from the context, and
    // it swaps the glyph, the click action and the menu.
    const TitleStatusBadge open = TitleStatusBadge::forNote(note, statusBadgeContext(true)).first();
    EXPECT_EQ(open.label.glyph, u"lock.open.fill"_s);
    EXPECT_EQ(open.click, TitleBadgeAction::Relock);
    EXPECT_EQ(open.menu,
              (QList<TitleBadgeMenuItem>{{u"Lock Now"_s, TitleBadgeAction::Relock},
                                         {u"Remove Lock\u2026"_s, TitleBadgeAction::RemoveLock}}));
}

TEST(TitleStatusBadges, EveryBadgeGlyphIsDrawnInsideItsBox)
{
    for (const QString &name : {u"star.fill"_s, u"alarm.fill"_s, u"zzz"_s, u"lock.fill"_s,
                               u"lock.open.fill"_s, u"chevron.left"_s, u"chevron.right"_s}) {
        const auto symbol = TitleGlyphs::symbolNamed(name);
        // An unknown name gives an empty result, as the last check shows, so this must stop the
        // test before the symbol is dereferenced.
        ASSERT_TRUE(symbol) << name.toStdString();
        const QRectF bounds = TitleGlyphs::outline(*symbol).boundingRect();
        EXPECT_FALSE(bounds.isEmpty()) << name.toStdString();
        // Outlines are drawn in a unit box. The allowance of 0.05 on every side accepts
        // coordinates from -0.05 to 1.05.
        EXPECT_TRUE(QRectF(-0.05, -0.05, 1.1, 1.1).contains(bounds)) << name.toStdString();
    }
    EXPECT_FALSE(TitleGlyphs::symbolNamed(u"heart.fill"));
}

TEST(TitleStatusBadges, ALabelPaintsItsGlyphInTheBaseColour)
{
    const StatusBadgeLabel label{u"lock.fill"_s, 11, false, u"FF0000"_s, 1, 1, false};
    QImage image(28, 28, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    label.paint(painter, QRectF(0, 0, 28, 28), 0);
    painter.end();
    const QColor middle = image.pixelColor(14, 17); // the lock's body
    // The white background is fully red as well, so the low green value below is what proves that
    // the glyph was painted here.
    EXPECT_GT(middle.red(), 200);
    EXPECT_LT(middle.green(), 60);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white)) << "outside the circle nothing is drawn";
}

namespace {

// A favourite badge button on screen, recording the actions it asks for.
class StatusBadgeButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        NoteRecord note;
        note.isPinned = true;
        // Pinned is the note's single status, so the first badge is the favourite one.
        button.setBadge(TitleStatusBadge::forNote(note, statusBadgeContext()).first());
        QObject::connect(&button, &StatusBadgeButton::actionChosen,
                         [this](TitleBadgeAction action) { chosen.append(action); });
        button.show();
    }

    StatusBadgeButton button;
    QList<TitleBadgeAction> chosen;
};

} // namespace

TEST_F(StatusBadgeButtonTest, ALeftClickRunsTheClickActionAndNoMenu)
{
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(14, 14));
    EXPECT_EQ(chosen, QList<TitleBadgeAction>{TitleBadgeAction::Unfavourite});
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    chosen.clear();
    // This point is about 18.4 away from (14, 14), more than the radius of 14 of a circle that
    // fills a 28 by 28 box.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_TRUE(chosen.isEmpty()) << "the corner lies outside the badge's circle";
}

TEST_F(StatusBadgeButtonTest, ARightClickOpensTheMenuWithoutClicking)
{
    QTest::mouseClick(&button, Qt::RightButton, {}, QPoint(14, 14));
    // The simulated right click sends a press and a release but no context menu request, so the
    // request is sent by hand.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(14, 14),
                            button.mapToGlobal(QPoint(14, 14)));
    QApplication::sendEvent(&button, &event);
    EXPECT_TRUE(chosen.isEmpty());
    // This line is reached while the menu is still open, so the button must open it without
    // blocking; a nested menu loop would hang the test.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().first()->text(), u"Unfavorite Note"_s);
    // Triggering the action in code does not close the menu, hence the explicit close, which keeps
    // the popup from staying active for later tests.
    menu->actions().first()->trigger();
    menu->close();
    EXPECT_EQ(chosen, QList<TitleBadgeAction>{TitleBadgeAction::Unfavourite});
    EXPECT_EQ(button.toolTip(), u"Favorited"_s);
    EXPECT_EQ(button.accessibleName(), u"Favorited note"_s);
}
