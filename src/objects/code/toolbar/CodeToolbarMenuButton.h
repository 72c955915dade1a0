#pragma once

#include "objects/code/toolbar/CodeToolbarButton.h"
#include "widgets/WidgetAccessibility.h"

#include <functional>
#include <memory>

class QMenu;

// A toolbar button that opens a menu under itself. The menu is filled afresh on every press,
// so its checks follow the state at that moment.
class CodeToolbarMenuButton : public CodeToolbarButton, public AccessibleValueText
{
    Q_OBJECT

public:
    using Filler = std::function<void(QMenu &)>;

    CodeToolbarMenuButton(CodeToolbarPill pill, const QString &title, Filler fill,
                      QWidget *parent = nullptr);

    // The menu as a press would show it.
    std::unique_ptr<QMenu> makeMenu();

    std::function<QString()> accessibleValue;
    QString accessibleValueText() const override;

private:
    void showMenu();

    Filler m_fill;
};

// Rows shared by the toolbar's menus.
namespace CodeToolbarMenus {

// A section title: a disabled label, the same under every style.
void addSectionTitle(QMenu &menu, const QString &title);
// A pick-one row, checked when it is the current choice.
QAction *addCheckRow(QMenu &menu, const QString &text, bool current,
                     std::function<void()> choose);

} // namespace CodeToolbarMenus
