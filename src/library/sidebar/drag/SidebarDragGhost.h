#pragma once

#include "library/sidebar/SidebarState.h"

#include <QtWidgets/QWidget>
#include <optional>

class QGraphicsDropShadowEffect;
class ScheduledTween;
class SidebarHost;

// The lifted copy of a dragged sidebar row: a rounded, shadowed, slightly enlarged card with
// the row's icon and name, first exactly over the row, then following the pointer up and down
// (the state's ghost offset). A child of the sidebar that never takes a click or a hover.
class SidebarDragGhost final : public QWidget
{
    Q_OBJECT

public:
    explicit SidebarDragGhost(SidebarHost &host);
    ~SidebarDragGhost() override;

    // Shows the state's ghost over its row, or lets it go: fading out when `fade` and motion is
    // not reduced, else at once.
    void sync(bool fade);
    double opacity() const { return m_opacity; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void place();
    void restyle();

    SidebarHost &m_host;
    std::optional<FolderDragGhostPayload> m_payload;
    double m_opacity = 1;
    ScheduledTween *m_fade = nullptr;
    QGraphicsDropShadowEffect *m_shadow = nullptr;
};
