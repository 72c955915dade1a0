#pragma once

#include "model/values/Geometry.h"
#include "settings/notedesign/NoteDesignPreview.h"

#include <QtCore/QEasingCurve>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class NoteStore;
class PreviewHandleView;
class QGraphicsOpacityEffect;
class Scheduler;
class ScheduledTween;
class PreviewNoteEdgeDragView;
class PreviewNoteMoveView;
class PreviewNoteView;
class PreviewProxy;
class UserDefaults;

// The stage of the Note Design tab on which the sample note lives: it keeps the sample's size
// and place (top-left origin, kept inside the canvas), lays the transparent drag views over it
// (edge strips, header band, two resize handles), and reports each finished resize once,
// with the final size. A move is the canvas's own business and is reported to nobody. It
// feeds the sample's model the shown preferences and follows its bubble and collapsed states.
// A close fades the sample out and brings it back centred; the design reset fades it out and
// back at the default size. A window that loses the keyboard or closes, or the canvas leaving
// its window, ends every running transition at once.
class PreviewCanvas final : public QWidget, public NoteDesignPreview
{
    Q_OBJECT

public:
    static constexpr Size initialPreviewSize{305, 455};
    static constexpr double handleSize = 34;
    static constexpr double noteHeaderHeight = 48;

    static constexpr double fadeOutSeconds = 0.16;
    static constexpr double closedPauseSeconds = 0.18;
    static constexpr double resetPauseSeconds = 0.09;
    static constexpr double fadeInSeconds = 0.2;

    PreviewCanvas(NoteStore &store, UserDefaults &defaults, Scheduler &scheduler,
                  QWidget *parent = nullptr);
    ~PreviewCanvas() override;

    QWidget &widget() override { return *this; }
    void setPreferencesOverride(std::optional<AppPreferences> preferences) override;
    void setSizeLimits(Size minimum, Size maximum) override;
    void setTargetSize(Size size) override;
    void setCallbacks(Callbacks callbacks) override;

    // While the hidden party runs its hue alone colours the sample; none hands it back to the
    // preferences.
    void setPartyHue(std::optional<double> hue);
    static QString partyHex(double hue);

    PreviewProxy &proxy() const { return *m_proxy; }
    PreviewNoteView &noteView() const { return *m_noteView; }
    PreviewHandleView &handle() const { return *m_handle; }
    PreviewHandleView &leftHandle() const { return *m_leftHandle; }
    PreviewNoteMoveView &headerStrip() const { return *m_header; }
    PreviewNoteEdgeDragView &edgeStrips() const { return *m_edges; }
    Size previewSize() const { return m_size; }
    Point noteOrigin() const { return m_origin; }
    bool isResizing() const { return m_resizing; }
    bool isMovingNote() const { return m_movingNote; }
    bool isClosingPreview() const { return m_closing; }
    // The opacity of the sample and its handles while they fade.
    double fadeOpacity() const { return m_fadeOpacity; }

    // The collapsed sample's height, and the height a size shows while collapsed or not.
    double collapsedHeight() const;
    double visibleHeight(Size size) const;
    Point clampedNoteOrigin(Point candidate, Size size) const;

    void beginResize();
    void resizeFromBottomRight(QSizeF offset);
    void resizeFromBottomLeft(QSizeF offset);
    void endResize();
    void beginNoteMove();
    void moveNote(QSizeF offset);
    void endNoteMove();
    void toggleCollapsedFromHeader();
    // The sample fades out and comes back centred, as it was; nothing is reported.
    void closePreview();
    // The design reset: first the sample fades out (not during a drag), then it comes back
    // centred at the default size.
    void preparePreviewReset();
    void resetPreviewPlacement();
    // Ends a close and every pending step of one.
    void resetTransientState();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void refresh();
    void layoutPreview();
    void applyNoteFrame(Point origin, Size size);
    void applyBubbleState();
    void refreshHandleColors();
    Point centredOrigin(Size size) const;
    std::optional<QRectF> headerCloseButtonRect() const;
    void setFadeOpacity(double opacity);
    void fadeTo(double opacity, double seconds, QEasingCurve::Type easing,
                std::function<void()> finished = {});
    void watchHostWindow();
    void followHostWindow(QEvent::Type type);

    NoteStore &m_store;
    Scheduler &m_scheduler;
    PreviewProxy *m_proxy = nullptr;
    PreviewNoteView *m_noteView = nullptr;
    PreviewNoteEdgeDragView *m_edges = nullptr;
    PreviewHandleView *m_handle = nullptr;
    PreviewHandleView *m_leftHandle = nullptr;
    PreviewNoteMoveView *m_header = nullptr;
    Callbacks m_callbacks;
    std::optional<AppPreferences> m_override;
    Size m_minimum{220, 180};
    Size m_maximum{460, 500};
    Size m_size = initialPreviewSize;
    Point m_origin;
    bool m_seeded = false;
    bool m_resizing = false;
    bool m_movingNote = false;
    Size m_dragStartSize;
    Point m_dragStartOrigin;
    Point m_moveStartOrigin;
    bool m_closing = false;
    quint64 m_closeGeneration = 0;
    double m_fadeOpacity = 1;
    QGraphicsOpacityEffect *m_noteFade = nullptr;
    ScheduledTween *m_fade = nullptr;
    QPointer<QWidget> m_hostWindow;
};
