#pragma once

#include <QtCore/QAbstractNativeEventFilter>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtGui/QWindow>

// Tells when the window manager gives a window a new frame. Openbox frames a resizable window
// with a grip that a fixed-size one lacks, and re-frames a window shown again; Qt learns of the
// new frame only from a property change, with no event of its own. Silent off X11.
class WindowFrameWatch final : public QObject, private QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    explicit WindowFrameWatch(QObject *parent = nullptr);
    ~WindowFrameWatch() override;

    // The window watched from now on; none stops the watch.
    void watch(QWindow *window);

Q_SIGNALS:
    // A turn after the change, when the window's frame margins tell the new frame.
    void frameChanged();

private:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    QPointer<QWindow> m_window;
    quint32 m_frameExtentsAtom = 0;
};
