/*
 * Tests the contact details popover from its data up to its window. The model and tint tests hand
 * cards or hex colours to LibraryContactInfo and compare the rows, actions, names and colours that
 * come back, with no widget involved. The presentation test compares plain values. The fixture
 * tests show a real popover over an anchor widget, then read its labels and buttons and watch what
 * it reports to its owner. Deferred work goes through a manual scheduler there, so a test has to
 * call runDue() before it looks at the result of a queued step.
 */
#include "library/notecard/LibraryAttachmentPresentation.h"
#include "library/notecard/LibraryContactInfo.h"
#include "library/notecard/LibraryContactInfoPopover.h"
#include "library/notecard/LibraryContactInfoView.h"
#include "library/notecard/LibraryInlineContactPresentation.h"
#include "model/appearance/ColorMath.h"
#include "platform/time/ManualScheduler.h"

#include <QtTest/QTest>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

using ContactRowKind = LibraryContactInfoRowKind;

// Gives each card a fresh random id, so two cards with the same details still have different ids.
// The extra phone, extra e-mail and address keep their defaults; a test that needs them sets them
// on the returned card.
FloatingContactCard contactPopoverCard(FloatingContactCardKind kind, const QString &value,
                                       const QString &name = QStringLiteral("Ada Lovelace"))
{
    FloatingContactCard card;
    card.id = QUuid::createUuid();
    card.kind = kind;
    card.value = value;
    card.name = name;
    return card;
}

// Keeps the order in which the actions come, so comparing the list checks the order as well as the
// presence of each action.
QStringList contactPopoverActionIDs(const FloatingContactCard &card)
{
    QStringList ids;
    for (const LibraryContactAction &action : LibraryContactInfo::contactActions(card))
        ids << action.id;
    return ids;
}

// Repeated kinds stay in the list, so a card that shows two numbers gives phone, phone.
QList<ContactRowKind> contactPopoverRowKinds(const FloatingContactCard &card)
{
    QList<ContactRowKind> kinds;
    for (const LibraryContactInfoRow &row : LibraryContactInfo::infoRows(card))
        kinds << row.kind;
    return kinds;
}

TEST(ContactPopoverModel, PhoneCardWithExtrasGivesEveryRowAndActionInOrder)
{
    // The blanks around the number and around the e-mail below belong to the test: none of them
    // may reach a row or a link. The same number appears as 555-123-4567 in its row and as
    // 5551234567 in the tel: and sms: links.
    FloatingContactCard card =
        contactPopoverCard(FloatingContactCardKind::phone, QStringLiteral(" 555 123 4567 "));
    card.extraEmail = QStringLiteral(" ada@example.com\n");
    card.address = QStringLiteral("12 St James's Square, London");

    EXPECT_EQ(LibraryContactInfo::infoRows(card),
              (QList<LibraryContactInfoRow>{
                  {ContactRowKind::phone, QStringLiteral("555-123-4567")},
                  {ContactRowKind::email, QStringLiteral("ada@example.com")},
                  {ContactRowKind::address, QStringLiteral("12 St James's Square, London")}}));
    const QList<LibraryContactAction> actions = LibraryContactInfo::contactActions(card);
    // Stops the test on a wrong count, because the checks below index as far as actions[3].
    ASSERT_EQ(actions.size(), 4);
    // Id, title, system image and link, in the order the loop reads them. The map action is
    // checked apart, because only the start of its link is compared.
    const QStringList expected[] = {
        {"call", "Call", "phone.fill", "tel:5551234567"},
        {"text", "Text", "message.fill", "sms:5551234567"},
        {"email", "Email", "envelope.fill", "mailto:ada@example.com"},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actions[i].id, expected[i][0]);
        EXPECT_EQ(actions[i].title, expected[i][1]);
        EXPECT_EQ(actions[i].systemImage, expected[i][2]);
        EXPECT_EQ(actions[i].url.toString(), expected[i][3]);
    }
    EXPECT_EQ(actions[3].id, QStringLiteral("map"));
    EXPECT_EQ(actions[3].kind, FloatingContactCardAction::map);
    // The address holds spaces, a comma and an apostrophe, so the link is read in its fully
    // encoded form. Only the fixed base is compared, which leaves the encoding of the search text
    // open.
    EXPECT_TRUE(actions[3]
                    .url.toString(QUrl::FullyEncoded)
                    .startsWith(QLatin1StringView(contactMapSearchBase)));
}

TEST(ContactPopoverModel, RowsAndActionsFollowWhatTheCardHolds)
{
    struct Case
    {
        const char *what;
        FloatingContactCardKind kind;
        QString value;
        // In the table {} leaves a detail unset, while a string of blanks sets it to text that
        // trims to nothing. Neither may give a row or an action.
        std::optional<QString> extraPhone, extraEmail, address;
        QList<ContactRowKind> rows;
        QStringList actions;
    };
    const auto phone = FloatingContactCardKind::phone;
    const auto email = FloatingContactCardKind::email;
    // The card's own value comes before the extras, in the rows as in the actions: an e-mail card
    // with an extra phone gives email, phone and then email, call, text. A detail that cannot form
    // a link still keeps its row. The same number twice makes two rows but a single call and text
    // pair.
    const Case cases[] = {
        {"e-mail card with an extra phone",
         email,
         "ada@example.com",
         "+44 20 7946 0958",
         {},
         {},
         {ContactRowKind::email, ContactRowKind::phone},
         {"email", "call", "text"}},
        {"e-mail card with a malformed address keeps its row",
         email,
         "ada at example",
         {},
         {},
         {},
         {ContactRowKind::email},
         {}},
        {"number of letters and symbols keeps its row, no tel: or sms:",
         phone,
         "call me!",
         {},
         {},
         {},
         {ContactRowKind::phone},
         {}},
        {"malformed extra e-mail gives no mailto:",
         phone,
         "555 123 4567",
         {},
         "ada@@x",
         {},
         {ContactRowKind::phone, ContactRowKind::email},
         {"call", "text"}},
        {"only a name: no rows, no actions", email, "", {}, {}, {}, {}, {}},
        {"blank details give nothing", email, "  ", "\n ", " ", "\t", {}, {}},
        {"the same number twice is shown twice",
         phone,
         "555 123 4567",
         "555 123 4567",
         {},
         {},
         {ContactRowKind::phone, ContactRowKind::phone},
         {"call", "text"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FloatingContactCard card = contactPopoverCard(c.kind, c.value);
        card.extraPhone = c.extraPhone;
        card.extraEmail = c.extraEmail;
        card.address = c.address;
        EXPECT_EQ(contactPopoverRowKinds(card), c.rows);
        EXPECT_EQ(contactPopoverActionIDs(card), c.actions);
        // Comparing ids alone would miss a link with nothing after its scheme, such as a bare
        // tel:.
        for (const LibraryContactAction &action : LibraryContactInfo::contactActions(card))
            EXPECT_GT(action.url.path().size(), 0) << qPrintable(action.url.toString());
    }
}

TEST(ContactPopoverModel, NamesInitialsAndLabel)
{
    struct Case
    {
        QString name, display, initials;
    };
    // Initials are taken from the display name, so a blank name first becomes "Contact" and then
    // gives C. At most the first two words count and their letters are raised to capitals: "ada
    // lovelace byron" gives AL, while the display name keeps its lower case.
    const Case cases[] = {
        {" \n\t", "Contact", "C"},
        {"  Ada  ", "Ada", "A"},
        {"ada lovelace byron", "ada lovelace byron", "AL"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.name));
        const FloatingContactCard card =
            contactPopoverCard(FloatingContactCardKind::email, QStringLiteral("a@b.c"), c.name);
        EXPECT_EQ(LibraryContactInfo::displayName(card), c.display);
        EXPECT_EQ(contactInitials(LibraryContactInfo::displayName(card)), c.initials);
        EXPECT_EQ(LibraryContactInfo::accessibilityLabel(card),
                  QStringLiteral("Contact information for ") + c.display);
    }
}

TEST(ContactPopoverModel, FindsTheCardByID)
{
    const FloatingContactCard first = contactPopoverCard(FloatingContactCardKind::email, "a@b.c");
    const FloatingContactCard second = contactPopoverCard(FloatingContactCardKind::phone, "555");
    // The wanted card is second in the list, so a lookup that just returned the first one would
    // fail.
    EXPECT_EQ(LibraryContactInfo::contactCardWithID(second.id, {first, second}), second);
    // A fresh id matches neither card, and the answer is then an empty optional rather than some
    // default card.
    EXPECT_EQ(LibraryContactInfo::contactCardWithID(QUuid::createUuid(), {first, second}),
              std::nullopt);
}

TEST(ContactPopoverTint, ReadsTheHexByTheOneRule)
{
    const Rgb grey = LibraryContactInfo::accentColor(u"808080", false, false);
    for (const bool dark : {false, true}) {
        EXPECT_EQ(LibraryContactInfo::accentColor(u"#3366CC", dark, false),
                  LibraryContactInfo::accentColor(u"3366CC", dark, false));
        // Gives the fallback checks below their meaning: if every hex led to the same tint, they
        // would pass without proving anything.
        EXPECT_NE(LibraryContactInfo::accentColor(u"3366CC", dark, false),
                  LibraryContactInfo::accentColor(u"808080", dark, false));
        // A malformed hex must give exactly the tint of 808080. Five or seven digits, a letter
        // outside the hex range and the short three-digit form all count as malformed.
        for (const char16_t *bad : {u"3366C", u"3366CCA", u"3366CG", u"#36C", u""}) {
            SCOPED_TRACE(QString::fromUtf16(bad).toStdString());
            EXPECT_EQ(LibraryContactInfo::accentColor(bad, dark, false),
                      LibraryContactInfo::accentColor(u"808080", dark, false));
        }
    }
    // A grey accent has no hue to keep, so its tint must stay neutral, with red, green and blue
    // equal.
    EXPECT_DOUBLE_EQ(grey.red, grey.green);
    EXPECT_DOUBLE_EQ(grey.green, grey.blue);
}

TEST(ContactPopoverTint, ReachesTheContrastTargetFromItsAppearanceSide)
{
    struct Case
    {
        bool dark, increased;
        // The grey level used for all three channels of the background, and the least contrast
        // ratio the tint must reach against it.
        double background, target;
    };
    // Increased contrast raises the target from 4.6 to 6.5 on the dark and on the light background
    // alike.
    const Case cases[] = {
        {true, false, 0.16, 4.6},
        {true, true, 0.16, 6.5},
        {false, false, 0.97, 4.6},
        {false, true, 0.97, 6.5},
    };
    // Black and white are the far ends: black has to be raised to a brightness of at least 0.92
    // for the dark appearance, and white brought down to at most 0.3 for the light one.
    for (const char16_t *hex : {u"3366CC", u"FFD60A", u"000000", u"FFFFFF", u"7F7F80"}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(QString::fromUtf16(hex).toStdString() + (c.dark ? " dark" : " light") +
                         (c.increased ? " increased" : ""));
            const Rgb tint = LibraryContactInfo::accentColor(hex, c.dark, c.increased);
            const Rgb background{c.background, c.background, c.background};
            EXPECT_GE(Rgb::contrastRatio(tint, background), c.target);
            const ColorMath::Hsv hsv = ColorMath::hsvFromRgb(tint.red, tint.green, tint.blue);
            // The tint has to reach its contrast from one side: brighter than a dark background,
            // darker than a light one.
            if (c.dark)
                EXPECT_GE(hsv.value, 0.92);
            else
                EXPECT_LE(hsv.value, 0.3);
            // The small margin absorbs rounding, as the saturation is worked out again from the
            // RGB channels.
            EXPECT_LE(hsv.saturation, 0.62 + 1e-9);
        }
    }
    // A saturated accent keeps some colour; a grey one stays grey.
    const Rgb blue = LibraryContactInfo::accentColor(u"0000FF", false, false);
    // Full blue starts at saturation 1. The tint may lose much of that, but must not fall below
    // 0.3.
    EXPECT_GE(ColorMath::hsvFromRgb(blue.red, blue.green, blue.blue).saturation, 0.3 - 1e-9);
    // 7F7F80 is not quite grey: blue is one step above red, a saturation of 1/128 or about 0.008.
    // That trace must vanish from the tint and not be strengthened into a visible blue.
    const Rgb grey = LibraryContactInfo::accentColor(u"7F7F80", true, true);
    EXPECT_DOUBLE_EQ(grey.red, grey.blue);
}

TEST(ContactPopoverPresentation, EqualityByKindIdentifierAndAnchor)
{
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    using P = LibraryAttachmentPresentation;
    using Anchor = GridAttachmentPopoverAnchor;
    struct Case
    {
        P left, right;
        bool equal;
    };
    // The unequal pairs each differ in one respect: the contact, the anchor or the kind of
    // presentation. The last pair shares the anchor chip(a) and differs by kind alone.
    const Case cases[] = {
        {P::attachments(Anchor::overflow()), P::attachments(Anchor::overflow()), true},
        {P::attachments(Anchor::chip(a)), P::attachments(Anchor::chip(a)), true},
        {P::attachments(Anchor::chip(a)), P::attachments(Anchor::chip(b)), false},
        {P::attachments(Anchor::chip(a)), P::attachments(Anchor::overflow()), false},
        {P::contact(a, Anchor::chip(a)), P::contact(a, Anchor::chip(a)), true},
        {P::contact(a, Anchor::chip(a)), P::contact(b, Anchor::chip(a)), false},
        {P::contact(a, Anchor::chip(a)), P::contact(a, Anchor::overflow()), false},
        {P::contact(a, Anchor::chip(a)), P::attachments(Anchor::chip(a)), false},
    };
    // Comparing the result of == with a flag lets one table hold equal and unequal pairs.
    for (const Case &c : cases)
        EXPECT_EQ(c.left == c.right, c.equal);
    EXPECT_EQ(LibraryInlineContactPresentation{a}, LibraryInlineContactPresentation{a});
    EXPECT_NE(LibraryInlineContactPresentation{a}, LibraryInlineContactPresentation{b});
}

// Puts a popover over an anchor in a real window and records the links and closings it reports.
// Members are initialised in the order of their declaration: the anchor needs the window, and the
// popover needs the anchor and the scheduler, so that order must be kept.
struct ContactPopoverFixture : ::testing::Test
{
    ManualScheduler scheduler;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QWidget *anchor = new QWidget(window.get());
    QList<QUrl> openedLinks;
    // The handler stores the link instead of opening it, so no mail or phone program starts and a
    // test can tell when the link arrived.
    LibraryContactInfoPopover *popover = new LibraryContactInfoPopover(
        *anchor, scheduler, [this](const QUrl &url) { openedLinks.append(url); });
    // Counts the calls of the closed handler that SetUp() installs.
    int closings = 0;

    void SetUp() override
    {
        window->setGeometry(100, 100, 400, 300);
        anchor->setGeometry(20, 20, 200, 120);
        popover->setOnClosed([this] { ++closings; });
        window->show();
        // The position check compares screen coordinates, so the window must really be on screen
        // first. If this fails, the body of the test does not run.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // Shows the card and runs the work that is due, so the caller gets the content after the
    // deferred steps. Callers check the result for null before they use it.
    LibraryContactInfoView *shown(const FloatingContactCard &card)
    {
        // The rectangle is in the anchor's own coordinates and lies within its 200 by 120 area.
        popover->show(card, QStringLiteral("#3366CC"), QRect(150, 90, 40, 20));
        scheduler.runDue();
        return popover->content();
    }
};

TEST_F(ContactPopoverFixture, ShowsTheDetailsBelowTheAnchorRect)
{
    FloatingContactCard card =
        contactPopoverCard(FloatingContactCardKind::phone, QStringLiteral("555 123 4567"));
    // Too long for one line at the fixed width, so its label has to wrap; the width check below
    // would catch a label that grew instead.
    card.address = QStringLiteral("A very long address that goes on and on past the width of "
                                  "the popover, through many streets and towns, to the sea");
    LibraryContactInfoView *view = shown(card);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(popover->panel()->isVisible());
    // 110 is the lower edge of the rectangle that shown() passes, top 90 plus height 20. It is
    // mapped to the screen because the geometry of the panel is in screen coordinates.
    EXPECT_GE(popover->panel()->geometry().top(), anchor->mapToGlobal(QPoint(0, 110)).y());
    EXPECT_EQ(view->width(), LibraryContactInfoView::fixedWidth);
    EXPECT_EQ(view->accessibleName(), QStringLiteral("Contact information for Ada Lovelace"));
    // Children are looked up by object name, so a name changed in the view has to be changed here
    // as well.
    EXPECT_EQ(view->findChild<QLabel *>(QStringLiteral("contactAvatar"))->accessibleName(),
              QStringLiteral("AL"));

    QStringList values;
    for (const QLabel *label : view->findChildren<QLabel *>(QStringLiteral("contactRowValue"))) {
        values << label->text();
        EXPECT_TRUE(label->wordWrap());
        EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse);
        EXPECT_LE(label->width(), LibraryContactInfoView::fixedWidth);
    }
    EXPECT_EQ(values, (QStringList{QStringLiteral("555-123-4567"), *card.address}));

    QStringList buttons;
    // Joining name and description with a bar lets one comparison cover both texts and the order
    // of the buttons. This card has no e-mail, so no button for it may appear.
    for (const QPushButton *button : view->actionButtons())
        buttons << button->accessibleName() + u'|' + button->accessibleDescription();
    EXPECT_EQ(buttons, (QStringList{"Call|Starts a call to this contact",
                                    "Text|Starts a message to this contact",
                                    "Map|Opens this address in Maps"}));
}

TEST_F(ContactPopoverFixture, NameOnlyShowsTheHeaderAlone)
{
    // With no value and a blank name there is no detail to list, and the header falls back to
    // "Contact" and its initial.
    LibraryContactInfoView *view =
        shown(contactPopoverCard(FloatingContactCardKind::email, QString(), QStringLiteral(" ")));
    ASSERT_NE(view, nullptr);
    // The container for the rows must not exist at all, rather than exist empty; the same goes for
    // the divider below.
    EXPECT_EQ(view->findChild<QWidget *>(QStringLiteral("contactRows")), nullptr);
    EXPECT_TRUE(view->actionButtons().isEmpty());
    EXPECT_EQ(view->findChild<QFrame *>(QStringLiteral("contactDivider")), nullptr);
    EXPECT_EQ(view->findChild<QLabel *>(QStringLiteral("contactName"))->text(),
              QStringLiteral("Contact"));
    EXPECT_EQ(view->findChild<QLabel *>(QStringLiteral("contactAvatar"))->accessibleName(),
              QStringLiteral("C"));
}

TEST_F(ContactPopoverFixture, AnActionClosesThePopoverThenOpensItsLinkOnTheNextTurn)
{
    LibraryContactInfoView *view = shown(
        contactPopoverCard(FloatingContactCardKind::email, QStringLiteral("ada@example.com")));
    ASSERT_NE(view, nullptr);
    // One e-mail address gives one button, so first() below is sure to be the mail action.
    ASSERT_EQ(view->actionButtons().size(), 1);

    // click() runs the connected handlers before it returns, so the next checks see the state
    // before the scheduler has had its turn.
    view->actionButtons().first()->click();
    EXPECT_FALSE(popover->isPresented());
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(openedLinks.isEmpty()) << "the link waits for the next turn";
    // This turn hands over the link, and after it the panel is gone too.
    scheduler.runDue();
    EXPECT_EQ(openedLinks, (QList<QUrl>{QUrl(QStringLiteral("mailto:ada@example.com"))}));
    EXPECT_EQ(popover->panel(), nullptr);
    // Still 1: opening the link and dropping the panel must not report a second closing.
    EXPECT_EQ(closings, 1);
}

TEST_F(ContactPopoverFixture, AClickElsewhereClosesItAndTellsTheOwner)
{
    ASSERT_NE(shown(contactPopoverCard(FloatingContactCardKind::email, "ada@example.com")),
              nullptr);
    // Closing the panel itself takes the place of a click outside: the owner did not ask for it
    // and so has to be told.
    popover->panel()->close();
    scheduler.runDue();
    EXPECT_FALSE(popover->isPresented());
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(openedLinks.isEmpty());

    // The owner closing it says nothing back.
    ASSERT_NE(shown(contactPopoverCard(FloatingContactCardKind::email, "ada@example.com")),
              nullptr);
    // The count stays at the 1 from the first half, because a close through the popover's own
    // method is not reported.
    popover->close();
    scheduler.runDue();
    EXPECT_EQ(closings, 1);
}

} // namespace
