/*
 * Builds the link card's context menu and describes the card to assistive technology. The menu's
 * entries and the accessible actions both end in send() with a LinkPreviewCommand, so the choices
 * made here change nothing in the card directly. Both may run after the view is destroyed, which
 * is why they hold it through a QPointer.
 */
#include "objects/references/links/FloatingLinkPreviewView.h"

#include <QtCore/QPointer>
#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QMenu>

std::unique_ptr<QMenu> FloatingLinkPreviewView::makeMenu()
{
    auto menu = std::make_unique<QMenu>();
    const QPointer<FloatingLinkPreviewView> self(this);
    const auto add = [&](const QString &title, LinkPreviewCommand command) {
        // The menu is the connection's context object, so the connection ends with the menu at the
        // latest.
        QObject::connect(menu->addAction(title), &QAction::triggered, menu.get(), [self, command] {
            // The menu ran its own event loop: the card may be gone.
            if (self)
                self->send(command);
        });
    };
    add(tr("Open Link"), LinkPreviewCommand::open);
    add(tr("Edit Link…"), LinkPreviewCommand::edit);
    add(tr("Refresh Preview"), LinkPreviewCommand::refresh);
    menu->addSeparator();
    // A caption that is present but empty counts here, so it can still be edited or removed,
    // although accessibleValue() leaves it out.
    const bool captioned = m_card.caption.has_value();
    add(captioned ? tr("Edit Caption…") : tr("Add Caption…"), LinkPreviewCommand::editCaption);
    if (captioned)
        add(tr("Remove Caption"), LinkPreviewCommand::removeCaption);
    if (m_card.footnoteID)
        add(tr("Remove Footnote"), LinkPreviewCommand::removeFootnote);
    else
        add(tr("Add Footnote"), LinkPreviewCommand::addFootnote);
    menu->addSeparator();
    add(tr("Delete Link"), LinkPreviewCommand::remove);
    return menu;
}

void FloatingLinkPreviewView::contextMenuEvent(QContextMenuEvent *event)
{
    // Runs before the menu is built, so a change it makes to the caption or footnote already shows
    // in the entries.
    if (m_delegate.click)
        m_delegate.click(*this);
    const std::unique_ptr<QMenu> menu = makeMenu();
    // Blocks until the menu closes, and the chosen command runs meanwhile. The view may be gone
    // afterwards, so nothing below this may touch a member; the menu itself is a local and is
    // freed on return.
    menu->exec(event->globalPos());
}

QString FloatingLinkPreviewView::accessibleLabel() const
{
    return tr("Link %1").arg(m_card.title.value_or(m_card.domain));
}

QString FloatingLinkPreviewView::accessibleValue() const
{
    QStringList parts{m_card.urlString};
    if (m_card.caption && !m_card.caption->isEmpty())
        parts.append(*m_card.caption);
    if (isSelected())
        parts.append(tr("Selected"));
    return parts.join(QStringLiteral(", "));
}

QList<FloatingObjectView::AccessibleAction> FloatingLinkPreviewView::accessibleActions() const
{
    // This method is const but the actions act on the view later, hence the cast. The pointer
    // turns null when the view is destroyed, and an action kept beyond that does nothing.
    QPointer<FloatingLinkPreviewView> self(const_cast<FloatingLinkPreviewView *>(this));
    QList<AccessibleAction> offered;
    for (const auto &[title, command] :
         {std::pair{tr("Open Link"), LinkPreviewCommand::open},
          std::pair{tr("Edit Link…"), LinkPreviewCommand::edit},
          std::pair{tr("Refresh Preview"), LinkPreviewCommand::refresh},
          std::pair{tr("Delete Link"), LinkPreviewCommand::remove}})
        offered.append({title, [self, command] {
                            if (self)
                                self->send(command);
                        }});
    return offered;
}
