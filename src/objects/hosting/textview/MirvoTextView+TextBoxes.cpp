/*
 * Offers the context menu of a text box lying behind the text, and inserts new text boxes through
 * their hosting.
 */
#include "editor/textview/MirvoTextView.h"

#include "objects/hosting/FloatingObjectHost.h"
#include "objects/text/TextBoxHosting.h"

#include <QtWidgets/QMenu>

QMenu *MirvoTextView::behindTextBoxMenu(const QPointF &point)
{
    TextBoxHosting *hosting = TextBoxHosting::of(floatingObjectHost());
    FloatingTextBoxView *box = hosting ? hosting->behindTextViewAt(point) : nullptr;
    if (!box)
        return nullptr;
    // The point arrives in viewport coordinates and the box wants its own. After release() the
    // caller owns the menu.
    QMenu *menu = box->makeContextMenu(box->mapFrom(viewport(), point)).release();
    // Its actions die with the box.
    connect(box, &QObject::destroyed, menu, &QMenu::close);
    return menu;
}

std::optional<QUuid> MirvoTextView::insertFloatingTextBox()
{
    TextBoxHosting *hosting = TextBoxHosting::of(floatingObjectHost());
    return hosting ? hosting->insert() : std::nullopt;
}
