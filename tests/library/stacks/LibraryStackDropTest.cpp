/*
 * Drives stack cards as drag sources and drop targets and reads the outcome back from the saved
 * stack library, the undo stack and the pane state's picker and error message. Tests seed notes,
 * fill the library, then show the pane; state() goes through the pane, so nothing can ask it
 * earlier. Drops take one of two routes: dropOnCard sends Qt drag events to the card widget, while
 * acceptStackDrop is called directly when just the reading of the text matters.
 */
#include "LibraryStacksPaneFixture.h"
#include "model/library/stacks/StackDropPayload.h"
#include "model/stacks/saved/SavedStackLibrary.h"
#include "model/values/Identifier.h"

#include <QtCore/QMimeData>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>

using namespace Qt::StringLiterals;

// Stack cards as drag sources and drop targets, over the real stack controller.
class LibraryStackDropTest : public LibraryStacksPaneFixture
{
protected:
    // A drag of `text` enters the card and is dropped there, as the window system delivers it;
    // whether the card took the drop, and whether it took the drag on entering.
    struct CardDrop
    {
        // Taken from the enter event alone, so it can be true although the drop is later refused.
        bool entered = false;
        // Read from the state's drop targets after the move event, while the drag is still over
        // the card.
        bool highlighted = false;
        // Stays false when the move was refused, because no drop event is sent then.
        bool dropped = false;
    };
    // Sends enter and move, then either leave or drop, and notes the answer after each step. The
    // card must be in the grid, so the pane has to be showing.
    CardDrop dropOnCard(const QUuid &stackID, const QString &text)
    {
        LibraryStackCard *card = pane->grid()->card(stackID);
        EXPECT_NE(card, nullptr);
        // The expectation above has already recorded the failure; returning all false avoids using
        // a null card.
        if (!card)
            return {};
        // The events hold just a pointer to this data, so it has to outlive all of them.
        QMimeData data;
        data.setText(text);
        const QPoint centre = card->rect().center();
        CardDrop result;
        QDragEnterEvent enter(centre, Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(card, &enter);
        result.entered = enter.isAccepted();
        QDragMoveEvent move(centre, Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton,
                            Qt::NoModifier);
        QApplication::sendEvent(card, &move);
        // Has to be read here: the drop ends the highlight, so a later look would find nothing.
        result.highlighted = state().dropTargets().contains(stackID);
        // Qt delivers no drop to a widget that refused the last move; the drag ends with a leave
        // instead, which lets the card finish its drag handling.
        if (!move.isAccepted()) {
            QDragLeaveEvent leave;
            QApplication::sendEvent(card, &leave);
            return result;
        }
        QDropEvent drop(centre, Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(card, &drop);
        result.dropped = drop.isAccepted();
        return result;
    }

    // Joins the ids behind the "stacks:" prefix: A and B with the default separator give
    // "stacks:A,B". With a single id the separator does not appear at all, so a caller who wants
    // an empty piece must append it.
    static QString stacksPayload(const QList<QUuid> &ids, const QString &separator = u","_s)
    {
        QStringList texts;
        for (const QUuid &id : ids)
            texts.append(Identifier::text(id));
        return u"stacks:"_s + texts.join(separator);
    }
};

TEST_F(LibraryStackDropTest, OnlyALibraryStackIsDraggedAsItsPrefixedIdentifier)
{
    const QList<QUuid> ids = launchWithNotes(2);
    const Entry trip = namedEntry({ids[0]}, u"Trip"_s);
    const Entry copy = namedEntry({ids[1]}, u"Copy"_s);
    savedStacks().setEntries({trip});
    savedStacks().setBookmarks({copy});
    showPane();

    const std::optional<QString> payload = state().stackDragPayload(trip);
    ASSERT_TRUE(payload);
    // Spelled out with QUuid's own formatting instead of Identifier::text, so the upper-case form
    // without braces is pinned apart from that helper.
    EXPECT_EQ(*payload, u"stacks:" + trip.id.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_FALSE(state().stackDragPayload(copy)) << "saved stacks are not dragged";
}

TEST_F(LibraryStackDropTest, AStackDroppedOnAnotherJoinsItAndUndoSeparatesThemAgain)
{
    const QList<QUuid> ids = launchWithNotes(5);
    // Three notes here and two in Work, so a complete join holds 3 + 2 = 5.
    const Entry trip = namedEntry(ids.mid(0, 3), u"Trip"_s);
    const Entry work = namedEntry(ids.mid(3, 2), u"Work"_s);
    savedStacks().setEntries({trip, work});
    showPane();

    // Reading the payload without a check relies on trip being a library stack; a saved stack has
    // none.
    const CardDrop onItself = dropOnCard(trip.id, *state().stackDragPayload(trip));
    EXPECT_TRUE(onItself.highlighted);
    EXPECT_FALSE(onItself.dropped) << "a stack dropped on its own card";
    EXPECT_EQ(savedStacks().entries(), (QList<Entry>{trip, work}));

    // The dragged stack is the one that goes: Work's notes move into Trip, which keeps its id.
    const CardDrop joined = dropOnCard(trip.id, *state().stackDragPayload(work));
    EXPECT_TRUE(joined.entered);
    EXPECT_TRUE(joined.highlighted);
    EXPECT_TRUE(joined.dropped);
    EXPECT_TRUE(state().dropTargets().isEmpty()) << "the drop ends the highlight";
    ASSERT_EQ(savedStacks().entries().size(), 1);
    EXPECT_EQ(membersOf(trip.id).size(), 5);
    EXPECT_EQ(undo.undoText(), u"Combine Stacks");
    EXPECT_EQ(savedStacks().focusRequest(), trip.id);

    // One undo has to bring back both stacks, with their notes in the old order.
    undo.undo();
    EXPECT_EQ(membersOf(trip.id), trip.orderedNoteIDs);
    EXPECT_EQ(membersOf(work.id), work.orderedNoteIDs);
}

TEST_F(LibraryStackDropTest, DroppedTextFromAnyProgramIsReadWithinBounds)
{
    // The sizes are picked around the limit of 30: 25 + 1 + 1 = 27 still fits, and 27 + 6 = 33
    // does not. The last three notes stay outside all stacks.
    const QList<QUuid> ids = launchWithNotes(36);
    const Entry target = namedEntry(ids.mid(0, 25), u"Target"_s);
    const Entry first = namedEntry({ids[25]}, u"First"_s);
    const Entry second = namedEntry({ids[26]}, u"Second"_s);
    const Entry six = namedEntry(ids.mid(27, 6), u"Six"_s);
    savedStacks().setEntries({target, first, second, six});
    showPane();
    const QString full = u"A stack can contain up to 30 notes."_s;

    // An empty piece between two ids and a piece that is no id are passed over.
    EXPECT_TRUE(state().acceptStackDrop(
        {stacksPayload({first.id}, u",,"_s) + u",,"_s + Identifier::text(second.id) + u",junk"_s},
        target));
    EXPECT_EQ(membersOf(target.id).size(), 27);
    EXPECT_FALSE(state().errorMessage());

    // Too many notes: the controller refuses and nothing changes.
    const QList<Entry> before = savedStacks().entries();
    // Cleared first because a successful combine asks for focus on its target; a request found
    // after the refusal would otherwise prove nothing.
    savedStacks().setFocusRequest(std::nullopt);
    state().selectStack(target.id);
    // True says that the text named stacks, not that they were joined; the refusal is told through
    // the error message.
    EXPECT_TRUE(state().acceptStackDrop({stacksPayload({six.id})}, target));
    EXPECT_EQ(state().errorMessage(), full);
    EXPECT_EQ(savedStacks().entries(), before);
    EXPECT_EQ(state().selection(), target.id);
    EXPECT_FALSE(savedStacks().focusRequest());

    // More stacks than a stack may hold notes are refused before the controller hears of them:
    // it would have answered these unknown ids with "changed".
    state().setErrorMessage(std::nullopt);
    // 31 is the smallest count above the limit of 30.
    QList<QUuid> many;
    for (int i = 0; i < 31; ++i)
        many.append(QUuid::createUuid());
    // Compared with the count afterwards, as the successful drop above has already put a step on
    // the stack.
    const qsizetype steps = undo.count();
    EXPECT_TRUE(state().acceptStackDrop({stacksPayload(many)}, target));
    EXPECT_EQ(state().errorMessage(), full);
    EXPECT_EQ(savedStacks().entries(), before);
    EXPECT_EQ(undo.count(), steps);

    // Text that names neither stacks nor notes is refused.
    state().setErrorMessage(std::nullopt);
    // The first text has the prefix but no usable id, the second has no prefix; neither leaves an
    // error message behind.
    EXPECT_FALSE(state().acceptStackDrop({u"stacks:junk,,"_s, u"hello"_s}, target));
    EXPECT_FALSE(state().picker());
    EXPECT_FALSE(state().errorMessage());
}

TEST_F(LibraryStackDropTest, NotesDroppedOnALibraryStackAskThePickerAndASavedStackRefusesAll)
{
    // The first two notes are in both stacks and the last two in neither, so the dragged notes
    // would be new to either target.
    const QList<QUuid> ids = launchWithNotes(4);
    const Entry trip = namedEntry(ids.mid(0, 2), u"Trip"_s);
    const Entry copy = namedEntry(ids.mid(0, 2), u"Copy"_s);
    savedStacks().setEntries({trip});
    savedStacks().setBookmarks({copy});
    showPane();
    const QString notes = u"notes:"_s + Identifier::text(ids[2]) + u',' + Identifier::text(ids[3]);

    const CardDrop onSaved = dropOnCard(copy.id, notes);
    EXPECT_TRUE(onSaved.entered) << "taken, so the card area around it does not take it";
    EXPECT_FALSE(onSaved.highlighted);
    EXPECT_FALSE(onSaved.dropped);
    EXPECT_FALSE(state().picker()) << "neither the card nor the card area opens the picker";
    EXPECT_FALSE(dropOnCard(copy.id, *state().stackDragPayload(trip)).dropped);
    // Asks the state directly as well, so the refusal does not hang on the card widget's handling
    // of events.
    EXPECT_FALSE(state().acceptStackDrop({notes}, copy));
    EXPECT_EQ(savedStacks().entries(), (QList<Entry>{trip}));

    const CardDrop onLibrary = dropOnCard(trip.id, notes);
    EXPECT_TRUE(onLibrary.dropped);
    ASSERT_TRUE(state().picker());
    EXPECT_EQ(state().picker()->destination, trip.id);
    // The picker opens with the dropped notes already selected, in the order of the payload.
    EXPECT_EQ(state().picker()->selected, (QList<QUuid>{ids[2], ids[3]}));
    EXPECT_EQ(membersOf(trip.id), trip.orderedNoteIDs) << "the picker adds them, not the drop";

    // The picker opened by the last drop must go, or the final check would find it still there.
    state().setPicker(std::nullopt);
    EXPECT_FALSE(dropOnCard(trip.id, u"nothing here"_s).dropped);
    EXPECT_FALSE(state().picker());
}
