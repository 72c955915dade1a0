#pragma once

#include "editor/host/TitleStripStack.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"

#include <QtCore/QUuid>

class NoteWindow;
class QObject;
class TitleRailCoordinator;
class TitleRailHub;
class TitleRailMountsPeers;

// The chip rail beside each note's title, one coordinator per note window, all sampled by one
// hub; and the stack questions of a note's title strip, which the stacks answer. Main thread
// only.
class TitleRailMounts final : public TitleStripStack
{
public:
    // The hub is made on first use as a child of `hubParent`.
    TitleRailMounts(const NoteWindowRoomContext &context, TitleRailMountsPeers &peers,
                    QObject &hubParent);

    TitleRailHub &titleRailHub();
    TitleRailHub *titleRailHubIfMade() const { return m_titleRailHub; }
    TitleRailCoordinator *titleRail(const QUuid &noteID) const;
    void mountTitleRail(NoteWindow &window, const QUuid &noteID);
    void refreshTitleRailInputs(const QUuid &noteID);

    bool isStackMember(const QUuid &noteID) override;
    std::optional<bool> peekedOutState(const QUuid &noteID) override;
    bool isTitleCloseButtonHeldByStack(const QUuid &noteID) override;
    bool isTitleCloseHoverSuppressed(const QUuid &noteID) override;
    bool showStackMenuForMember(const QUuid &noteID) override;
    void settleStackAfterMenu(const QUuid &noteID) override;

private:
    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    Scheduler &m_scheduler;
    const NoteWindowShell &m_shell;
    TitleRailMountsPeers &m_peers;
    QObject &m_hubParent;
    TitleRailHub *m_titleRailHub = nullptr;
};
