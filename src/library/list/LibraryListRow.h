#pragma once

#include "model/library/LibraryItem.h"
#include "model/library/LibrarySortKey.h"
#include "platform/time/Clock.h"
#include "widgets/accessibility/LibraryRowAction.h"

#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class LibraryActionsMenu;
class QMenu;
class ScheduledTween;

// What the list hands a row.
struct LibraryListRowInputs
{
    LibraryItem item;
    LibrarySortKey sortKey = LibrarySortKey::recent;
    bool isSelected = false;
    bool selectMode = false;
    bool isDropTarget = false;
    bool isDark = false;
    LibraryRowActions a11yActions;
    std::function<void()> onClick;
    std::function<void()> onOpen;
    std::function<void(QMenu &menu)> fillActionsMenu;
};

// One note in the library's list, 52 pt high: title with badges, folders, relative date,
// size, colour and the actions button. It draws its own hover, selection, separator and drop
// indicator, and turns single and double clicks into `onClick` and `onOpen`. Drag, drop and
// the context menu are the list's.
class LibraryListRow final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int rowHeight = 52;

    explicit LibraryListRow(QWidget *parent = nullptr);
    ~LibraryListRow() override;

    void setInputs(LibraryListRowInputs inputs);
    const LibraryListRowInputs &inputs() const { return m_inputs; }

    // The row's spoken description.
    QString accessibilityText() const;
    // The pointer rests on the row and the list is not scrolling under it.
    bool showsHover() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    static void installAccessibility();
    struct Colors;
    Colors colors() const;
    Date rowDate() const;
    QColor targetFill(const Colors &colors) const;
    QColor currentFill() const;
    void setHovered(bool hovered);
    // Follows a change of inputs, hover or scrolling; `animated` eases the background.
    void refreshLook(bool animated);
    void placeActionsButton();
    void handleTap();
    void paintTitleColumn(QPainter &painter, const QRect &column, const Colors &colors) const;
    void paintFolderColumn(QPainter &painter, const QRect &column, const Colors &colors) const;
    void paintColorColumn(QPainter &painter, const QRect &column, const Colors &colors) const;
    void paintDropIndicator(QPainter &painter) const;

    LibraryListRowInputs m_inputs;
    LibraryActionsMenu *m_actionsButton = nullptr;
    QColor m_actionsTint;
    bool m_hovered = false;
    std::optional<Clock::Instant> m_lastTapTime;
    std::optional<QPoint> m_pressPosition;
    // The background eases between two fills; `m_fillProgress` runs from 0 to 1.
    QColor m_fillFrom;
    QColor m_fillTo;
    double m_fillProgress = 1;
    ScheduledTween *m_fillTween = nullptr;
    double m_dropOpacity = 0;
    ScheduledTween *m_dropTween = nullptr;
};
