/*
 * Maps a key press to an action by the bar's state: confirmation showing, composition running,
 * which surface is open and which control has the focus. Returning true takes the key from the
 * widgets, returning false lets them have it. The tests run from the broadest state to the
 * narrowest, so their order decides which meaning a key gets.
 */
#include "capture/jotbar/JotBarPanelController.h"

#include "capture/jotbar/JotBarInput.h"
#include "capture/jotbar/JotBarRootView.h"

#include <QtGui/QKeyEvent>

namespace {

using Surface = JotBarSurface;
using Focus = JotBarViewModel::FocusedControl;
using Self = JotBarPanelController;

// Backspace and Escape, for example, carry a control character as their text; such keys must not
// count as typing.
bool hasControlCharacter(const QString &text)
{
    return std::ranges::any_of(text, [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

// Keys answer at once (taken or not); what a taken key does runs on the next turn of the
// event loop, never inside the panel's own key dispatch.
bool JotBarPanelController::handleKeyDown(const QKeyEvent &event)
{
    if (!m_isVisible)
        return false;
    const int key = event.key();
    const bool isReturn = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Once a jot is confirmed no key reaches the widgets; Return and Escape close the bar, the
    // others are swallowed.
    if (!m_model.isIdle()) {
        if (isReturn || key == Qt::Key_Escape)
            later([](Self &self) { self.dismiss(); });
        return true;
    }
    JotBarInput *input = m_root ? m_root->input() : nullptr;
    // A composition in progress gets every key, Return and Escape included.
    if (input && input->isComposing())
        return false;
    // Counts keys the map goes on to refuse as well, so moving the caret also keeps the bar open.
    noteActivity();

    const bool command = event.modifiers() & Qt::ControlModifier;
    const bool shift = event.modifiers() & Qt::ShiftModifier;
    const Surface surface = m_model.openSurface();
    const Focus focus = m_model.focusedControl();
    // Returns true so that a case can queue its action and report the key as taken in one
    // statement.
    const auto schedule = [this](std::function<void(Self &)> action) {
        later(std::move(action));
        return true;
    };

    if (isReturn) {
        // Left to the input, which starts a new line. With a surface open Shift makes no
        // difference to Return.
        if (shift && surface == Surface::none)
            return false;
        // Comes before the general Ctrl-Return test, because here Ctrl means to set the reminder
        // and submit at once.
        if (surface == Surface::customReminder)
            return schedule([command](Self &self) { self.confirmCustomReminder(command); });
        if (surface == Surface::reminderConfirm)
            return schedule([](Self &self) { self.performConfirmAction(); });
        // Reached with no surface, the destinations or the reminders open: Ctrl-Return submits
        // without choosing the highlighted row.
        if (command)
            return schedule([](Self &self) { self.submit(false); });
        switch (surface) {
        case Surface::none:
            return schedule([](Self &self) { self.activateFocusedControl(); });
        case Surface::destination:
            return schedule([](Self &self) { self.chooseHighlightedDestination(); });
        case Surface::reminder:
            return schedule([](Self &self) { self.m_model.activateReminderSelection(); });
        default:
            return true;
        }
    }
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Swallowed, or Qt would move the focus while the surface is still open.
        if (surface != Surface::none)
            return true;
        // Qt usually reports Shift-Tab as Key_Backtab, but a Tab with Shift held goes backwards
        // too.
        return schedule([forward = key == Qt::Key_Tab && !shift](Self &self) {
            self.m_model.cycleFocus(forward);
        });
    case Qt::Key_Space:
        if (surface == Surface::reminderConfirm)
            return schedule([](Self &self) { self.performConfirmAction(); });
        // In the input a space is text; on a button it presses the button.
        if (surface != Surface::none || focus == Focus::input)
            return false;
        return schedule([](Self &self) { self.activateFocusedControl(); });
    case Qt::Key_Escape:
        return schedule([](Self &self) { self.dismiss(); });
    case Qt::Key_Left:
        if (surface == Surface::reminderConfirm)
            return schedule([](Self &self) { self.m_model.moveConfirmFocus(-1); });
        if (surface != Surface::none || focus == Focus::input)
            return false;
        // From submit the focus goes to alarm, and from alarm to the input.
        return schedule([focus](Self &self) {
            self.m_model.setFocusedControl(focus == Focus::alarm ? Focus::input : Focus::alarm);
        });
    case Qt::Key_Right:
        if (surface == Surface::reminderConfirm)
            return schedule([](Self &self) { self.m_model.moveConfirmFocus(1); });
        if (surface != Surface::none)
            return false;
        // The row ends here; the key is taken so that it does nothing else.
        if (focus == Focus::submit)
            return true;
        if (focus == Focus::alarm)
            return schedule([](Self &self) { self.m_model.setFocusedControl(Focus::submit); });
        // Right first moves the caret through the text and leaves the input only from its end,
        // with nothing selected.
        if (input && !input->isCaretAtEnd())
            return false;
        return schedule([](Self &self) { self.m_model.setFocusedControl(Focus::alarm); });
    case Qt::Key_Down:
        switch (surface) {
        case Surface::none:
            // Down moves the caret through the lines first and opens the destinations only from
            // the last one.
            if (input && !input->isCaretOnLastLine())
                return false;
            return schedule([](Self &self) { self.openDestinationDropdown(); });
        case Surface::destination:
            return schedule([](Self &self) { self.m_model.moveDestinationHighlight(1); });
        case Surface::reminder:
            return schedule([](Self &self) { self.m_model.moveReminderSelection(1); });
        case Surface::customReminder:
            return true;
        case Surface::reminderConfirm:
            // Down moves the reminder 900 seconds, a quarter of an hour, earlier; Up moves it as
            // much later.
            return schedule([](Self &self) { self.m_model.nudgeCustomReminderDate(-900); });
        }
        return true;
    case Qt::Key_Up:
        switch (surface) {
        case Surface::none:
            return false;
        case Surface::destination:
            return schedule([](Self &self) {
                self.m_model.moveDestinationHighlight(-1);
                self.restartInactivityTimer();
            });
        case Surface::reminder:
            return schedule([](Self &self) {
                self.m_model.moveReminderSelection(-1);
                self.restartInactivityTimer();
            });
        case Surface::customReminder:
            return true;
        case Surface::reminderConfirm:
            return schedule([](Self &self) { self.m_model.nudgeCustomReminderDate(900); });
        }
        return true;
    default:
        break;
    }
    // With a surface open, Ctrl held or the input already focused, the key goes on with no change
    // of focus.
    if (surface != Surface::none || command || focus == Focus::input)
        return false;
    // Typing while a button has the keyboard goes to the text, the character with it.
    if (!event.text().isEmpty() && !hasControlCharacter(event.text()))
        m_model.setFocusedControl(Focus::input);
    return false;
}
