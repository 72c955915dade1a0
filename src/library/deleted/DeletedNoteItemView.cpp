/*
 * Holds what deleted-note cards and rows share: the inputs, two action buttons, click and context
 * menu handling, and the accessible description. New inputs arrive through setInputs, which stores
 * them and then refreshes the buttons, layout and painting from them. Subclasses supply the
 * clickable shape, the buttons' places and their resting colour. A tap is a left press and release
 * on the shape without a drag between them, with the press position remembered from one event to
 * the other.
 */
#include "library/deleted/DeletedNoteItemView.h"

#include "library/deleted/DeletedNoteActionButton.h"
#include "library/deleted/DeletedNoteTexts.h"
#include "model/appearance/SystemColors.h"
#include "platform/time/Scheduler.h"
#include "widgets/RowPlaceLog.h"
#include "widgets/accessibility/NamedActionsAccessible.h"
#include "widgets/input/DragDistance.h"

#include <QtGui/QAccessible>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QMenu>

namespace {

NamedActionsAccessible::Description describeItem(DeletedNoteItemView &item)
{
    NamedActionsAccessible::Description description;
    const DeletedNoteItemInputs &inputs = item.inputs();
    // Label, selection and action names are read from the item itself, and the names from the
    // buttons' looks, so what is spoken matches what the buttons say.
    description.label = item.accessibilityText();
    description.isSelected = inputs.isSelected;
    description.actions = {
        {inputs.entry.id, item.restoreButton().look().label, inputs.onRestore},
        {inputs.entry.id, item.deleteButton().look().label, inputs.onDeletePermanently},
    };
    return description;
}

} // namespace

DeletedNoteItemView::DeletedNoteItemView(QWidget *parent) : QWidget(parent)
{
    installAccessibility();
    // Keeps a pointer to the member and not the callback itself: the buttons are made once, yet a
    // click runs whatever callback the latest setInputs stored. The local copy stays valid if the
    // action replaces the inputs.
    const auto run = [this](std::function<void()> DeletedNoteItemInputs::*member) {
        return [this, member] {
            if (const auto action = m_inputs.*member)
                action();
        };
    };
    m_restoreButton = new DeletedNoteActionButton(
        {QStringLiteral("arrow.uturn.backward"), tr("Restore Note"), {}, {}},
        run(&DeletedNoteItemInputs::onRestore), this);
    m_deleteButton =
        new DeletedNoteActionButton({QStringLiteral("trash"), tr("Delete Permanently"), {}, {}},
                                    run(&DeletedNoteItemInputs::onDeletePermanently), this);
}

DeletedNoteItemView::~DeletedNoteItemView() = default;

void DeletedNoteItemView::installAccessibility()
{
    NamedActionsAccessible::installFor<DeletedNoteItemView>(describeItem);
}

void DeletedNoteItemView::setInputs(DeletedNoteItemInputs inputs)
{
    // Compared before the move below overwrites the old inputs.
    const bool selectionChanged = inputs.isSelected != m_inputs.isSelected;
    m_inputs = std::move(inputs);
    // Needs the new inputs in place, since a subclass may take the resting colour from the entry.
    refreshButtons();
    placeButtons();
    updateGeometry();
    update();
    // Sent only for a real change of selection, so refreshing an item with equal selection
    // announces nothing.
    if (selectionChanged && QAccessible::isActive()) {
        QAccessible::State changed;
        changed.selected = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void DeletedNoteItemView::refreshButtons()
{
    const QColor resting = buttonRestingColor();
    // Starts from the current look and changes the two colours, which keeps the symbol and label
    // set in the constructor.
    auto restore = m_restoreButton->look();
    restore.tint = QGuiApplication::palette().color(QPalette::Highlight);
    restore.restingForeground = resting;
    m_restoreButton->setLook(std::move(restore));
    auto remove = m_deleteButton->look();
    remove.tint = SystemColors::systemRed.toQColor();
    remove.restingForeground = resting;
    m_deleteButton->setLook(std::move(remove));
}

QString DeletedNoteItemView::accessibilityText() const
{
    return DeletedNoteTexts::accessibilitySummary(m_inputs.entry, Scheduler::main().clock().now());
}

void DeletedNoteItemView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeButtons();
}

void DeletedNoteItemView::mousePressEvent(QMouseEvent *event)
{
    // Off the shape the press belongs to the pane behind, which clears the selection.
    if (event->button() != Qt::LeftButton || !hitsShape(event->position()))
        return event->ignore();
    m_pressPosition = event->position().toPoint();
    event->accept();
}

void DeletedNoteItemView::mouseReleaseEvent(QMouseEvent *event)
{
    // A release counts only after a press this item accepted.
    if (event->button() != Qt::LeftButton || !m_pressPosition)
        return event->ignore();
    const QPoint from = *m_pressPosition;
    // Cleared before the tap runs, so one press leads to at most one tap. A drag, or a release off
    // the shape, is still accepted but does nothing.
    m_pressPosition.reset();
    event->accept();
    if (DragDistance::reached(from, event->position().toPoint()) || !hitsShape(event->position()))
        return;
    if (const auto onTap = m_inputs.onTap) // copied: a tap may rebuild this item
        onTap();
}

void DeletedNoteItemView::contextMenuEvent(QContextMenuEvent *event)
{
    if (!m_inputs.fillContextMenu || !hitsShape(QPointF(event->pos())))
        return event->ignore();
    event->accept();
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    m_inputs.fillContextMenu(*menu);
    // A menu that is never shown never closes, so delete-on-close would not free it.
    if (menu->isEmpty()) {
        delete menu;
        return;
    }
    RowPlaceLog::logWhenShown(*menu);
    // Returns at once while the menu stays open, which is why the menu lives on the heap.
    menu->popup(event->globalPos());
}
