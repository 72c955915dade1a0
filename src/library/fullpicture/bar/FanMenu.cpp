#include "library/fullpicture/bar/FanMenu.h"

#include "model/fan/FanMenuPlacement.h"
#include "platform/desktop/ScreenSpace.h"
#include "widgets/menus/SymbolRowMenu.h"
#include "widgets/menus/TrailingSymbolMenuItemView.h"

#include <QtCore/QPointer>
#include <QtGui/QCursor>
#include <QtWidgets/QApplication>

namespace {

void addFanMenuEntry(QMenu &menu, const FanMenuAction &entry)
{
    QAction *item = menu.addAction(literalMenuText(entry.title));
    // Only a checked entry is checkable, so an unchecked one shows no empty box.
    item->setCheckable(entry.isChecked);
    item->setChecked(entry.isChecked);
    item->setEnabled(entry.isEnabled);
    // A symbol row draws no check of its own. An entry given both symbols shows the trailing one.
    if (entry.trailingSystemImage) {
        TrailingSymbolMenuItemView::installTrailing(*entry.trailingSystemImage, item);
    } else if (entry.systemImage) {
        const QPalette colors = QApplication::palette("QMenu");
        TrailingSymbolMenuItemView::installLeading(*entry.systemImage,
                                                   colors.color(QPalette::WindowText),
                                                   colors.color(QPalette::Highlight), item);
    }
    QObject::connect(item, &QAction::triggered, item, [run = entry.run] {
        if (run)
            run();
    });
}

} // namespace

std::unique_ptr<SymbolRowMenu> makeFanMenu(const FanMenuSections &sections)
{
    auto menu = std::make_unique<SymbolRowMenu>();
    bool first = true;
    for (const QList<FanMenuAction> &group : sections) {
        if (group.isEmpty())
            continue;
        if (!std::exchange(first, false))
            menu->addSeparator();
        for (const FanMenuAction &entry : group)
            addFanMenuEntry(*menu, entry);
    }
    equalizeMenuRowWidths(menu.get());
    return menu;
}

void popUpFanMenu(const FanMenuSections &sections, const std::optional<Rect> &anchorOnScreen)
{
    QPointer<SymbolRowMenu> menu = makeFanMenu(sections).release();
    if (menu->actions().isEmpty()) {
        delete menu.data();
        return;
    }
    QPoint location = QCursor::pos();
    if (anchorOnScreen) {
        const QSize size = menu->sizeHint();
        const Point topLeft = FanMenuPlacement::topLeftAbove(
            *anchorOnScreen, {double(size.width()), double(size.height())});
        location = ScreenSpace::toQt(topLeft).toPoint();
    }
    menu->exec(location);
    // A chosen entry may have torn down much around it; the menu is touched only if it is
    // still there.
    delete menu.data();
}
