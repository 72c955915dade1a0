#pragma once

#include "model/values/Geometry.h"

#include <QtWidgets/QWidget>
#include <functional>
#include <memory>

class DesktopBackdrop;
class VirtualDesktops;

// The Full Picture overview's window: frameless, above the floating notes, on every desktop,
// clear where a compositor blends it; elsewhere it shows, under its content, the picture of the
// desktop taken as it was about to show (on its window's ground when the compositor went while
// it was up). It takes the keyboard without a title bar, and its frame
// may stand past the display's edges (the window manager may still clamp it). Escape and the
// Close command (Ctrl+W, or the window manager's close) become the overview's dismissal: a
// shown file preview closes first, a modal dialog keeps Escape, then `escapeIntercept` may take
// it; otherwise `dismissalCallback` runs. The window itself never closes.
class FullPicturePanel final : public QWidget
{
    Q_OBJECT

public:
    explicit FullPicturePanel(VirtualDesktops &desktops);
    ~FullPicturePanel() override;

    std::function<void()> dismissalCallback;
    // Asked first when Escape arrives; true when it took the key.
    std::function<bool()> escapeIntercept;

    // The frame in the design's screen space.
    Rect frame() const;
    void setFrame(const Rect &frame);

Q_SIGNALS:
    // The window moved, or changed its size, by whatever hand.
    void moved();
    void resized();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void cancelOperation();
    void performClose();

    std::unique_ptr<DesktopBackdrop> m_backdrop;
};
