/*
 * Runs the colour choice of one object through the binding's read and commit, keeping no copy of
 * the current colour. A menu theme is committed at once. The popover opens a session: the starting
 * choice is kept, undo registration is switched off, and each picked colour is committed
 * unrecorded. When the popover hides, popoverDidClose() switches registration on and records the
 * session as one step, while closeSession() ends it without a step. Each suspendUndo() must be
 * matched by a resumeUndo(), or the note's history would stay switched off.
 */
#include "objects/color/ObjectColorController.h"

#include "editor/bridge/NoteUndo.h"
#include "editor/textview/EnclosingTextView.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "widgets/color/MirvoColorPicker.h"

#include <QtCore/QEvent>
#include <QtWidgets/QMenu>
#include <QtWidgets/QVBoxLayout>

FloatingObjectColorController::FloatingObjectColorController(QWidget *host, QString actionName,
                                                             Binding binding)
    : QObject(host), m_host(host), m_actionName(std::move(actionName)),
      m_binding(std::move(binding))
{}

// Ending the session here gives registration back to the history when the host goes while the
// popover is open.
FloatingObjectColorController::~FloatingObjectColorController()
{
    closeSession();
}

QMenu *FloatingObjectColorController::colorMenu(QWidget *parent)
{
    const Selection current = m_binding.read();
    auto *menu = new QMenu(tr("Color"), parent);
    for (const FloatingObjectColorTheme theme : Enums::allCases<FloatingObjectColorTheme>()) {
        QAction *item = menu->addAction(Enums::label(theme));
        item->setCheckable(true);
        item->setChecked(theme == current.theme && !current.customHex);
        item->setData(Enums::rawValue(theme));
        connect(item, &QAction::triggered, this,
                [this, value = Enums::rawValue(theme)] { themeSelected(value); });
    }
    menu->addSeparator();
    QAction *custom = menu->addAction(tr("Custom Color…"));
    custom->setCheckable(true);
    custom->setChecked(current.customHex.has_value());
    connect(custom, &QAction::triggered, this, &FloatingObjectColorController::customSelected);
    return menu;
}

void FloatingObjectColorController::themeSelected(const QString &storedValue)
{
    const auto theme = Enums::fromRaw<FloatingObjectColorTheme>(storedValue);
    if (!theme)
        return;
    const Selection current = m_binding.read();
    // Choosing the current theme again does nothing and leaves no empty undo step, unless a custom
    // colour covers it: then the commit drops that colour.
    if (current.theme == *theme && !current.customHex)
        return;
    m_binding.commit({*theme, std::nullopt}, m_actionName);
}

void FloatingObjectColorController::customSelected()
{
    // Queued, so the popover opens after the menu's own event handling has returned.
    QMetaObject::invokeMethod(this, &FloatingObjectColorController::presentPopover,
                              Qt::QueuedConnection);
}

QWidget *FloatingObjectColorController::popover() const
{
    return m_popover;
}

MirvoColorPicker *FloatingObjectColorController::picker() const
{
    return m_popover ? m_popover->findChild<MirvoColorPicker *>() : nullptr;
}

void FloatingObjectColorController::presentPopover()
{
    if (m_popover && m_popover->isVisible())
        return;
    if (!m_host)
        return;
    // Read before the picker can commit anything, since this is the state undo will return to.
    m_sessionStart = m_binding.read();
    suspendUndo();

    auto *popover = new QWidget(m_host, Qt::Popup);
    auto *picker = new MirvoColorPicker(MirvoColorPicker::Layout::Compact, popover);
    auto *layout = new QVBoxLayout(popover);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picker);
    picker->setHex(pickerHex());
    // The picker is set back from the record after each change, so text that pickerWrote() rejects
    // is replaced by the colour in force.
    connect(picker, &MirvoColorPicker::hexChanged, this, [this, picker](const QString &hex) {
        pickerWrote(hex);
        picker->setHex(pickerHex());
    });
    // A popup closes by itself on a click outside, so its Hide event marks the end of the session.
    popover->installEventFilter(this);
    m_popover = popover;
    popover->adjustSize();
    popover->move(m_host->mapToGlobal(QPoint(0, m_host->height())));
    popover->show();
}

QString FloatingObjectColorController::pickerHex() const
{
    const Selection current = m_binding.read();
    const std::optional<Rgb> own =
        FloatingObjectColors::resolvedColor(current.customHex, current.theme);
    // The custom colour comes first, then the theme's; the accent is asked only when neither gives
    // a colour.
    return (own ? *own : m_binding.accent()).hex();
}

void FloatingObjectColorController::pickerWrote(const QString &hex)
{
    const std::optional<QString> normalized = normalizedFloatingObjectHex(hex);
    if (!normalized)
        return;
    const Selection current = m_binding.read();
    if (current.customHex == normalized)
        return;
    // The theme is kept under the custom colour.
    m_binding.commit({current.theme, normalized}, m_actionName);
}

bool FloatingObjectColorController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_popover && event->type() == QEvent::Hide)
        popoverDidClose();
    return QObject::eventFilter(watched, event);
}

void FloatingObjectColorController::popoverDidClose()
{
    // Taking the start out of the member means a second call finds none and cannot record the
    // session twice.
    const std::optional<Selection> start = std::exchange(m_sessionStart, std::nullopt);
    if (m_popover) {
        m_popover->removeEventFilter(this);
        // Deleted later because this runs while the popover is still handling its Hide event.
        m_popover->deleteLater();
    }
    m_popover = nullptr;
    if (!start) {
        resumeUndo();
        return;
    }
    const Selection final = m_binding.read();
    // Going from red through blue back to red leaves nothing to undo.
    if (final == *start) {
        resumeUndo();
        return;
    }
    // Back to the start unrecorded, then forward once with registration on: the whole session
    // becomes one step from the starting colour to the final one.
    m_binding.commit(*start, m_actionName);
    resumeUndo();
    m_binding.commit(final, m_actionName);
}

void FloatingObjectColorController::closeSession()
{
    if (m_popover) {
        // The filter goes before close(); otherwise the Hide event would reach popoverDidClose()
        // and record a step.
        m_popover->removeEventFilter(this);
        m_popover->close();
        m_popover->deleteLater();
    }
    m_popover = nullptr;
    m_sessionStart.reset();
    resumeUndo();
}

NoteUndo *FloatingObjectColorController::undoManager() const
{
    // A supplied function decides alone: if it returns null, the host's text is not tried.
    if (m_binding.undoManager)
        return m_binding.undoManager();
    MirvoTextView *text = m_host ? enclosingTextView(*m_host) : nullptr;
    return text ? noteUndo(*text) : nullptr;
}

void FloatingObjectColorController::suspendUndo()
{
    // One session switches registration off once, to match the single enableRegistration() in
    // resumeUndo().
    if (m_suspendedUndo)
        return;
    if (NoteUndo *undo = undoManager()) {
        undo->disableRegistration();
        // The history itself is remembered, so the same one is switched on again even if
        // undoManager() would by then give another.
        m_suspendedUndo = undo;
    }
}

void FloatingObjectColorController::resumeUndo()
{
    if (NoteUndo *undo = std::exchange(m_suspendedUndo, nullptr))
        undo->enableRegistration();
}
