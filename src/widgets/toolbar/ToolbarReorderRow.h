#pragma once

#include "model/preferences/PreferenceEnums.h"
#include "widgets/toolbar/ToolbarReorderState.h"

#include <QtCore/QMap>
#include <QtCore/QList>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class DraggableToolbarIcon;
class ScheduledTween;
class Scheduler;

// A row of the note's quick-action icons that the user clicks, or reorders by dragging one
// sideways: the dragged icon lifts and follows the pointer, the others slide aside to open the
// gap where it would land, and on release the new order goes to the owner in one commit. The
// row shows the order it is given; it never keeps one of its own. The note popover's header
// places it; the settings' toolbar editor can too.
class ToolbarReorderRow final : public QWidget
{
    Q_OBJECT

public:
    struct IconConfig
    {
        QString symbol;
        std::optional<QColor> tint;
        QString tooltip;
        std::function<void()> action;
    };

    static constexpr int spacing = 5;

    ToolbarReorderRow(Scheduler &scheduler, std::function<IconConfig(NoteToolbarIcon)> iconConfig,
                      QWidget *parent = nullptr);

    // Called with the whole new order, once per finished drag or assistive move that changed it.
    std::function<void(const QList<NoteToolbarIcon> &)> onCommit;

    // Shows this order; each icon's look is read again. Icons keep their widgets.
    void setIcons(const QList<NoteToolbarIcon> &icons);
    const QList<NoteToolbarIcon> &icons() const { return m_icons; }
    const ToolbarReorderState &dragState() const { return m_state; }
    DraggableToolbarIcon *iconView(NoteToolbarIcon icon) const { return m_views.value(icon); }
    // Where the icon sits now, the slide aside and its own drag included.
    double iconOffset(NoteToolbarIcon icon) const;

    QSize sizeHint() const override;

private:
    struct Slide
    {
        double shift = 0;
        double target = 0;
        ScheduledTween *tween = nullptr;
    };
    void wire(DraggableToolbarIcon *view, NoteToolbarIcon icon);
    void moveIcon(NoteToolbarIcon icon, int target);
    void dragStateChanged();
    void placeIcons();
    void slideTo(NoteToolbarIcon icon, double shift, bool animated);

    Scheduler &m_scheduler;
    std::function<IconConfig(NoteToolbarIcon)> m_iconConfig;
    QList<NoteToolbarIcon> m_icons;
    QMap<NoteToolbarIcon, DraggableToolbarIcon *> m_views;
    QMap<NoteToolbarIcon, Slide> m_slides;
    ToolbarReorderState m_state;
};
