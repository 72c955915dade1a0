/*
 * Builds the tray menu anew each time it is about to show and keeps its open state and latest
 * closing time. rebuild() reads counts, flags and shortcuts from m_source and makes its rows
 * through addCommand(), which hands a triggered command to the scheduler instead of calling it
 * directly. keySequence() turns a recorded shortcut into Qt keys for display. m_source points
 * either at the attached source or at the built-in m_detached, so the code uses it without null
 * checks.
 */
#include "app/MenuBarMenuController.h"

#include "app/ApplicationActivation.h"
#include "app/MenuGlyphs.h"
#include "platform/input/KeyCodeMap.h"
#include "platform/time/Scheduler.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QKeySequence>
#include <QtGui/QPalette>
#include <QtWidgets/QMenu>

MenuBarMenuController::MenuBarMenuController(Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_scheduler(scheduler), m_menu(std::make_unique<QMenu>())
{
    m_menu->setMinimumWidth(minimumWidth);
    // Qt emits aboutToShow before the menu appears, so the rows built here are the ones this
    // opening shows.
    connect(m_menu.get(), &QMenu::aboutToShow, this, [this] {
        rebuild();
        m_isOpen = true;
    });
    connect(m_menu.get(), &QMenu::aboutToHide, this, [this] {
        m_isOpen = false;
        m_lastClosedAt = m_scheduler.clock().monotonicNow();
    });
}

MenuBarMenuController::~MenuBarMenuController()
{
    // Members are destroyed after this body, so the submenus go while m_menu still exists.
    qDeleteAll(m_submenus);
}

void MenuBarMenuController::setSource(StatusMenuSource *source)
{
    // The source is not owned. Passing null goes back to m_detached, which a caller needs to do
    // before destroying its source.
    m_source = source ? source : &m_detached;
}

QAction *MenuBarMenuController::addCommand(QMenu *menu, const QString &title,
                                           std::function<void()> command)
{
    QAction *action = menu->addAction(title);
    // Only shown: the menu is not a window's, so its keys never fire from here.
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this,
            [this, command = std::move(command)] { m_scheduler.post(this, command); });
    return action;
}

std::optional<QKeySequence> MenuBarMenuController::keySequence(StatusMenuShortcut which) const
{
    const auto shortcut = m_source->shortcut(which);
    if (!shortcut || shortcut->characters.isEmpty())
        return std::nullopt;
    // Modifier bits outside recordedModifiers are masked off before the conversion. A key with no
    // Qt counterpart gives nullopt, and the row then shows no keys.
    const auto combination = KeyCodeMap::toQt(
        shortcut->keyCode, shortcut->modifierRawValue & CapturedShortcut::recordedModifiers);
    if (!combination)
        return std::nullopt;
    return QKeySequence(*combination);
}

bool MenuBarMenuController::isDarkAppearance() const
{
    // Judged by the window background: a grey of 32 out of 255 has a lightness of about 0.13 and
    // counts as dark.
    return QGuiApplication::palette().color(QPalette::Window).lightnessF() < 0.5;
}

void MenuBarMenuController::rebuild()
{
    m_menu->clear();
    // clear() deletes the actions the menu owns but not the submenus, so these are deleted here.
    // The exchange empties the list first, ready for the new build.
    qDeleteAll(std::exchange(m_submenus, {}));
    const QColor glyphColor = QGuiApplication::palette().color(QPalette::WindowText);
    const int noteCount = m_source->noteCount();
    const auto setKeys = [this](QAction *action, StatusMenuShortcut which) {
        if (const auto keys = keySequence(which))
            action->setShortcut(*keys);
    };

    QAction *newNote = addCommand(m_menu.get(), tr("New Note"), [this] {
        activateApplication();
        m_source->newNote();
    });
    setKeys(newNote, StatusMenuShortcut::NewNote);
    // With a limit of 200, the row is enabled at 199 notes and greyed at 200.
    newNote->setEnabled(noteCount < noteLimit);
    m_menu->addSeparator();

    QAction *library =
        addCommand(m_menu.get(), tr("Mirvo Library"), [this] { m_source->openLibrary(); });
    library->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    library->setIcon(menuGlyphIcon(MenuGlyph::Library, glyphColor));
    QAction *fanView =
        addCommand(m_menu.get(), tr("Fan View"), [this] { m_source->toggleFullPicture(); });
    setKeys(fanView, StatusMenuShortcut::FullPicture);
    fanView->setEnabled(noteCount > 0);
    fanView->setIcon(menuGlyphIcon(MenuGlyph::FanView, glyphColor));
    m_menu->addSeparator();

    // The one show-all shortcut sits on whichever of the two rows it would perform.
    const bool notesVisible = m_source->hasVisibleNotes();
    QAction *hideAll =
        addCommand(m_menu.get(), tr("Hide All Notes"), [this] { m_source->hideAllNotes(); });
    QAction *showHidden =
        addCommand(m_menu.get(), tr("Show Hidden Notes"), [this] { m_source->showHiddenNotes(); });
    // With a note visible the keys go to Hide All Notes, otherwise to Show Hidden Notes, even when
    // that row is greyed.
    setKeys(notesVisible ? hideAll : showHidden, StatusMenuShortcut::ShowAllNotes);
    hideAll->setEnabled(notesVisible);
    showHidden->setEnabled(m_source->hasHiddenItems());
    QAction *stack =
        addCommand(m_menu.get(), tr("Stack Open Notes"), [this] { m_source->stackOpenNotes(); });
    setKeys(stack, StatusMenuShortcut::StackNotes);
    stack->setEnabled(m_source->canStackOpenNotes());
    QAction *closeAll =
        addCommand(m_menu.get(), tr("Close All Notes"), [this] { m_source->closeAllNotes(); });
    closeAll->setEnabled(m_source->hasOpenNoteWindows());
    m_menu->addSeparator();

    addNotesSection();
    addFoldersItem();
    m_menu->addSeparator();

    QAction *settings =
        addCommand(m_menu.get(), tr("Settings…"), [this] { m_source->openSettings(); });
    settings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    m_menu->addSeparator();
    QAction *quit = addCommand(m_menu.get(), tr("Quit Mirvo"), [this] {
        if (m_quit)
            m_quit();
    });
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}
