/*
 * Passes the questions and commands of a note's views on to the window manager, keeping no state
 * but a reference to it. Membership questions take two routes. isInStackLayout uses the manager's
 * const query, which answers false while no stack controller exists. isStackMember, peekedOutState
 * and the title button and stack menu calls go through stackMembership() or stack(), and so may
 * create the controller.
 */
#pragma once

#include "editor/host/NoteWindowServices.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/services/StackMembership.h"
#include "windows/services/StackServices.h"

// What the views of a note ask of the window manager (NoteWindowServices), each answered by
// the manager or its stack. The manager holds it, made first and gone last, so that the
// manager's header does not name the interface; only the manager's own source includes this.
class NoteWindowManagerServices final : public NoteWindowServices
{
public:
    // Runs inside the manager's initializer list, before its other members exist, so it may store
    // the reference but must not call the manager.
    explicit NoteWindowManagerServices(NoteWindowManager &manager) : m_manager(manager) {}

    NoteStore &store() const override { return m_manager.store(); }
    // Resolves to the manager's liveTextView, which also covers a note whose editor is unloaded;
    // that is why it is not const.
    MirvoTextView *noteTextView(const QUuid &noteID) override
    {
        return m_manager.noteTextView(noteID);
    }
    void changeFolderShortcut(const QUuid &noteID, const QUuid &shortcutID) override
    {
        m_manager.changeFolderShortcut(noteID, shortcutID);
    }
    void deselectFloatingObjectsInOtherNotes(const MirvoTextView *selecting) override
    {
        m_manager.deselectFloatingObjectsInOtherNotes(selecting);
    }
    void deleteReminder(const QUuid &noteID, const QUuid &reminderID) override
    {
        m_manager.deleteReminder(noteID, reminderID);
    }
    bool offersReminderPanel() const override { return m_manager.offersReminderPanel(); }
    void showAnchoredReminderPanel(const QUuid &noteID,
                                   const ReminderAnchorContext &context) override
    {
        m_manager.showAnchoredReminderPanel(noteID, context);
    }
    bool adoptPastedTextReminder(const QUuid &noteID, const QUuid &anchorID) override
    {
        return m_manager.adoptPastedTextReminder(noteID, anchorID);
    }
    void surfaceNoteForReminder(const QUuid &noteID) override
    {
        m_manager.surfaceNoteForReminder(noteID);
    }
    bool offersKeywordPopover() const override { return m_manager.offersKeywordPopover(); }
    bool isKeywordPopoverShowing(const QUuid &pillID) const override
    {
        return m_manager.isKeywordPopoverShowing(pillID);
    }
    bool wasKeywordPopoverJustClosed(const QUuid &pillID) const override
    {
        return m_manager.wasKeywordPopoverJustClosed(pillID);
    }
    void closeKeywordPopover() override { m_manager.closeKeywordPopover(); }
    void showKeywordPopover(const QUuid &pillID, const QString &term, const QUuid &noteID,
                            QWidget *textView, const QRectF &pillRect,
                            std::function<void()> removePill) override
    {
        // The callback arrives by value and is moved on, which spares a copy of whatever it
        // captured. It must not be used here after this call.
        m_manager.showKeywordPopover(pillID, term, noteID, textView, pillRect,
                                     std::move(removePill));
    }
    void showKeywordInGraph(const QString &keywordID) override
    {
        m_manager.showKeywordInGraph(keywordID);
    }
    // Const, so a view can ask whether a title is still waiting without setting off the commit;
    // commitTitle is the call that acts.
    bool hasPendingTitleCommit(const QUuid &noteID) const override
    {
        return m_manager.hasPendingTitleCommit(noteID);
    }
    void commitTitle(const QUuid &noteID) override { m_manager.commitTitle(noteID); }
    void restoreTitle(const QUuid &noteID, const QString &title) override
    {
        m_manager.restoreTitle(noteID, title);
    }
    QMenu *closeButtonStyleMenu(const QUuid &noteID, QWidget *parent) override
    {
        return m_manager.closeButtonStyleMenu(noteID, parent);
    }
    int activeSpaceVisibleWindowCount() const override
    {
        return m_manager.activeSpaceVisibleWindowCount();
    }
    bool canStackVisibleNotes() const override { return m_manager.canStackVisibleNotes(); }
    void stackVisibleNotes() override { m_manager.stackVisibleNotes(); }
    // Not const, unlike isInStackLayout below, because stackMembership() may have to make the
    // stacks before it can answer.
    bool isStackMember(const QUuid &noteID) override
    {
        return m_manager.stackMembership().isStackMember(noteID);
    }
    // Can stay const because the manager looks at the controller only if it is already there. A
    // view may ask this often without bringing the stacks into being.
    bool isInStackLayout(const QUuid &noteID) const override
    {
        return m_manager.isInStackLayout(noteID);
    }
    // Three answers are possible, and the optional is handed on untouched: a caller must keep
    // nullopt apart from false and not fold the two together.
    std::optional<bool> peekedOutState(const QUuid &noteID) override
    {
        return m_manager.stackMembership().peekedOutState(noteID);
    }
    // This and the three calls after it use stack(), so the first of them may create the
    // controller. With no factory in the shell, a plain StackServices answers.
    bool isTitleCloseButtonHeldByStack(const QUuid &noteID) override
    {
        return m_manager.stack().isTitleCloseButtonHeldByStack(noteID);
    }
    bool isTitleCloseHoverSuppressed(const QUuid &noteID) override
    {
        return m_manager.stack().isTitleCloseHoverSuppressed(noteID);
    }
    // The result is the stack's own and is returned as it is, so the view can decide what to do
    // when no stack menu was shown.
    bool showStackMenuForMember(const QUuid &noteID) override
    {
        return m_manager.stack().showStackMenuForMember(noteID);
    }
    void settleStackAfterMenu(const QUuid &noteID) override
    {
        m_manager.stack().settleStackAfterMenu(noteID);
    }
    bool isNoteOrStackDragging() const override { return m_manager.isNoteOrStackDragging(); }

private:
    // Not owned: the manager owns this object. It is the last of the manager's members to be
    // destroyed, and by then the reference leads to a manager whose other members are gone, so no
    // view may call through it that late. The manager's destructor sees to this for note windows
    // by deleting them in its body.
    NoteWindowManager &m_manager;
};
