#pragma once

#include "stacks/actions/CustomSortSessionPeers.h"
#include "stacks/actions/StackMenusPeers.h"
#include "stacks/arrange/ArrangeCommandsPeers.h"
#include "stacks/bubbles/StackBubblesPeers.h"
#include "stacks/chrome/StackActionRailsPeers.h"
#include "stacks/chrome/StackChromePeers.h"
#include "stacks/chrome/StackStripsPeers.h"
#include "stacks/drop/StackDropsPeers.h"
#include "stacks/library/SavedStackCataloguePeers.h"
#include "stacks/peek/MemberPeeksPeers.h"
#include "stacks/settings/StackWindowSettingsPeers.h"
#include "stacks/spring/dock/SpringDockPeers.h"

class StackController;

// What each stack room asks of the features beside it, answered from the stack controller.
// Kept in StackRooms, made before the rooms and destroyed after them; only the rooms'
// construction includes this. Main thread only.
class StackRoomPeers final : public SpringDockPeers,
                             public StackBubblesPeers,
                             public StackWindowSettingsPeers,
                             public SavedStackCataloguePeers,
                             public StackMenusPeers,
                             public MemberPeeksPeers,
                             public StackActionRailsPeers,
                             public StackDropsPeers,
                             public CustomSortSessionPeers,
                             public ArrangeCommandsPeers,
                             public StackChromePeers,
                             public StackStripsPeers
{
public:
    explicit StackRoomPeers(StackController &controller);

    bool isFanParkedForReveal() const override;
    StackBubbleViewOwner &bubbleViewOwner() override;
    QString stackDisplayName(const NoteStack &stack) const override;
    void applyChromeSpacesBehaviour(NoteStack &stack) override;
    void announceStackSettingsChange() override;
    qint64 nextStackOrdinal() const override;
    StackFolderNameLookup folderNameLookup() const override;
    bool isStackChromeOnActiveSpace(const QWidget &panel) const override;
    QSet<QUuid> allStackedNoteIDs() const override;
    void ensureActionRailPanel(NoteStack &stack) override;
    void recallPeekedNotesFromChrome(NoteStack &stack, QObject &requester) override;
    // The screen of the first of the notes' windows that has one, else the main screen.
    std::optional<ScreenInfo> screenOfNotes(const QList<QUuid> &noteIDs) const override;
    std::unique_ptr<StackBarPanel> makeStackBarPanel(NoteStack &stack) override;
    void discardActionRail(NoteStack &stack) override;
    std::unique_ptr<StackHandleStripPanel> makeHandleStripPanel(NoteStack &stack) override;
    std::unique_ptr<StackMemberStripPanel> makeMemberStripPanel(NoteStack &stack,
                                                                const QUuid &noteID) override;

private:
    StackController &m_controller;
};
