/*
 * Wraps the content without margins in a popup, places it below an anchor, and on hiding reports
 * before it schedules its own deletion.
 */
#include "objects/checklists/ChecklistProgressPopover.h"

#include <QtWidgets/QVBoxLayout>

ChecklistProgressPopover::ChecklistProgressPopover(QWidget *content, QWidget *parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint), m_content(content)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
}

void ChecklistProgressPopover::showUnder(const QRect &anchor)
{
    // The size must be settled before width() is used for centring. QRect::bottom() is the last
    // row inside the anchor, hence the 1 added.
    adjustSize();
    move(anchor.center().x() - width() / 2, anchor.bottom() + 1);
    show();
    m_content->setFocus(Qt::PopupFocusReason);
}

void ChecklistProgressPopover::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
    // Once: a popover that hides again while closing has nothing more to report.
    if (const auto report = std::exchange(m_onHide, nullptr))
        report();
    // Deletion waits for the event loop because the hide event is still being handled.
    deleteLater();
}
