/*
 * Builds the image's context menu and the colour controller behind its colour submenu. Most
 * entries end in a call to the delegate, while caption editing and crop mode start on the view
 * itself. The entries made here pass through whileViewExists, since the menu can outlive the
 * image. What is offered follows the view's state when the menu is built: rotation, crop, flips,
 * outline, footnote and reminder. contextMenuEvent makes a new menu for each request.
 */
#include "objects/media/images/FloatingImageView.h"

#include "objects/color/ObjectColorController.h"
#include "objects/hosting/views/ReminderMenuItem.h"
#include "objects/media/images/FloatingImageViewDelegate.h"

#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QMenu>

FloatingObjectColorController *FloatingImageView::colorController()
{
    return &colorControllerFor(QStringLiteral("Change Image Color"), [this] {
        using Selection = FloatingObjectColorSelection;
        // Becomes null when the view is destroyed: a colour committed after that is dropped, and
        // the accent falls back to gray.
        const QPointer<FloatingImageView> self(this);
        return FloatingObjectColorController::Binding{
            .read =
                [this] {
                    return Selection{m_colorTheme, m_customColorHex};
                },
            .commit =
                [self](const Selection &choice, const QString &actionName) {
                    if (!self)
                        return;
                    self->withDelegate([&](FloatingImageViewDelegate &d) {
                        d.imageViewSetColor(*self, choice.theme, choice.customHex, actionName);
                    });
                    self->update();
                },
            .accent =
                [self] {
                    return Rgb::fromQColor(self ? self->accentColor() : QColor(Qt::gray));
                }};
    });
}

std::unique_ptr<QMenu> FloatingImageView::makeContextMenu()
{
    // The menu always acts on a selected image.
    if (textView())
        withDelegate([this](FloatingImageViewDelegate &d) { d.imageViewDidClick(*this, false); });
    auto menu = std::make_unique<QMenu>();
    // The menu an entry is added to is also the context of its connection, so the connection ends
    // with that menu.
    const auto add = [&](QMenu &into, const QString &title, auto operation) {
        return into.addAction(title, &into, whileViewExists(*this, operation));
    };
    // Wraps a delegate call as an operation on the view. The delegate is looked up when the entry
    // is chosen, not when the menu is built, so a change in between is respected.
    const auto delegated = [](auto call) {
        return [call](FloatingImageView &view) {
            view.withDelegate([&](FloatingImageViewDelegate &d) { call(d, view); });
        };
    };

    QAction *preview = add(
        *menu, tr("Preview"),
        delegated([](FloatingImageViewDelegate &d, FloatingImageView &v) { d.imageViewOpen(v); }));
    preview->setShortcut(QKeySequence(Qt::Key_Space));
    menu->addSeparator();
    add(*menu, tr("Copy"),
        delegated([](FloatingImageViewDelegate &d, FloatingImageView &v) { d.imageViewCopy(v); }));
    add(*menu, tr("Save As…"), delegated([](FloatingImageViewDelegate &d, FloatingImageView &v) {
        d.imageViewSaveAs(v);
    }));
    // Decides two entries that never appear together: the caption one when upright, Reset Rotation
    // otherwise.
    menu->addSeparator();
    // A caption belongs to an upright image; a turned one offers to reset its rotation.
    const bool upright = ImageViewGeometry::isUpright(m_rotation);
    if (upright)
        add(*menu, m_caption && !m_caption->isEmpty() ? tr("Edit Caption…") : tr("Caption…"),
            [](FloatingImageView &v) { v.beginCaptionEditing(); });

    QMenu *appearance = menu->addMenu(tr("Appearance"));
    // Left out while the crop editor is open, so crop mode can't be entered again or the crop
    // reset from here during an edit.
    if (!m_cropping) {
        if (!m_crop) {
            add(*appearance, tr("Crop…"), [](FloatingImageView &v) { v.enterCropMode(); });
        } else {
            add(*appearance, tr("Adjust Crop…"), [](FloatingImageView &v) { v.enterCropMode(); });
            add(*appearance, tr("Reset Crop"),
                delegated([](FloatingImageViewDelegate &d, FloatingImageView &v) {
                    // No rectangle means no crop, the same state that makes the menu offer Crop…
                    // above.
                    d.imageViewSetCrop(v, std::nullopt);
                }));
        }
    }
    // The tick shows the state at the time of building; the entry itself only asks the delegate
    // for the change. As each request builds a new menu, ticks are read afresh.
    const auto checkable = [](QAction *action, bool on) {
        action->setCheckable(true);
        action->setChecked(on);
    };
    checkable(add(*appearance, tr("Outline"),
                  delegated([](FloatingImageViewDelegate &d, FloatingImageView &v) {
                      d.imageViewToggleOutline(v);
                  })),
              m_outlined);
    checkable(add(*appearance, tr("Flip Horizontally"),
                  delegated([](FloatingImageViewDelegate &d, FloatingImageView &v) {
                      // The flag picks the axis: true flips horizontally, false vertically.
                      d.imageViewFlip(v, true);
                  })),
              m_flippedHorizontally);
    checkable(add(*appearance, tr("Flip Vertically"),
                  delegated([](FloatingImageViewDelegate &d, FloatingImageView &v) {
                      d.imageViewFlip(v, false);
                  })),
              m_flippedVertically);
    if (!upright)
        add(*appearance, tr("Reset Rotation"),
            delegated([](FloatingImageViewDelegate &d, FloatingImageView &v) {
                d.imageViewResetRotation(v);
            }));
    menu->addMenu(colorController()->colorMenu(menu.get()));
    menu->addSeparator();

    if (m_footnoteID)
        add(*menu, tr("Remove Footnote"),
            delegated([](FloatingImageViewDelegate &d, FloatingImageView &v) {
                d.imageViewRemoveFootnote(v);
            }));
    else
        add(*menu, tr("Insert Footnote…"),
            delegated([](FloatingImageViewDelegate &d, FloatingImageView &v) {
                d.imageViewInsertFootnote(v);
            }));
    // The delegate is asked only if the image is in a text view; otherwise there is no reminder,
    // and the panel counts as unavailable below.
    const std::optional<QUuid> reminder =
        m_delegate && textView() ? m_delegate->imageReminder(*this) : std::nullopt;
    addReminderMenuItem(
        *menu, *this, reminder, m_delegate && textView() && m_delegate->canOpenReminderPanel(),
        [](FloatingImageView &v, const QUuid &id) {
            v.withDelegate([&](FloatingImageViewDelegate &d) { d.imageViewRemoveReminder(v, id); });
        },
        delegated([](FloatingImageViewDelegate &d, FloatingImageView &v) {
            d.imageViewOpenReminderPanel(v);
        }));
    menu->addSeparator();
    add(*menu, tr("Delete Image"),
        delegated(
            [](FloatingImageViewDelegate &d, FloatingImageView &v) { d.imageViewDelete(v); }));
    return menu;
}

void FloatingImageView::contextMenuEvent(QContextMenuEvent *event)
{
    // Shown without an event loop of its own, so the image may go while it is open; its
    // actions check that it is still there.
    QMenu *menu = makeContextMenu().release();
    // The unique_ptr has given the menu up, so this attribute is what frees it, once it closes.
    // popup returns at once, so a local owner would destroy the menu as soon as this method ended.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
