#include "objects/media/images/FloatingImageView.h"

#include "objects/media/images/ImageHosting.h"

#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMenu>

std::unique_ptr<QMenu> FloatingImageView::makeContextMenu()
{
    auto menu = std::make_unique<QMenu>();
    const auto add = [&](const QString &title, auto operation, bool enabled = true) {
        QAction *action = menu->addAction(title);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, [guard = QPointer(this), operation] {
            if (guard)
                guard->withHosting(operation);
        });
    };
    const auto id = [](FloatingImageView &v) {
        return v.imageID();
    };
    add(tr("Copy"), [id](ImageHosting &h, FloatingImageView &v) { h.copy(id(v)); });
    add(tr("Save Image…"), [id](ImageHosting &h, FloatingImageView &v) { h.save(id(v)); });
    add(tr("Quick Look"), [id](ImageHosting &h, FloatingImageView &v) { h.preview(id(v)); });
    menu->addSeparator();
    add(tr("Flip Horizontally"),
        [id](ImageHosting &h, FloatingImageView &v) { h.flip(id(v), true); });
    add(tr("Flip Vertically"),
        [id](ImageHosting &h, FloatingImageView &v) { h.flip(id(v), false); });
    add(
        tr("Reset Rotation"),
        [id](ImageHosting &h, FloatingImageView &v) { h.resetRotation(id(v)); }, m_rotation != 0);
    add(
        tr("Reset Crop"), [id](ImageHosting &h, FloatingImageView &v) { h.setCrop(id(v), {}); },
        m_crop.has_value());
    add(m_outlined ? tr("Remove Outline") : tr("Outline Image"),
        [id](ImageHosting &h, FloatingImageView &v) { h.toggleOutline(id(v)); });
    add(m_caption ? tr("Edit Caption…") : tr("Add Caption…"),
        [](ImageHosting &, FloatingImageView &v) { v.requestCaption(); });
    menu->addSeparator();
    if (m_footnoteID)
        add(tr("Remove Footnote"),
            [id](ImageHosting &h, FloatingImageView &v) { h.removeFootnote(id(v)); });
    else
        add(tr("Add Footnote"),
            [id](ImageHosting &h, FloatingImageView &v) { h.addFootnote(id(v)); });
    add(tr("Delete"), [id](ImageHosting &h, FloatingImageView &v) { h.deleteImage(id(v)); });
    return menu;
}

QList<FloatingObjectView::AccessibleAction> FloatingImageView::accessibleActions() const
{
    auto *self = const_cast<FloatingImageView *>(this);
    const auto action = [self](const QString &name, auto operation) {
        return AccessibleAction{name, [guard = QPointer(self), operation] {
                                    if (guard)
                                        guard->withHosting(operation);
                                }};
    };
    return {
        action(tr("Copy"), [](ImageHosting &h, FloatingImageView &v) { h.copy(v.imageID()); }),
        action(tr("Save"), [](ImageHosting &h, FloatingImageView &v) { h.save(v.imageID()); }),
        action(tr("Quick Look"),
               [](ImageHosting &h, FloatingImageView &v) { h.preview(v.imageID()); }),
        action(tr("Flip Horizontally"),
               [](ImageHosting &h, FloatingImageView &v) { h.flip(v.imageID(), true); }),
        action(tr("Flip Vertically"),
               [](ImageHosting &h, FloatingImageView &v) { h.flip(v.imageID(), false); }),
        action(tr("Toggle Outline"),
               [](ImageHosting &h, FloatingImageView &v) { h.toggleOutline(v.imageID()); }),
        action(tr("Delete"),
               [](ImageHosting &h, FloatingImageView &v) { h.deleteImage(v.imageID()); }),
    };
}

void FloatingImageView::contextMenuEvent(QContextMenuEvent *event)
{
    withHosting([](ImageHosting &h, FloatingImageView &v) { h.select(v.imageID()); });
    // Shown without an event loop of its own, so the image may go while it is open; its actions
    // check that it is still there.
    QMenu *menu = makeContextMenu().release();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void FloatingImageView::requestCaption()
{
    // Opened without a nested event loop; the answer goes to the image if it is still there.
    auto *dialog = new QInputDialog(window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(m_caption ? tr("Edit Caption") : tr("Add Caption"));
    dialog->setLabelText(tr("Caption:"));
    dialog->setTextValue(m_caption.value_or(QString()));
    connect(dialog, &QInputDialog::textValueSelected, this, [this](const QString &text) {
        withHosting([&text](ImageHosting &h, FloatingImageView &v) {
            h.setCaption(v.imageID(), text.isEmpty() ? std::nullopt : std::optional(text));
        });
    });
    dialog->open();
}
