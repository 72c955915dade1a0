#pragma once

#include "AskedOwner.h"
#include "TestFullPictureOverview.h"
#include "TestShell.h"
#include "WindowsFixture.h"
#include "platform/desktop/AlertRequest.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/manager/rooms/shell/ShellApplication.h"
#include "windows/manager/rooms/shell/ShellDeletion.h"
#include "windows/manager/rooms/shell/ShellFeatures.h"
#include "windows/manager/rooms/shell/ShellStacks.h"
#include "windows/services/StackServices.h"
#include "windows/services/TitleBadgeServices.h"

// What the manager asked of the stacks.
struct FullPictureStackRequests
{
    struct Stacking
    {
        QList<QUuid> noteIDs;
        std::optional<QUuid> folderID;
    };
    QList<Stacking> stacked;
    QList<int> capacityNotices;
    // Notes held by a collapsed stack, and those whose stack was spread out.
    QSet<QUuid> collapsedHolding;
    QList<QUuid> expanded;
};

// Stacks that only note what they are asked.
class FullPictureStackLog final : public StackServices
{
public:
    explicit FullPictureStackLog(FullPictureStackRequests &requests) : m_requests(requests) {}
    bool expandCollapsedStackHolding(const QUuid &noteID) override
    {
        if (!m_requests.collapsedHolding.remove(noteID))
            return false;
        m_requests.expanded.append(noteID);
        return true;
    }
    void stackOpenNotes(const QList<QUuid> &noteIDs, const std::optional<QUuid> &folderID) override
    {
        m_requests.stacked.append({noteIDs, folderID});
    }
    void showStackCapacityNotice(int count, const std::optional<QUuid> &,
                                 const std::optional<QUuid> &) override
    {
        m_requests.capacityNotices.append(count);
    }

private:
    FullPictureStackRequests &m_requests;
};

// A reminder panel that notes the notes it was opened on.
class FullPictureReminderPanels final : public TitleBadgeServices
{
public:
    bool showReminderPanel(const QUuid &noteID) override
    {
        shownFor.append(noteID);
        return true;
    }
    QList<QUuid> shownFor;
};

// A manager whose Full Picture overview is the test's, with an owner who answers when told,
// stacks and a reminder panel that record what they are asked, a library that counts its
// openings, and the alerts asked for.
class FullPictureCallbacksFixture : public WindowsFixture
{
protected:
    TestDesktop &startWith(const QList<NoteRecord> &notes)
    {
        seedNotes(notes);
        adjustShell = [this](TestShell &shell) {
            shell.deletion.authentication = &owner;
            shell.features.titleBadgeServices = &reminderPanels;
            shell.application.openLibrary = [this] {
                ++libraryOpenings;
            };
            shell.stacks.makeStackController = [this](StackWindowServices &) {
                return std::make_unique<FullPictureStackLog>(stackRequests);
            };
        };
        TestDesktop &windows = startDesktop();
        windows.onAlert([this](const AlertRequest &alert) { alerts.append(alert); });
        return windows;
    }

    // The overview up with every note as a card.
    TestFullPictureOverview &overviewOverEveryCard()
    {
        desktop->room<FullPictureHost>().presentFullPicture(
            desktop->room<FullPictureHost>().fullPictureCardList(), 0, false, true);
        return *fullPictures.current;
    }

    void answerAlert(int button)
    {
        ASSERT_FALSE(alerts.isEmpty());
        const AlertRequest alert = alerts.takeFirst();
        if (alert.finished)
            alert.finished(button);
    }

    static NoteFolder fullPictureFolder(const QString &name, qint64 orderIndex)
    {
        NoteFolder folder;
        folder.id = Identifier::make();
        folder.name = name;
        folder.orderIndex = orderIndex;
        return folder;
    }

    void addFolders(const QList<NoteFolder> &folders)
    {
        AppPreferences preferences = store->preferences();
        preferences.folders = folders;
        store->setPreferences(preferences);
    }

    bool windowIsOpen(const QUuid &noteID) const { return desktop->window(noteID) != nullptr; }

    AskedOwner owner;
    FullPictureStackRequests stackRequests;
    FullPictureReminderPanels reminderPanels;
    int libraryOpenings = 0;
    QList<AlertRequest> alerts;
};
