/*
 * Keeps one colour dialog, built on first use, and sends its colour changes to one text view at a
 * time. Opening it for a view drops the previous view first; closing the dialog or releasing the
 * view drops the target as well. The dialog, target and connection share one static state.
 */
#include "editor/TextColorPanel.h"

#include "editor/MirvoTextView.h"

#include <QtCore/QPointer>
#include <QtWidgets/QColorDialog>

namespace TextColorPanel {

namespace {

struct State
{
    QPointer<QColorDialog> panel;
    QPointer<MirvoTextView> target;
    QMetaObject::Connection change;
};

State &state()
{
    static State current;
    return current;
}

void dropTarget()
{
    State &current = state();
    QObject::disconnect(current.change);
    // A destroyed view leaves this pointer null, so only a living one is told.
    if (current.target)
        current.target->setColorPanelTarget(false);
    current.target.clear();
}

} // namespace

QColorDialog &shared()
{
    State &current = state();
    if (!current.panel) {
        current.panel = new QColorDialog;
        current.panel->setAttribute(Qt::WA_DeleteOnClose, false);
        current.panel->setOption(QColorDialog::NoButtons);
        current.panel->setOption(QColorDialog::ShowAlphaChannel);
        current.panel->setWindowTitle(QColorDialog::tr("Colors"));
        QObject::connect(current.panel, &QDialog::finished, [] { dropTarget(); });
    }
    return *current.panel;
}

void open(MirvoTextView &view)
{
    QColorDialog &panel = shared();
    // Must come before the new target is stored: the old connection would be overwritten and its
    // view would keep receiving colours.
    dropTarget();
    State &current = state();
    current.target = &view;
    view.setColorPanelTarget(true);
    current.change = QObject::connect(&panel, &QColorDialog::currentColorChanged, &view,
                                      &MirvoTextView::handleColorPanelChange);
    panel.show();
    panel.raise();
}

void release(const MirvoTextView &view)
{
    // A view that has already been replaced must not cut off its successor.
    if (state().target == &view)
        dropTarget();
}

MirvoTextView *target()
{
    return state().target;
}

} // namespace TextColorPanel
