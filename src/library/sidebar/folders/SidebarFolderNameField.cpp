/*
 * A line edit for a folder's name that ends itself on any press outside it. The base editor's
 * signals for Return, loss of focus and cancelling are passed to the two callbacks given at
 * construction. Because a click on something that takes no focus would leave the field open, an
 * application-wide press monitor watches for it and ends the field as a loss of focus does. The
 * monitor refers to this object, so it is registered in the constructor and removed in the
 * destructor.
 */
#include "library/sidebar/folders/SidebarFolderNameField.h"

#include "model/values/Logging.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/Scheduler.h"
#include "widgets/input/ApplicationEventMonitor.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>

SidebarFolderNameField::SidebarFolderNameField(const QString &text, Scheduler &scheduler,
                                               std::function<void()> onCommit,
                                               std::function<void()> onCancel, QWidget *parent)
    : InlineTitleEditor(parent), m_scheduler(scheduler)
{
    setObjectName(QStringLiteral("library-folder-name-field"));
    setAccessibleName(tr("Folder name"));
    setPlaceholderText(tr("Folder name"));
    setFont(Fonts::system(16));
    setFrame(false);
    // Turns off the focus ring macOS would draw around the field.
    setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::transparent);
    setPalette(colours);
    setText(text);
    connect(this, &InlineTitleEditor::returned, this, [onCommit] { onCommit(); });
    connect(this, &InlineTitleEditor::focusLost, this, [onCommit] { onCommit(); });
    connect(this, &InlineTitleEditor::cancelled, this, [onCancel] { onCancel(); });
    m_clickMonitor = ApplicationEventMonitor::shared().add(
        {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick},
        [this](QEvent &event, QObject *receiver) {
            // Returning false lets the press go on to its receiver; the monitor only observes.
            noticePress(event, receiver);
            return false;
        });
}

SidebarFolderNameField::~SidebarFolderNameField()
{
    // The callback holds a bare pointer to this field, so it must be gone before the field is.
    ApplicationEventMonitor::shared().remove(m_clickMonitor);
}

void SidebarFolderNameField::takeFocus()
{
    setFocus(Qt::OtherFocusReason);
    selectAll();
    // For scripts that type the name: the field has the keys from here on.
    qCInfo(lcWindows) << "library folder name field opened";
}

bool SidebarFolderNameField::event(QEvent *event)
{
    // Qt sends ShortcutOverride to the focused widget before it tries shortcuts. Accepting it
    // makes the key arrive as an ordinary key press, so Backspace edits the name instead of
    // running the list's Delete shortcut.
    if (event->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
            event->accept();
            return true;
        }
    }
    return InlineTitleEditor::event(event);
}

void SidebarFolderNameField::noticePress(const QEvent &event, QObject *receiver)
{
    // The cast holds because the monitor is registered for mouse press and double-click events
    // alone.
    const auto &press = static_cast<const QMouseEvent &>(event);
    if (press.button() != Qt::LeftButton && press.button() != Qt::RightButton)
        return;
    // Ignores presses after the field has ended, and presses in other windows.
    if (hasEnded() || !window() || ApplicationEventMonitor::windowOf(receiver) != window())
        return;
    // The receiver may be any widget in the window, so the position is compared through global
    // coordinates.
    const QPoint local = mapFromGlobal(press.globalPosition()).toPoint();
    if (rect().contains(local))
        return;
    // The click does its own work first (selecting another row, say).
    m_scheduler.post(this, [field = QPointer(this)] {
        // The click's own work may have removed the field before this turn comes, so the pointer
        // is checked.
        if (field)
            field->endOnFocusLoss();
    });
}
