#include "popover/PopoverService.h"

#include "popover/NoteContextPopover.h"
#include "popover/locked/LockedSectionGate.h"
#include "widgets/opacity/TranslucentWindow.h"

#include <QtWidgets/QBoxLayout>

void PopoverService::fillContextPopover(QWidget &panel, NotePopoverHost &host,
                                        const QUuid &noteID, bool opensNoteInfo)
{
    // Glass where a compositor blends it, else cut to the face's rounded outline.
    TranslucentWindow::apply(panel).followOutlines();
    auto *layout = new QVBoxLayout(&panel);
    layout->setContentsMargins(0, 0, 0, 0);
    // The panel's height follows the face through the popover's own resize, not the layout.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    auto *popover = new NoteContextPopover(host, noteID, opensNoteInfo, &panel);
    layout->addWidget(popover, 0, Qt::AlignTop);
    // Measured before it shows: with the style's sizes, as it will be shown.
    popover->ensurePolished();
}

QWidget *PopoverService::makeLockedSectionGate(const QColor &accent,
                                               DeviceOwnerAuthentication &authentication,
                                               std::function<void(bool)> authenticatedChanged,
                                               QWidget *parent)
{
    auto *gate = new LockedSectionGate(accent, authentication, parent);
    QObject::connect(gate, &LockedSectionGate::authenticatedChanged, gate,
                     std::move(authenticatedChanged));
    return gate;
}

void PopoverService::setLockedSectionGateAuthenticated(QWidget &gate, bool authenticated)
{
    if (auto *locked = qobject_cast<LockedSectionGate *>(&gate))
        locked->setAuthenticated(authenticated);
}
