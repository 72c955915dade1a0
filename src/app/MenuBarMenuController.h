#pragma once

#include "app/StatusMenuSource.h"
#include "platform/time/Clock.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QKeySequence;
class QMenu;
class Scheduler;

// The status item's menu. It is rebuilt from the notes every time it opens, so it never shows
// stale titles, counts or shortcuts. Commands run after the menu has closed, never inside it.
class MenuBarMenuController : public QObject
{
    Q_OBJECT
public:
    static constexpr int noteLimit = 200;
    static constexpr int minimumWidth = 230;

    MenuBarMenuController(Scheduler &scheduler, QObject *parent = nullptr);
    ~MenuBarMenuController() override;

    QMenu *menu() const { return m_menu.get(); }
    bool isOpen() const { return m_isOpen; }
    // Monotonic time of the latest close; none before the first.
    std::optional<Clock::Instant> lastClosedAt() const { return m_lastClosedAt; }

    // The notes and commands behind the menu; a stand-in answers until one is attached.
    void setSource(StatusMenuSource *source);
    // "Quit Mirvo": the one quit path.
    void setQuitHandler(std::function<void()> quit) { m_quit = std::move(quit); }

private:
    void rebuild();
    void addNotesSection();
    void addFoldersItem();
    QMenu *makeFolderMenu(const StatusMenuFolder &folder, QMenu *parent);
    void addNoteRows(QMenu *menu, const QList<StatusMenuNote> &notes);
    QAction *addCommand(QMenu *menu, const QString &title, std::function<void()> command);
    std::optional<QKeySequence> keySequence(StatusMenuShortcut which) const;
    bool isDarkAppearance() const;

    Scheduler &m_scheduler;
    std::unique_ptr<QMenu> m_menu;
    QList<QMenu *> m_submenus; // made by the latest build
    DetachedStatusMenuSource m_detached;
    StatusMenuSource *m_source = &m_detached;
    std::function<void()> m_quit;
    bool m_isOpen = false;
    std::optional<Clock::Instant> m_lastClosedAt;
};
