/*
 * Runs contact cards inside a real note view, from the mouse press to the stored record and the
 * undo step. Pointer events go to the text edit's viewport, not to the card, so they take the same
 * route as a user's. During a gesture the card's view changes while its record stays put; the
 * release writes the record. The tests call endHostingUndoStep() between changes, so that each
 * change becomes a step of its own with a name to check. Files, confirmations and prompts are
 * answered by the fixture or by callbacks set up beforehand.
 */
#include "ContactFixture.h"
#include "NoteTextViewDriver.h"
#include "editor/floating/FloatingSelectionReach.h"
#include "editor/links/TextLinks.h"
#include "editor/textview/reach/TextViewLinks.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/references/contacts/ContactPromptDialog.h"
#include "objects/references/contacts/FloatingContactCardView.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>

TEST(ContactCardHostingTest, TheFrameGrowsByTheMarginAndTheBadgeStrip)
{
    ContactFixture f;
    FloatingContactCard card = contactAt(60, 60);
    const double body = 200;
    // The bare frame adds a margin of 6 on each side. The first badge widens it by 24 more and the
    // second by 26, while the height stays at the body plus 12.
    EXPECT_EQ(f.hosting.frameFor(card).width(), body + 12);
    card.footnoteID = QUuid::createUuid();
    EXPECT_EQ(f.hosting.frameFor(card).width(), body + 36);
    f.reminded.insert(card.id);
    EXPECT_EQ(f.hosting.frameFor(card).width(), body + 62);
    EXPECT_EQ(f.hosting.frameFor(card).height(), 64 + 12);
    EXPECT_EQ(f.hosting.frameFor(card).origin, (Point{54, 54}));

    // Too wide for the note: shown at the column plus 18, the record keeps its width.
    card.widthPoints = 1000;
    f.add(card);
    const double column = layoutWidthOf(*f.view);
    // The card still carries its footnote and reminder, so the frame is the limited body plus the
    // full 62.
    EXPECT_EQ(f.cards.view(card.id)->frame().width(), std::min(620.0, column + 18) + 62);
    EXPECT_EQ(f.stored(card.id).widthPoints, 1000);
}

TEST(ContactCardHostingTest, DraggingMovesTheFrameLiveAndCommitsOneStep)
{
    ContactFixture f;
    const QUuid id = f.add(contactAt(60, 60));
    // Closes the step that added the card; otherwise the move could join it and the name checked
    // below would not be the move's.
    endHostingUndoStep();
    QWidget *viewport = textEditOf(*f.view).viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(150, 80));
    QTest::mouseMove(viewport, QPoint(200, 110));
    FloatingContactCardView *view = f.cards.view(id);
    EXPECT_TRUE(view->isDragging());
    // The pointer went 50 right and 30 down, so the frame goes from (54, 54) to (104, 84). The
    // record, which holds the body's corner, later gets (110, 90).
    EXPECT_EQ(view->frame().origin, (Point{104, 84}));
    EXPECT_EQ(f.stored(id).x, 60) << "nothing stored while dragging";
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(200, 110));
    EXPECT_EQ(f.stored(id).x, 110);
    EXPECT_EQ(f.stored(id).y, 90);
    EXPECT_EQ(f.cards.selectedID(), id) << "the press selected it";
    endHostingUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Move Contact"));

    // A drag that ends where it began records nothing.
    const int steps = f.undo().stepCount();
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(200, 110));
    QTest::mouseMove(viewport, QPoint(260, 150));
    // The pointer really leaves and comes back, so it is the unchanged end position that keeps the
    // undo list as it was, not the lack of a drag.
    QTest::mouseMove(viewport, QPoint(200, 110));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(200, 110));
    endHostingUndoStep();
    EXPECT_EQ(f.undo().stepCount(), steps);

    // Far to the left, the body stops at the container inset minus 9.
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(200, 110));
    QTest::mouseMove(viewport, QPoint(-300, 110));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(-300, 110));
    EXPECT_EQ(f.stored(id).x, textInsetOf(*f.view).width() - 9);

    // The earlier move was closed as its own step, so this takes back only the drag to the left
    // limit and returns to 110.
    f.undo().undo();
    EXPECT_EQ(f.stored(id).x, 110);
}

TEST(ContactCardHostingTest, ACardLeadingAMultiSelectionMovesItsFollowersAsMoveItems)
{
    ContactFixture f;
    const QUuid leader = f.add(contactAt(60, 60));
    const QUuid follower = f.add(contactAt(60, 200));
    // The leader is put into the selection first, then the follower; the press below lands on the
    // leader, whose body covers (60, 60) to (260, 124).
    extendFloatingMultiSelection(*f.view, leader);
    extendFloatingMultiSelection(*f.view, follower);
    endHostingUndoStep();
    QWidget *viewport = textEditOf(*f.view).viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(150, 80));
    QTest::mouseMove(viewport, QPoint(170, 80));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(170, 80));
    // Both move by the leader's 20, from 60 to 80, and share one step with the general name.
    EXPECT_EQ(f.stored(leader).x, 80);
    EXPECT_EQ(f.stored(follower).x, 80);
    endHostingUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Move Items"));
}

TEST(ContactCardHostingTest, TheCornerResizesWithinTheLimits)
{
    ContactFixture f;
    FloatingContactCard card = contactAt(60, 60, FloatingContactCardKind::phone);
    card.extraEmail = QStringLiteral("jane@example.com");
    card.address = QStringLiteral("1 Main St");
    card.widthPoints = 300;
    card.heightPoints = 100;
    const QUuid id = f.add(card);
    endHostingUndoStep();
    // The handles take presses only while the card is selected.
    f.hosting.select(id);
    // The body's lower right corner: (360, 160).
    QWidget *viewport = textEditOf(*f.view).viewport();
    // The press is 5 inside the corner. The size follows the distance from this point, not the
    // pointer's own position, so the grab causes no jump.
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(355, 155));
    QTest::mouseMove(viewport, QPoint(100, 100));
    FloatingContactCardView *view = f.cards.view(id);
    EXPECT_TRUE(view->isResizing());
    // The pointer asks for 300 − 255 = 45 by 100 − 55 = 45, and the minimum for two details takes
    // over.
    EXPECT_EQ(view->frame().size, (Size{240 + 12, 82 + 12})) << "the minimum for its details";
    // Measured from the press again, 40 right and 20 down, this gives 340 × 120; having been held
    // at the minimum on the way leaves no trace.
    QTest::mouseMove(viewport, QPoint(395, 175));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(395, 175));
    EXPECT_FALSE(view->isResizing());
    EXPECT_EQ(f.stored(id).widthPoints, 340);
    EXPECT_EQ(f.stored(id).heightPoints, 120);
    EXPECT_EQ(f.stored(id).x, 60);
    endHostingUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Resize Contact"));
}

TEST(ContactCardHostingTest, ACardStoredOutsideItsLimitsIsStoredAsShownWhenItsCornerIsPressed)
{
    ContactFixture f;
    // Its details need 240 × 82 and the left limit lies far to its right.
    FloatingContactCard card = contactAt(-500, 60, FloatingContactCardKind::phone);
    card.extraEmail = QStringLiteral("jane@example.com");
    card.address = QStringLiteral("1 Main St");
    card.widthPoints = 160;
    card.heightPoints = 48;
    const QUuid id = f.add(card);
    endHostingUndoStep();
    const Rect shown = f.cards.view(id)->frame();
    EXPECT_EQ(shown.size, (Size{240 + 12, 82 + 12}));
    EXPECT_EQ(f.stored(id).widthPoints, 160) << "shown within its limits, stored as it was";

    // The handles take presses only while the card is selected.
    f.hosting.select(id);
    // The point is taken from the frame as shown, past the margin of 6 and 5 inside the body's
    // corner, because the stored size would put it elsewhere.
    const QPoint corner(int(shown.minX() + 6 + 240 - 5), int(shown.minY() + 6 + 82 - 5));
    QWidget *viewport = textEditOf(*f.view).viewport();
    // No move comes between press and release, so the change stored below is the card's shown
    // frame and not the result of a drag.
    QTest::mousePress(viewport, Qt::LeftButton, {}, corner);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, corner);
    EXPECT_EQ(f.stored(id).widthPoints, 240);
    EXPECT_EQ(f.stored(id).heightPoints, 82);
    // The record keeps the body's corner, the frame's edge plus the margin, and so loses its −500.
    EXPECT_EQ(f.stored(id).x, shown.minX() + 6);
    EXPECT_EQ(f.cards.view(id)->frame(), shown);
    endHostingUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Resize Contact"));

    // Within its limits now, the same press records nothing.
    const int steps = f.undo().stepCount();
    QTest::mousePress(viewport, Qt::LeftButton, {}, corner);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, corner);
    endHostingUndoStep();
    EXPECT_EQ(f.undo().stepCount(), steps);
}

TEST(ContactCardHostingTest, DeletingTakesTheFootnoteAlongAndOneUndoBringsBoth)
{
    ContactFixture f;
    const QUuid id = f.add(contactAt(60, 60));
    EXPECT_FALSE(f.hosting.deleteSelected()) << "nothing selected";

    f.hosting.insertFootnote(id);
    const auto footnote = f.stored(id).footnoteID;
    ASSERT_TRUE(footnote);
    EXPECT_TRUE(f.footnotes.live.contains(*footnote));
    endHostingUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Insert Footnote"));
    EXPECT_EQ(f.cards.view(id)->marks().badgeCount(), 1);

    // Declined: everything stays.
    f.hosting.select(id);
    f.confirmDeletion = false;
    // The result tells that there was a selection to act on, not that the card is gone: it is true
    // here although the question was declined.
    EXPECT_TRUE(f.hosting.deleteSelected());
    EXPECT_EQ(f.asked, 1);
    EXPECT_EQ(f.cards.records().size(), 1);

    f.confirmDeletion = true;
    EXPECT_TRUE(f.hosting.deleteSelected());
    EXPECT_TRUE(f.cards.records().isEmpty());
    EXPECT_EQ(f.cards.view(id), nullptr);
    EXPECT_EQ(f.cards.selectedID(), std::nullopt);
    // The footnote has to go with its card, or the note would keep one that nothing refers to.
    EXPECT_FALSE(f.footnotes.live.contains(*footnote));
    endHostingUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Remove Contact"));
    f.undo().undo();
    ASSERT_EQ(f.cards.records().size(), 1);
    // A single undo brings the record back with the same footnote ID, so card and footnote were
    // removed in one step.
    EXPECT_EQ(f.stored(id).footnoteID, footnote);

    // The delete key reaches the kind through the host.
    f.hosting.select(id);
    EXPECT_TRUE(f.host().deleteSelectedFloatingObject());
    EXPECT_TRUE(f.cards.records().isEmpty());
}

TEST(ContactCardHostingTest, ActionsOpenThroughTheLinkHandlerOrBeepAndKeepTheSelection)
{
    ContactFixture f;
    FloatingContactCard card = contactAt(60, 60);
    card.address = QStringLiteral("1 Main St");
    const QUuid id = f.add(card);
    QStringList opened;
    bool handled = true;
    // The handler stands in for the system: it notes each link and reports success or failure
    // through a flag the test can flip later.
    textLinks(*f.view).linkClickHandler = [&](const QString &link) {
        opened.append(link);
        return handled;
    };

    // An e-mail card without a phone number cannot call.
    f.hosting.select(id);
    f.hosting.performAction(id, FloatingContactCardAction::call);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(f.cards.selectedID(), id);

    f.hosting.performAction(id, FloatingContactCardAction::email);
    EXPECT_EQ(opened, QStringList{QStringLiteral("mailto:jane@example.com")});
    // Opening the link clears the selection. The refused calls before and after this one leave it
    // alone.
    EXPECT_EQ(f.cards.selectedID(), std::nullopt);

    FloatingContactCard phone = f.stored(id);
    phone.extraPhone = QStringLiteral("+1 (555) 123-4567");
    // Puts in a changed copy under the same ID, so the card gains a number without passing through
    // the prompt.
    f.cards.reload({phone});
    f.hosting.select(id);
    handled = false;
    f.hosting.performAction(id, FloatingContactCardAction::text);
    // Spaces, brackets and dashes are taken out of the number and the leading plus stays: "+1
    // (555) 123-4567" becomes "+15551234567".
    EXPECT_EQ(opened.last(), QStringLiteral("sms:+15551234567"));
    EXPECT_EQ(f.beeps, 1);
    EXPECT_EQ(f.cards.selectedID(), id) << "nothing opened it";
}

TEST(ContactCardHostingTest, TheMenuOffersTheActionsAndEveryChange)
{
    ContactFixture f;
    FloatingContactCard card = contactAt(60, 60, FloatingContactCardKind::phone);
    // An empty array is still a value, unlike an unset photo, and that is enough for the menu to
    // offer "Remove Photo".
    card.avatarData = QByteArray();
    const QUuid id = f.add(card);
    const std::unique_ptr<QMenu> menu = f.cards.view(id)->makeContextMenu();
    QStringList titles;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            titles.append(action->menu() ? QStringLiteral("(colour)") : action->text());
    EXPECT_EQ(titles, (QStringList{"Call", "Message", "Copy Number", "Add to Contacts", "Rename…",
                                   "Add Info…", "Choose Photo…", "Remove Photo", "(colour)",
                                   "Insert Footnote…", "Set Reminder…", "Delete Contact"}));
    // Items run after the menu has closed.
    const auto trigger = [&](const QString &title) {
        // The same menu serves the whole test, so its items must act on the record as it is when
        // triggered, not as it was when the menu was built.
        for (QAction *action : menu->actions())
            if (action->text() == title)
                action->trigger();
        QCoreApplication::processEvents();
    };
    trigger(QStringLiteral("Remove Photo"));
    EXPECT_FALSE(f.stored(id).avatarData.has_value());
    endHostingUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Remove Contact Photo"));

    // "Choose Photo…": the open panel's file becomes the photo; a cancelled panel changes nothing.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("face.png"));
    QImage face(120, 80, QImage::Format_RGB32);
    face.fill(Qt::darkCyan);
    ASSERT_TRUE(face.save(path));
    // Left unset, this is a cancelled panel. The callback holds a reference to it, so the path
    // assigned later is seen without a new callback.
    std::optional<QString> chosen;
    f.hosting.chooseImageFile = [&chosen](QWidget *) {
        return chosen;
    };
    trigger(QStringLiteral("Choose Photo…"));
    EXPECT_FALSE(f.stored(id).avatarData.has_value());
    chosen = path;
    trigger(QStringLiteral("Choose Photo…"));
    ASSERT_TRUE(f.stored(id).avatarData.has_value());
    // The 120 × 80 picture is stored as a square with the length of its shorter side.
    EXPECT_EQ(QImage::fromData(*f.stored(id).avatarData).size(), QSize(80, 80));
    endHostingUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Change Contact Photo"));
    trigger(QStringLiteral("Delete Contact"));
    EXPECT_TRUE(f.cards.records().isEmpty());
}

TEST(ContactCardHostingTest, RenameTakesATrimmedNameAndIgnoresABlankOne)
{
    ContactFixture f;
    const QUuid id = f.add(contactAt(60, 60));
    // The answer is set up before rename() is called, because rename() returns only when the
    // prompt is done; the stored name is checked straight after it.
    answerPrompt<ContactNameDialog>([](ContactNameDialog &dialog) {
        EXPECT_EQ(dialog.nameField()->text(), QStringLiteral("Jane"));
        dialog.nameField()->setText(QStringLiteral("  Ada Lovelace \n"));
        // Return presses "Save", the default button.
        QTest::keyClick(dialog.nameField(), Qt::Key_Return);
    });
    f.hosting.rename(id);
    EXPECT_EQ(f.stored(id).name, QStringLiteral("Ada Lovelace"));
    endHostingUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Rename Contact"));

    answerPrompt<ContactNameDialog>([](ContactNameDialog &dialog) {
        dialog.nameField()->setText(QStringLiteral("   "));
        dialog.accept();
    });
    f.hosting.rename(id);
    // A good name is typed but the prompt is cancelled. Together with the blank name accepted
    // before, it must leave "Ada Lovelace" in place.
    answerPrompt<ContactNameDialog>([](ContactNameDialog &dialog) {
        dialog.nameField()->setText(QStringLiteral("Grace"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    f.hosting.rename(id);
    EXPECT_EQ(f.stored(id).name, QStringLiteral("Ada Lovelace"));
}

TEST(ContactCardHostingTest, AddInfoBeepsAtTheFirstWrongEntryAndKeepsWhatWasTyped)
{
    ContactFixture f;
    const QUuid id = f.add(contactAt(60, 60, FloatingContactCardKind::phone));
    answerPrompt<ContactInfoDialog>([&f](ContactInfoDialog &dialog) {
        EXPECT_EQ(dialog.phoneField()->text(), QStringLiteral("555-123-4567"));
        // Both wrong: the phone number is named first.
        dialog.phoneField()->clear();
        dialog.emailField()->setText(QStringLiteral("not an address"));
        dialog.addressField()->setText(QStringLiteral("  1 Main St "));
        dialog.accept();
        // A refused entry leaves the prompt open with the focus on the first wrong field.
        // Correcting the phone number moves the next refusal on to the e-mail address.
        EXPECT_EQ(f.beeps, 1);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.focusWidget(), dialog.phoneField());
        dialog.phoneField()->setText(QStringLiteral(" 555 987 6543 "));
        dialog.accept();
        EXPECT_EQ(f.beeps, 2);
        EXPECT_EQ(dialog.focusWidget(), dialog.emailField());
        // The spaces are still in the field: trimming happens on the way to the record and does
        // not alter what the user typed.
        EXPECT_EQ(dialog.addressField()->text(), QStringLiteral("  1 Main St "));
        dialog.emailField()->setText(QStringLiteral("jane@example.com\t"));
        dialog.accept();
    });
    f.hosting.addInfo(id);
    const FloatingContactCard &card = f.stored(id);
    // On a phone card the phone field edits the main value, while the e-mail address goes to the
    // extra field.
    EXPECT_EQ(card.value, QStringLiteral("555 987 6543"));
    EXPECT_EQ(card.extraEmail, QStringLiteral("jane@example.com"));
    EXPECT_EQ(card.address, QStringLiteral("1 Main St"));
    EXPECT_EQ(card.widthPoints, 240) << "grown to fit four actions";
    // Two details on the basic height: 48 + 2 × 17 = 82.
    EXPECT_EQ(card.heightPoints, 82);
    endHostingUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Add Info"));

    // Emptying the extra e-mail removes it; the body does not shrink.
    answerPrompt<ContactInfoDialog>([](ContactInfoDialog &dialog) {
        dialog.emailField()->clear();
        dialog.accept();
    });
    f.hosting.addInfo(id);
    EXPECT_EQ(f.stored(id).extraEmail, std::nullopt);
    // The address alone would need just 65, yet the height stays, since a change of details may
    // enlarge the body but not reduce it.
    EXPECT_EQ(f.stored(id).heightPoints, 82);
}

TEST(ContactCardHostingTest, APromptOutlivingItsCardOrNoteChangesNothing)
{
    ContactFixture f;
    const QUuid id = f.add(contactAt(60, 60));
    answerPrompt<ContactNameDialog>([&f](ContactNameDialog &dialog) {
        // Takes the card away while its prompt is open. The accepted name then finds no record,
        // and no undo step may appear for it.
        f.cards.reload({});
        dialog.nameField()->setText(QStringLiteral("Ada"));
        dialog.accept();
    });
    f.hosting.rename(id);
    EXPECT_TRUE(f.cards.records().isEmpty());
    EXPECT_FALSE(f.undo().canUndo());

    f.add(contactAt(60, 60));
    const QUuid other = f.cards.records().first().id;
    answerPrompt<ContactInfoDialog>([&f](ContactInfoDialog &dialog) {
        // takeWidget() hands the widget over, so deleting it destroys the note while addInfo() is
        // still waiting for the prompt. After that, addInfo() must not touch the note, and neither
        // may the test.
        delete f.area.takeWidget();
        dialog.accept();
    });
    f.hosting.addInfo(other);
    SUCCEED() << "the note closed while the prompt was open";
}
