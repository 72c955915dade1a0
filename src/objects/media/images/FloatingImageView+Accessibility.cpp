/*
 * Describes a floating image to assistive technology and carries out the actions offered there.
 * The label comes from the caption, the value from the view's current states, and the action list
 * is built afresh from the rotation and crop at the time of the call. Most actions hand their work
 * to the delegate; caption editing and cropping start in the view itself.
 */
#include "objects/media/images/FloatingImageView.h"

#include "objects/hosting/views/WhileViewExists.h"
#include "objects/media/images/FloatingImageViewDelegate.h"

#include <QtGui/QAccessibleActionInterface>
#include <QtGui/QGuiApplication>

QString FloatingImageView::accessibleLabel() const
{
    // A caption of nothing but spaces counts as none, so the label falls back to the plain text.
    const QString caption = m_caption.value_or(QString()).trimmed();
    return caption.isEmpty() ? tr("Image attachment") : tr("Image: %1").arg(caption);
}

QString FloatingImageView::accessibleHelp() const
{
    return tr("Opens this image");
}

QString FloatingImageView::accessibleValue() const
{
    QStringList parts;
    if (isSelected())
        parts << tr("Selected");
    if (m_crop)
        parts << tr("Cropped");
    if (m_outlined)
        parts << tr("Outlined");
    if (m_footnoteID)
        parts << tr("Has footnote");
    // With none of these states set the value is an empty string.
    return parts.join(QStringLiteral(", "));
}

QList<FloatingObjectView::AccessibleAction> FloatingImageView::accessibleActions() const
{
    // The callables take the view as a parameter instead of capturing it; whileViewExists stands
    // between the action and the view.
    const auto action = [this](const QString &name, auto run) {
        return AccessibleAction{name, whileViewExists(*this, run)};
    };
    // Adapts a call on delegate and view to the shape action expects, a callable on the view
    // alone.
    const auto delegated = [](auto call) {
        // The call is captured by copy, because the returned callable outlives this function's
        // parameter.
        return [call](FloatingImageView &view) {
            view.withDelegate([&](FloatingImageViewDelegate &d) { call(d, view); });
        };
    };
    const auto open =
        delegated([](FloatingImageViewDelegate &d, FloatingImageView &v) { d.imageViewOpen(v); });
    QList<AccessibleAction> actions{
        action(tr("Open Image"), open),
        action(tr("Preview"), open),
        action(tr("Edit Caption"),
               [](FloatingImageView &v) {
                   // On a turned image this does nothing, unlike requestCaption, which offers to
                   // reset the rotation first.
                   if (ImageViewGeometry::isUpright(v.rotation()))
                       v.beginCaptionEditing();
               }),
        action(m_crop ? tr("Adjust Crop") : tr("Crop"),
               [](FloatingImageView &v) { v.enterCropMode(); }),
        action(tr("Toggle Outline"),
               delegated([](FloatingImageViewDelegate &d, FloatingImageView &v) {
                   d.imageViewToggleOutline(v);
               })),
        action(tr("Copy"), delegated([](FloatingImageViewDelegate &d, FloatingImageView &v) {
                   d.imageViewCopy(v);
               })),
        action(tr("Save As"), delegated([](FloatingImageViewDelegate &d, FloatingImageView &v) {
                   d.imageViewSaveAs(v);
               })),
        action(tr("Delete Image"), delegated([](FloatingImageViewDelegate &d,
                                                FloatingImageView &v) { d.imageViewDelete(v); })),
    };
    // Index 4 puts the entry right after the crop action, before Toggle Outline.
    if (!ImageViewGeometry::isUpright(m_rotation))
        actions.insert(4, action(tr("Reset Rotation"),
                                 delegated([](FloatingImageViewDelegate &d, FloatingImageView &v) {
                                     d.imageViewResetRotation(v);
                                 })));
    // Index 5 follows Reset Rotation when that was inserted just before; on an upright image it
    // falls after Toggle Outline instead. The two insertions must keep this order for the resets
    // to stand together.
    if (m_crop)
        actions.insert(5, action(tr("Reset Crop"),
                                 delegated([](FloatingImageViewDelegate &d, FloatingImageView &v) {
                                     d.imageViewSetCrop(v, std::nullopt);
                                 })));
    // The standard verbs: pressing opens the image, picking selects it (Ctrl held: toggles it
    // in the multi-selection).
    actions.append(action(QAccessibleActionInterface::pressAction(), open));
    actions.append(action(QAccessibleActionInterface::setFocusAction(), [](FloatingImageView &v) {
        // Read when the action runs, not when the list is built.
        const bool extends = QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
        v.withDelegate([&](FloatingImageViewDelegate &d) { d.imageViewDidClick(v, extends); });
    }));
    return actions;
}

void FloatingImageView::activateFromKeyboard(bool preview)
{
    // The preview key takes the same route as the Open Image action. Otherwise a caption is
    // requested, which on a turned image first asks whether to reset the rotation.
    if (preview)
        withDelegate([this](FloatingImageViewDelegate &d) { d.imageViewOpen(*this); });
    else
        requestCaption();
}
