/*
 * Builds the right-click menu from Qt's standard one and adds the link items. The menu is shown
 * without waiting, so an item runs later, when the view may be gone or its text changed. The items
 * therefore keep a guarded pointer to the view and copies of what they need. Renaming and
 * inserting both go on to presentHyperlinkPrompt.
 */
#include "objects/text/ObjectHyperlinkTextView.h"

#include "model/richtext/DocumentHyperlinks.h"

#include <QtGui/QClipboard>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QMenu>

void ObjectHyperlinkTextView::contextMenuEvent(QContextMenuEvent *event)
{
    // Qt returns no menu when the view's interaction flags allow neither editing nor selecting;
    // the link items still need one to go into.
    QMenu *menu = createStandardContextMenu(event->pos());
    if (!menu)
        menu = new QMenu(this);
    // QTextEdit's own undo items would act on a history the view does not keep.
    for (QAction *action : menu->actions()) {
        if (action->objectName() == QLatin1StringView("edit-undo") ||
            action->objectName() == QLatin1StringView("edit-redo"))
            menu->removeAction(action);
    }
    appendHyperlinkMenuItems(*menu, hyperlinkAtPoint(event->pos()));
    // popup returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Items reach the view through its pointer: a view gone meanwhile takes its menu along.
    connect(this, &QObject::destroyed, menu, &QMenu::close);
    menu->popup(event->globalPos());
    event->accept();
}

void ObjectHyperlinkTextView::appendHyperlinkMenuItems(
    QMenu &menu, const std::optional<CleanLinks::Hyperlink> &link)
{
    if (!hyperlinkEditingAllowed)
        return;
    if (!menu.isEmpty())
        menu.addSeparator();
    const QPointer<ObjectHyperlinkTextView> self(this);
    if (link) {
        const QString target = link->url.toString(QUrl::FullyEncoded);
        menu.addAction(tr("Open Link"), &menu, [self, target] {
            if (self && self->openLink)
                self->openLink(target);
        });
        menu.addAction(tr("Copy Link"), &menu, [target] {
            QGuiApplication::clipboard()->clear();
            QGuiApplication::clipboard()->setText(target);
        });
        menu.addAction(tr("Rename Hyperlink…"), &menu, [self, run = *link] {
            if (!self)
                return;
            // The link may have changed while the menu was open.
            const auto current =
                DocumentHyperlinks::linkRunAt(*self->document(), run.range.location);
            // The run must still cover the same range: one that grew from 5 ... 9 to 5 ... 12 is
            // left alone. The URL comes from the text as it is now.
            if (current && current->range == run.range)
                self->presentHyperlinkPrompt(run.range, current->url);
        });
    }
    // The selection is read when the item is chosen; with nothing selected the link goes in at the
    // caret.
    menu.addAction(tr("Insert Hyperlink…"), &menu, [self] {
        if (self)
            self->presentHyperlinkPrompt(self->selectedRange(), std::nullopt);
    });
}
