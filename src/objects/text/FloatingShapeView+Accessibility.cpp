/*
 * Gives assistive technology a role, label, help text, value and custom actions, using the current
 * record for what varies. Stickers and drawn shapes take separate branches, since a sticker has an
 * emoji and a border where a shape has a fill, a colour and a label. Actions run either a command
 * of this view or an operation of the owner on the record's id. Their titles follow the record, so
 * the list has to be built again after a change.
 */
#include "objects/text/FloatingShapeView.h"

#include "objects/hosting/views/WhileViewExists.h"
#include "objects/text/ShapeHosting.h"

namespace {

QString kindName(FloatingShapeKind kind)
{
    switch (kind) {
    case FloatingShapeKind::rectangle:
        return FloatingShapeView::tr("Rectangle");
    case FloatingShapeKind::roundedRectangle:
        return FloatingShapeView::tr("Rounded rectangle");
    case FloatingShapeKind::ellipse:
        return FloatingShapeView::tr("Ellipse");
    case FloatingShapeKind::triangle:
        return FloatingShapeView::tr("Triangle");
    case FloatingShapeKind::diamond:
        return FloatingShapeView::tr("Diamond");
    case FloatingShapeKind::arrow:
        return FloatingShapeView::tr("Arrow");
    case FloatingShapeKind::emoji:
        break;
    }
    // Emoji leaves the switch instead of returning, so a value outside the enum also ends here.
    return FloatingShapeView::tr("Emoji Sticker");
}

} // namespace

FloatingObjectView::AccessibleRole FloatingShapeView::accessibleRole() const
{
    return isSticker() ? AccessibleRole::image : AccessibleRole::group;
}

QString FloatingShapeView::accessibleLabel() const
{
    if (isSticker())
        return tr("Emoji Sticker") + QStringLiteral(": ") + m_record.text;
    return tr("Shape: %1").arg(kindName(m_record.kind));
}

QString FloatingShapeView::accessibleHelp() const
{
    return tr("Embedded shape. Use custom actions to edit style, or arrow keys after selection to "
              "move it.");
}

QString FloatingShapeView::accessibleValue() const
{
    QStringList parts;
    if (isSelected())
        parts.append(tr("Selected"));
    // A sticker's emoji is already in its label, so the value leaves it out and reports the border
    // instead of fill and visibility.
    if (isSticker()) {
        parts.append(m_record.stickerBorderEnabled ? tr("White Sticker Border")
                                                   : tr("No Sticker Border"));
        parts.append(m_record.isBehindText ? tr("Behind text") : tr("In front of text"));
        return parts.join(QStringLiteral(", "));
    }
    parts.append(m_record.filled ? tr("Filled") : tr("Outline"));
    parts.append(m_record.isBehindText ? tr("Behind text") : tr("In front of text"));
    if (m_record.isInvisible)
        parts.append(tr("Invisible"));
    if (const QString label = m_record.text.trimmed(); !label.isEmpty())
        parts.append(label);
    return parts.join(QStringLiteral(", "));
}

QList<FloatingObjectView::AccessibleAction> FloatingShapeView::accessibleActions() const
{
    const auto onView = [this](void (FloatingShapeView::*command)()) {
        return whileViewExists(*this, command);
    };
    // The owner is tested when the action runs, not when the list is built. std::invoke lets the
    // same wrapper take a ShapeHosting member function or a lambda with the same arguments.
    const auto onOwner = [this](auto operation) {
        return whileViewExists(*this, [operation](FloatingShapeView &view) {
            if (view.m_owner)
                std::invoke(operation, *view.m_owner, view.m_record.id);
        });
    };
    // The title names what the toggle will do: text wraps while the shape is not behind it, so
    // that state offers removal.
    const QString wrap = !m_record.isBehindText ? tr("Remove Text Wrapping")
                         : isSticker()          ? tr("Wrap Text Around Sticker")
                                                : tr("Wrap Text Around Shape");
    QList<AccessibleAction> actions;
    if (isSticker()) {
        actions = {
            {tr("Change Emoji…"), onView(&FloatingShapeView::openEmojiPicker)},
            {tr("White Sticker Border"), onOwner(&ShapeHosting::toggleFloatingShapeStickerBorder)},
            {wrap, onOwner(&ShapeHosting::toggleFloatingShapeBehindText)}};
    } else {
        actions = {{tr("Edit Text"), onView(&FloatingShapeView::editShapeText)},
                   {m_record.filled ? tr("Remove Fill") : tr("Fill"),
                    onOwner(&ShapeHosting::toggleFloatingShapeFill)},
                   {tr("Edit Color"), onView(&FloatingShapeView::openColorPicker)},
                   {wrap, onOwner(&ShapeHosting::toggleFloatingShapeBehindText)}};
        // Offered when the record has a colour of its own; passing nullopt removes it.
        if (m_record.colorHex)
            actions.append({tr("Reset Color"), onOwner([](ShapeHosting &owner, const QUuid &id) {
                                owner.setFloatingShapeColor(id, std::nullopt);
                            })});
    }
    if (m_record.rotation != 0)
        actions.append({tr("Reset Rotation"), onOwner(&ShapeHosting::resetFloatingShapeRotation)});
    actions.append({isSticker() ? tr("Delete Sticker") : tr("Delete Shape"),
                    onView(&FloatingShapeView::deleteThisShape)});
    return actions;
}
