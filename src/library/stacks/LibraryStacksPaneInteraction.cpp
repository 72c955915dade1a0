/*
 * Connects the pane to the keyboard, its menus and the dialogs around it, as a helper object owned
 * by the pane. An event filter on the pane offers key presses to the state, opens the menu of the
 * empty area and reports showing and hiding. Signals from the state drive the open shortcut and
 * the note picker, and signals from the grid give new cards their captions. The helper can outlive
 * the state while the pane is torn down, so its handlers check m_state first.
 */
#include "library/stacks/LibraryStacksPaneInteraction.h"

#include "library/stacks/LibraryStackCaption.h"
#include "library/stacks/LibraryStackCard.h"
#include "library/stacks/LibraryStacksGrid.h"
#include "library/stacks/LibraryStacksPane.h"
#include "library/stacks/LibraryStacksPaneAlerts.h"
#include "library/stacks/LibraryStacksTextFocus.h"
#include "library/stacks/picker/StackLibraryNotePicker.h"
#include "windows/services/LibraryStackOperations.h"
#include "windows/services/LibraryStacksServices.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QShortcut>
#include <QtWidgets/QMenu>

LibraryStacksPaneInteraction::LibraryStacksPaneInteraction(LibraryStacksPane &pane)
    : QObject(&pane), m_pane(pane), m_state(&pane.state())
{
    LibraryStacksPaneState &state = pane.state();
    m_alerts = new LibraryStacksPaneAlerts(state, pane);

    m_openShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), &pane);
    // Works just while the pane or something inside it has the focus, leaving the key combination
    // free elsewhere in the window.
    m_openShortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(m_openShortcut, &QShortcut::activated, this, [this] {
        // Checked on activation, because focus moving into a text field does not by itself run
        // renderOpenShortcut().
        if (m_state && !stacksPaneTextHasFocus())
            m_state->openSelection();
    });
    connect(&state, &LibraryStacksPaneState::selectionChanged, this,
            &LibraryStacksPaneInteraction::renderOpenShortcut);
    // Starting or ending a rename can change whether the selection may be opened, so it refreshes
    // the shortcut like a new selection does.
    connect(&state, &LibraryStacksPaneState::editingChanged, this,
            &LibraryStacksPaneInteraction::renderOpenShortcut);
    renderOpenShortcut();

    connect(&state, &LibraryStacksPaneState::pickerChanged, this,
            &LibraryStacksPaneInteraction::renderPicker);
    connect(pane.grid(), &LibraryStacksGrid::cardCreated, this,
            &LibraryStacksPaneInteraction::attachCaption);
    // The grid made its first cards in its constructor, before the connection above, so they get
    // their captions here. Each card must pass through attachCaption() once, or it would get a
    // second caption.
    for (LibraryStackCard *card : pane.grid()->cards())
        attachCaption(card);
    pane.installEventFilter(this);
}

void LibraryStacksPaneInteraction::attachCaption(LibraryStackCard *card)
{
    new LibraryStackCaption(*m_state, *card);
}

void LibraryStacksPaneInteraction::renderOpenShortcut()
{
    m_openShortcut->setEnabled(m_state && m_state->canOpenSelection());
}

void LibraryStacksPaneInteraction::renderPicker()
{
    if (!m_state)
        return;
    LibraryStacksPaneState &state = *m_state;
    const std::optional<StackNotePickerRequest> &request = state.picker();
    if (m_picker && (!request || m_picker->state().request().id != request->id)) {
        m_picker->close();
        m_picker = nullptr;
    }
    // Without operations there is no stack catalogue to offer, and a picker already open for this
    // request stays as it is.
    if (!request || m_picker || !state.operations())
        return;
    LibraryStacksServices &services = state.services();
    StackNotePickerSource source = StackNotePickerSource::of(
        services.stacksPaneStore(), state.operations()->stackCatalog(),
        [&services](const QUuid &noteID) -> std::optional<QString> {
            // The service returns title and body together; the picker gets the body, or nullopt
            // where the note yields no text.
            if (const auto text = services.stacksPaneNoteTitleAndBody(noteID))
                return text->body;
            return std::nullopt;
        });
    const QPointer<LibraryStacksPaneState> target(&state);
    // The callback keeps its own copy of the request, as the one in the state can change while the
    // picker is open.
    auto *picker = new StackLibraryNotePicker(
        *request, std::move(source),
        [target, request = *request](const QList<QUuid> &noteIDs) {
            if (target)
                target->pickerCommitted(request, noteIDs);
        },
        &m_pane);
    connect(picker, &QDialog::finished, this, [this, picker] {
        // A picker replaced by a newer request has already been let go.
        if (m_picker == picker && m_state) {
            m_picker = nullptr;
            m_state->pickerDismissed();
        }
    });
    m_picker = picker;
    picker->open();
}

void LibraryStacksPaneInteraction::showPaneMenu(const QPoint &globalPosition)
{
    auto *menu = new QMenu(&m_pane);
    menu->setObjectName(QStringLiteral("stacksPaneMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Having this object as context drops the connection along with it, should the menu last
    // longer.
    menu->addAction(tr("Create Stack…"), this, [this] {
        if (m_state)
            m_state->openCreateStackPicker();
    });
    menu->popup(globalPosition);
}

bool LibraryStacksPaneInteraction::eventFilter(QObject *watched, QEvent *event)
{
    // The pane's state goes before the pane's last events.
    if (watched != &m_pane || !m_state)
        return QObject::eventFilter(watched, event);
    LibraryStacksPaneState &state = *m_state;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto *press = static_cast<QKeyEvent *>(event);
        const std::function<void()> action =
            state.keyAction(press->key(), press->modifiers(), stacksPaneTextHasFocus());
        // A key the state has no action for goes on to its usual handling.
        if (!action)
            return false;
        // Taken before the window's shortcuts see it, then acted on as a press.
        press->accept();
        // Qt sends ShortcutOverride first and, once that is accepted, the KeyPress. Acting on both
        // would run the action twice for one press.
        if (event->type() == QEvent::KeyPress)
            action();
        return true;
    }
    case QEvent::ContextMenu: {
        // The cards take their own menus: what reaches the pane came from outside them.
        auto *request = static_cast<QContextMenuEvent *>(event);
        // The grid's parent is the stacked widget, so its area also covers the empty state. A
        // request over the detail column or the error row falls outside it and gets no menu here.
        QWidget *column = m_pane.grid()->parentWidget();
        if (column && column->geometry().contains(request->pos())) {
            showPaneMenu(request->globalPos());
            return true;
        }
        return false;
    }
    case QEvent::Show:
        // Show and Hide are just observed: returning false lets the pane process them as usual.
        state.paneDidAppear();
        return false;
    case QEvent::Hide:
        state.setPaneShown(false);
        return false;
    default:
        return false;
    }
}
