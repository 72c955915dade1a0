#pragma once

#include "model/values/Geometry.h"
#include "platform/time/ScheduledWork.h"
#include "settings/notedesign/NoteDesignPreview.h"

#include <QtCore/QEasingCurve>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtWidgets/QWidget>

class NoteStore;
class PreviewGlowPosition;
class PreviewHandleView;
class Scheduler;
class ScheduledTween;
class PreviewNoteEdgeDragView;
class PreviewNoteMoveView;
class PreviewNoteView;
class PreviewProxy;
class PreviewRadioRailHostView;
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
    static constexpr QSizeF verticalRailSize{40, 111};
    static constexpr QSizeF horizontalRailSize{111, 40};
    static constexpr double railSlideDistance = 16;
    static constexpr double railChipTranslation = 7;
    static constexpr double railShowSeconds = 0.2;
    static constexpr double railHideDelaySeconds = 0.2;
    static constexpr double railBubbleFadeSeconds = 0.1;

    enum class RailPhase { Hidden, Showing, Visible, Hiding };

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
    // The stage glow's centre, moved to the sample's centre wherever the sample is placed.
    void setGlowPosition(PreviewGlowPosition *position) { m_glowPosition = position; }
    static QString partyHex(double hue);

    PreviewProxy &proxy() const { return *m_proxy; }
    PreviewNoteView &noteView() const { return *m_noteView; }
    PreviewHandleView &handle() const { return *m_handle; }
    PreviewHandleView &leftHandle() const { return *m_leftHandle; }
    PreviewNoteMoveView &headerStrip() const { return *m_header; }
    PreviewNoteEdgeDragView &edgeStrips() const { return *m_edges; }
    PreviewRadioRailHostView &rail() const { return *m_rail; }
    RailPhase railPhase() const { return m_railPhase; }
    double railOpacity() const { return m_railOpacity; }
    // Where the rail rests beside the sample's frame: a column to its left (or right), a row
    // above (or below) a collapsed sample, kept inside the canvas.
    QRectF railRestingFrame(const QRectF &note) const;
    // Whether the pointer on the header or the rail asks for the rail.
    bool shouldShowRail() const;
    void updateRail();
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
    void updateGlow(const QRectF &note, Size size);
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
    void paintEvent(QPaintEvent *event) override;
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
    static void fadeWidget(QWidget &widget, double opacity);
    void fadeTo(double opacity, double seconds, QEasingCurve::Type easing,
                std::function<void()> finished = {});
    void watchHostWindow();
    void followHostWindow(QEvent::Type type);
    void layoutRail(const QRectF &note);
    void colourRail();
    // The offset that slides the rail from its frame toward the sample's centre, and the chips'
    // own translation.
    std::pair<QPointF, QPointF> railSlide(const QRectF &frame) const;
    void animateRail(const QRectF &to, double opacity, double seconds, bool easeOut,
                     std::function<void()> finished);
    void setRailOpacity(double opacity);
    void hideRail(quint64 generation);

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
    ScheduledTween *m_fade = nullptr;
    QPointer<QWidget> m_hostWindow;
    PreviewGlowPosition *m_glowPosition = nullptr;
    PreviewRadioRailHostView *m_rail = nullptr;
    ScheduledTween *m_railTween = nullptr;
    ScheduledWork m_railHideWork;
    RailPhase m_railPhase = RailPhase::Hidden;
    quint64 m_railGeneration = 0;
    double m_railOpacity = 0;
    QRectF m_railFrom;
    QRectF m_railTo;
    double m_railOpacityFrom = 0;
    double m_railOpacityTo = 0;
    bool m_titleHovered = false;
    bool m_railHovered = false;
};
