/*
 * Keeps one tray menu for its whole life and refills it each time it is about to show, so the rows
 * reflect the source at that moment and do not follow later changes while the menu is open. Rows
 * are made by addCommand, which posts the chosen command through the scheduler, and submenus by
 * makeSubmenu, which records those that must be deleted by hand. Commands look up m_source when
 * they run, so they reach whichever source is set then.
 */
#include "app/menus/MenuBarMenuController.h"

#include "app/AcknowledgementsDialog.h"
#include "library/attachments/GridAudioPlaybackController.h"
#include "model/note/NoteLimit.h"
#include "platform/input/KeyCodeMap.h"
#include "platform/time/Scheduler.h"
#include "widgets/RowPlaceLog.h"
#include "widgets/menus/SymbolRowMenu.h"
#include "widgets/menus/TrailingSymbolMenuItemView.h"

#include <QtCore/QMetaMethod>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeySequence>
#include <QtGui/QPalette>

MenuBarMenuController::MenuBarMenuController(Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_scheduler(scheduler), m_menu(std::make_unique<SymbolRowMenu>())
{
    m_menu->setMinimumWidth(minimumWidth);
    connect(m_menu.get(), &QMenu::aboutToShow, this, [this] {
        // A card's audio does not play on under the menu.
        GridAudioPlaybackController::shared().stop();
        // The rows are in place before m_isOpen is set and menuWillOpen goes out, so a slot called
        // directly by that signal finds the finished menu.
        rebuild();
        m_isOpen = true;
        Q_EMIT menuWillOpen();
    });
    connect(m_menu.get(), &QMenu::aboutToHide, this, [this] {
        m_isOpen = false;
        // Monotonic time, so a change of the system clock does not distort how long ago the menu
        // closed.
        m_lastClosedAt = m_scheduler.clock().monotonicNow();
        Q_EMIT menuDidClose();
    });
    RowPlaceLog::logWhenShown(*m_menu);
}

MenuBarMenuController::~MenuBarMenuController()
{
    // The body runs before the members are destroyed, so m_menu still exists while its submenus
    // go. The dialog is null if it was never shown, and deleting null does nothing.
    qDeleteAll(m_submenus);
    delete m_acknowledgements;
}

QMenu *MenuBarMenuController::menu() const
{
    return m_menu.get();
}

// Null selects m_detached, so the rest of the class calls m_source without a null check. The
// source is not deleted here, so it has to outlive its use or be replaced first. Rows already
// built stay until the next opening.
void MenuBarMenuController::setSource(StatusMenuSource *source)
{
    m_source = source ? source : &m_detached;
}

void MenuBarMenuController::showAcknowledgements()
{
    // Built at the first request and reused afterwards; later calls only bring it to the front.
    if (!m_acknowledgements)
        m_acknowledgements = new AcknowledgementsDialog(AcknowledgementsDialog::defaultSections());
    m_acknowledgements->show();
    m_acknowledgements->raise();
    m_acknowledgements->activateWindow();
}

// Returns the action so that the caller can add keys, a symbol or an enabled state; until then the
// row is enabled and has no keys.
QAction *MenuBarMenuController::addCommand(QMenu *menu, const QString &title,
                                           std::function<void()> command)
{
    QAction *action = menu->addAction(title);
    // Only shown: the menu is not a window's, so its keys never fire from here.
    action->setShortcutContext(Qt::WidgetShortcut);
    // The command is not run inside the triggered signal but posted, with this object as its
    // context.
    connect(action, &QAction::triggered, this,
            [this, command = std::move(command)] { m_scheduler.post(this, command); });
    return action;
}

// Only creates the submenu; the caller still has to insert it with addMenu.
SymbolRowMenu *MenuBarMenuController::makeSubmenu(const QString &title, QMenu *parent)
{
    auto *submenu = new SymbolRowMenu(title, parent);
    // Deeper ones go with the submenu they hang in.
    if (parent == m_menu.get())
        m_submenus << submenu;
    return submenu;
}

// Empty when the source has no such shortcut, when its characters are empty, or when the key has
// no Qt counterpart. The mask drops modifier bits that are not among the recorded ones before the
// conversion.
std::optional<QKeySequence> MenuBarMenuController::keySequence(StatusMenuShortcut which) const
{
    const auto shortcut = m_source->shortcut(which);
    if (!shortcut || shortcut->characters.isEmpty())
        return std::nullopt;
    const auto combination = KeyCodeMap::toQt(
        shortcut->keyCode, shortcut->modifierRawValue & CapturedShortcut::recordedModifiers);
    if (!combination)
        return std::nullopt;
    return QKeySequence(*combination);
}

bool MenuBarMenuController::isDarkAppearance() const
{
    // Judged by the window colour's lightness: below one half counts as dark, exactly one half as
    // light.
    return QGuiApplication::palette().color(QPalette::Window).lightnessF() < 0.5;
}

// Sets up everything from nothing, so a row's state never carries over from the previous opening.
// The order of the calls is the order of the rows.
void MenuBarMenuController::rebuild()
{
    m_menu->clear();
    // QMenu::clear removes the submenus' entries but does not delete the submenus, which would
    // pile up with each opening. The exchange empties the list first, so it never holds deleted
    // pointers.
    qDeleteAll(std::exchange(m_submenus, {}));
    const int noteCount = m_source->noteCount();
    const auto setKeys = [this](QAction *action, StatusMenuShortcut which) {
        // An action whose shortcut is not set simply shows no keys.
        if (const auto keys = keySequence(which))
            action->setShortcut(*keys);
    };
    const auto provides = [this](StatusMenuCommand command) {
        return m_source->provides(command);
    };

    QAction *newNote = addCommand(m_menu.get(), tr("New Note"), [this] { m_source->newNote(); });
    setKeys(newNote, StatusMenuShortcut::NewNote);
    // Disabled as soon as the count reaches noteLimit, not only beyond it.
    newNote->setEnabled(noteCount < noteLimit);
    m_menu->addSeparator();

    // The rows copy their title and keys, so those come first.
    QAction *library =
        addCommand(m_menu.get(), tr("Mirvo Library"), [this] { m_source->openLibrary(); });
    library->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    library->setEnabled(provides(StatusMenuCommand::Library));
    TrailingSymbolMenuItemView::installTrailing(QStringLiteral("house"), library);
    QAction *fanView =
        addCommand(m_menu.get(), tr("Fan View"), [this] { m_source->toggleFullPicture(); });
    setKeys(fanView, StatusMenuShortcut::FullPicture);
    fanView->setEnabled(provides(StatusMenuCommand::FullPicture) && noteCount > 0);
    TrailingSymbolMenuItemView::installTrailingImage(QStringLiteral("MenuFanGlyph"), fanView);
    m_menu->addSeparator();

    // The one show-all shortcut sits on whichever of the two rows it would perform.
    const bool notesVisible = m_source->hasVisibleNotes();
    QAction *hideAll =
        addCommand(m_menu.get(), tr("Hide All Notes"), [this] { m_source->hideAllNotes(); });
    QAction *showHidden =
        addCommand(m_menu.get(), tr("Show Hidden Notes"), [this] { m_source->showHiddenNotes(); });
    // With notes on screen the keys stand beside "Hide All Notes", otherwise beside "Show Hidden
    // Notes"; the other row shows none.
    setKeys(notesVisible ? hideAll : showHidden, StatusMenuShortcut::ShowAllNotes);
    hideAll->setEnabled(provides(StatusMenuCommand::HideAllNotes) && notesVisible);
    showHidden->setEnabled(provides(StatusMenuCommand::ShowHiddenNotes) &&
                           m_source->hasHiddenItems());
    QAction *stack =
        addCommand(m_menu.get(), tr("Stack Open Notes"), [this] { m_source->stackOpenNotes(); });
    setKeys(stack, StatusMenuShortcut::StackNotes);
    stack->setEnabled(provides(StatusMenuCommand::StackOpenNotes) && m_source->canStackOpenNotes());
    QAction *closeAll =
        addCommand(m_menu.get(), tr("Close All Notes"), [this] { m_source->closeAllNotes(); });
    // Depends on open note windows alone; unlike its neighbours it does not ask whether the source
    // provides the command.
    closeAll->setEnabled(m_source->hasOpenNoteWindows());
    m_menu->addSeparator();

    addNotesSection();
    addFoldersItem();
    m_menu->addSeparator();

    QAction *settings =
        addCommand(m_menu.get(), tr("Settings…"), [this] { m_source->openSettings(); });
    settings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    settings->setEnabled(provides(StatusMenuCommand::Settings));
    addHelpMenu();
    m_menu->addSeparator();
    QAction *quit = addCommand(m_menu.get(), tr("Quit Mirvo"), [this] {
        // Tested when the command runs, so the row stays enabled without a handler and then does
        // nothing.
        if (m_quit)
            m_quit();
    });
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Comes last, once all the rows of this menu are in.
    equalizeMenuRowWidths(m_menu.get());
}

// The commands a desktop program keeps in its menu bar; the tray is all Mirvo has.
void MenuBarMenuController::addHelpMenu()
{
    SymbolRowMenu *help = makeSubmenu(tr("Help"), m_menu.get());
    addCommand(help, tr("Mirvo Help"), [this] {
        m_source->openHelp();
    })->setEnabled(m_source->provides(StatusMenuCommand::Help));
    // Announced by a signal rather than sent to the source, so the row is enabled only if
    // something is connected to that signal when the menu is built. A later connection counts from
    // the next opening; "Save Diagnostics…" works the same way.
    addCommand(help, tr("Check for Updates…"), [this] { Q_EMIT checkForUpdatesRequested(); })
        ->setEnabled(isSignalConnected(
            QMetaMethod::fromSignal(&MenuBarMenuController::checkForUpdatesRequested)));
    addCommand(help, tr("Restart Tour"), [this] {
        m_source->restartTour();
    })->setEnabled(m_source->provides(StatusMenuCommand::RestartTour));
    addCommand(help, tr("Send Feedback…"), [this] {
        m_source->sendFeedback();
    })->setEnabled(m_source->provides(StatusMenuCommand::SendFeedback));
    addCommand(help, tr("Save Diagnostics…"), [this] { Q_EMIT saveDiagnosticsRequested(); })
        ->setEnabled(isSignalConnected(
            QMetaMethod::fromSignal(&MenuBarMenuController::saveDiagnosticsRequested)));
    help->addSeparator();
    // Handled by this class itself, so it needs nothing from the source and stays enabled.
    addCommand(help, tr("Acknowledgements…"), [this] { showAcknowledgements(); });
    m_menu->addMenu(help);
}
