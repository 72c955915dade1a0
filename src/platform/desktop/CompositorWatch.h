#pragma once

#include <QtCore/QAbstractNativeEventFilter>
#include <QtCore/QObject>

// Whether the desktop's compositor blends windows with an alpha channel over what lies behind
// them, followed as it comes and goes. On X11 it is the owner of the compositing-manager
// selection, which the XFixes selection events report the moment it changes; Wayland always
// composites and offscreen rendering keeps its alpha. Main thread.
class CompositorWatch final : public QObject, private QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    static CompositorWatch &shared();
    ~CompositorWatch() override;

    bool isActive() const { return m_active; }
    // Says a compositor came or went where no display server tells it (offscreen tests).
    void setActive(bool active);

Q_SIGNALS:
    void activeChanged(bool active);

private:
    CompositorWatch();
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    bool m_active = false;
    bool m_filtering = false;
    quint32 m_selection = 0;
    quint8 m_selectionNotify = 0;
};
