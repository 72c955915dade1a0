#include "settings/notedesign/PreviewCanvas.h"

#include "model/appearance/NoteChromeAccentPalette.h"
#include "model/appearance/NoteRailAccentStyle.h"
#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "model/values/FiniteOr.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "settings/notedesign/LivePreviewSliderState.h"
#include "settings/notedesign/NoteDesignResetHub.h"
#include "settings/notedesign/PreviewAppearance.h"
#include "settings/notedesign/PreviewDragView.h"
#include "settings/notedesign/PreviewGlowPosition.h"
#include "settings/notedesign/PreviewHandleView.h"
#include "settings/notedesign/PreviewNoteEdgeDragView.h"
#include "settings/notedesign/PreviewNoteMoveView.h"
#include "settings/notedesign/PreviewNoteView.h"
#include "settings/notedesign/PreviewProxy.h"
#include "settings/notedesign/PreviewRadioRailHostView.h"
#include "store/NoteStore.h"
#include "widgets/ScheduledTween.h"
#include "windows/services/DefaultNoteEditorService.h"
#include "windows/services/previews/NotePaperPreview.h"

#include <QtCore/QEvent>
#include <QtGui/QColor>
#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <cmath>
#include <functional>

PreviewCanvas::PreviewCanvas(NoteStore &store, UserDefaults &defaults, Scheduler &scheduler,
                             QWidget *parent)
    : QWidget(parent), m_store(store), m_scheduler(scheduler)
{
    m_proxy = new PreviewProxy(store.preferences(), defaults, this);
    m_proxy->onTextCustomizationChange = [this](bool customised) {
        if (m_callbacks.textCustomisedChanged)
            m_callbacks.textCustomisedChanged(customised);
    };
    // Made first, so it lies under the sample and slides out from beneath it.
    m_rail = new PreviewRadioRailHostView(
        m_proxy->preferences().defaultChromeAccentPalette().radioHex,
        [this] { m_proxy->setBubbled(true); }, scheduler, this);
    m_rail->hide();
    m_rail->onHoverChanged = [this](bool hovered) {
        m_railHovered = hovered;
        updateRail();
    };
    m_railTween = new ScheduledTween(
        scheduler,
        [this](double progress) {
            setRailOpacity(m_railOpacityFrom + (m_railOpacityTo - m_railOpacityFrom) * progress);
            const QRectF &a = m_railFrom;
            const QRectF &b = m_railTo;
            m_rail->setGeometry(QRectF(a.x() + (b.x() - a.x()) * progress,
                                       a.y() + (b.y() - a.y()) * progress, b.width(), b.height())
                                    .toRect());
        },
        this);
    m_noteView = new PreviewNoteView(*m_proxy, this);
    m_fade = new ScheduledTween(
        scheduler, [this](double opacity) { setFadeOpacity(opacity); }, this);

    // Each drag view's start, offset and end go to three steps of the canvas.
    const auto reportDrags = [this](PreviewDragView &view, void (PreviewCanvas::*start)(),
                                    void (PreviewCanvas::*delta)(QSizeF),
                                    void (PreviewCanvas::*end)()) {
        view.onDragStart = std::bind_front(start, this);
        view.onDragDelta = std::bind_front(delta, this);
        view.onDragEnd = std::bind_front(end, this);
    };
    m_edges = new PreviewNoteEdgeDragView(this);
    reportDrags(*m_edges, &PreviewCanvas::beginNoteMove, &PreviewCanvas::moveNote,
                &PreviewCanvas::endNoteMove);

    m_handle = new PreviewHandleView(PreviewHandleView::Corner::BottomRight, this);
    m_handle->setAccessibilityTexts(tr("Resize preview note from bottom right"),
                                    tr("Changes the preview note size"));
    reportDrags(*m_handle, &PreviewCanvas::beginResize, &PreviewCanvas::resizeFromBottomRight,
                &PreviewCanvas::endResize);

    m_leftHandle = new PreviewHandleView(PreviewHandleView::Corner::BottomLeft, this);
    m_leftHandle->setAccessibilityTexts(tr("Resize preview note from bottom left"),
                                        tr("Changes the preview note size"));
    reportDrags(*m_leftHandle, &PreviewCanvas::beginResize, &PreviewCanvas::resizeFromBottomLeft,
                &PreviewCanvas::endResize);

    m_header = new PreviewNoteMoveView(this);
    m_header->setAccessibilityTexts(tr("Move preview note"),
                                    tr("Repositions the preview note in the canvas"));
    reportDrags(*m_header, &PreviewCanvas::beginNoteMove, &PreviewCanvas::moveNote,
                &PreviewCanvas::endNoteMove);
    m_header->onDoubleClick = [this] {
        toggleCollapsedFromHeader();
    };
    m_header->closeButtonRect = [this]() -> std::optional<QRectF> {
        const std::optional<QRectF> button = headerCloseButtonRect();
        if (!button)
            return std::nullopt;
        return button->translated(-m_header->x(), -m_header->y());
    };
    m_header->onClose = [this] {
        closePreview();
    };
    m_header->titleControlAt = [this](QPointF point) -> QWidget * {
        DefaultNoteEditor *editor = m_noteView->editor();
        if (!editor || !editor->widget().isVisible())
            return nullptr;
        const QPointF global = m_header->mapToGlobal(point);
        return editor->titleControlAt(editor->widget().mapFromGlobal(global));
    };
    m_noteView->onTitleClose = [this] {
        closePreview();
    };
    m_header->onClosePressed = [this](bool pressed) {
        m_noteView->setClosePressed(pressed);
    };
    m_header->onHoverChanged = [this](bool hovered) {
        m_titleHovered = hovered;
        m_noteView->setTitleAreaHovered(hovered);
        updateRail();
    };

    connect(m_proxy, &PreviewProxy::bubbledChanged, this, &PreviewCanvas::applyBubbleState);
    connect(m_proxy, &PreviewProxy::collapsedChanged, this, &PreviewCanvas::applyBubbleState);
    connect(m_proxy, &PreviewProxy::preferencesChanged, this, &PreviewCanvas::refreshHandleColors);
    connect(&store, &NoteStore::preferencesChanged, this, [this] { refresh(); });
    connect(&LivePreviewSliderState::shared(), &LivePreviewSliderState::changed, m_noteView,
            &PreviewNoteView::refresh);
    // The shadow takes the sample's colour and opacity.
    for (auto signal : {&PreviewProxy::preferencesChanged, &PreviewProxy::partyHexChanged})
        connect(m_proxy, signal, this, qOverload<>(&QWidget::update));
    connect(&LivePreviewSliderState::shared(), &LivePreviewSliderState::changed, this,
            qOverload<>(&QWidget::update));
    connect(&NoteDesignResetHub::shared(), &NoteDesignResetHub::prepareReset, this,
            &PreviewCanvas::preparePreviewReset);
    connect(&NoteDesignResetHub::shared(), &NoteDesignResetHub::reset, this, [this] {
        m_proxy->resetPreview(m_store.preferences());
        resetPreviewPlacement();
    });
    refreshHandleColors();
    applyBubbleState();
}

PreviewCanvas::~PreviewCanvas()
{
    // A close cut short leaves no later stage without its glow.
    if (m_closing)
        LivePreviewSliderState::shared().setNotePreviewHiddenForClose(false);
}

void PreviewCanvas::setPreferencesOverride(std::optional<AppPreferences> preferences)
{
    m_override = std::move(preferences);
    refresh();
}

void PreviewCanvas::setSizeLimits(Size minimum, Size maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

void PreviewCanvas::setCallbacks(Callbacks callbacks)
{
    m_callbacks = std::move(callbacks);
}

void PreviewCanvas::refresh()
{
    // While the hidden party runs, its colour alone drives the sample.
    if (m_proxy->partyHex())
        return;
    m_proxy->setPreferences(m_override ? *m_override : m_store.preferences());
}

QString PreviewCanvas::partyHex(double hue)
{
    const double wrapped = hue - std::floor(hue);
    return QColor::fromHsvF(float(wrapped), 0.85f, 0.95f).name().mid(1).toUpper();
}

void PreviewCanvas::setPartyHue(std::optional<double> hue)
{
    if (hue) {
        m_proxy->setPartyHex(partyHex(*hue));
        return;
    }
    m_proxy->setPartyHex(std::nullopt);
    refresh();
}

void PreviewCanvas::setTargetSize(Size size)
{
    if (m_resizing || m_movingNote)
        return;
    // Raised to the minimum, then lowered to the maximum: the maximum wins when they cross.
    const Size clamped{std::min(std::max(size.width, m_minimum.width), m_maximum.width),
                       std::min(std::max(size.height, m_minimum.height), m_maximum.height)};
    const Point origin = clampedNoteOrigin(m_origin, clamped);
    if (clamped == m_size && origin == m_origin)
        return;
    m_size = clamped;
    m_origin = origin;
    layoutPreview();
}

double PreviewCanvas::collapsedHeight() const
{
    return m_noteView->headerHeight();
}

double PreviewCanvas::visibleHeight(Size size) const
{
    return m_proxy->collapsed() ? collapsedHeight() : size.height;
}

Point PreviewCanvas::clampedNoteOrigin(Point candidate, Size size) const
{
    const double x = finiteOr(candidate.x, 0);
    const double y = finiteOr(candidate.y, 0);
    return {std::min(std::max(0.0, width() - size.width), x > 0 ? x : 0),
            std::min(std::max(0.0, height() - visibleHeight(size)), y > 0 ? y : 0)};
}

Point PreviewCanvas::centredOrigin(Size size) const
{
    return clampedNoteOrigin(
        {std::max(0.0, (width() - size.width) / 2), std::max(0.0, (height() - size.height) / 2)},
        size);
}

void PreviewCanvas::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_resizing && !m_movingNote)
        layoutPreview();
}

void PreviewCanvas::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    watchHostWindow();
    layoutPreview();
    if (m_proxy->shouldMarkInitialVisitComplete() && m_callbacks.firstVisitShown)
        m_callbacks.firstVisitShown();
}

void PreviewCanvas::paintEvent(QPaintEvent *)
{
    // The sample's widget ends at its edge, so the shadow around it is drawn here, beneath it.
    if (m_proxy->bubbled() || !(m_fadeOpacity > 0))
        return;
    QPainter painter(this);
    painter.setOpacity(m_fadeOpacity);
    NotePaperPreview::paintShadow(
        painter, QRectF(m_origin.x, m_origin.y, m_size.width, visibleHeight(m_size)),
        m_noteView->paper());
}

void PreviewCanvas::layoutPreview()
{
    // A hidden widget has a made-up size: the sample is centred once the canvas shows.
    if (!m_seeded && isVisible() && width() > 0 && height() > 0) {
        m_origin = centredOrigin(m_size);
        m_seeded = true;
    }
    const QRectF note(m_origin.x, m_origin.y, m_size.width, m_size.height);
    updateGlow(note, m_size);
    m_noteView->setGeometry(m_proxy->bubbled() ? rect() : note.toRect());
    m_edges->setGeometry(note.toRect());
    m_header->setGeometry(QRectF(note.x(), note.y(), note.width(), noteHeaderHeight).toRect());
    m_handle->setGeometry(QRectF(note.right() - handleSize,
                                 note.y() + visibleHeight(m_size) - handleSize, handleSize,
                                 handleSize)
                              .toRect());
    m_leftHandle->setGeometry(
        QRectF(note.x(), note.bottom() - handleSize, handleSize, handleSize).toRect());
    refreshHandleColors();
    layoutRail(note);
    update();
}

void PreviewCanvas::updateGlow(const QRectF &note, Size size)
{
    // The glow sits behind what shows of the sample: only its header while collapsed.
    if (m_glowPosition)
        m_glowPosition->updateCenter(QRectF(note.x(), note.y(), note.width(), visibleHeight(size)),
                                     QSizeF(this->size()));
}

void PreviewCanvas::applyNoteFrame(Point origin, Size size)
{
    const QRectF note(origin.x, origin.y, size.width, size.height);
    updateGlow(note, size);
    if (!m_proxy->bubbled())
        m_noteView->setGeometry(note.toRect());
    m_edges->setGeometry(note.toRect());
    m_header->setGeometry(QRectF(note.x(), note.y(), note.width(), noteHeaderHeight).toRect());
    m_handle->setGeometry(
        QRectF(note.right() - handleSize, note.bottom() - handleSize, handleSize, handleSize)
            .toRect());
    m_leftHandle->setGeometry(
        QRectF(note.x(), note.bottom() - handleSize, handleSize, handleSize).toRect());
    layoutRail(note);
    update();
}

void PreviewCanvas::refreshHandleColors()
{
    QColor color =
        PreviewAppearance::color(m_proxy->preferences().defaultChromeAccentPalette().resizeHex);
    color.setAlphaF(0.26f);
    m_handle->setIndicatorColor(m_proxy->collapsed() ? QColor(Qt::transparent) : color);
    m_leftHandle->setIndicatorColor(color);
}

void PreviewCanvas::beginResize()
{
    m_resizing = true;
    m_dragStartOrigin = m_origin;
    if (m_proxy->collapsed()) {
        // The sample expands, and the drag counts from the collapsed height.
        m_dragStartSize = {m_size.width, collapsedHeight()};
        m_proxy->setCollapsed(false);
    } else {
        m_dragStartSize = m_size;
    }
}

void PreviewCanvas::resizeFromBottomRight(QSizeF offset)
{
    const double roomWidth = width() - m_origin.x;
    const double roomHeight = height() - m_origin.y;
    const auto axis = [](double candidate, double room, double minimum, double maximum) {
        return std::min(std::max(minimum, std::min(maximum, room)), std::max(minimum, candidate));
    };
    m_size = {
        axis(m_dragStartSize.width + offset.width(), roomWidth, m_minimum.width, m_maximum.width),
        axis(m_dragStartSize.height + offset.height(), roomHeight, m_minimum.height,
             m_maximum.height)};
    applyNoteFrame(m_origin, m_size);
}

void PreviewCanvas::resizeFromBottomLeft(QSizeF offset)
{
    // The right edge stays where it was.
    const double right = m_dragStartOrigin.x + m_dragStartSize.width;
    const double newWidth =
        std::min({m_maximum.width, std::max(m_minimum.width, right),
                  std::max(m_minimum.width, m_dragStartSize.width - offset.width())});
    const double newHeight =
        std::min(std::min(m_maximum.height,
                          std::max(m_minimum.height, m_dragStartSize.height + offset.height())),
                 std::max(m_minimum.height, height() - m_dragStartOrigin.y));
    m_size = {newWidth, newHeight};
    m_origin = {right - newWidth, m_dragStartOrigin.y};
    applyNoteFrame(m_origin, m_size);
}

void PreviewCanvas::endResize()
{
    m_resizing = false;
    layoutPreview();
    if (m_callbacks.commit)
        m_callbacks.commit(m_size.width, m_size.height);
}

void PreviewCanvas::beginNoteMove()
{
    m_movingNote = true;
    m_moveStartOrigin = m_origin;
}

void PreviewCanvas::moveNote(QSizeF offset)
{
    m_origin = clampedNoteOrigin(
        {m_moveStartOrigin.x + offset.width(), m_moveStartOrigin.y + offset.height()}, m_size);
    applyNoteFrame(m_origin, m_size);
    m_handle->move(QPointF(m_origin.x + m_size.width - handleSize,
                           m_origin.y + visibleHeight(m_size) - handleSize)
                       .toPoint());
}

void PreviewCanvas::endNoteMove()
{
    m_movingNote = false;
}

void PreviewCanvas::toggleCollapsedFromHeader()
{
    if (m_resizing || m_movingNote || m_proxy->bubbled())
        return;
    m_proxy->setCollapsed(!m_proxy->collapsed());
}

void PreviewCanvas::applyBubbleState()
{
    const bool bubbled = m_proxy->bubbled();
    const bool collapsed = m_proxy->collapsed();
    m_edges->setVisible(!bubbled && !collapsed);
    m_leftHandle->setVisible(!bubbled && !collapsed);
    m_handle->setVisible(!bubbled);
    m_header->setVisible(!bubbled);
    if (!m_resizing && !m_movingNote) {
        if (!bubbled)
            m_origin = clampedNoteOrigin(m_origin, m_size);
        layoutPreview();
    }
    updateRail();
    if (m_callbacks.bubbledChanged)
        m_callbacks.bubbledChanged(bubbled);
}

std::optional<QRectF> PreviewCanvas::headerCloseButtonRect() const
{
    const AppPreferences &preferences = m_proxy->preferences();
    if (preferences.defaultShowTitle)
        return std::nullopt;
    const QRectF glyph = m_noteView->closeGlyphRect(m_size.width);
    return glyph.translated(m_origin.x, m_origin.y);
}

void PreviewCanvas::fadeWidget(QWidget &widget, double opacity)
{
    // An effect only while the widget fades: with one X11 draws the widget over the window's
    // plain background, and without one the editor paints straight to the window.
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(widget.graphicsEffect());
    if (opacity >= 1) {
        if (effect)
            widget.setGraphicsEffect(nullptr);
        return;
    }
    if (!effect) {
        effect = new QGraphicsOpacityEffect(&widget);
        widget.setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity);
}

void PreviewCanvas::setFadeOpacity(double opacity)
{
    m_fadeOpacity = opacity;
    fadeWidget(*m_noteView, opacity);
    update();
    m_handle->setFadeOpacity(opacity);
    m_leftHandle->setFadeOpacity(opacity);
}

void PreviewCanvas::fadeTo(double opacity, double seconds, QEasingCurve::Type easing,
                           std::function<void()> finished)
{
    if (AccessibilitySettings::reduceMotion()) {
        m_fade->stop();
        setFadeOpacity(opacity);
        if (finished)
            finished();
        return;
    }
    m_fade->start(m_fadeOpacity, opacity, seconds, QEasingCurve(easing), std::move(finished));
}

void PreviewCanvas::closePreview()
{
    if (m_resizing || m_movingNote || m_closing)
        return;
    const quint64 generation = ++m_closeGeneration;
    m_closing = true;
    LivePreviewSliderState::shared().setNotePreviewHiddenForClose(true);
    m_railHideWork.cancel();
    setRailOpacity(0);
    fadeTo(0, fadeOutSeconds, QEasingCurve::InQuad, [this, generation] {
        if (generation != m_closeGeneration)
            return;
        m_origin = centredOrigin(m_size);
        layoutPreview();
        setFadeOpacity(0);
        m_scheduler.schedule(Clock::seconds(closedPauseSeconds), this, [this, generation] {
            if (generation != m_closeGeneration)
                return;
            fadeTo(1, fadeInSeconds, QEasingCurve::OutQuad);
            m_closing = false;
            LivePreviewSliderState::shared().setNotePreviewHiddenForClose(false);
            updateRail();
        });
    });
}

void PreviewCanvas::preparePreviewReset()
{
    if (m_resizing || m_movingNote)
        return;
    resetTransientState();
    fadeTo(0, fadeOutSeconds, QEasingCurve::InQuad);
}

void PreviewCanvas::resetPreviewPlacement()
{
    resetTransientState();
    const AppPreferences fresh;
    m_size = {std::min(std::max(fresh.defaultWidth, m_minimum.width), m_maximum.width),
              std::min(std::max(fresh.defaultHeight, m_minimum.height), m_maximum.height)};
    m_origin = centredOrigin(m_size);
    m_seeded = true;
    layoutPreview();
    m_fade->stop();
    setFadeOpacity(0);
    m_scheduler.schedule(Clock::seconds(resetPauseSeconds), this,
                         [this] { fadeTo(1, fadeInSeconds, QEasingCurve::OutQuad); });
}

void PreviewCanvas::resetTransientState()
{
    ++m_closeGeneration;
    if (m_closing) {
        m_fade->stop();
        setFadeOpacity(1);
        LivePreviewSliderState::shared().setNotePreviewHiddenForClose(false);
    }
    m_closing = false;
    m_titleHovered = false;
    m_railHovered = false;
    if (m_noteView)
        m_noteView->setTitleAreaHovered(false);
    if (!m_header)
        return;
    m_header->forgetHover();
    m_railHideWork.cancel();
    ++m_railGeneration;
    m_railPhase = RailPhase::Hidden;
    m_railTween->stop();
    m_rail->forgetHover();
    m_rail->resetChipTransforms();
    setRailOpacity(0);
    m_rail->hide();
}

void PreviewCanvas::watchHostWindow()
{
    QWidget *host = window();
    if (host == m_hostWindow)
        return;
    if (m_hostWindow)
        m_hostWindow->removeEventFilter(this);
    m_hostWindow = host;
    if (host != this)
        host->installEventFilter(this);
}

bool PreviewCanvas::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange) {
        resetTransientState();
        watchHostWindow();
    }
    if (m_hostWindow == this)
        followHostWindow(event->type());
    return QWidget::event(event);
}

bool PreviewCanvas::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_hostWindow)
        followHostWindow(event->type());
    return QWidget::eventFilter(watched, event);
}

void PreviewCanvas::followHostWindow(QEvent::Type type)
{
    switch (type) {
    case QEvent::WindowDeactivate:
    case QEvent::Close:
        resetTransientState();
        break;
    case QEvent::WindowActivate:
        // The pointer may rest on the header without moving.
        m_scheduler.post(this, [this] {
            m_header->refreshHover();
            m_rail->refreshHover();
            updateRail();
        });
        break;
    default:
        break;
    }
}

void PreviewCanvas::setRailOpacity(double opacity)
{
    m_railOpacity = opacity;
    fadeWidget(*m_rail, opacity);
}

QRectF PreviewCanvas::railRestingFrame(const QRectF &note) const
{
    if (m_proxy->collapsed()) {
        double x = note.x() + note.width() / 2 - horizontalRailSize.width() / 2;
        double y = note.y() - 41.5;
        if (y < 0)
            y = note.y() + 39.5;
        x = std::clamp(x, 0.0, std::max(0.0, width() - horizontalRailSize.width()));
        y = std::clamp(y, 0.0, std::max(0.0, height() - horizontalRailSize.height()));
        return {QPointF(x, y), horizontalRailSize};
    }
    double x = note.x() - 40.5;
    if (x < 0)
        x = note.right() + 0.5;
    if (width() < x + verticalRailSize.width())
        x = 0;
    const double y =
        std::clamp(note.y() + 5, 0.0, std::max(0.0, height() - verticalRailSize.height()));
    return {QPointF(x, y), verticalRailSize};
}

void PreviewCanvas::colourRail()
{
    const AppPreferences &preferences = m_proxy->preferences();
    QString paper;
    if (const std::optional<QString> custom = preferences.validCustomDefaultColorHex())
        paper = NoteTheme::fromCustomHex(*custom).topHex;
    else if (const std::optional<QString> dark =
                 StickyPalette::darkPaperHex(preferences.defaultColor);
             preferences.isDarkMode && dark)
        paper = *dark;
    else
        paper = StickyPalette::topHex(preferences.defaultColor);
    const QColor paperColor = PreviewAppearance::color(paper);
    m_rail->setTextHex(preferences.defaultChromeAccentPalette().radioHex);
    m_rail->setNoteOpacity(preferences.effectiveDefaultTextOpacity());
    m_rail->setForcedDarkNote(
        0.299 * paperColor.redF() + 0.587 * paperColor.greenF() + 0.114 * paperColor.blueF() < 0.5);
    m_rail->setNoteHex(paper);
    m_rail->setAccentStyle(!preferences.validCustomDefaultColorHex() &&
                                   preferences.defaultColor == StickyColor::Biolume
                               ? std::optional<NoteRailAccentStyle>(NoteRailAccentStyle{
                                     QStringLiteral("07303A"), QStringLiteral("29F0D0")})
                               : std::nullopt);
}

void PreviewCanvas::layoutRail(const QRectF &note)
{
    colourRail();
    m_rail->setHorizontal(m_proxy->collapsed());
    // A sliding rail keeps its own frames until the slide ends.
    if (!m_railTween->isRunning())
        m_rail->setGeometry(railRestingFrame(note).toRect());
}

std::pair<QPointF, QPointF> PreviewCanvas::railSlide(const QRectF &frame) const
{
    const QPointF centre(m_origin.x + m_size.width / 2, m_origin.y + m_size.height / 2);
    const double d = railSlideDistance;
    const double t = railChipTranslation;
    if (m_rail->isHorizontal())
        return centre.y() - frame.center().y() >= 0 ? std::pair{QPointF(0, d), QPointF(0, -t)}
                                                    : std::pair{QPointF(0, -d), QPointF(0, t)};
    return centre.x() - frame.center().x() >= 0 ? std::pair{QPointF(d, 0), QPointF(t, 0)}
                                                : std::pair{QPointF(-d, 0), QPointF(-t, 0)};
}

bool PreviewCanvas::shouldShowRail() const
{
    return (m_titleHovered || m_railHovered) && !m_closing && !m_proxy->bubbled() &&
           window()->isVisible() && window()->isActiveWindow();
}

void PreviewCanvas::animateRail(const QRectF &to, double opacity, double seconds, bool easeOut,
                                std::function<void()> finished)
{
    m_railFrom = m_rail->geometry();
    m_railTo = to;
    m_railOpacityFrom = m_railOpacity;
    m_railOpacityTo = opacity;
    m_railTween->start(0, 1, seconds,
                       QEasingCurve(easeOut ? QEasingCurve::OutQuad : QEasingCurve::InQuad),
                       std::move(finished));
}

void PreviewCanvas::updateRail()
{
    const QRectF note(m_origin.x, m_origin.y, m_size.width, m_size.height);
    if (m_proxy->bubbled()) {
        m_railHideWork.cancel();
        const quint64 generation = ++m_railGeneration;
        m_railPhase = RailPhase::Hiding;
        m_rail->resetChipTransforms();
        if (!m_rail->isHidden() && m_railOpacity > 0.01) {
            const QRectF frame = m_rail->geometry();
            animateRail(frame, 0, railBubbleFadeSeconds, true, [this, generation, frame] {
                if (generation != m_railGeneration)
                    return;
                m_railPhase = RailPhase::Hidden;
                m_rail->hide();
                setRailOpacity(0);
                m_rail->resetChipTransforms();
                m_rail->setGeometry(frame.toRect());
            });
        } else {
            m_rail->hide();
            setRailOpacity(0);
            m_railPhase = RailPhase::Hidden;
        }
        return;
    }
    if (shouldShowRail()) {
        m_railHideWork.cancel();
        if (m_railPhase == RailPhase::Hidden) {
            const quint64 generation = ++m_railGeneration;
            m_railPhase = RailPhase::Showing;
            layoutRail(note);
            const QRectF rest = m_rail->geometry();
            m_rail->show();
            const auto [offset, translation] = railSlide(rest);
            setRailOpacity(0);
            m_rail->setGeometry(rest.translated(offset).toRect());
            m_rail->revealChips(translation);
            animateRail(rest, 1, railShowSeconds, true, [this, generation] {
                if (generation != m_railGeneration)
                    return;
                m_railPhase = RailPhase::Visible;
                m_header->refreshHover();
                m_rail->refreshHover();
                updateRail();
            });
        } else if (m_railPhase == RailPhase::Showing || m_railPhase == RailPhase::Visible) {
            layoutRail(note);
        }
        return;
    }
    if (m_railPhase == RailPhase::Visible && !m_rail->isHidden() && !m_railHideWork.isPending()) {
        const quint64 generation = m_railGeneration;
        // The pointer may be crossing from the header to the rail.
        m_railHideWork =
            m_scheduler.schedule(Clock::seconds(m_proxy->collapsed() ? 0 : railHideDelaySeconds),
                                 this, [this, generation] { hideRail(generation); });
    }
}

void PreviewCanvas::hideRail(quint64 generation)
{
    m_railHideWork = {};
    if (generation != m_railGeneration || shouldShowRail() || m_railPhase != RailPhase::Visible)
        return;
    const quint64 hiding = ++m_railGeneration;
    m_railPhase = RailPhase::Hiding;
    m_railTween->stop();
    const QRectF rest =
        railRestingFrame(QRectF(m_origin.x, m_origin.y, m_size.width, m_size.height));
    const auto [offset, translation] = railSlide(rest);
    const double seconds = std::max(0.18, m_rail->hideChips(translation));
    animateRail(rest.translated(offset), 0, seconds, false, [this, hiding, rest] {
        if (hiding != m_railGeneration)
            return;
        m_railPhase = RailPhase::Hidden;
        setRailOpacity(0);
        m_rail->hide();
        m_rail->resetChipTransforms();
        m_rail->setGeometry(rest.toRect());
        m_header->refreshHover();
        m_rail->refreshHover();
        updateRail();
    });
}
