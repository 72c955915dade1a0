/*
 * Checks a strip of round badges for a note's pin, reminders and lock, from the record down to
 * painted pixels. valuesFromRecord() reduces a record to what the strip needs, and the strip makes
 * a badge for whichever of the three apply; fromRecord() goes from record to strip in one call. A
 * click on a badge ends in a call on the owner interface, which the recording owner logs in order.
 * The lock's label and action also depend on what the owner answers about the note, and a null
 * owner leaves the badges visible but idle.
 */
#include "model/appearance/ColorMath.h"
#include "model/note/record/NoteRecord.h"
#include "widgets/stackbadges/StackPeekBadgeButton.h"
#include "widgets/stackbadges/StackPeekBadgeStripOwner.h"
#include "widgets/stackbadges/StackPeekBadgeStripView.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Records what the badges ask for.
class RecordingOwner final : public StackPeekBadgeStripOwner
{
public:
    // Flipped by a test to simulate a note unlocked in the meantime; the strip must pick it up
    // without being rebuilt.
    bool unlocked = false;
    QStringList calls;

    bool isNoteUnlocked(const QUuid &) const override { return unlocked; }
    void unpinNote(const QUuid &) override { calls.append(QStringLiteral("unpin")); }
    void openNoteReminders(const QUuid &) override { calls.append(QStringLiteral("reminders")); }
    void relockNote(const QUuid &) override { calls.append(QStringLiteral("relock")); }
    void unlockNote(const QUuid &) override { calls.append(QStringLiteral("unlock")); }
};

NoteReminder reminder(bool enabled)
{
    NoteReminder made;
    made.isEnabled = enabled;
    return made;
}

NoteRecord record(bool pinned, QList<NoteReminder> reminders, bool locked)
{
    NoteRecord made;
    made.id = QUuid::createUuid();
    made.isPinned = pinned;
    made.reminders = std::move(reminders);
    made.isLocked = locked;
    made.customTextColorHex = QStringLiteral("#203040");
    // The badges' alpha values below are multiples of this 0.8.
    made.textOpacity = 0.8;
    return made;
}

// A badge the note does not need is a null pointer and is skipped. The order here is the fixed
// pin, reminders, lock; the actual positions are checked separately through the geometry.
QStringList symbols(const StackPeekBadgeStripView &view)
{
    QStringList names;
    for (StackPeekBadgeButton *badge : {view.pinBadge(), view.remindersBadge(), view.lockBadge()})
        if (badge)
            names.append(badge->look().symbol);
    return names;
}

QPoint centreOf(const QWidget &badge)
{
    // Local coordinates, as QTest expects: (13, 13) for a 28-point badge, well inside its circle.
    return QRect(QPoint(0, 0), badge.size()).center();
}

} // namespace

TEST(StackPeekBadgeStripViewTest, ThePresentBadgesLineUpInOrderTwentyFourPointsApart)
{
    struct Case
    {
        NoteRecord note;
        QStringList symbols;
    };
    // Covers no badges, all three, two with the pin missing, and one. An empty reminder list gives
    // no reminders badge, while a list with just a disabled reminder still gives one.
    const QList<Case> cases{
        {record(false, {}, false), {}},
        {record(true, {reminder(true)}, true),
         {QStringLiteral("star.fill"), QStringLiteral("alarm.fill"), QStringLiteral("lock.fill")}},
        {record(false, {reminder(false)}, true),
         {QStringLiteral("zzz"), QStringLiteral("lock.fill")}},
        {record(true, {}, false), {QStringLiteral("star.fill")}},
    };
    for (const Case &test : cases) {
        // Built with a null parent, so no other object deletes the strip and the test holds it in
        // a unique_ptr.
        std::unique_ptr<StackPeekBadgeStripView> view(
            StackPeekBadgeStripView::fromRecord(test.note, nullptr, nullptr));
        EXPECT_EQ(symbols(*view), test.symbols);
        const QList<StackPeekBadgeButton *> badges =
            view->findChildren<StackPeekBadgeButton *>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(badges.size(), test.symbols.size());
        for (qsizetype i = 0; i < badges.size(); ++i) {
            EXPECT_EQ(badges.at(i)->size(), QSize(28, 28));
            // Centres are 24 apart while badges are 28 wide, so neighbours overlap by 4 points.
            EXPECT_EQ(badges.at(i)->geometry().center().x(),
                      badges.first()->geometry().center().x() + 24 * i);
        }
        // Three badges need 28 + 2 × 24 = 76. The empty strip is a case of its own, as the formula
        // would give 28 − 24 = 4 instead of 0.
        const int expectedWidth = badges.isEmpty() ? 0 : 28 + 24 * int(badges.size() - 1);
        EXPECT_EQ(view->sizeHint().width(), expectedWidth);
    }
}

TEST(StackPeekBadgeStripViewTest, OnlyRemindersAllSilencedShowADimmedZzz)
{
    std::unique_ptr<StackPeekBadgeStripView> silenced(StackPeekBadgeStripView::fromRecord(
        record(false, {reminder(false), reminder(false)}, false), nullptr, nullptr));
    const StackPeekBadgeButton &zzz = *silenced->remindersBadge();
    EXPECT_EQ(zzz.look().symbol, QStringLiteral("zzz"));
    EXPECT_EQ(zzz.look().glyphSize, 11);
    // Silenced reminders dim the glyph to 55% of the note's text opacity: 0.8 × 0.55 = 0.44.
    EXPECT_NEAR(zzz.glyphColor().alphaF(), 0.8 * 0.55, 1e-3);

    std::unique_ptr<StackPeekBadgeStripView> oneOn(StackPeekBadgeStripView::fromRecord(
        record(false, {reminder(false), reminder(true)}, false), nullptr, nullptr));
    // One enabled reminder among silenced ones is enough for the alarm at full text opacity; its
    // rim has 40% of that, 0.32.
    const StackPeekBadgeButton &alarm = *oneOn->remindersBadge();
    EXPECT_EQ(alarm.look().symbol, QStringLiteral("alarm.fill"));
    EXPECT_EQ(alarm.look().glyphSize, 10);
    EXPECT_NEAR(alarm.glyphColor().alphaF(), 0.8, 1e-3);
    EXPECT_NEAR(alarm.rimColor().alphaF(), 0.8 * 0.4, 1e-3);
}

TEST(StackPeekBadgeStripViewTest, TheGlyphTakesTheNotesTextColourAndATintThatContrastsWithIt)
{
    NoteRecord custom = record(true, {}, false);
    // Both custom colours are set, so the test would notice if the note's own colour were taken in
    // place of the text colour.
    custom.customColorHex = QStringLiteral("#102030");
    custom.customTextColorHex = QStringLiteral("#F0E0D0");
    EXPECT_EQ(ColorMath::colorFromHex(StackPeekBadgeStripView::valuesFromRecord(custom).textHex)
                  .toQColor(),
              QColor(0xF0, 0xE0, 0xD0))
        << "a custom text colour wins over every theme colour";

    struct Case
    {
        QString hex;
        QColor glyph;
        QColor tint;
    };
    // The leading # is optional. The last two strings are not six hex digits, one being too short
    // and one containing a G, so the glyph falls back to mid grey. The light colour goes with a
    // white tint; the dark one and the grey go with black.
    const QList<Case> cases{
        {QStringLiteral("F0E0D0"), QColor(0xF0, 0xE0, 0xD0), Qt::white},
        {QStringLiteral("#203040"), QColor(0x20, 0x30, 0x40), Qt::black},
        {QStringLiteral("#2030"), QColor::fromRgbF(0.5f, 0.5f, 0.5f), Qt::black},
        {QStringLiteral("20304G"), QColor::fromRgbF(0.5f, 0.5f, 0.5f), Qt::black},
    };
    for (const Case &test : cases) {
        StackPeekBadgeButton badge({QStringLiteral("star.fill"), 10, false, test.hex, 1}, nullptr);
        EXPECT_EQ(badge.glyphColor().rgb(), test.glyph.rgb()) << test.hex.toStdString();
        // rgb() leaves out the alpha, so the fainter rim still compares equal to the glyph's
        // colour; the tint's alpha is checked separately below.
        EXPECT_EQ(badge.rimColor().rgb(), test.glyph.rgb()) << test.hex.toStdString();
        EXPECT_EQ(badge.tintColor().rgb(), test.tint.rgb()) << test.hex.toStdString();
        EXPECT_NEAR(badge.tintColor().alphaF(), 0.1, 1e-3);
    }
}

TEST(StackPeekBadgeStripViewTest, ABadgePaintsItsGlyphOverAFaintDisc)
{
    StackPeekBadgeButton badge(
        {QStringLiteral("lock.fill"), 10, false, QStringLiteral("C02010"), 1}, nullptr);
    QImage image(28, 28, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Without DrawWindowBackground no palette colour fills the square, so pixels outside the disc
    // keep an alpha of 0.
    badge.render(&image, {}, {}, QWidget::DrawChildren);
    // The lock's body fills the centre; the disc's edge is faint; the corners stay clear.
    const QColor body = image.pixelColor(14, 17);
    EXPECT_GT(body.alpha(), 200);
    EXPECT_GT(body.red(), 150);
    EXPECT_LT(body.green(), 80);
    // This point lies above the lock but inside the disc: something must be painted there, yet
    // only faintly.
    EXPECT_LT(image.pixelColor(14, 6).alpha(), 80);
    EXPECT_GT(image.pixelColor(14, 6).alpha(), 0);
    EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0);
}

TEST(StackPeekBadgeStripViewTest, EachBadgeAsksTheOwnerForItsAction)
{
    RecordingOwner owner;
    StackPeekBadgeStripView view(
        StackPeekBadgeStripView::valuesFromRecord(record(true, {reminder(true)}, true)), &owner,
        nullptr);
    view.show();
    EXPECT_EQ(view.pinBadge()->accessibleName(), QStringLiteral("Unpin note"));
    EXPECT_EQ(view.remindersBadge()->accessibleName(), QStringLiteral("Manage reminders"));
    EXPECT_EQ(view.lockLabel(), QStringLiteral("Unlock note"));

    QTest::mouseClick(view.pinBadge(), Qt::LeftButton, {}, centreOf(*view.pinBadge()));
    QTest::mouseClick(view.remindersBadge(), Qt::LeftButton, {}, centreOf(*view.remindersBadge()));
    QTest::mouseClick(view.lockBadge(), Qt::LeftButton, {}, centreOf(*view.lockBadge()));
    // The strip asks the owner again for the label and for the click, so the same badge that
    // unlocked before now relocks.
    owner.unlocked = true;
    EXPECT_EQ(view.lockLabel(), QStringLiteral("Lock note"));
    QTest::mouseClick(view.lockBadge(), Qt::LeftButton, {}, centreOf(*view.lockBadge()));
    EXPECT_EQ(owner.calls, (QStringList{QStringLiteral("unpin"), QStringLiteral("reminders"),
                                        QStringLiteral("unlock"), QStringLiteral("relock")}));

    // The hit area is the circle: its square's corner is not the badge.
    owner.calls.clear();
    // (27, 27) is the square's last pixel, about 18 points from the centre of a circle with radius
    // 14.
    QTest::mouseClick(view.lockBadge(), Qt::LeftButton, {}, QPoint(27, 27));
    EXPECT_TRUE(owner.calls.isEmpty());
}

TEST(StackPeekBadgeStripViewTest, WithoutAnOwnerTheBadgesShowAndDoNothing)
{
    StackPeekBadgeStripView view(
        StackPeekBadgeStripView::valuesFromRecord(record(true, {reminder(true)}, true)), nullptr,
        nullptr);
    view.show();
    // The record has all three badges, so none of these pointers is null. The clicks must pass
    // without an owner to call.
    for (StackPeekBadgeButton *badge : {view.pinBadge(), view.remindersBadge(), view.lockBadge()})
        QTest::mouseClick(badge, Qt::LeftButton, {}, centreOf(*badge));
    // With nobody to ask, the note counts as locked, so the label offers to unlock it.
    EXPECT_EQ(view.lockLabel(), QStringLiteral("Unlock note"));
}
