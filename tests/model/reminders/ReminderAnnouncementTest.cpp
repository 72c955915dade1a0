/*
 * Checks the sentence that announces a reminder and the place given to a window brought up on
 * another screen. The announcement depends on the note, the list of notes and the reminder's
 * anchor; the placement depends only on rectangles. Both tests run a table of cases through one
 * static function each.
 */
#include "model/note/NoteReminder.h"
#include "model/note/record/NoteRecord.h"
#include "model/reminders/ReminderAnnouncement.h"
#include "model/reminders/SurfacedWindowPlacement.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Without a kind the reminder has no anchor. The preview text is set either way, so a kind can be
// tested with and without it.
NoteReminder reminderOn(std::optional<ReminderAnchor::Kind> kind,
                        std::optional<QString> preview = {})
{
    NoteReminder reminder;
    reminder.id = QUuid::createUuid();
    if (kind) {
        ReminderAnchor anchor;
        anchor.kind = *kind;
        anchor.id = QUuid::createUuid();
        reminder.anchor = anchor;
    }
    reminder.anchorTextPreview = std::move(preview);
    return reminder;
}

} // namespace

TEST(ReminderAnnouncement, SaysTheTitleAndWhatTheReminderPointsAt)
{
    NoteRecord bank;
    bank.id = QUuid::createUuid();
    // The line break and the runs of spaces come out as single spaces: "Call the bank".
    bank.title = u"  Call\n the   bank "_s;
    NoteRecord blank;
    blank.id = QUuid::createUuid();
    NoteRecord locked = bank;
    locked.isLocked = true;
    // The blank note is second in this list but is called "Untitled 1", so the titled note before
    // it does not raise the number.
    const QList<NoteRecord> notes{bank, blank};
    using Kind = ReminderAnchor::Kind;
    struct Case
    {
        std::optional<NoteRecord> note;
        std::optional<NoteReminder> reminder;
        QString said;
    };
    // With no note only the general phrase is left, and a locked note gives away neither its title
    // nor the anchor's text. Otherwise a reminder without an anchor is a full note reminder, and a
    // missing or blank preview falls back to the kind of anchor.
    const Case cases[] = {
        {std::nullopt, reminderOn(std::nullopt), u"Mirvo reminder"_s},
        {locked, reminderOn(Kind::textRange, u"secret"_s), u"Mirvo reminder. Tap to open the note."_s},
        {bank, std::nullopt, u"Call the bank. Full note reminder"_s},
        {bank, reminderOn(std::nullopt), u"Call the bank. Full note reminder"_s},
        {bank, reminderOn(Kind::textRange, u" the \t form "_s), u"Call the bank. the form"_s},
        {bank, reminderOn(Kind::textRange, u"  "_s), u"Call the bank. Text reminder"_s},
        {bank, reminderOn(Kind::floatingImage, u"receipt"_s), u"Call the bank. Image: receipt"_s},
        {bank, reminderOn(Kind::floatingImage), u"Call the bank. Image reminder"_s},
        {blank, std::nullopt, u"Untitled 1. Full note reminder"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReminderAnnouncement::text(c.note, notes, c.reminder), c.said) << c.said.toStdString();
}

TEST(SurfacedWindowPlacement, KeepsTheRelativePlaceOnTheScreenUnderThePointerOrCentresIt)
{
    const Rect left(0, 0, 1000, 800);
    const Rect right(1000, 0, 2000, 1000);
    struct Case
    {
        Rect window;
        std::optional<Rect> current;
        Rect placed;
    };
    // The place is kept as a share of the free space. In the first case 175 / (1000 - 300) is a
    // quarter and 200 / (800 - 200) a third, giving x = 1000 + 1700 / 4 = 1425 and y = 800 / 3. A
    // window as large as its screen leaves no free space to take a share of, so it is centred.
    const Case cases[] = {
        // A quarter across and a third down stays so.
        {Rect(175, 200, 300, 200), left, Rect(1000 + 1700 * 0.25, 800 / 3.0 * 1.0, 300, 200)},
        // Past the edge clamps to it.
        {Rect(-50, 700, 300, 200), left, Rect(1000, 800, 300, 200)},
        // Off every screen: centred.
        {Rect(5000, 5000, 300, 200), std::nullopt, Rect(1850, 400, 300, 200)},
        // As large as where it was: centred, and no larger than the target.
        {Rect(0, 0, 1000, 800), left, Rect(1500, 100, 1000, 800)},
        {Rect(0, 0, 2500, 1200), left, Rect(1000, 0, 2000, 1000)},
    };
    for (const Case &c : cases) {
        const Rect placed = SurfacedWindowPlacement::onScreen(c.window, c.current, right);
        // Thirds are not exact in floating point, so positions get a tolerance while sizes must
        // match exactly.
        EXPECT_NEAR(placed.minX(), c.placed.minX(), 1e-6);
        EXPECT_NEAR(placed.minY(), c.placed.minY(), 1e-6);
        EXPECT_EQ(placed.size, c.placed.size);
    }
}
