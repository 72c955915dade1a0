#pragma once

#include "model/library/LibraryClickModifiers.h"
#include "model/library/stacks/LibraryStackCatalog.h"
#include "model/library/stacks/StackCardGrid.h"
#include "model/library/stacks/StackCombineChoices.h"
#include "model/library/stacks/StackMemberLook.h"
#include "model/library/stacks/StackNotePickerRequest.h"
#include "model/library/stacks/StackThumbnailLook.h"
#include "model/stacks/saved/SavedStackError.h"
#include "platform/time/Clock.h"
#include "widgets/accessibility/LibraryRowAction.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <expected>
#include <functional>
#include <optional>

class LibraryStackOperations;
class LibraryStacksServices;
class QUndoStack;
class SavedStackLibrary;

// One note of a stack thumbnail, ready to draw.
struct StackThumbnailNote
{
    QUuid id;
    LibraryNoteTitleAndBody text;
    StackThumbnailColors colors;
    bool isLocked = false;

    bool operator==(const StackThumbnailNote &) const = default;
};

// The view state of the library's Stacks pane and the handlers that change it; the pane's
// widgets only render it and forward input here. The window hands in the search text, the sort,
// the library's revision and the deselection counter; everything else is the pane's own.
//
// The catalogue (listed stacks and their groups) is kept, and recomputed only when the search,
// the sort, the library revision or the stack catalogue changes: never while painting.
// The selection is one stack or none; `keyboardTarget` follows every selectStack and is where
// arrow keys start from. A rename runs while `editing` is set; selecting another stack or
// clearing the selection commits it first.
class LibraryStacksPaneState final : public QObject
{
    Q_OBJECT

public:
    using Entry = StackPersistenceFile::Entry;

    struct CardTap
    {
        QUuid id;
        Clock::Instant time;
        bool operator==(const CardTap &) const = default;
    };

    // `undo` is the library window's; changes register no step without it.
    LibraryStacksPaneState(LibraryStacksServices &services, QUndoStack *undo,
                           QObject *parent = nullptr);
    ~LibraryStacksPaneState() override;

    LibraryStacksServices &services() const { return m_services; }
    // None where the program keeps no stacks: nothing is listed then.
    LibraryStackOperations *operations() const { return m_operations; }
    QUndoStack *undoStack() const;
    const Clock &clock() const;

    // What the library window hands in. The first inputs are taken as they are; after that a
    // new search, sort or revision recomputes the catalogue, and every change of the
    // deselection counter clears the selection and focuses the grid.
    struct Inputs
    {
        QString search; // as typed
        QString sort = QString(LibraryStackCatalog::defaultSort);
        quint64 libraryRevision = 0;
        quint64 deselectionGeneration = 0;
        bool operator==(const Inputs &) const = default;
    };
    void setInputs(const Inputs &inputs);
    const Inputs &inputs() const { return m_inputs; }
    const QString &search() const { return m_inputs.search; }

    // The catalogue.
    const QList<Entry> &listedEntries() const { return m_listed; }
    const QList<LibraryStackGroup> &groups() const { return m_groups; }
    // The listed ids in display order: the groups' records, first group first.
    QList<QUuid> displayedIDs() const;
    QList<QList<QUuid>> displayedSections() const;
    std::optional<Entry> listedEntry(const QUuid &stackID) const;
    // Whether a saved stack has the id, listed or filtered out.
    bool isSavedStack(const QUuid &stackID) const;
    QString displayName(const Entry &entry) const;
    // The first three of the stack's notes that exist, front first.
    QList<StackThumbnailNote> thumbnailNotes(const Entry &entry) const;
    std::optional<QString> saveError() const;

    // Selection.
    const std::optional<QUuid> &selection() const { return m_selection; }
    const std::optional<QUuid> &keyboardTarget() const { return m_keyboardTarget; }
    const std::optional<CardTap> &lastCardTap() const { return m_lastCardTap; }
    void setLastCardTap(const std::optional<CardTap> &tap) { m_lastCardTap = tap; }
    const std::optional<QUuid> &memberSelection() const { return m_memberSelection; }
    void setMemberSelection(const std::optional<QUuid> &noteID);
    void selectStack(const QUuid &stackID);
    void clearStackSelection();
    // An arrow key on the grid, whose card area is `width` wide: the card reached is selected
    // and shown.
    void moveKeyboardTarget(StackCardGrid::Move move, double width);

    // Renaming in the card.
    const std::optional<QUuid> &editing() const { return m_editing; }
    const QString &draft() const { return m_draft; }
    void setDraft(const QString &draft) { m_draft = draft; }
    void beginRename(const Entry &entry);
    // The trimmed draft becomes the title of the stack being renamed; a blank draft changes
    // nothing and a refused name shows its error. Nothing unless `stackID` is being renamed.
    // Taken by value: callers pass the edited id itself, which the commit clears.
    void commitRename(QUuid stackID);
    // The draft is dropped and the name stays.
    void abandonRename();

    // The note picker, shown while a request is set.
    const std::optional<StackNotePickerRequest> &picker() const { return m_picker; }
    void setPicker(const std::optional<StackNotePickerRequest> &request);
    // Notes dropped on the card area: two or more open the picker to make a stack of them.
    bool acceptNoteDrop(const QStringList &texts);

    // The error alert's text, shown while set.
    const std::optional<QString> &errorMessage() const { return m_errorMessage; }
    void setErrorMessage(const std::optional<QString> &message);

    // Cards a drag that they accept hovers.
    const QSet<QUuid> &dropTargets() const { return m_dropTargets; }
    void setDropTargets(const QSet<QUuid> &stackIDs);

    // Clicks, opening and the keys of the pane (+Selection.cpp, +Keys.cpp).
    // A click on a card: it selects the card; a second plain click on the selected card within
    // the double-click interval opens it. Ctrl (for Command) and Shift only select.
    void handleCardTap(const QUuid &stackID, Qt::KeyboardModifiers modifiers);
    // A saved stack whose notes sit in other stacks asks first (`pendingBookmark`).
    void openStack(const QUuid &stackID);
    void openSavedStackNow(const QUuid &savedStackID);
    // The saved stack waiting for the "Open Saved Stack?" confirmation.
    const std::optional<QUuid> &pendingBookmark() const { return m_pendingBookmark; }
    // The confirmation's answers: the saved stack opens once no sheet is up any more.
    void confirmPendingBookmark();
    void cancelPendingBookmark();
    // Whether Ctrl+O would open the selection.
    bool canOpenSelection() const;
    void openSelection();
    // What a key press on the pane does; none when the pane passes the key on.
    std::function<void()> keyAction(int key, Qt::KeyboardModifiers modifiers, bool textHasFocus);
    // The pane was shown: the stacks file is written and a create request waiting is taken.
    void paneDidAppear();
    // Hidden or shown: a create request waits while the pane is hidden.
    void setPaneShown(bool shown);

    // The card's status word and count line (+Caption.cpp).
    QString statusText(const Entry &entry) const;
    QString countLine(const Entry &entry) const;

    // Making stacks from picked notes (+Create.cpp).
    // The library window's "create a stack" request: the picker opens once the pane shows.
    void requestCreateStack();
    bool isCreateStackRequested() const { return m_createStackRequested; }
    void openCreateStackPicker();
    // The picker handed back its ticked notes; they are applied once it has closed.
    void pickerCommitted(const StackNotePickerRequest &request, const QList<QUuid> &noteIDs);
    // The picker closed, committed or not.
    void pickerDismissed();
    // A new stack is selected; notes added to one leave the selection alone. Every refusal
    // shows its error.
    void applyPickedNotes(const StackNotePickerRequest &request, const QList<QUuid> &noteIDs);
    // For work that may outlive the pane: its alert while it is there, else the stacks' own.
    static void reportError(LibraryStackOperations &operations,
                            const QPointer<LibraryStacksPaneState> &state,
                            const SavedStackError &error);
    // The selected stack's member list (LibraryStacksPaneState+Members.cpp). Its rows, front
    // first, are the selected stack's notes; a change of stack clears the member selection, the
    // hover and the last tap, and members that leave the stack lose them.
    struct MemberTap
    {
        QUuid id;
        Clock::Instant time;
        bool operator==(const MemberTap &) const = default;
    };
    // What a row shows of its note: "Unavailable note" when the store has none.
    struct MemberFacts
    {
        QString title;
        bool exists = false;
        bool isLocked = false;
        bool hasActiveReminder = false;
        StackMemberColors colors;
        bool operator==(const MemberFacts &) const = default;
    };
    // The selected stack's record while it is listed.
    std::optional<Entry> selectedEntry() const;
    MemberFacts memberFacts(const QUuid &noteID);
    const std::optional<QUuid> &hoveredMember() const { return m_hoveredMember; }
    const std::optional<MemberTap> &lastMemberTap() const { return m_lastMemberTap; }
    const std::optional<QUuid> &memberDropTarget() const { return m_memberDropTarget; }
    bool isMemberListFocused() const { return m_memberListFocused; }
    void setMemberListFocused(bool focused);
    // The pointer over a row (`inside`) or off it; ignored while the wheel scrolls.
    void memberHoverChanged(const QUuid &noteID, bool inside);
    void memberListHoverEnded();
    void memberScrollingChanged(bool isScrolling);
    // A plain click selects; a second plain click on the selected row within the double-click
    // interval opens it. A click with Shift or Ctrl only selects.
    void handleMemberTap(const QUuid &noteID, LibraryClickModifiers modifiers);
    void selectMember(const QUuid &noteID);
    void openMember(const QUuid &noteID);
    // Up and down through the members; nothing selected, either starts at the front one.
    void moveMemberSelection(StackCardGrid::Move move);
    // Return: whether a member was opened (else the key goes on to the pane).
    bool openSelectedMember();
    void pruneMemberState();
    // The member's actions, as its menu lists them: open, then for a library stack move to the
    // front, to the back and remove.
    LibraryRowActions memberActions(const QUuid &noteID);
    void moveMemberToFront(const QUuid &noteID);
    void moveMemberToBack(const QUuid &noteID);
    void removeMemberFromStacks(const QUuid &noteID);
    static QString memberDragPayload(const QUuid &noteID);
    // Texts dropped on the row of `noteID`: one member of this library stack moves just above
    // that row. Whether the drop was taken.
    bool acceptMemberDrop(const QStringList &texts, const QUuid &noteID);
    void memberDropTargetChanged(bool targeted, const QUuid &noteID);

    // The stack card's menu and named actions (LibraryStacksPaneState+Menu.cpp). Each change
    // is one step on the undo stack; a refusal becomes the error alert's text.
    bool hasSavedCopy(const Entry &libraryStack) const;
    bool isStackBusy(const QUuid &stackID) const;
    // Not busy, and some member shows in a visible window.
    bool canCloseStack(const Entry &libraryStack) const;
    // The "Combine Into Stack" targets; none when there is no other library stack.
    QList<StackCombineChoice> combineChoices(const Entry &libraryStack) const;
    void saveStack(const Entry &libraryStack);
    // The picker opens to add notes to the stack.
    void addNotesToStack(const Entry &libraryStack);
    // Files the record's notes, as they are now, under a folder the user names.
    void saveStackAsFolder(const Entry &entry);
    void removeSavedStack(const Entry &savedStack);
    // On success the target is selected through the catalogue's focus request.
    void combineStacks(const QList<QUuid> &sourceIDs, const QUuid &targetID);
    void closeStack(const Entry &libraryStack);
    void unstackStack(const Entry &libraryStack);

    // Stack cards as drag sources and drop targets (LibraryStacksPaneState+Drops.cpp).
    // "stacks:" and the id for a library stack; none for a saved stack, which is not dragged.
    std::optional<QString> stackDragPayload(const Entry &entry) const;
    // A drag starts or stops hovering the card; only library stacks take drops.
    void updateDropTarget(bool hovering, const Entry &entry);
    // Stacks dropped on a library stack are combined into it; else notes dropped on it open the
    // picker to add them. False when nothing could be read or the target is a saved stack.
    bool acceptStackDrop(const QStringList &texts, const Entry &target);

Q_SIGNALS:
    // The listed stacks or their groups changed, or the notes the cards show did.
    void catalogueChanged();
    void selectionChanged();
    void editingChanged();
    void pickerChanged();
    void errorMessageChanged();
    void dropTargetsChanged();
    void saveErrorChanged();
    // The card grid is to take the keyboard.
    void gridFocusRequested();
    // The card is to be scrolled into view, by the smallest scroll that shows it.
    void cardRevealRequested(const QUuid &stackID);
    // Hover, drop target, focus or last tap of the member list changed.
    void memberStateChanged();
    // The member's row is to be scrolled into view, by the smallest scroll that shows it.
    void memberRevealRequested(const QUuid &noteID);
    void pendingBookmarkChanged();

private:
    // `notesChanged`: the cards redraw their notes even when the same stacks stay listed.
    void refreshCatalogue(bool notesChanged);
    void setSelection(const std::optional<QUuid> &stackID);
    void setKeyboardTarget(const std::optional<QUuid> &stackID);
    void setEditing(const std::optional<QUuid> &stackID);
    void chooseMember(const std::optional<QUuid> &noteID);
    void resetMemberState();
    // The platform's double-click interval, for clicks timed on the monotonic clock.
    static Clock::Duration doubleClickInterval();
    // A refusal of the controller becomes the error alert's text; true when the change was made.
    template<typename T> bool reportResult(const std::expected<T, SavedStackError> &result)
    {
        if (!result)
            setErrorMessage(result.error().errorDescription());
        return result.has_value();
    }
    void connectSelectionRules();
    void takeFocusRequest();
    void keepSelectionListed();

    LibraryStacksServices &m_services;
    LibraryStackOperations *m_operations = nullptr;
    QPointer<QUndoStack> m_undo;

    bool m_hasInputs = false;
    Inputs m_inputs;

    QList<Entry> m_listed;
    QList<LibraryStackGroup> m_groups;

    std::optional<QUuid> m_selection;
    std::optional<QUuid> m_keyboardTarget;
    std::optional<CardTap> m_lastCardTap;
    std::optional<QUuid> m_memberSelection;
    std::optional<QUuid> m_editing;
    QString m_draft;
    std::optional<StackNotePickerRequest> m_picker;
    std::optional<QString> m_errorMessage;
    QSet<QUuid> m_dropTargets;
    std::optional<QUuid> m_hoveredMember;
    std::optional<MemberTap> m_lastMemberTap;
    std::optional<QUuid> m_memberDropTarget;
    bool m_memberListFocused = false;
    std::optional<QUuid> m_pendingBookmark;
    bool m_paneShown = false;
    bool m_createStackRequested = false;
    // The picked notes of the picker on screen, applied once it has gone.
    std::function<void()> m_pendingSheetAction;
};
