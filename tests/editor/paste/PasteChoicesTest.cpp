/*
 * Pastes plain text with Ctrl+V and checks whether a menu opens, which choices it holds and what
 * each choice does to the text, the stored record and the undo history. Tests usually chain paste,
 * which returns the open menu, into choose, which triggers an item and closes the undo step,
 * before they read the record. Some call the chain's choice handlers directly to give them
 * payloads that the menu would not. The last two tests deal with geometry: where the menu is
 * anchored near the caret, and how an inserted object is scrolled into view.
 */
#include "EditorTestSupport.h"
#include "NoteHistoryDriver.h"
#include "editor/paste/PasteChain.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/TextScrollGuard.h"
#include "model/note/record/NoteRecord.h"
#include "model/objects/cards/FloatingContactCard.h"
#include "model/objects/cards/FloatingLinkPreview.h"
#include "model/objects/code/FloatingCodeBlock.h"
#include "objects/cards/countdown/CountdownHosting.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/views/FloatingViewReach.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

namespace {

// A note text view whose object changes land in a note record, as the bridge hands them on.
class PasteChoicesFixture : public TextViewFixture
{
public:
    PasteChoicesFixture()
    {
        // The mutation runs on stored immediately, so the record is up to date as soon as a choice
        // has been made.
        host().setRecordMutationHandler(
            [this](const FloatingKindSlotBase::RecordMutation &mutation) { mutation(stored); });
    }
    ~PasteChoicesFixture()
    {
        // Menus that a test left open are removed while the view that holds them still exists.
        for (QMenu *menu : view->findChildren<QMenu *>())
            delete menu;
    }

    FloatingObjectHost &host() const { return view->floatingObjectHost(); }

    // Ctrl+V with plain text on the clipboard; the menu it opened, if any.
    QMenu *paste(const QString &plain)
    {
        auto *data = new QMimeData;
        data->setText(plain);
        QGuiApplication::clipboard()->setMimeData(data);
        key(Qt::Key_V, Qt::ControlModifier);
        // The key press returns while the menu is still open, so the menu can be found as a child
        // of the view. Null means the text was pasted at once.
        const QList<QMenu *> menus = view->findChildren<QMenu *>();
        return menus.isEmpty() ? nullptr : menus.last();
    }
    static QStringList titles(const QMenu *menu)
    {
        QStringList list;
        for (const QAction *action : menu->actions())
            list.append(action->text());
        return list;
    }
    // Picks the menu item with this title.
    void choose(QMenu *menu, const QString &title)
    {
        // The menu must not be null. A title that matches no item triggers nothing, and the test
        // then fails on the missing result.
        for (QAction *action : menu->actions())
            if (action->text() == title)
                action->trigger();
        // Triggering an action from code does not close its menu, so that is done here before the
        // undo step ends.
        menu->close();
        endUndoStep();
    }

    NoteRecord stored;
};

} // namespace

// The rows mark the borders between kinds. One address with a trailing newline is still a contact,
// but two addresses on two lines are ordinary text; "example.com/page" counts as a link without a
// scheme, while an ftp link does not get the link menu.
TEST(PasteChoicesTest, EachKindOfPastedTextGetsItsMenuOrPastesAtOnce)
{
    const struct
    {
        const char *name;
        QString pasted;
        QStringList titles; // empty: pasted at once
    } cases[] = {
        {"an e-mail address",
         QStringLiteral("jane.doe@x.com\n"),
         {QStringLiteral("Paste as Contact"), QStringLiteral("Paste Normally")}},
        {"a phone number",
         QStringLiteral("+1 555 123 4567"),
         {QStringLiteral("Paste as Contact"), QStringLiteral("Paste Normally")}},
        {"a mail link",
         QStringLiteral("mailto:ann@example.org"),
         {QStringLiteral("Paste as Contact"), QStringLiteral("Paste Normally")}},
        {"a link without a scheme",
         QStringLiteral("example.com/page"),
         {QStringLiteral("Paste"), QStringLiteral("Paste as Object")}},
        {"a long text",
         QString(1300, u'z'),
         {QStringLiteral("Paste as Plain Text"), QStringLiteral("Paste as Text Block")}},
        {"an ordinary word", QStringLiteral("hello"), {}},
        {"two addresses on two lines", QStringLiteral("a@x.com\nb@x.com"), {}},
        {"a link to another scheme", QStringLiteral("ftp://example.com"), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PasteChoicesFixture fixture;
        QMenu *menu = fixture.paste(c.pasted);
        if (c.titles.isEmpty()) {
            EXPECT_EQ(menu, nullptr);
            // Text that is pasted at once must arrive unchanged, including the line break between
            // the two addresses.
            EXPECT_EQ(fixture.text(), c.pasted);
            continue;
        }
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(PasteChoicesFixture::titles(menu), c.titles);
        // While the menu is open nothing has been inserted yet; the text waits for the choice.
        EXPECT_TRUE(fixture.text().isEmpty());
    }
}

TEST(PasteChoicesTest, PasteAsContactAddsANamedCardAsOneUndoStep)
{
    PasteChoicesFixture fixture;
    const QString pasted = QStringLiteral("jane.doe@x.com");
    // The slot is the card plus a margin of 6 on each side: 300 + 12 = 312 and 64 + 12 = 76. The
    // card's own origin therefore lies 6 to the right of and below the slot's.
    const Size slot{312, 76};
    // Computed before the paste, because the new card would occupy this spot and change the
    // answer.
    const Point spot =
        fixture.host().freeInsertionOrigin(slot, fixture.host().fallbackInsertionOrigin(slot));
    fixture.choose(fixture.paste(pasted), QStringLiteral("Paste as Contact"));

    ASSERT_EQ(fixture.stored.floatingContactCards.size(), 1);
    const FloatingContactCard &card = fixture.stored.floatingContactCards.first();
    EXPECT_EQ(card.kind, FloatingContactCardKind::email);
    // The name is the part before the @ with its first letter in upper case; the dot stays, so
    // "jane.doe" becomes "Jane.doe".
    EXPECT_EQ(card.name, QStringLiteral("Jane.doe"));
    EXPECT_EQ(card.value, pasted);
    EXPECT_EQ(card.widthPoints, 300);
    EXPECT_EQ(card.heightPoints, 64);
    EXPECT_EQ(card.x, spot.x + 6);
    EXPECT_EQ(card.y, spot.y + 6);
    // The time comes from the fixture's own scheduler clock, which allows an exact comparison.
    EXPECT_EQ(card.addedAt, fixture.scheduler.clock().now());
    EXPECT_FALSE(card.avatarData || card.extraPhone || card.extraEmail || card.address);
    EXPECT_TRUE(fixture.text().isEmpty());
    EXPECT_EQ(noteHistory(*fixture.view).undoActionName(), QStringLiteral("Insert Contact"));

    fixture.view->undo();
    EXPECT_TRUE(fixture.stored.floatingContactCards.isEmpty());
}

// The card's value is the cleaned form: surrounding blanks are cut from the phone number and
// "mailto:" is dropped. A phone number offers no name, so the card is called "New Contact", while
// the mail link yields "Ann".
TEST(PasteChoicesTest, PhoneNumbersAndMailLinksMakeCardsOfTheirKind)
{
    const struct
    {
        const char *pasted;
        FloatingContactCardKind kind;
        const char *name;
        const char *value;
    } cases[] = {
        {" +1 555 123 4567 \n", FloatingContactCardKind::phone, "New Contact", "+1 555 123 4567"},
        {"mailto:ann@example.org", FloatingContactCardKind::email, "Ann", "ann@example.org"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pasted);
        PasteChoicesFixture fixture;
        fixture.choose(fixture.paste(QString::fromUtf8(c.pasted)),
                       QStringLiteral("Paste as Contact"));
        ASSERT_EQ(fixture.stored.floatingContactCards.size(), 1);
        EXPECT_EQ(fixture.stored.floatingContactCards[0].kind, c.kind);
        EXPECT_EQ(fixture.stored.floatingContactCards[0].name, QString::fromUtf8(c.name));
        EXPECT_EQ(fixture.stored.floatingContactCards[0].value, QString::fromUtf8(c.value));
    }
}

// Blanks and line breaks are ignored when the kind is recognised, but the text choices must still
// insert the string exactly as it was copied.
TEST(PasteChoicesTest, TextChoicesPasteTheStringAsItCameOverTheSelection)
{
    const struct
    {
        const char *name;
        QString pasted;
        const char *title;
    } cases[] = {
        {"Paste Normally", QStringLiteral(" jane.doe@x.com\n"), "Paste Normally"},
        {"Paste", QStringLiteral("example.com "), "Paste"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PasteChoicesFixture fixture;
        fixture.type(QStringLiteral("one two three"));
        // Position 4 with length 3 selects "two" in "one two three". The paste replaces it, so the
        // blanks on either side remain next to those of the pasted string.
        fixture.select(4, 3);
        fixture.choose(fixture.paste(c.pasted), QString::fromUtf8(c.title));
        EXPECT_EQ(fixture.text(), QStringLiteral("one ") + c.pasted + QStringLiteral(" three"));
        EXPECT_TRUE(fixture.stored.floatingContactCards.isEmpty());
        EXPECT_TRUE(fixture.stored.floatingLinkPreviews.isEmpty());
    }

    PasteChoicesFixture fixture;
    // 700 + 2 + 10 = 712 characters with an empty line between the parts, which must survive the
    // plain-text choice.
    const QString longText = QString(700, u'a') + QStringLiteral("\n\n") + QString(10, u'b');
    fixture.choose(fixture.paste(longText), QStringLiteral("Paste as Plain Text"));
    EXPECT_EQ(fixture.text(), longText);
}

TEST(PasteChoicesTest, PasteAsObjectAddsALinkCard)
{
    PasteChoicesFixture fixture;
    fixture.choose(fixture.paste(QStringLiteral("WWW.Example.com/a?b=1")),
                   QStringLiteral("Paste as Object"));
    ASSERT_EQ(fixture.stored.floatingLinkPreviews.size(), 1);
    const FloatingLinkPreview &card = fixture.stored.floatingLinkPreviews.first();
    EXPECT_EQ(card.urlString, QStringLiteral("https://www.example.com/a?b=1"));
    EXPECT_EQ(card.domain, QStringLiteral("example.com"));
    EXPECT_EQ(card.widthPoints, 250);
    EXPECT_EQ(card.heightPoints, 56);
    EXPECT_EQ(noteHistory(*fixture.view).undoActionName(), QStringLiteral("Insert Link"));
    EXPECT_TRUE(fixture.text().isEmpty());
}

TEST(PasteChoicesTest, PasteAsTextBlockAddsASelectedTextBlock)
{
    PasteChoicesFixture fixture;
    const QString longText = QString(1250, u'q');
    fixture.choose(fixture.paste(longText), QStringLiteral("Paste as Text Block"));
    ASSERT_EQ(fixture.stored.floatingCodeBlocks.size(), 1);
    const FloatingCodeBlock &block = fixture.stored.floatingCodeBlocks.first();
    EXPECT_TRUE(block.isTextBlock());
    EXPECT_EQ(block.code, longText);
    EXPECT_EQ(block.height, 150);
    // The new block is left selected, identified by its kind together with its id.
    EXPECT_EQ(fixture.host().selectedObject(), std::make_pair(FloatingKind::codeBlock, block.id));
    EXPECT_EQ(noteHistory(*fixture.view).undoActionName(), QStringLiteral("Insert Text Block"));
}

// Calls the handlers without a menu. Contacts must come as a string that reads as a contact, links
// as a QUrl and texts as a string; any other payload has to leave the record, text and history
// untouched.
TEST(PasteChoicesTest, ChoicesWithoutTheirPayloadOrInAnImagesOnlyViewChangeNothing)
{
    PasteChoicesFixture fixture;
    fixture.view->restrictDropsToImagesOnly = true;
    fixture.view->pasteChain().pasteContactAsCardSelected(QStringLiteral("jane.doe@x.com"));
    // The restriction is lifted again so that the following calls are turned down for their
    // payload and not for the view's mode.
    fixture.view->restrictDropsToImagesOnly = false;
    fixture.view->pasteChain().pasteContactAsCardSelected(QStringLiteral("not a contact"));
    // The type decides here: a mail address inside a QUrl is refused for a contact, just as a web
    // address in a string is refused for a link on the next line.
    fixture.view->pasteChain().pasteContactAsCardSelected(QUrl(QStringLiteral("mailto:a@b.com")));
    fixture.view->pasteChain().pasteLinkAsObjectSelected(QStringLiteral("https://example.com"));
    fixture.view->pasteChain().pasteLargeAsTextBlockSelected(QVariant());
    // A number must not be converted to the text "42".
    fixture.view->pasteChain().pasteChoiceAsTextSelected(42);
    endUndoStep();
    // Comparing with a default record covers every kind of object at once.
    EXPECT_EQ(fixture.stored, NoteRecord());
    EXPECT_TRUE(fixture.text().isEmpty());
    EXPECT_FALSE(noteHistory(*fixture.view).canUndo());

    // The images-only view still takes links and text blocks.
    fixture.view->restrictDropsToImagesOnly = true;
    fixture.view->pasteChain().pasteLinkAsObjectSelected(
        QUrl(QStringLiteral("https://example.com")));
    fixture.view->pasteChain().pasteLargeAsTextBlockSelected(QStringLiteral("text"));
    EXPECT_EQ(fixture.stored.floatingLinkPreviews.size(), 1);
    EXPECT_EQ(fixture.stored.floatingCodeBlocks.size(), 1);
}

TEST(PasteChoicesTest, TheMenuOriginStaysInTheVisiblePartNearTheCaret)
{
    PasteChoicesFixture fixture;
    // Enough lines to make the text taller than the visible part, so the view has to scroll to
    // keep the caret in sight.
    for (int i = 0; i < 40; ++i)
        fixture.key(Qt::Key_Return);
    fixture.type(QStringLiteral("end"));
    const QScrollBar *bar = fixture.area.verticalScrollBar();
    const double top = fixture.view->visibleTop();
    const double bottom = top + fixture.area.viewport()->height();
    // The argument is the height to keep free below the origin, which is why the checks add 4
    // before comparing with the bottom edge.
    const Point origin = fixture.view->pasteChain().caretInsertionOrigin(4);
    const QRect caret = fixture.view->cursorRect();
    EXPECT_GT(bar->value(), 0);
    EXPECT_GE(origin.y, top);
    EXPECT_LE(origin.y + 4, bottom);
    // cursorRect is relative to the text view's viewport, so the viewport's offset is added to get
    // the view coordinates that the origin uses.
    EXPECT_NEAR(origin.x, caret.left() + fixture.view->viewport()->pos().x(), 1);

    // A caret scrolled out of sight: the origin is kept inside the visible part.
    fixture.area.verticalScrollBar()->setValue(0);
    // The caret is still on the last line, far below, so an origin taken from it alone would lie
    // under the bottom edge.
    const Point held = fixture.view->pasteChain().caretInsertionOrigin(4);
    EXPECT_LE(held.y + 4, fixture.view->visibleTop() + fixture.area.viewport()->height());
}

// Runs the same reveal twice. Without a hold the object comes into view with a margin of 12; with
// the hold the scroll position must stay at 0.
TEST(PasteChoicesTest, AnInsertedObjectIsRevealedWithItsMarginUnlessScrollingIsHeld)
{
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "free");
        PasteChoicesFixture fixture;
        // The empty lines make the document tall enough to have somewhere to scroll to.
        for (int i = 0; i < 60; ++i)
            fixture.key(Qt::Key_Return);
        fixture.area.verticalScrollBar()->setValue(0);
        // The hold ends 5 seconds of uptime from now, so it is still in force when the scheduled
        // reveal runs.
        if (held)
            fixture.view->scrollGuard().setSuppressScrollToVisibleUntil(
                fixture.view->systemUptime() + 5);
        // A kind that shows views, far below the visible part.
        CountdownHosting &countdowns = CountdownHosting::install(fixture.host());
        FloatingCountdown countdown;
        countdown.id = QUuid::createUuid();
        countdown.x = 40;
        countdown.y = 900;
        // The countdown is handed to its hosting directly instead of being pasted, so the only
        // reveal is the one requested below.
        countdowns.apply({countdown});
        const QUuid id = countdown.id;
        fixture.view->revealInsertedObject(id);
        EXPECT_EQ(fixture.area.verticalScrollBar()->value(), 0) << "waits for the next turn";
        // The reveal is queued, not done in the call, so the scheduler has to run before the
        // position can change.
        fixture.scheduler.runDue();
        const double top = fixture.view->visibleTop();
        const double bottom = top + fixture.area.viewport()->height();
        // The empty rectangle only stands in when no view is live. The free branch asserts the
        // view before it reads the frame, and the held branch does not use it.
        const Rect frame =
            fixture.host().liveView(id) ? floatingViewFrame(*fixture.host().liveView(id)) : Rect{};
        if (held) {
            EXPECT_EQ(fixture.area.verticalScrollBar()->value(), 0);
        } else {
            ASSERT_NE(fixture.host().liveView(id), nullptr);
            // The frame plus its margin must fit between the top and bottom edges; the 1 leaves
            // room for rounding, as a scroll bar holds whole numbers.
            EXPECT_LE(frame.maxY() + 12, bottom + 1);
            EXPECT_GE(frame.minY() - 12, top - 1);
        }
    }
}
