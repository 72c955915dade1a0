/*
 * Sends key events straight to the view's overview key handler and checks two things: whether the
 * key was taken, and what it did to the selection, the search, the quick jot, the file preview and
 * the notes. A case arranges notes, filter and callbacks first, then inFront() brings the view up
 * with them. Outcomes are read from the view, from its state and from events, the log that the
 * recording callbacks write. Deleting a note takes two steps: the key leaves a completion in
 * completions, and the test runs it by hand as the manager would.
 */
#include "FullPictureKeyFixture.h"
#include "library/fullpicture/view/FanCardStage.h"
#include "objects/preview/GridQuickLookController.h"
#include "widgets/fan/cards/FanCardSlot.h"
#include "windows/services/SharedFilePreview.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGraphicsProxyWidget>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QLineEdit>

using namespace Qt::StringLiterals;

namespace {

class FullPictureKeysTest : public FullPictureKeyFixture
{
protected:
    void SetUp() override
    {
        FullPictureKeyFixture::SetUp();
        // Test ids count from 1 and indexes from 0, so inFront(1) centres fanTestID(2).
        notes = fanTestNotes(3);
    }
    void TearDown() override
    {
        // The preview is reached through static functions and belongs to no fixture. Left open, as
        // the last test here leaves it, it could still be up and take Escape and Space from a
        // later test.
        SharedFilePreview::close();
        FullPictureKeyFixture::TearDown();
    }
    // The text is the control character such a key carries: F is the sixth letter, so Ctrl+F comes
    // with 0x06.
    bool ctrl(Qt::Key code, const QString &text)
    {
        return press(Qt::Key(code), text, Qt::ControlModifier);
    }
    // Files that exist, for the preview to show.
    QString attachment(const QString &name)
    {
        const QString path = files.filePath(name);
        QFile file(path);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile
        // in a function that returns a string.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("text");
        return path;
    }
    // Each test has its own fixture object and so its own directory. It is removed with the
    // fixture, after TearDown has closed the preview that may be showing a file from it.
    QTemporaryDir files;
};

TEST_F(FullPictureKeysTest, KeysForOtherWindowsDialogsAndMenusPassOn)
{
    inFront(1);
    QWidget other;
    // press() passes the view itself as the second argument, so a foreign window and no window at
    // all have to be tried by calling the handler directly.
    EXPECT_FALSE(view->handleOverviewKeyDown(key(Qt::Key_Return, u"\r"_s), &other));
    EXPECT_FALSE(view->handleOverviewKeyDown(key(Qt::Key_Return, u"\r"_s), nullptr));
    EXPECT_FALSE(ctrl(Qt::Key_W, u"\x17"_s));
    EXPECT_FALSE(ctrl(Qt::Key_N, u"\x0e"_s));
    EXPECT_FALSE(press(Qt::Key_Left, {}, Qt::MetaModifier));
    EXPECT_FALSE(press(Qt::Key_A, u"a"_s, Qt::MetaModifier));
    EXPECT_TRUE(events.isEmpty());
    EXPECT_FALSE(state->fanQuickJotNoteID());

    QDialog dialog(view.get());
    dialog.setWindowModality(Qt::WindowModal);
    dialog.show();
    // The same two keys select a note and open a jot when no dialog is up, so the dialog must be
    // known to be modal before they are sent; otherwise the checks could run too early.
    ASSERT_TRUE(processEventsUntil([] { return QApplication::activeModalWidget() != nullptr; }));
    EXPECT_FALSE(press(Qt::Key_Return, u"\r"_s));
    EXPECT_FALSE(press(Qt::Key_A, u"a"_s));
    EXPECT_TRUE(events.isEmpty());
    EXPECT_FALSE(state->fanQuickJotNoteID());
}

TEST_F(FullPictureKeysTest, TheProgramsOwnShortcutsPassOnAndOtherAltKeysType)
{
    // Called here first so that inFront(), which sets up recording only while onSelect is empty,
    // leaves the callbacks as this test arranges them.
    recordViewReports();
    callbacks.isAppShortcut = [](const QKeyEvent &event) {
        return event.key() == Qt::Key_F && event.modifiers() == Qt::AltModifier;
    };
    inFront(1);
    // Both keys carry Alt and a printable character, so only the callback's answer tells this one
    // from the Alt+E below.
    EXPECT_FALSE(press(Qt::Key_F, u"ƒ"_s, Qt::AltModifier));
    EXPECT_FALSE(state->fanQuickJotNoteID());
    EXPECT_TRUE(state->fanQuickJotPendingKeyEvents().empty());

    // Another Alt key types its character into a jot.
    EXPECT_TRUE(press(Qt::Key_E, u"é"_s, Qt::AltModifier));
    EXPECT_EQ(state->fanQuickJotNoteID(), fanTestID(2));
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(FullPictureKeysTest, SpaceTabAndReturnNeverOpenAJot)
{
    inFront(1);
    // A menu that waits in its own event loop would keep press() from returning. The closer's
    // timer still fires inside that loop and ends it.
    const MenuCloser menus;
    EXPECT_TRUE(press(Qt::Key_Space, u" "_s));
    EXPECT_TRUE(press(Qt::Key_Tab, u"\t"_s));
    EXPECT_TRUE(press(Qt::Key_Return, u"\r"_s));
    EXPECT_TRUE(press(key(Qt::Key_Enter, u"\r"_s, Qt::KeypadModifier, enterScanCode)));
    EXPECT_TRUE(press(Qt::Key_Up));
    EXPECT_FALSE(state->fanQuickJotNoteID());
    EXPECT_TRUE(state->fanQuickJotPendingKeyEvents().empty());
    // Five keys were taken but only four selections reported: one of the keys does something other
    // than select.
    EXPECT_EQ(events, (QStringList{u"select 2"_s, u"select 2"_s, u"select 2"_s, u"select 2"_s}));
}

TEST_F(FullPictureKeysTest, TextFieldsKeepTheirKeysWhereverTheySit)
{
    inFront();
    auto *field = new QLineEdit(view.get());
    field->show();
    field->setFocus();
    ASSERT_TRUE(processEventsUntil([field] { return field->hasFocus(); }));
    EXPECT_FALSE(press(Qt::Key_A, u"a"_s));
    EXPECT_FALSE(press(Qt::Key_Left));
    EXPECT_FALSE(press(Qt::Key_Escape, u"\x1b"_s));
    // With this field gone, the second half depends on the embedded one alone.
    delete field;

    // One inside a scene with the keyboard, as the quick jot's text sits in a card.
    auto *stage = new QGraphicsView(view.get());
    auto *scene = new QGraphicsScene(stage);
    stage->setScene(scene);
    // Made without a parent because a scene embeds only top-level widgets. The proxy then owns the
    // field, the scene the proxy, the stage the scene and the view the stage.
    auto *embedded = new QLineEdit;
    scene->addWidget(embedded);
    stage->show();
    // Focus is needed at both levels: the stage holds it in the window, and the scene passes it to
    // the field inside.
    stage->setFocus();
    embedded->setFocus();
    ASSERT_TRUE(processEventsUntil([embedded] { return embedded->hasFocus(); }));
    EXPECT_FALSE(press(Qt::Key_A, u"a"_s));
    EXPECT_FALSE(press(Qt::Key_Backspace, u"\b"_s));
    EXPECT_FALSE(state->fanQuickJotNoteID());
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(FullPictureKeysTest, CtrlFOpensTheSearchAndEscapeWalksBackOutOfIt)
{
    inFront();
    EXPECT_TRUE(ctrl(Qt::Key_F, u"\x06"_s));
    EXPECT_TRUE(view->fanSearchExpanded());
    state->setSearchText(u"ab"_s);
    // The request is a running counter, so the test compares it with its earlier value. Clearing
    // the text raises it by one, which asks for the search field to be focused again.
    const int focusRequest = view->fanSearchFocusRequest();

    EXPECT_TRUE(press(Qt::Key_Escape, u"\x1b"_s));
    EXPECT_TRUE(state->searchText().isEmpty());
    EXPECT_TRUE(view->fanSearchExpanded());
    EXPECT_EQ(view->fanSearchFocusRequest(), focusRequest + 1);
    EXPECT_TRUE(press(Qt::Key_Escape, u"\x1b"_s));
    EXPECT_FALSE(view->fanSearchExpanded());
    EXPECT_TRUE(events.isEmpty());
    // The first Escape emptied the text and the second folded the search away. Only this third one
    // finds nothing left to undo and reaches the overview.
    EXPECT_TRUE(press(Qt::Key_Escape, u"\x1b"_s));
    EXPECT_EQ(events, QStringList{u"dismiss"_s});
}

TEST_F(FullPictureKeysTest, EscapeWithdrawsTheOfferThenClosesTheJotThenTheOverview)
{
    reminders.answer = ParsedReminder{Date(7200), std::nullopt, u"at 2"_s};
    inFront();
    jot(u"lunch at 2"_s);
    // Submitting finds the reminder set above and stops at the offer, which gives Escape three
    // layers to undo: offer, jot, overview.
    view->submitQuickJot();
    ASSERT_TRUE(state->fanQuickJotConfirmDate());

    EXPECT_TRUE(press(Qt::Key_Escape, u"\x1b"_s));
    EXPECT_FALSE(state->fanQuickJotConfirmDate());
    EXPECT_EQ(state->fanQuickJotNoteID(), fanTestID(1));
    EXPECT_TRUE(press(Qt::Key_Escape, u"\x1b"_s));
    EXPECT_FALSE(state->fanQuickJotNoteID());
    // Escape throws the draft away: the text is emptied and no save is attempted.
    EXPECT_TRUE(state->fanQuickJotDraft().text().isEmpty());
    EXPECT_TRUE(jots.isEmpty());
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(press(Qt::Key_Escape, u"\x1b"_s));
    EXPECT_EQ(events, QStringList{u"dismiss"_s});
}

TEST_F(FullPictureKeysTest, TheTourMayTakeEscape)
{
    bool tourTakes = true;
    recordViewReports();
    // Returning true uses the key up, so press() reports it taken while the jot stays open. The
    // flag is captured by reference so that the answer can change without building the view again.
    callbacks.onFanEscape = [&tourTakes] {
        return tourTakes;
    };
    inFront();
    jot(u"keep"_s);
    EXPECT_TRUE(press(Qt::Key_Escape, u"\x1b"_s));
    EXPECT_EQ(state->fanQuickJotNoteID(), fanTestID(1));
    tourTakes = false;
    EXPECT_TRUE(press(Qt::Key_Escape, u"\x1b"_s));
    EXPECT_FALSE(state->fanQuickJotNoteID());
}

TEST_F(FullPictureKeysTest, DownSavesTheJotAndClosesUnlessTheNoteRefusesIt)
{
    // Makes the save fail. jots counts attempts, refused ones included, so it reads 1 after the
    // refusal and 2 after the retry that succeeds.
    jotSaves = false;
    inFront();
    jot(u"later"_s);
    // With the jot open and its text focused, Down goes on to the text.
    EXPECT_FALSE(press(Qt::Key_Down));
    EXPECT_TRUE(events.isEmpty());
    // Called directly, since press() has just been seen to leave Down alone.
    EXPECT_TRUE(view->handleFanKey(key(Qt::Key_Down)));
    EXPECT_EQ(jots.size(), 1);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(state->fanQuickJotNoteID(), fanTestID(1));

    jotSaves = true;
    EXPECT_TRUE(view->handleFanKey(key(Qt::Key_Down)));
    EXPECT_EQ(jots.size(), 2);
    EXPECT_EQ(events, QStringList{u"dismiss"_s});
}

TEST_F(FullPictureKeysTest, DeleteInAFolderTakesTheCardOutOfItOnly)
{
    const QUuid work = QUuid::createUuid();
    NoteFolder folder;
    folder.id = work;
    folder.name = u"Work"_s;
    folders = {folder};
    notes = {fanTestNote(1, {}, {work}), fanTestNote(2, {}, {work}), fanTestNote(3)};
    // The filter shows notes 1 and 2 only, so index 1 is note 2. Once that is taken out no card
    // follows it, and the selection falls back to note 1.
    filter = FolderFilter::folder(work);
    QStringList removed;
    recordViewReports();
    callbacks.onRemoveNoteFromFolder = [&removed](const QUuid &note, const QUuid &from) {
        removed.append(QStringLiteral("%1 from %2").arg(fanTestNumber(note)).arg(from.toString()));
    };
    inFront(1);

    EXPECT_TRUE(press(Qt::Key_Delete, u"\x7f"_s));
    EXPECT_EQ(removed, QStringList{u"2 from %1"_s.arg(work.toString())});
    EXPECT_EQ(filteredIDs(), QList<QUuid>{fanTestID(1)});
    // Note 3 and the removed note are still there: only the folder's id was taken from note 2.
    EXPECT_EQ(state->allNotes().size(), 3);
    EXPECT_FALSE(state->allNotes().at(1).folderIDs.contains(work));
    EXPECT_EQ(view->selectedNoteID(), fanTestID(1));
    EXPECT_TRUE(events.isEmpty());

    // The last one out closes the overview.
    EXPECT_TRUE(press(Qt::Key_Backspace, u"\b"_s));
    EXPECT_TRUE(filteredIDs().isEmpty());
    EXPECT_EQ(events, QStringList{u"dismiss"_s});
}

TEST_F(FullPictureKeysTest, DeleteInAllNotesDeletesTheNoteOnceTheManagerHas)
{
    notes = fanTestNotes(2);
    inFront(1);
    EXPECT_TRUE(press(Qt::Key_Delete, u"\x7f"_s));
    EXPECT_EQ(events, QStringList{u"delete empty 2"_s});
    // Until the manager has deleted it the card stays.
    EXPECT_EQ(filteredIDs().size(), 2);
    ASSERT_EQ(completions.size(), 1);
    // Plays the manager reporting that the note is deleted. Taking the completion out of the list
    // lets the next size check count only the new one.
    completions.takeFirst()();
    EXPECT_EQ(filteredIDs(), QList<QUuid>{fanTestID(1)});
    EXPECT_EQ(view->selectedNoteID(), fanTestID(1));
    EXPECT_EQ(view->selectedIndex(), 0);

    EXPECT_TRUE(press(Qt::Key_Delete, u"\x7f"_s));
    ASSERT_EQ(completions.size(), 1);
    completions.takeFirst()();
    EXPECT_TRUE(filteredIDs().isEmpty());
    EXPECT_EQ(events.last(), u"dismiss"_s);

    // Nothing centred: taken, and nothing happens.
    events.clear();
    EXPECT_TRUE(press(Qt::Key_Delete, u"\x7f"_s));
    EXPECT_TRUE(press(Qt::Key_Return, u"\r"_s));
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(FullPictureKeysTest, TheNeighbourSlidesIntoTheRemovedCardsPlace)
{
    inFront(1);
    FanCardSlot *next = view->cardStage().card(fanTestID(3));
    ASSERT_TRUE(next);
    // Read before the deletion, to show afterwards that the card starts from where it stood.
    const double from = next->shownPose().xOffset;
    EXPECT_TRUE(press(Qt::Key_Delete, u"\x7f"_s));
    ASSERT_EQ(completions.size(), 1);
    completions.takeFirst()();
    ASSERT_EQ(view->selectedNoteID(), fanTestID(3));
    // The same slot object must be reused: a fresh one would have no earlier position to slide
    // from.
    ASSERT_EQ(view->cardStage().card(fanTestID(3)), next);
    // Still on its way from beside the centre; in the centre once the spring has settled.
    EXPECT_DOUBLE_EQ(next->shownPose().xOffset, from);
    scheduler.advanceSeconds(1);
    EXPECT_NEAR(next->shownPose().xOffset, 0, 1e-6);
}

TEST_F(FullPictureKeysTest, ACompletionAfterTheOverviewWentDoesNothing)
{
    inFront();
    EXPECT_TRUE(press(Qt::Key_Delete, u"\x7f"_s));
    ASSERT_EQ(completions.size(), 1);
    // The completion outlives the view here. Nothing is checked after it runs, as a use of the
    // destroyed view would show itself as a crash or a memory checker's report.
    view.reset();
    completions.takeFirst()();
}

TEST_F(FullPictureKeysTest, ArrowsStepTheFan)
{
    // Starts in the middle of three cards, so there is room both ways: 1 to 2, then back to 1 and
    // 0.
    inFront(1);
    EXPECT_TRUE(press(Qt::Key_Right));
    EXPECT_EQ(view->selectedIndex(), 2);
    EXPECT_TRUE(press(Qt::Key_Left));
    EXPECT_TRUE(press(Qt::Key_Left));
    EXPECT_EQ(view->selectedIndex(), 0);
}

TEST_F(FullPictureKeysTest, ThePreviewTakesEscapeAndSpaceAndKeepsItsOtherKeys)
{
    // The preview is asked before the key's window is looked at: Escape with a null window is
    // taken below, while without a preview a null window makes the handler pass a key on.
    inFront();
    SharedFilePreview::present({attachment(u"a.txt"_s)}, 0);
    ASSERT_TRUE(SharedFilePreview::isVisible());
    EXPECT_FALSE(press(Qt::Key_Left));
    EXPECT_FALSE(press(Qt::Key_A, u"a"_s));
    // Wherever the key went.
    EXPECT_TRUE(view->handleOverviewKeyDown(key(Qt::Key_Escape, u"\x1b"_s), nullptr));
    EXPECT_FALSE(SharedFilePreview::isVisible());
    EXPECT_FALSE(state->fanQuickJotNoteID());
    EXPECT_TRUE(events.isEmpty());

    // Escape closed the preview, so it is opened again for Space. That key would otherwise select
    // the centred note, and the empty log shows that it did not.
    SharedFilePreview::present({attachment(u"a.txt"_s)}, 0);
    EXPECT_TRUE(press(Qt::Key_Space, u" "_s));
    EXPECT_FALSE(SharedFilePreview::isVisible());
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(FullPictureKeysTest, SpaceOverAChipPreviewsThatNotesFilesFromIt)
{
    const QString first = attachment(u"one.txt"_s);
    const QString second = attachment(u"two.txt"_s);
    const auto floater = [](const QString &path, FloaterThumb::Kind kind) {
        FloaterThumb thumb;
        thumb.kind = kind;
        thumb.sidecarURL = QUrl::fromLocalFile(path);
        return thumb;
    };
    // Only the file and the image reach the preview; the folder and the blank thumb are left out.
    // The second path is therefore at index 1 there, although it is at index 3 here.
    notes[2].floaters = {floater(first, FloaterThumb::Kind::file),
                         floater(files.filePath(u"folder"_s), FloaterThumb::Kind::folder),
                         FloaterThumb{}, floater(second, FloaterThumb::Kind::image)};
    inFront();
    // Note 1 is centred while the pointer is over note 3, so the files can only have come from the
    // hovered card.
    state->setGridHoveredNoteID(fanTestID(3));
    state->setHoveredChipURL(QUrl::fromLocalFile(second));

    EXPECT_TRUE(press(Qt::Key_Space, u" "_s));
    const GridQuickLookController &preview = GridQuickLookController::shared();
    EXPECT_EQ(preview.files(), (QStringList{first, second}));
    EXPECT_EQ(preview.currentIndex(), 1);
    EXPECT_TRUE(events.isEmpty());
    // Space closes a preview that is showing, so it has to be closed before the next Space can
    // open one.
    SharedFilePreview::close();

    // A card no longer shown: the hovered file alone.
    state->setGridHoveredNoteID(QUuid::createUuid());
    EXPECT_TRUE(press(Qt::Key_Space, u" "_s));
    EXPECT_EQ(preview.files(), QStringList{second});
}

} // namespace
