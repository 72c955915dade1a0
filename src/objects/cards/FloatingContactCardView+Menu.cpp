#include "objects/cards/FloatingContactCardView.h"

#include <QtCore/QPointer>
#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QMenu>

namespace {

QString actionTitle(FloatingContactCardAction action)
{
    switch (action) {
    case FloatingContactCardAction::call:
        return FloatingContactCardView::tr("Call");
    case FloatingContactCardAction::text:
        return FloatingContactCardView::tr("Message");
    case FloatingContactCardAction::email:
        return FloatingContactCardView::tr("Email");
    case FloatingContactCardAction::map:
        return FloatingContactCardView::tr("Show in Maps");
    }
    return {};
}

} // namespace

std::unique_ptr<QMenu> FloatingContactCardView::makeMenu()
{
    auto menu = std::make_unique<QMenu>();
    const QPointer<FloatingContactCardView> self(this);
    const auto add = [&](const QString &title, auto react) {
        QObject::connect(menu->addAction(title), &QAction::triggered, menu.get(), [self, react] {
            // The menu ran its own event loop: the card may be gone.
            if (self)
                react(*self);
        });
    };
    const QList<FloatingContactCardAction> actions = contactCardActions(m_card);
    for (const FloatingContactCardAction action : actions)
        add(actionTitle(action), [action](FloatingContactCardView &view) { view.perform(action); });
    if (!actions.isEmpty())
        menu->addSeparator();
    const auto command = [&](const QString &title, ContactCardCommand which) {
        add(title, [which](FloatingContactCardView &view) { view.send(which); });
    };
    command(tr("Rename…"), ContactCardCommand::rename);
    command(tr("Add Info…"), ContactCardCommand::addInfo);
    command(tr("Choose Photo…"), ContactCardCommand::choosePhoto);
    if (m_card.avatarData)
        command(tr("Remove Photo"), ContactCardCommand::removePhoto);
    if (m_card.footnoteID)
        command(tr("Remove Footnote"), ContactCardCommand::removeFootnote);
    else
        command(tr("Add Footnote"), ContactCardCommand::addFootnote);
    menu->addSeparator();
    command(tr("Delete Contact"), ContactCardCommand::remove);
    return menu;
}

void FloatingContactCardView::contextMenuEvent(QContextMenuEvent *event)
{
    if (m_delegate.click)
        m_delegate.click(*this);
    const std::unique_ptr<QMenu> menu = makeMenu();
    menu->exec(event->globalPos());
}

QString FloatingContactCardView::accessibleLabel() const
{
    const QString name = m_card.name.isEmpty() ? defaultContactName() : m_card.name;
    return tr("Contact %1").arg(name);
}

QString FloatingContactCardView::accessibleValue() const
{
    QStringList parts{m_card.value};
    for (const auto &detail : {m_card.extraPhone, m_card.extraEmail, m_card.address})
        if (detail)
            parts.append(*detail);
    if (isSelected())
        parts.append(tr("Selected"));
    return parts.join(QStringLiteral(", "));
}

QList<FloatingObjectView::AccessibleAction> FloatingContactCardView::accessibleActions() const
{
    QPointer<FloatingContactCardView> self(const_cast<FloatingContactCardView *>(this));
    QList<AccessibleAction> offered;
    for (const FloatingContactCardAction action : contactCardActions(m_card))
        offered.append({actionTitle(action), [self, action] {
                            if (self)
                                self->perform(action);
                        }});
    const auto command = [&](const QString &title, ContactCardCommand which) {
        offered.append({title, [self, which] {
                            if (self)
                                self->send(which);
                        }});
    };
    command(tr("Rename…"), ContactCardCommand::rename);
    command(tr("Add Info…"), ContactCardCommand::addInfo);
    command(tr("Delete Contact"), ContactCardCommand::remove);
    return offered;
}

void FloatingContactCardView::activateFromKeyboard(bool preview)
{
    if (preview)
        return;
    perform(m_card.kind == FloatingContactCardKind::phone ? FloatingContactCardAction::call
                                                          : FloatingContactCardAction::email);
}
