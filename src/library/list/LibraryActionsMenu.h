#pragma once

#include <QtWidgets/QToolButton>
#include <functional>

class QMenu;

// The small borderless button that opens a note's actions menu, filled afresh by `fillMenu`
// each time it opens. Tooltip and accessible name "Note Actions".
class LibraryActionsMenu final : public QToolButton
{
    Q_OBJECT

public:
    using FillMenu = std::function<void(QMenu &menu)>;

    explicit LibraryActionsMenu(QWidget *parent = nullptr);

    void setFillMenu(FillMenu fillMenu);
    void setTint(const QColor &tint);

private:
    FillMenu m_fillMenu;
};
