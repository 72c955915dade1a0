#pragma once

#include "library/sidebar/SidebarHost.h"
#include "library/sidebar/SidebarState.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>

class LibraryCardDragController;
class LibraryDataModel;
class LibraryServices;
class QScrollArea;
class QVBoxLayout;
class SidebarCategoryRow;
class SidebarDragTracker;
class SidebarFolderAlerts;
class SidebarFolderPopovers;
class SidebarFolderSection;
class SidebarFooter;
class SidebarListContent;
class UserDefaults;

// A value the library window owns and lends to the sidebar: read it and write it back.
template<class T>
struct SidebarBinding
{
    std::function<T()> get;
    std::function<void(const T &)> set;
};

// The library window's left column: the seven categories in the user's order and the folders
// with their counts in one scrolled list of touching rows, the footer with the Settings button
// below, on the sidebar's material. It owns the state every sidebar part shares, renders the
// rows again at the end of a turn in which that state, the library's data, the saved stacks,
// Recently Deleted or the card drag changed, and keeps the frames the card drag hit-tests
// current. While a note window is dragged on the desktop its counts are frozen and no frame is
// reported.
class LibrarySidebarView final : public QWidget, public SidebarHost
{
    Q_OBJECT

public:
    static constexpr int minimumSidebarWidth = 280;

    // `defaults` keeps the category order under "libraryCategoryOrderV1"; without it the view
    // keeps the order for itself.
    LibrarySidebarView(LibraryServices &services, LibraryDataModel &data,
                       LibraryCardDragController &cardDrag, UserDefaults *defaults,
                       SidebarBinding<LibrarySection> section,
                       SidebarBinding<std::optional<NoteFolder>> deletingFolder,
                       QWidget *parent = nullptr);
    ~LibrarySidebarView() override;

    // The library window changed the section shown or the folder awaiting deletion.
    void bindingsDidChange();
    // Renders now what a pending render would (tests, and the window before it is first shown).
    void renderNow();

    // The height of the clear band above the list content, from the window's top chrome.
    static double listTopInset(double topChromeInset);
    void handleDesktopDragActiveChange(bool active);

    SidebarCategoryRow *categoryRow(const QString &categoryID) const;
    // The category rows top down.
    QList<SidebarCategoryRow *> categoryRows() const;
    SidebarFolderSection &folderSection() const { return *m_folderSection; }
    SidebarFooter &footer() const { return *m_footer; }

    // SidebarHost.
    SidebarState &sidebarState() override { return m_state; }
    NoteStore &store() const override;
    LibraryServices &services() const override { return m_services; }
    LibraryDataModel &data() const override { return m_data; }
    LibraryCardDragController &cardDrag() const override { return m_cardDrag; }
    Scheduler &scheduler() const override;
    QString storedCategoryOrder() const override;
    void setStoredCategoryOrder(const QString &order) override;
    LibrarySection section() const override;
    void setSection(const LibrarySection &section) override;
    std::optional<NoteFolder> deletingFolder() const override;
    void setDeletingFolder(const std::optional<NoteFolder> &folder) override;
    bool isDark() const override;
    bool reduceMotion() const override;
    QWidget &sidebarWidget() override { return *this; }
    QScrollArea &listScrollArea() override { return *m_list; }
    QWidget *rowWidget(const LibrarySection &section) const override;
    void reportFrames() override;
    void stateDidChange() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void render();
    void renderCategoryRows(const SidebarCounts &counts);
    void followStateChanges();
    SidebarCounts shownCounts() const;

    LibraryServices &m_services;
    LibraryDataModel &m_data;
    LibraryCardDragController &m_cardDrag;
    UserDefaults *m_defaults;
    SidebarBinding<LibrarySection> m_section;
    SidebarBinding<std::optional<NoteFolder>> m_deletingFolder;
    QString m_ownCategoryOrder;
    SidebarState m_state;

    QScrollArea *m_list;
    SidebarListContent *m_content;
    QVBoxLayout *m_rowsLayout;
    QWidget *m_topInset;
    QHash<QString, SidebarCategoryRow *> m_categoryRows;
    SidebarFolderSection *m_folderSection;
    SidebarFooter *m_footer;
    SidebarDragTracker *m_dragTracker;
    SidebarFolderAlerts *m_alerts;
    SidebarFolderPopovers *m_popovers;

    ScheduledWork m_pendingRender;
    // What the change reactions last saw.
    std::optional<QString> m_seenCategoryScrollTarget;
    std::optional<FolderScrollRequest> m_seenFolderScrollRequest;
};
