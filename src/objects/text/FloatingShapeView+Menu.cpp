/*
 * Turns menu choices, keys and picker results into operations on the shape. Changes go to the
 * owner together with the record's id, and the menu callbacks that call the owner hold a guarded
 * pointer to it, so they do nothing once it is gone. Text and emoji editing meet in editShapeText,
 * which the Return key and keyboard activation use, and which opens the picker for a sticker and
 * the inline editor for other kinds.
 */
#include "objects/text/FloatingShapeView.h"

#include "objects/color/ObjectColorController.h"
#include "objects/hosting/FloatingClipboardCopy.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "objects/hosting/input/FloatingDeletionKey.h"
#include "objects/text/FloatingShapeLabelEditor.h"
#include "objects/text/ShapeHosting.h"
#include "widgets/color/MirvoColorPicker.h"
#include "widgets/pickers/EmojiStickerPickerCoordinator.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QMenu>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

namespace {

constexpr double lineSizes[] = {1, 2, 4, 8};

QAction *addChecked(QMenu &menu, const QString &title, bool checked,
                    const std::function<void()> &trigger)
{
    // The check mark shows the state when the menu was built; a click runs the trigger, which
    // isn't told the mark.
    QAction *action = menu.addAction(title, trigger);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

} // namespace

QMenu *FloatingShapeView::makeContextMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    const QUuid id = m_record.id;
    const QPointer<ShapeHosting> owner = m_owner;
    // Captures owner and id by value, so the returned action doesn't need this view to exist.
    const auto call = [owner, id](void (ShapeHosting::*operation)(const QUuid &)) {
        return [owner, id, operation] {
            if (owner)
                (owner->*operation)(id);
        };
    };
    // In radians, about 0.06 degrees, so a rotation left over from rounding doesn't offer a reset.
    const bool rotated = std::abs(m_rotation) > 0.001;
    if (isSticker()) {
        menu->addAction(tr("Change Emoji…"), this, &FloatingShapeView::openEmojiPicker);
        menu->addSeparator();
        menu->addAction(tr("Copy"), this, &FloatingShapeView::copyThisShape);
        menu->addSeparator();
        addChecked(*menu, tr("White Sticker Border"), m_record.stickerBorderEnabled,
                   call(&ShapeHosting::toggleFloatingShapeStickerBorder));
    } else {
        menu->addAction(tr("Edit Text"), this, &FloatingShapeView::editShapeText);
        menu->addSeparator();
        menu->addAction(tr("Copy"), this, &FloatingShapeView::copyThisShape);
        menu->addSeparator();
        addChecked(*menu, tr("Fill"), m_record.filled,
                   call(&ShapeHosting::toggleFloatingShapeFill));
        // Line width has no effect on how a filled shape is painted, so the sizes appear for
        // outlines.
        if (!m_record.filled) {
            QMenu *sizes = menu->addMenu(tr("Line Size"));
            // A width outside the list, such as 3, leaves every entry unchecked.
            for (const double size : lineSizes)
                addChecked(*sizes, QLocale().toString(size, 'f', 0),
                           std::abs(m_record.lineWidth - size) < 0.001, [owner, id, size] {
                               if (owner)
                                   owner->setFloatingShapeLineSize(id, size);
                           });
        }
        addChecked(*menu, tr("Invisible"), m_record.isInvisible,
                   call(&ShapeHosting::toggleFloatingShapeInvisible));
    }
    if (isSticker()) {
        const auto flip = [owner, id](bool horizontal) {
            return [owner, id, horizontal] {
                if (owner)
                    owner->flipFloatingShape(id, horizontal);
            };
        };
        addChecked(*menu, tr("Flip Horizontally"), m_record.isFlippedHorizontally, flip(true));
        addChecked(*menu, tr("Flip Vertically"), m_record.isFlippedVertically, flip(false));
    }
    if (rotated)
        menu->addAction(tr("Reset Rotation"), call(&ShapeHosting::resetFloatingShapeRotation));
    if (!isSticker())
        menu->addMenu(colorController()->colorMenu(menu));
    menu->addSeparator();
    const QString wrapTitle = !m_record.isBehindText ? tr("Remove Text Wrapping")
                              : isSticker()          ? tr("Wrap Text Around Sticker")
                                                     : tr("Wrap Text Around Shape");
    menu->addAction(wrapTitle, call(&ShapeHosting::toggleFloatingShapeBehindText));
    menu->addSeparator();
    menu->addAction(isSticker() ? tr("Delete Sticker") : tr("Delete Shape"), this,
                    &FloatingShapeView::deleteThisShape);
    return menu;
}

void FloatingShapeView::contextMenuEvent(QContextMenuEvent *event)
{
    // Finishing hides the editor and drops its focus, so the focus is read first.
    const bool editorHadFocus = m_editingText && m_labelEditor->hasFocus();
    finishLabelEditing(true, editorHadFocus);
    if (m_owner)
        m_owner->selectFloatingShape(m_record.id);
    QMenu *menu = makeContextMenu(this);
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void FloatingShapeView::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        editShapeText();
        return;
    }
    if (key != Qt::Key_Delete && key != Qt::Key_Backspace) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Deletion is offered to a multi-selection first; this shape goes by itself when that
    // declines.
    if (m_owner && !FloatingKeyboard::passDeletionToMultiSelection(m_owner->textView(), *event))
        deleteThisShape();
}

void FloatingShapeView::activateFromKeyboard(bool preview)
{
    if (!preview)
        editShapeText();
}

void FloatingShapeView::editShapeText()
{
    if (isSticker())
        openEmojiPicker();
    else
        beginLabelEditing(true);
}

void FloatingShapeView::openEmojiPicker()
{
    if (!isSticker() || !m_owner)
        return;
    m_owner->selectFloatingShape(m_record.id);
    if (!m_owner->userDefaults)
        return;
    // The picker may answer after this view is deleted, so the callback checks the view and then
    // its owner.
    const QPointer<FloatingShapeView> self(this);
    EmojiStickerPickerCoordinator::shared().present(
        window(), m_record.text, true,
        [self](const QString &emoji) {
            if (self && self->m_owner)
                self->m_owner->changeFloatingEmoji(self->m_record.id, emoji);
        },
        *m_owner->userDefaults);
}

void FloatingShapeView::openColorPicker()
{
    if (!m_owner)
        return;
    m_owner->selectFloatingShape(m_record.id);
    if (isSticker()) {
        openEmojiPicker();
        return;
    }
    // Closes a popup still open from an earlier call, so two don't stack.
    if (m_colorPopup)
        m_colorPopup->close();
    auto *popup = new QWidget(this, Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(popup);
    auto *picker = new MirvoColorPicker(MirvoColorPicker::Layout::Compact, popup);
    picker->setSavedHexes({});
    // The shape's own colour comes first, then the foreground, then white. Set before the
    // connection below, so this starting value isn't sent to the owner as a choice.
    picker->setHex(m_record.colorHex.value_or(m_foregroundHex.value_or(QStringLiteral("FFFFFF"))));
    layout->addWidget(picker);
    const QPointer<ShapeHosting> owner = m_owner;
    const QUuid id = m_record.id;
    // The popup is the context object, so the connection ends with it; a change reaches the owner
    // at once, while the popup is still open.
    connect(picker, &MirvoColorPicker::hexChanged, popup, [owner, id](const QString &hex) {
        if (owner)
            owner->setFloatingShapeColor(id, hex);
    });
    popup->adjustSize();
    popup->move(mapToGlobal(frameInWidget().bottomLeft().toPoint()));
    popup->show();
    m_colorPopup = popup;
}

void FloatingShapeView::copyThisShape()
{
    // The copy function is optional, so an empty one is skipped.
    if (m_owner && m_owner->slot().copyToClipboard)
        m_owner->slot().copyToClipboard(m_record.id);
}

void FloatingShapeView::deleteThisShape()
{
    if (m_owner)
        m_owner->deleteFloatingShape(m_record.id);
}
