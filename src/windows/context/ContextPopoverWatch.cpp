/*
 * Decides when an open popover closes and keeps it beside its note. eventFilter() sorts events
 * three ways: moves and resizes of the note window go to follow(), presses to handleMouseDown(),
 * keys to handleKey(). For a press, the facts are gathered here and
 * ContextPopoverClickRule::decide() gives the verdict; pressedElsewhere() handles presses reported
 * without an event. Closing goes through the manager, whose cleanup calls stop() on this watch,
 * and a stopped watch lets events through untouched.
 */
#include "windows/context/ContextPopoverWatch.h"

#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "editor/title/MirvoTitleCloseButton.h"
#include "editor/title/NoteTitleStrip.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "platform/desktop/ScreenSpace.h"
#include "widgets/input/AutoFocusTextField.h"
#include "windows/context/ContextPopoverClickRule.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/services/StackMembership.h"
#include "windows/window/reach/NoteWindowFrame.h"
#include "windows/window/reach/NoteWindowTextView.h"
#include "windows/window/reach/NoteWindowTitleBand.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtGui/QCursor>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTextEdit>
#include <cmath>

namespace {

bool isWithin(const QWidget *widget, const QWidget *container)
{
    return widget && container && (widget == container || container->isAncestorOf(widget));
}

// Through parent windows too: a menu the panel opened is its own window.
bool isOpenedBy(const QWidget *window, const QWidget *opener)
{
    // isAncestorOf() ends at a window's border, so the parent chain is walked by hand. It starts
    // at the parent, so a window does not count as opened by itself.
    for (const QWidget *at = window ? window->parentWidget() : nullptr; at; at = at->parentWidget())
        if (at == opener)
            return true;
    return false;
}

bool isSheet(const QWidget &window)
{
    return window.windowModality() == Qt::WindowModal;
}

bool rectsEqualRounded(const Rect &a, const Rect &b)
{
    // Whole pixels decide: 10.4 and 10 are equal, 10.4 and 10.5 are not, since the latter rounds
    // to 11.
    return std::round(a.x()) == std::round(b.x()) && std::round(a.y()) == std::round(b.y()) &&
           std::round(a.width()) == std::round(b.width()) &&
           std::round(a.height()) == std::round(b.height());
}

// Only a bare Escape closes; with a modifier it stays the key's own.
bool isClosingEscape(const QKeyEvent &key)
{
    constexpr Qt::KeyboardModifiers stopping = Qt::ShiftModifier | Qt::ControlModifier |
                                               Qt::AltModifier | Qt::MetaModifier;
    // Other modifiers, such as the keypad one, do not stop the key from closing.
    return key.key() == Qt::Key_Escape && !(key.modifiers() & stopping);
}

} // namespace

// The manager and both widgets are held through guarded pointers, as they can go away before the
// watch does. The anchor is the watch's own copy, which follow() keeps up to date.
ContextPopoverWatch::ContextPopoverWatch(NoteWindowManager &manager, const QUuid &noteID,
                                         QWidget &panel, NoteWindow &noteWindow,
                                         const NoteContextPopoverAnchor &anchor,
                                         GlobalPressMonitor *pressMonitor)
    : PanelWatch(manager, pressMonitor), m_manager(&manager), m_noteID(noteID), m_panel(&panel),
      m_noteWindow(asWidget(&noteWindow)), m_anchor(anchor)
{}

bool ContextPopoverWatch::isPointerInside(const QPoint &global) const
{
    if (!m_panel)
        return false;
    if (m_panel->frameGeometry().contains(global))
        return true;
    // The first shown window the popover opened, at any depth, answers.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window == m_panel || !window->isVisible() || !isOpenedBy(window, m_panel))
            continue;
        return window->frameGeometry().contains(global);
    }
    return false;
}

bool ContextPopoverWatch::popoverIsShownAndFree() const
{
    // Guards the Escape and elsewhere paths. handleMouseDown() does not use it; it hands the held
    // state to decide() as one fact among others.
    return !isStopped() && m_manager && m_panel && m_panel->isVisible() &&
           !m_manager->room<NoteContextPopovers>().contextPopoverIsHeldOpen(m_noteID);
}

bool ContextPopoverWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (isStopped())
        return false;
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        if (watched == m_noteWindow && m_panel)
            follow(event->type() == QEvent::Resize);
        return false;
    case QEvent::MouseButtonPress:
    // Qt sends a double-click event in place of the second press, so it has to count as a press
    // too.
    case QEvent::MouseButtonDblClick:
        // Each press is met at the widget it goes to, not at the window that routes it.
        return watched->isWidgetType() &&
               handleMouseDown(*static_cast<QWidget *>(watched),
                               *static_cast<QMouseEvent *>(event));
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        return handleKey(*watched, *static_cast<QKeyEvent *>(event));
    default:
        return false;
    }
}

bool ContextPopoverWatch::handleMouseDown(QWidget &receiver, const QMouseEvent &press)
{
    using namespace ContextPopoverClickRule;
    if (!m_manager || !m_panel)
        return false;
    const QPoint global = press.globalPosition().toPoint();
    Press facts;
    facts.insidePopover = isPointerInside(global);
    facts.held = m_manager->room<NoteContextPopovers>().contextPopoverIsHeldOpen(m_noteID);
    facts.inSheet = isSheet(*receiver.window());
    facts.rightButton = press.button() == Qt::RightButton;
    facts.inNoteWindow = m_noteWindow && receiver.window() == m_noteWindow;
    const NoteWindow *noteWindow = asNoteWindow(m_noteWindow.data());
    auto *text = asNoteTextView(noteWindowTextView(noteWindow));
    facts.onTextView = text && isWithin(&receiver, &asTextEdit(*text));
    // These facts mean something only for a press on the note's own text view; for others they
    // keep their defaults. The text pointer is set here because onTextView requires it.
    if (facts.inNoteWindow && facts.onTextView) {
        facts.inTitleBand =
            isInNoteWindowTitleBand(*noteWindow, m_noteWindow->mapFromGlobal(global));
        facts.onTitleControl =
            isWithin(&receiver, NoteTitleStrip::of(*text).embeddedTitleAccessoryHost()) ||
            isWithin(&receiver, NoteTitleStrip::of(*text).embeddedTitleCloseButton());
        facts.peekedOut = m_manager->stackMembership().peekedOutState(m_noteID).value_or(false);
        facts.inText = Point::from(QPointF(asTextEdit(*text).mapFromGlobal(global)));
        facts.textSize = Size::from(QSizeF(asTextEdit(*text).size()));
    }
    // Closing stops this watch through the cleanup, so the calls below work on copies and not on
    // its members.
    const QPointer<NoteWindowManager> manager = m_manager;
    const QUuid noteID = m_noteID;
    switch (decide(facts)) {
    case Outcome::Pass:
        return false;
    case Outcome::CloseAtOnceAndPass:
        manager->closeContextPopover(noteID, false, false);
        return false;
    case Outcome::CloseAndPass:
        manager->closeContextPopover(noteID, false, true);
        return false;
    case Outcome::CloseAndSwallow:
        manager->closeContextPopover(noteID, false, true);
        return true;
    }
    return false;
}

void ContextPopoverWatch::pressedElsewhere()
{
    // The report carries no position, so the pointer's current place stands in for that of the
    // press.
    if (popoverIsShownAndFree() && !isPointerInside(QCursor::pos()))
        m_manager->closeContextPopover(m_noteID, false, true);
}

bool ContextPopoverWatch::handleKey(QObject &receiver, QKeyEvent &key)
{
    if (!isClosingEscape(key) || !popoverIsShownAndFree())
        return false;
    // Claimed before any shortcut sees it; the key press that follows closes.
    key.accept();
    // Only the shortcut override gets this far without being a key press. It is kept from its
    // receiver, and the closing waits for the press itself.
    if (key.type() != QEvent::KeyPress)
        return true;
    // The title being edited ends its editing first; the next Escape closes.
    if (isEditingTitle(receiver))
        return false;
    m_manager->closeContextPopover(m_noteID, false, true);
    return true;
}

bool ContextPopoverWatch::isEditingTitle(const QObject &receiver) const
{
    // A key press reaches the window before the widget with the focus.
    const QObject *target = receiver.isWidgetType() ? &receiver : QApplication::focusWidget();
    // The cast gives null for a missing focus widget as well, which counts as not editing. A field
    // outside the panel does not count either.
    const auto *field = qobject_cast<const AutoFocusTextField *>(target);
    return field && isWithin(field, m_panel);
}

// Called only after eventFilter() has found the panel alive and the event's receiver to be the
// note window, so both pointers are set.
void ContextPopoverWatch::follow(bool resized)
{
    const Rect note = noteWindowFrame(*asNoteWindow(m_noteWindow.data()));
    const Rect current = ScreenSpace::fromQt(QRectF(m_panel->frameGeometry()));
    // The panel keeps its present size and is not measured again. m_anchor goes in as the wanted
    // offsets and comes back changed if the panel had to be placed anew, which the next move then
    // builds on.
    const Rect placed = placeContextPopover(note, current.size, m_manager->visibleFrameOf(note),
                                            ContextPopoverPlacement::gap,
                                            ContextPopoverPlacement::verticalDrop, m_anchor);
    // A move that leaves the panel on the same rounded pixels needs no new geometry; after a
    // resize of the note it is set regardless.
    if (!resized && rectsEqualRounded(placed, current))
        return;
    m_panel->setGeometry(ScreenSpace::toQt(rectOrWindowFrame(placed, current)).toAlignedRect());
}
