#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class FanBarShadow;
class FanCircleActionButton;
class FanCircleActionMenu;
class FanExpandableSearchControl;
class FanFolderPill;
class FullPictureBarBackground;
class FullPicturePageControls;
class Scheduler;

// The Full Picture's control bar: close or collapse, the folder pill, the page controls, a
// divider, New Note, the expandable search and More Options, in a row on the bar's background
// with its shadow, at its ideal size. It shows what it is given; the view wires the actions.
// Its ideal size follows the search as it widens, the bar keeping its centre. Presses anywhere
// on it stay with it, never reaching what lies behind. Its opacity is its parent's to set
// through WidgetOpacity, which its shadow follows.
class FanControlBar final : public QWidget
{
    Q_OBJECT

public:
    static constexpr double horizontalPadding = 16.5375;
    static constexpr double verticalPadding = 11.025;
    static constexpr double spacing = 11.025;
    static constexpr double iconSize = 12.1275;
    static constexpr double menuDiameter = 28.665;
    static constexpr double dividerWidth = 1.1025;
    static constexpr double dividerHeight = 19.845;

    explicit FanControlBar(Scheduler &scheduler, QWidget *parent = nullptr);
    ~FanControlBar() override;

    // The first button collapses the fan ("chevron.down", "Collapse Fan") or closes it
    // ("xmark", "Close Fan"); switching makes a new button, whose action is then unset.
    void setCloseCollapses(bool collapses);
    bool closeCollapses() const { return m_closeCollapses; }

    FanCircleActionButton &closeButton() const { return *m_closeButton; }
    FanFolderPill &folderPill() const { return *m_folderPill; }
    FullPicturePageControls &pageControls() const { return *m_pageControls; }
    QWidget &divider() const { return *m_divider; }
    FanCircleActionButton &newNoteButton() const { return *m_newNoteButton; }
    FanExpandableSearchControl &searchControl() const { return *m_searchControl; }
    FanCircleActionMenu &moreOptionsMenu() const { return *m_moreOptionsMenu; }
    FullPictureBarBackground &background() const { return *m_background; }
    // None for a bar made without a parent.
    FanBarShadow *shadow() const;

    // The row in order, as laid out.
    QList<QWidget *> row() const;
    bool isHovering() const { return m_hovering; }

    QSize sizeHint() const override;

Q_SIGNALS:
    // The pointer came onto the bar or left it; a hidden bar reports false.
    void hoverChanged(bool hovering);
    // A control moved or resized within the bar, or the bar moved.
    void controlFramesChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    class Divider;

    double rowWidth() const;
    void layOutRow();
    // Takes the ideal size again after a control changed its own, keeping the bar's centre.
    void fitIdealSize();
    void setHovering(bool hovering);

    Scheduler &m_scheduler;
    FullPictureBarBackground *m_background;
    FanCircleActionButton *m_closeButton = nullptr;
    FanFolderPill *m_folderPill;
    FullPicturePageControls *m_pageControls;
    QWidget *m_divider;
    FanCircleActionButton *m_newNoteButton;
    FanExpandableSearchControl *m_searchControl;
    FanCircleActionMenu *m_moreOptionsMenu;
    QPointer<FanBarShadow> m_shadow;
    bool m_closeCollapses = false;
    bool m_hovering = false;
    // Where the bar last placed itself, and the centre it keeps while nobody else moves it.
    QRect m_fittedGeometry;
    double m_fittedCentre = 0;
};
