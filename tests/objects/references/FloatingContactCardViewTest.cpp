/*
 * Exercises a floating contact card from its pure layout arithmetic up to pointer presses,
 * resizing, keys, menus, accessibility and the vCard hand-off. The layout tests call
 * ContactCardGeometry directly; the others build a ContactViewFixture, which puts one e-mail card
 * in a note and swaps link opening, menu display and file opening for recorders. Events are sent
 * to the text edit's viewport or to the card, and the checks then read the stored record, the
 * recorders or the undo stack. Menu items and prompts are queued, so settle() runs before their
 * effects are read, and endHostingUndoStep() runs before an undo name or step count is.
 */
#include "CardPointerSteps.h"
#include "ContactFixture.h"
#include "editor/links/TextLinks.h"
#include "editor/textview/reach/TextViewLinks.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "objects/references/contacts/ContactCardGeometry.h"
#include "objects/references/contacts/FloatingContactCardView.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolTip>
#include <gtest/gtest.h>

namespace {

using Action = FloatingContactCardAction;
using ContactCardGeometry::actionLayout;

// Points of the viewport for an e-mail card with an extra phone number whose body is
// (60, 60, 300, 90), in the tall arrangement: the name's line, the photo, the menu button, and
// the row of pills (Email, Call, Text) 8 above the bottom, centred on x 210.
constexpr QPoint onContactName{150, 85};
constexpr QPoint onContactPhoto{95, 83};
// The tall arrangement puts the 28-point menu button 10 from the body's right edge and 8 from its
// top: 360 - 10 - 14 gives x 336, and 60 + 8 + 14 gives y 82.
constexpr QPoint onContactMenu{336, 82};
// One point inside the body's corner at (60, 60), so it holds only while the body's origin stays
// there.
constexpr QPoint onContactUpperLeftHandle{61, 61};


// A shown, active note with one e-mail card, whose outside effects end in the lists and counters
// below. The geometry set in the constructor must agree with the viewport points above.
struct ContactViewFixture : ContactFixture
{
    ContactViewFixture()
    {
        area.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&area));
        // Links the card opens are collected here, so no mail or phone program starts.
        textLinks(*view).linkClickHandler = [this](const QString &link) {
            opened.append(link);
            return true;
        };
        // Hand-off files are written below the fixture's own temporary directory, which
        // QTemporaryDir removes with the fixture.
        hosting.handoffRoot = PrivateTemporaryRoot(temporary.filePath(QStringLiteral("root")));
        hosting.openHandoff = [this](const QUrl &url) {
            handedOff.append(url.toLocalFile());
            return openSucceeds;
        };
        // The runner is static and shared by all card frames. It takes the place of showing the
        // menu, which would otherwise wait for a user.
        ReferenceCardFrameView::setMenuRunner(
            [this](QMenu &menu, const QPoint &) { menus.append(menuItemTitles(menu)); });
        // A rename prompt is counted and closed at once.
        QObject::connect(&prompts, &QTimer::timeout, [this] {
            // A modal dialog runs its own event loop, in which this timer still fires. Rejecting
            // the dialog from here lets the code that opened it return; without it the test would
            // hang.
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                ++renamesAsked;
                dialog->reject();
            }
        });
        prompts.start(5);
        FloatingContactCard card = contactAt(60, 60);
        // The extra number is what gives this e-mail card its Call and Text pills beside Email.
        card.extraPhone = QStringLiteral("555 123 4567");
        card.widthPoints = 300;
        card.heightPoints = 90;
        id = add(card);
    }
    // The runner captured this fixture, so it is cleared before the fixture goes; a menu opened
    // later would otherwise call into a destroyed object.
    ~ContactViewFixture() { ReferenceCardFrameView::setMenuRunner({}); }

    // Flattens a menu to comparable text: a separator becomes "-", and an item with a submenu
    // becomes "(colour)" whatever its own title is.
    static QStringList menuItemTitles(const QMenu &menu)
    {
        QStringList titles;
        for (const QAction *action : menu.actions())
            titles.append(action->isSeparator() ? QStringLiteral("-")
                          : action->menu()      ? QStringLiteral("(colour)")
                                                : action->text());
        return titles;
    }
    FloatingContactCardView &card() const { return *hosting.view(id); }
    // Finds the pill in the card's current layout, since pill widths depend on the measured
    // labels. Layout rectangles are relative to the card's frame, so the frame's origin is added
    // to reach viewport coordinates. For the fixture's card the pills' middle is at y 150 - 8 - 15
    // = 127.
    QPoint pillCentre(Action action) const
    {
        for (const ContactCardGeometry::Pill &pill : card().actionLayout().pills)
            if (pill.action == action)
                return QPoint(int(card().frame().minX() + pill.rect.midX()),
                              int(card().frame().minY() + pill.rect.midY()));
        // The failure is recorded without ending the test, and the caller goes on with the point
        // (0, 0).
        ADD_FAILURE() << "no such pill";
        return {};
    }
    void play(const QList<CardPointerStep> &steps)
    {
        playSteps(*textEditOf(*view).viewport(), steps, clock);
    }
    // Runs the queued menu items and lets a prompt come and go.
    void settle()
    {
        // Thirty milliseconds leave room for several ticks of the 5 ms prompt timer, so a dialog
        // opened by a queued item is counted and rejected within the wait.
        QTest::qWait(30);
        QCoreApplication::processEvents();
    }
    Point bodyOrigin() const { return {stored(id).x, stored(id).y}; }

    QTemporaryDir temporary;
    QTimer prompts;
    QUuid id;
    QStringList opened;
    QStringList handedOff;
    bool openSucceeds = true;
    int renamesAsked = 0;
    QList<QStringList> menus;
    // Base for the numbers of the simulated events. Each fixture starts again at 1000, so numbers
    // repeat from one fixture to the next.
    qulonglong clock = 1000;
};

QList<double> pillWidths(std::initializer_list<double> list)
{
    return QList<double>(list);
}

} // namespace

TEST(FloatingContactCardViewTest, TheBodySizeChoosesTheArrangement)
{
    const QList<Action> two{Action::call, Action::text};
    const QList<double> natural = pillWidths({70, 70});
    // The first body sits exactly on both limits, 240 wide and 82 high; the other two each miss
    // one limit by a point, and that is enough for the compact arrangement. There the menu button
    // is 4 from the right edge and centred vertically: for height 81, 6 + 40.5 - 14 = 32.5.
    const struct
    {
        Rect body;
        Rect menu;
        bool tall;
    } cases[] = {
        {{6, 6, 240, 82}, {208, 14, 28, 28}, true},
        {{6, 6, 239, 82}, {213, 33, 28, 28}, false},
        {{6, 6, 240, 81}, {214, 32.5, 28, 28}, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ContactCardGeometry::isTall(c.body), c.tall) << c.body.width();
        const ContactCardGeometry::ActionLayout layout = actionLayout(c.body, two, natural);
        EXPECT_EQ(layout.menuButton, c.menu) << c.body.width();
        ASSERT_EQ(layout.pills.size(), 2);
        if (c.tall) {
            // Centred 8 above the bottom, in reading order; the photo 12 from the left.
            EXPECT_EQ(layout.pills[0].rect, (Rect{126 - 72.5, 50, 70, 30}));
            // Two 70-point pills with a gap of 5 take 145, so the row starts 72.5 left of the
            // centre at 126 and the second pill 75 further on.
            EXPECT_EQ(layout.pills[1].rect.minX(), 126 - 72.5 + 75);
            EXPECT_EQ(ContactCardGeometry::avatarRect(c.body).minX(), 18);
        } else {
            // Right-aligned before the menu button, laid out from the right.
            EXPECT_EQ(layout.pills[0].action, Action::text);
            EXPECT_EQ(layout.pills[0].rect.maxX(), c.menu.minX() - 6);
            EXPECT_EQ(ContactCardGeometry::avatarRect(c.body).minX(), 14);
        }
    }
}

TEST(FloatingContactCardViewTest, PillsShowLabelsOnlyWhenAllFitAndDropFromTheEndWhenIconsDoNot)
{
    const QList<Action> four{Action::email, Action::call, Action::text, Action::map};
    const QList<double> natural = pillWidths({70, 60, 60, 60});
    // Tall and wide: every label fits (265 of 380).
    const auto wide = actionLayout({6, 6, 400, 100}, four, natural);
    // The labels need 70 + 3 × 60 plus three gaps of 5, which is 265; the room is the body's 400
    // less 10 at each side.
    EXPECT_TRUE(wide.showsLabels);
    EXPECT_EQ(wide.pills[0].rect.width(), 70);
    // Tall at its minimum: the same width for every icon, at most 32.
    const auto narrow = actionLayout({6, 6, 240, 82}, four, natural);
    // The same four labels still need 265, but a 240-point body leaves only 220, so all four pills
    // fall back to icons together.
    EXPECT_FALSE(narrow.showsLabels);
    for (const auto &pill : narrow.pills)
        EXPECT_EQ(pill.rect.width(), 32);
    // Compact with room for two 22-point icons: the last two pills are left out, the icons
    // widen to share the room.
    const auto cramped = actionLayout({6, 6, 160, 48}, four, natural);
    ASSERT_EQ(cramped.pills.size(), 2);
    EXPECT_EQ(cramped.pills[0].action, Action::call);
    EXPECT_EQ(cramped.pills[1].action, Action::email);
    // The menu button starts at 166 - 4 - 28 = 134. The first pill ends 6 before it at 128 and is
    // 30 wide, hence x 98; centred in the height, its top is 6 + 24 - 15 = 15.
    EXPECT_EQ(cramped.pills[0].rect, (Rect{98, 15, 30, 30}));
    // Narrower still: one pill stays.
    EXPECT_EQ(actionLayout({6, 6, 120, 48}, four, natural).pills.size(), 1);

    FloatingContactCard mail;
    mail.kind = FloatingContactCardKind::email;
    mail.extraPhone = QStringLiteral("555 123 4567");
    mail.address = QStringLiteral("1 Main St");
    EXPECT_EQ(ContactCardGeometry::pillActions(mail), four);
    FloatingContactCard phone;
    phone.kind = FloatingContactCardKind::phone;
    // Assigning an empty string still sets the optional value. Only an extra that was never set
    // leaves its pill out.
    phone.extraEmail = QString();
    EXPECT_EQ(ContactCardGeometry::pillActions(phone),
              (QList<Action>{Action::call, Action::text, Action::email}))
        << "an empty extra counts as there";
}

TEST(FloatingContactCardViewTest, PressesGoToTheZoneTheyStartOn)
{
    // Where a step lands: a fixed point, or a pill found in the card's layout.
    enum class At { name, nameAndOne, photo, menu, call, text, mail };
    // Turns a symbolic place into a viewport point for one fixture. The table below is built
    // before any card exists, so pill positions can't be stored in it.
    const auto point = [](ContactViewFixture &f, At at) {
        switch (at) {
        case At::name:
            return onContactName;
        case At::nameAndOne:
            return onContactName + QPoint(1, 0);
        case At::photo:
            return onContactPhoto;
        case At::menu:
            return onContactMenu;
        case At::call:
            return f.pillCentre(Action::call);
        case At::text:
            return f.pillCentre(Action::text);
        case At::mail:
            return f.pillCentre(Action::email);
        }
        return QPoint();
    };
    constexpr auto down = QEvent::MouseButtonPress;
    constexpr auto up = QEvent::MouseButtonRelease;
    constexpr auto twice = QEvent::MouseButtonDblClick;
    constexpr auto moved = QEvent::MouseMove;
    const QString mailto = QStringLiteral("mailto:jane@example.com");
    // A double click is written the way Qt delivers it: press, release, then a double-click event
    // in place of the second press, then release. The expected telephone link has the spaces of
    // "555 123 4567" removed.
    const struct
    {
        const char *name;
        QList<std::pair<QEvent::Type, At>> steps;
        bool selected;
        QStringList opened;
        int renames;
        int menus;
        Point bodyOrigin;
        bool activating = false;
    } cases[] = {
        {"a click on the name selects", {{down, At::name}, {up, At::name}}, true, {}, 0, 0, {60, 60}},
        {"a pill performs its action without selecting",
         {{down, At::call}, {up, At::call}}, false, {"tel:5551234567"}, 0, 0, {60, 60}},
        {"a release over another pill does nothing",
         {{down, At::call}, {up, At::text}}, false, {}, 0, 0, {60, 60}},
        {"the menu button opens the menu without selecting",
         {{down, At::menu}, {up, At::menu}}, false, {}, 0, 1, {60, 60}},
        {"the first move drags",
         {{down, At::name}, {moved, At::nameAndOne}, {up, At::nameAndOne}}, true, {}, 0, 0, {61, 60}},
        {"a double click on the name renames",
         {{down, At::name}, {up, At::name}, {twice, At::name}, {up, At::name}}, true, {}, 1, 0, {60, 60}},
        {"a double click on a pill runs it twice",
         {{down, At::mail}, {up, At::mail}, {twice, At::mail}, {up, At::mail}},
         false, {mailto, mailto}, 0, 0, {60, 60}},
        {"a double click on the photo is two clicks",
         {{down, At::photo}, {up, At::photo}, {twice, At::photo}, {up, At::photo}},
         true, {}, 0, 0, {60, 60}},
        {"the window's activating click presses no pill and selects nothing",
         {{down, At::call}, {up, At::call}}, false, {}, 0, 0, {60, 60}, true},
    };
    for (const auto &c : cases) {
        ContactViewFixture f;
        QList<CardPointerStep> steps;
        for (const auto &[type, at] : c.steps)
            steps.append({type, point(f, at)});
        // The case's first event is expected to carry the number clock + 1, which is 1001 here.
        // Marking it before the steps are played makes that press count as the click that
        // activates the window.
        if (c.activating)
            FloatingObjectsProcessState::setFirstMouseEventNumber(f.clock + 1);
        f.play(steps);
        // This state belongs to the process, not the fixture. Left set, it would also match the
        // press numbered 1001 in the next case.
        FloatingObjectsProcessState::setFirstMouseEventNumber(std::nullopt);
        // Menus and rename prompts appear only once queued work has run, so the counters below
        // would still be zero without this.
        f.settle();
        EXPECT_EQ(f.host().selectedObject().has_value(), c.selected) << c.name;
        EXPECT_EQ(f.opened, c.opened) << c.name;
        EXPECT_EQ(f.renamesAsked, c.renames) << c.name;
        EXPECT_EQ(f.menus.size(), c.menus) << c.name;
        EXPECT_EQ(f.bodyOrigin(), c.bodyOrigin) << c.name;
    }
}

TEST(FloatingContactCardViewTest, TheUpperLeftCornerStopsAtTheMinimumAndTheLowerRightStays)
{
    ContactViewFixture f;
    f.hosting.select(f.id);
    // The drag asks for far more than the card can give up: from (61, 61) to (700, 700) is 639
    // each way, against a body of 300 by 90.
    f.play({pressAt(onContactUpperLeftHandle), moveTo({700, 700}), releaseAt({700, 700})});
    const FloatingContactCard &card = f.stored(f.id);
    // An e-mail card with a phone number offers three pills and one optional detail.
    EXPECT_EQ((Size{card.widthPoints, card.heightPoints}), (Size{200, 65}));
    // The right edge stays at 60 + 300 and the bottom at 60 + 90, so at the minimum size the
    // body's origin has moved to (160, 85).
    EXPECT_EQ(card.x + card.widthPoints, 360);
    EXPECT_EQ(card.y + card.heightPoints, 150);
    endHostingUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Resize Contact"));
}

TEST(FloatingContactCardViewTest, ACardStoredOutsideItsLimitsIsStoredAsShownWhenItsCornerIsPressed)
{
    ContactViewFixture f;
    FloatingContactCard small = f.stored(f.id);
    small.widthPoints = 100;
    small.heightPoints = 20;
    // Writes a size below the 200 by 65 minimum straight into the record, which a drag could not
    // produce. The step is closed next so that this setup stays apart from the resize being
    // checked.
    f.cards.reload({small});
    endHostingUndoStep();
    f.hosting.select(f.id);
    // Press and release fall on the same point, so any change in the record comes from the press
    // on the corner and not from movement.
    f.play({pressAt(onContactUpperLeftHandle), releaseAt(onContactUpperLeftHandle)});
    EXPECT_EQ((Size{f.stored(f.id).widthPoints, f.stored(f.id).heightPoints}), (Size{200, 65}));
    EXPECT_EQ(f.bodyOrigin(), (Point{60, 60}));
    endHostingUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Resize Contact"));

    // Within its limits now, the same press records nothing.
    const int steps = f.undo().stepCount();
    f.play({pressAt(onContactUpperLeftHandle), releaseAt(onContactUpperLeftHandle)});
    endHostingUndoStep();
    EXPECT_EQ(f.undo().stepCount(), steps);
}

TEST(FloatingContactCardViewTest, KeysPerformThePrimaryActionCopyAndDelete)
{
    ContactViewFixture f;
    f.play({pressAt(onContactName), releaseAt(onContactName)});
    FloatingContactCardView &card = f.card();
    // Key presses are sent to the card itself; this makes sure that the click alone already gave
    // it the focus.
    ASSERT_TRUE(card.hasFocus());
    QTest::keyClick(&card, Qt::Key_Space);
    QTest::keyClick(&card, Qt::Key_Return);
    EXPECT_EQ(f.opened, (QStringList{"mailto:jane@example.com", "mailto:jane@example.com"}))
        << "an e-mail card mails";
    QTest::keyClick(&card, Qt::Key_C, Qt::ControlModifier);
    // The copied text is the bare address, without the mailto: prefix that opening uses.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("jane@example.com"));
    QTest::keyClick(&card, Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_FALSE(f.cards.record(f.id));
}

TEST(FloatingContactCardViewTest, TheMenuFollowsTheContactFacts)
{
    ContactViewFixture f;
    FloatingContactCard phone = contactAt(60, 200, FloatingContactCardKind::phone);
    const QUuid phoneID = f.add(phone);
    f.hosting.view(phoneID)->presentContextMenu({});
    // value() gives an empty list if no menu was recorded, so a missing menu fails the comparison
    // instead of indexing out of range.
    EXPECT_EQ(f.menus.value(0),
              (QStringList{"Call", "Message", "-", "Copy Number", "Add to Contacts", "-", "Rename…",
                           "Add Info…", "Choose Photo…", "(colour)", "-", "Insert Footnote…",
                           "Set Reminder…", "-", "Delete Contact"}));

    // An e-mail card with a phone number and an address: the actions in their fixed order.
    FloatingContactCard mail = f.stored(f.id);
    mail.address = QStringLiteral("1 Main St");
    mail.avatarData = QByteArray("not an image");
    // Both records are handed over, because the phone card is still needed further down.
    f.cards.reload({mail, f.stored(phoneID)});
    f.card().presentContextMenu({});
    // The menu keeps this order for every kind of card, while the pills of an e-mail card begin
    // with Email.
    EXPECT_EQ(f.menus.value(1).mid(0, 4), (QStringList{"Call", "Message", "Email", "Map"}));
    EXPECT_TRUE(f.menus.value(1).contains(QStringLiteral("Remove Photo")))
        << "bytes that do not decode are still a photo to remove";

    // An empty extra e-mail still offers its items: the copy puts the empty text there, the
    // mail opens nothing.
    FloatingContactCard blank = f.stored(phoneID);
    blank.extraEmail = QString();
    f.cards.reload({mail, blank});
    // A known text goes in first; an empty clipboard afterwards then proves that the copy ran and
    // did not merely do nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    const std::unique_ptr<QMenu> menu = f.hosting.view(phoneID)->makeContextMenu();
    for (QAction *item : menu->actions())
        if (item->text() == QStringLiteral("Copy Email") || item->text() == QStringLiteral("Email"))
            item->trigger();
    f.settle();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());
    EXPECT_TRUE(f.opened.isEmpty());
}

TEST(FloatingContactCardViewTest, TheMapPillAloneCarriesATipAndEveryPillIsAnAccessibleAction)
{
    ContactViewFixture f;
    FloatingContactCard card = f.stored(f.id);
    card.address = QStringLiteral("1 Main St");
    card.widthPoints = 360;
    f.cards.reload({card});
    const FloatingContactCardView &view = f.card();
    // Undoes the shift made by pillCentre(), since toolTipAt() expects a point relative to the
    // frame.
    const auto framePoint = [&](QPoint at) {
        return Point{at.x() - view.frame().minX(), at.y() - view.frame().minY()};
    };
    EXPECT_EQ(view.toolTipAt(framePoint(f.pillCentre(Action::call))), std::nullopt);
    // Resting over the map pill of the note shows its tip.
    QTest::mouseMove(textEditOf(*f.view).viewport(), f.pillCentre(Action::map));
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return QToolTip::text() == QStringLiteral("Opens this address in Maps"); }, 5000));

    QStringList names;
    for (const auto &action : view.accessibleActions())
        names.append(action.name);
    // The pills come first in their visible order, and the map pill is named by its tip. The
    // editing, copying and deleting actions follow.
    EXPECT_EQ(names,
              (QStringList{"Email", "Call", "Text", "Opens this address in Maps", "Choose Photo…",
                           "Rename", "Add Info…", "Copy Number", "Copy Email", "Copy Address",
                           "Add to Contacts", "Delete Contact"}));
    EXPECT_EQ(view.accessibleHelp(), QStringLiteral("Emails this contact"));
}

TEST(FloatingContactCardViewTest, AddToContactsHandsOffOneVCardAtATime)
{
    ContactViewFixture f;
    FloatingContactCard card = f.stored(f.id);
    card.name = QStringLiteral("  Ada; Lovelace ");
    f.cards.reload({card});
    f.hosting.addToContacts(f.id);
    ASSERT_EQ(f.handedOff.size(), 1);
    QFile first(f.handedOff[0]);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    const QByteArray text = first.readAll();
    // The outer spaces are trimmed and the semicolon is escaped, because a bare one separates the
    // five parts of a vCard N field. The whole name goes into the second part and the first stays
    // empty; the line breaks on both sides pin the complete line.
    EXPECT_TRUE(text.contains("\r\nN:;Ada\\; Lovelace;;;\r\n")) << text.toStdString();
    EXPECT_TRUE(text.startsWith("BEGIN:VCARD\r\nVERSION:3.0\r\n"));
    EXPECT_TRUE(f.handedOff[0].endsWith(QStringLiteral(".vcf")));
    EXPECT_EQ(f.beeps, 0);

    // The name an e-mail card was given hands off no name; a desktop that opens nothing beeps.
    card.name = contactNameFromEmail(card.value);
    f.cards.reload({card});
    // The opener still records the path but now reports failure, so the file is expected to exist
    // and exactly one beep to follow.
    f.openSucceeds = false;
    f.hosting.addToContacts(f.id);
    ASSERT_EQ(f.handedOff.size(), 2);
    EXPECT_FALSE(QFile::exists(f.handedOff[0])) << "the earlier hand-off is removed";
    QFile second(f.handedOff[1]);
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    EXPECT_TRUE(second.readAll().contains("\r\nN:;;;;\r\n"));
    EXPECT_EQ(f.beeps, 1);
}

TEST(FloatingContactCardViewTest, AReadOnlyNoteKeepsItsPhotos)
{
    ContactViewFixture f;
    FloatingContactCard card = f.stored(f.id);
    card.avatarData = QByteArray("photo");
    f.cards.reload({card});
    // The stub chooses no file, so an unchanged photo alone would not show that choosing was
    // refused. Counting the calls shows that the panel is never even opened.
    int panels = 0;
    f.hosting.chooseImageFile = [&panels](QWidget *) {
        ++panels;
        return std::optional<QString>();
    };
    textEditOf(*f.view).setReadOnly(true);
    f.hosting.choosePhoto(f.id);
    f.hosting.removePhoto(f.id);
    EXPECT_EQ(panels, 0);
    EXPECT_EQ(f.stored(f.id).avatarData, QByteArray("photo"));
}
