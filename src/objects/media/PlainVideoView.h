#pragma once

#include "objects/media/FloatingVideoView.h"
#include "objects/media/VideoHosting.h"

#include <QtCore/QPointer>
#include <memory>

class FloatingAudioControlsView;
class QLineEdit;
class QMenu;

// A video or audio object as it stands until the full media view comes: a framed body with
// the clip's name (a video shows no picture yet), an audio object with its working player bar,
// the caption below. A click selects it, a drag moves it (leaving the note sideways drags its
// file out), a corner resizes it, and its menu holds every other operation; each goes to the
// hosting.
class PlainVideoView final : public FloatingVideoView
{
    Q_OBJECT

public:
    // The square at each corner of the body that resizes the object.
    static constexpr double resizeHandle = 10;
    // The player bar lies this far inside the body of an audio object.
    static constexpr double audioBarInset = 3;

    PlainVideoView(const FloatingVideo &record, VideoHosting *hosting);
    ~PlainVideoView() override;

    FloatingAudioControlsView *audioControls() const override { return m_audioControls; }
    void beginCaptionEditing() override;
    // Stores the typed caption and closes the editor; Escape drops it.
    void commitCaptionEditing();

    QWidget *hitTest(const QPointF &point) override;
    QString accessibleValue() const override;
    QList<AccessibleAction> accessibleActions() const override;
    void activateFromKeyboard(bool preview) override;
    std::unique_ptr<QMenu> makeContextMenu();

protected:
    void recordDidChange() override;
    bool usesPlayer() const override { return isAudioOnly(); }
    void paintObject(QPainter &painter) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRectF captionRect() const;
    void layoutChildren();
    void closeCaptionEditor();
    void withHosting(const std::function<void(VideoHosting &, PlainVideoView &)> &operation);

    QPointer<VideoHosting> m_hosting;
    FloatingAudioControlsView *m_audioControls = nullptr;
    QPointer<QLineEdit> m_captionEditor;
    struct Press
    {
        QPointF offset;       // the press point within the frame
        QPointF inParent;     // the press point in the parent's coordinates
        double bodyWidth = 0; // the body's width at the press
        std::optional<Corner> corner;
        bool extendsSelection = false;
    };
    std::optional<Press> m_press;
};
