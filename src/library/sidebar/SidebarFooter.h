#pragma once

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>

class FloatingGearSpin;
class ScheduledTween;
class SidebarHost;

// The sidebar's Settings button: a gear and "Settings" in a capsule that fills a little while
// hovered and more while pressed, outlined at rest; the gear turns 26 degrees while hovered
// unless motion is reduced. It stays disabled until the program has a preferences window.
class SidebarSettingsButton final : public QAbstractButton
{
    Q_OBJECT

public:
    SidebarSettingsButton(SidebarHost &host, QWidget *parent = nullptr);
    ~SidebarSettingsButton() override;

    QSize sizeHint() const override;
    // The capsule's fill strength: 0.12 pressed, 0.07 hovered, else 0.
    double fillOpacity() const;
    // The strength painted now, easing towards fillOpacity (0.12 s on hover, 0.08 s on press).
    double shownFillOpacity() const { return m_shownFill; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setHovered(bool hovered);
    void easeFill(double seconds);

    SidebarHost &m_host;
    FloatingGearSpin *m_spin;
    bool m_hovered = false;
    double m_shownFill = 0;
    ScheduledTween *m_fillTween;
};

// The footer below the list: a thin spacer and the Settings button at the leading edge.
class SidebarFooter final : public QWidget
{
    Q_OBJECT

public:
    SidebarFooter(SidebarHost &host, QWidget *parent = nullptr);
    ~SidebarFooter() override;

    SidebarSettingsButton *settingsButton() const { return m_settings; }

private:
    SidebarSettingsButton *m_settings;
};
