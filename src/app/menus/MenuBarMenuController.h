#pragma once

#include "app/menus/StatusMenuSource.h"
#include "platform/time/Clock.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>
#include <memory>
#include <optional>

class AcknowledgementsDialog;
class QAction;
class QKeySequence;
class QMenu;
class Scheduler;
class SymbolRowMenu;

// The status item's menu. It is rebuilt from the notes every time it opens, so it never shows
// stale titles, counts or shortcuts, and opening it stops a card's in-place audio. Commands run
// after the menu has closed, never inside it.
class MenuBarMenuController : public QObject
{
    Q_OBJECT
public:
    static constexpr int minimumWidth = 230;

    MenuBarMenuController(Scheduler &scheduler, QObject *parent = nullptr);
    ~MenuBarMenuController() override;

    QMenu *menu() const;
    bool isOpen() const { return m_isOpen; }
    // Monotonic time of the latest close; none before the first.
    std::optional<Clock::Instant> lastClosedAt() const { return m_lastClosedAt; }

    // The notes and commands behind the menu; a stand-in answers until one is attached.
    void setSource(StatusMenuSource *source);
    // "Quit Mirvo": the one quit path.
    void setQuitHandler(std::function<void()> quit) { m_quit = std::move(quit); }

    // Shows the list of what the program is built with; one window, brought forward when open.
    void showAcknowledgements();

Q_SIGNALS:
    // Help ▸ "Check for Updates…"; the row is enabled while something listens.
    void checkForUpdatesRequested();
    void saveDiagnosticsRequested();
    // The menu is about to open, and has closed.
    void menuWillOpen();
    void menuDidClose();

private:
    void rebuild();
    void addNotesSection();
    void addFoldersItem();
    QMenu *makeFolderMenu(const StatusMenuFolder &folder, QMenu *parent);
    void addHelpMenu();
    void addNoteRows(QMenu *menu, const QList<StatusMenuNote> &notes);
    QAction *addCommand(QMenu *menu, const QString &title, std::function<void()> command);
    SymbolRowMenu *makeSubmenu(const QString &title, QMenu *parent);
    std::optional<QKeySequence> keySequence(StatusMenuShortcut which) const;
    bool isDarkAppearance() const;

    Scheduler &m_scheduler;
    std::unique_ptr<SymbolRowMenu> m_menu;
    QList<QMenu *> m_submenus; // made by the latest build
    QPointer<AcknowledgementsDialog> m_acknowledgements;
    DetachedStatusMenuSource m_detached;
    StatusMenuSource *m_source = &m_detached;
    std::function<void()> m_quit;
    bool m_isOpen = false;
    std::optional<Clock::Instant> m_lastClosedAt;
};
