/*
 * Shows a media player's state in a capsule-shaped bar and turns clicks and slider moves into
 * commands for that player. Two flows meet here: the player's signals run the show methods, which
 * update labels, glyph and timeline, while the controls' signals run togglePlayback, skipForward
 * and scrub. The player is held by a guarded pointer that turns null when it is destroyed, so
 * handlers test it before use. Colours are derived from the surrounding note, pushed into the
 * child widgets by applyColors and computed again on painting.
 */
#include "objects/media/video/FloatingAudioControlsView.h"

#include "editor/textview/EnclosingTextView.h"
#include "editor/textview/reach/TextViewColours.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "model/objects/FloatingObjectPalette.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/Logging.h"
#include "objects/hosting/host/FloatingLayoutReach.h"
#include "objects/media/video/FloatingAudioIconButton.h"
#include "objects/media/video/FloatingAudioScrubber.h"
#include "platform/media/MediaPlayer.h"
#include "widgets/painting/RoundedFillStamp.h"

#include <QtGui/QAccessible>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <cmath>

namespace {

constexpr double audioLabelWidth = 36;
constexpr double audioLabelHeight = 14;
constexpr double audioBarPadding = 8;

// Weighted brightness of a colour, with green counting most: black gives 0 and white gives 1.
// Alpha plays no part.
double audioLuma(const Rgb &colour)
{
    return 0.2126 * colour.red + 0.7152 * colour.green + 0.0722 * colour.blue;
}

QFont audioTimeFont(const QWidget &widget)
{
    QFont font = widget.font();
    font.setPixelSize(10);
    font.setWeight(QFont::Medium);
    return font;
}

} // namespace

FloatingAudioControlsView::FloatingAudioControlsView(QWidget *parent)
    : QWidget(parent), m_playButton(new FloatingAudioIconButton(this)),
      m_currentTimeLabel(new QLabel(QStringLiteral("00:00"), this)),
      m_durationLabel(new QLabel(QStringLiteral("00:00"), this)),
      m_scrubber(new FloatingAudioScrubber(this)),
      m_forwardButton(new FloatingAudioIconButton(this))
{
    m_playButton->setGlyph(QStringLiteral("play"));
    m_playButton->setAccessibleName(tr("Play"));
    connect(m_playButton, &QAbstractButton::clicked, this,
            &FloatingAudioControlsView::togglePlayback);
    for (QLabel *label : {m_currentTimeLabel, m_durationLabel}) {
        label->setAlignment(Qt::AlignCenter);
        label->setFont(audioTimeFont(*this));
        // Lets presses on the times fall through to the bar, which treats them as its background.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_scrubber->setAccessibleName(tr("Audio timeline"));
    connect(m_scrubber, &QSlider::valueChanged, this, &FloatingAudioControlsView::scrub);
    m_forwardButton->setGlyph(QStringLiteral("forward"));
    m_forwardButton->setAccessibleName(tr("Skip forward 15 seconds"));
    connect(m_forwardButton, &QAbstractButton::clicked, this,
            &FloatingAudioControlsView::skipForward);
    applyColors();
}

// The player can outlive the bar, so its signals are cut before the base destructor deletes the
// labels and slider that the handlers write to.
FloatingAudioControlsView::~FloatingAudioControlsView()
{
    for (const auto &connection : std::as_const(m_playerConnections))
        disconnect(connection);
}

// Rounds first and splits afterwards, so the seconds never show 60: 59.6 becomes 60 and reads
// "01:00", 75.5 becomes 76 and reads "01:16". An hour or more stays in minutes: 6000 reads
// "100:00".
QString FloatingAudioControlsView::formatAudioTime(double seconds)
{
    // Beyond this many seconds the minutes would no longer fit the arithmetic.
    constexpr double largestSeconds = 9.0e15;
    if (!std::isfinite(seconds) || seconds <= 0)
        return QStringLiteral("00:00");
    const auto total = qint64(std::llround(std::min(seconds, largestSeconds)));
    return QStringLiteral("%1:%2")
        .arg(total / 60, 2, 10, QLatin1Char('0'))
        .arg(total % 60, 2, 10, QLatin1Char('0'));
}

MediaPlayer *FloatingAudioControlsView::player() const
{
    return m_player;
}

// Connections to the former player go first, so after a switch it can no longer write into the
// bar, and attaching the same player twice leaves no doubled handlers.
void FloatingAudioControlsView::attachPlayer(MediaPlayer *player)
{
    for (const auto &connection : std::as_const(m_playerConnections))
        disconnect(connection);
    m_playerConnections.clear();
    m_player = player;
    if (!player) {
        m_currentTimeLabel->setText(QStringLiteral("00:00"));
        m_durationLabel->setText(QStringLiteral("00:00"));
        m_scrubber->showFraction(0);
        return;
    }
    // A status change refreshes the duration as well, because showDuration ignores a length until
    // the player is ready.
    m_playerConnections = {
        connect(player, &MediaPlayer::positionChanged, this,
                &FloatingAudioControlsView::showPosition),
        connect(player, &MediaPlayer::stateChanged, this,
                &FloatingAudioControlsView::showPlaybackState),
        connect(player, &MediaPlayer::statusChanged, this,
                [this] {
                    showPlaybackState();
                    showDuration();
                }),
        connect(player, &MediaPlayer::durationChanged, this,
                &FloatingAudioControlsView::showDuration),
    };
    // Signals report later changes; these calls fetch what the player already has. The elapsed
    // time is left as it was until the next positionChanged.
    showPlaybackState();
    showDuration();
}

// The label follows each reported position, but the timeline needs a known length to divide by:
// 30,000 of 120,000 ms gives 0.25.
void FloatingAudioControlsView::showPosition(qint64 milliseconds)
{
    m_currentTimeLabel->setText(formatAudioTime(double(milliseconds) / 1000));
    if (m_player && m_player->hasMedia() && m_player->duration() > 0)
        m_scrubber->showFraction(double(milliseconds) / double(m_player->duration()));
}

void FloatingAudioControlsView::showDuration()
{
    // Until the player is ready with a positive length, the label keeps its present text.
    if (!m_player || m_player->status() != MediaPlayer::Status::ready)
        return;
    if (const qint64 duration = m_player->duration(); duration > 0)
        m_durationLabel->setText(formatAudioTime(double(duration) / 1000));
}

void FloatingAudioControlsView::showPlaybackState()
{
    if (!m_player)
        return;
    // Anything other than paused counts as playing, so a player that is asked to play but not yet
    // running already offers Pause.
    const bool playing = m_player->timeControl() != MediaPlayer::TimeControl::paused;
    m_playButton->setGlyph(playing ? QStringLiteral("pause") : QStringLiteral("play"));
    m_playButton->setAccessibleName(playing ? tr("Pause") : tr("Play"));
    // The remembered value starts empty, so the first state is announced too; repeated signals
    // with the same state stop here.
    if (!assignIfChanged(m_lastAnnouncedPlaying, playing))
        return;
    // Qt has no announcements: assistive technology users find the state in the log.
    if (QAccessible::isActive())
        qCInfo(lcEditor).noquote()
            << QStringLiteral("announce: %1").arg(playing ? tr("Playing") : tr("Paused"));
}

void FloatingAudioControlsView::togglePlayback()
{
    if (MediaPlayer *player = m_player)
        player->togglePlayback();
}

// Held at the end when the length is known: from 50,000 ms in a 60,000 ms clip the target 65,000
// becomes 60,000. With an unknown length the target goes to the player unclipped.
void FloatingAudioControlsView::skipForward()
{
    MediaPlayer *player = m_player;
    if (!player || !player->hasMedia())
        return;
    qint64 target = player->position() + skipMilliseconds;
    if (const qint64 duration = player->duration(); duration > 0)
        target = std::min(target, duration);
    player->setPosition(target);
}

// Runs on the slider's valueChanged. showFraction blocks that signal, so positions reported by the
// player do not come back here as seeks. With a 200,000 ms clip and the slider at 250 of 1000, the
// seek goes to 50,000 ms.
void FloatingAudioControlsView::scrub()
{
    MediaPlayer *player = m_player;
    if (!player || !player->hasMedia() || player->duration() <= 0)
        return;
    player->setPosition(qint64(std::llround(double(player->duration()) * m_scrubber->fraction())));
}

// The time labels are left out on purpose, so a press on them counts as background. The width test
// skips a timeline that layoutControls has squeezed to nothing.
QWidget *FloatingAudioControlsView::hitTarget(const QPointF &point) const
{
    for (QWidget *control :
         {static_cast<QWidget *>(m_playButton), static_cast<QWidget *>(m_scrubber),
          static_cast<QWidget *>(m_forwardButton)})
        if (control->isVisible() && control->width() > 0 &&
            control->geometry().contains(point.toPoint()))
            return control;
    return nullptr;
}

void FloatingAudioControlsView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The note's colours may have changed since the last layout.
    applyColors();
    layoutControls();
}

// Places the buttons from both ends inwards and gives the timeline what remains. In a bar of 300
// by 38 the buttons are 28 wide, the elapsed time starts at 44 and the duration at 220, so the
// timeline starts at 88 and is 124 wide.
void FloatingAudioControlsView::layoutControls()
{
    const double h = height();
    const double w = width();
    // The button is 10 less than the bar's height, kept within 22 to 28: a height of 30 still
    // gives 22, and 50 gives 28.
    const double side = std::min(std::max(h - 10, 22.0), 28.0);
    const double buttonY = (h - side) / 2;
    const double labelY = (h - audioLabelHeight) / 2;
    m_playButton->setGeometry(QRectF(audioBarPadding, buttonY, side, side).toRect());
    m_forwardButton->setGeometry(QRectF(w - audioBarPadding - side, buttonY, side, side).toRect());
    const double currentX = audioBarPadding + side + audioBarPadding;
    const double durationX = w - audioBarPadding - side - audioBarPadding - audioLabelWidth;
    m_currentTimeLabel->setGeometry(
        QRectF(currentX, labelY, audioLabelWidth, audioLabelHeight).toRect());
    m_durationLabel->setGeometry(
        QRectF(durationX, labelY, audioLabelWidth, audioLabelHeight).toRect());
    const double scrubberX = currentX + audioLabelWidth + audioBarPadding;
    // With buttons of 28, a bar of 176 or narrower leaves no room between the labels, and a
    // negative width must not reach the slider.
    const double scrubberWidth = std::max(0.0, durationX - audioBarPadding - scrubberX);
    m_scrubber->setGeometry(QRectF(scrubberX, labelY, scrubberWidth, audioLabelHeight).toRect());
}

// Derives the bar's colours from the note's text, paper and own colour. Outside a text view, or
// when the note has no valid text colour, the widget palette's text colour stands in.
FloatingAudioControlsView::Colors FloatingAudioControlsView::colors() const
{
    const MirvoTextView *host = enclosingTextView(*this);
    const QColor hostText = host ? noteTextColor(*host) : QColor();
    const Rgb text =
        Rgb::fromQColor(hostText.isValid() ? hostText : palette().color(QPalette::WindowText));
    std::optional<Rgb> paper;
    if (host && notePaperColor(*host))
        paper = Rgb::fromQColor(*notePaperColor(*host));
    const FloatingObjectPalette objectPalette = FloatingObjectPalette::forRole(
        text, paper, host ? floatingNoteColor(floatingObjectHost(*host)) : std::nullopt);
    const Rgb background = objectPalette.surface.background;
    // Fallback ink for the controls: translucent black on a background brighter than 0.55, white
    // on a darker one.
    const Rgb contrast = audioLuma(background) > 0.55 ? Rgb{0, 0, 0, 0.82} : Rgb{1, 1, 1, 1};
    // The note's text colour serves if its brightness is at least 0.18 away from the background's.
    // Text at 0.5 on a background at 0.6 is too close, so the controls turn black.
    const Rgb readable =
        host && std::abs(audioLuma(text) - audioLuma(background)) >= 0.18 ? text : contrast;
    // An accessory colour that differs from the text is kept as it is; the contrast check applies
    // where the palette simply handed back the text colour.
    const Rgb control = objectPalette.accessory == text ? readable : objectPalette.accessory;
    return {text, background, objectPalette.surface.border, objectPalette.surface.innerHighlight,
            control};
}

// Children keep the colours they were given, so this has to run again whenever the note's colours
// change. Hover and pressed states use the same control colour at 0.12 and 0.18 opacity.
void FloatingAudioControlsView::applyColors()
{
    const Colors now = colors();
    const QColor tint = now.control.withAlpha(0.82).toQColor();
    for (FloatingAudioIconButton *button : {m_playButton, m_forwardButton}) {
        button->setTint(tint);
        button->setBackgrounds(now.control.withAlpha(0.12).toQColor(),
                               now.control.withAlpha(0.18).toQColor());
    }
    QPalette labels = m_currentTimeLabel->palette();
    labels.setColor(QPalette::WindowText, now.control.withAlpha(0.62).toQColor());
    m_currentTimeLabel->setPalette(labels);
    m_durationLabel->setPalette(labels);
    m_scrubber->setTrackColor(now.control.withAlpha(0.7).toQColor());
    update();
}

void FloatingAudioControlsView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Computed afresh, so the capsule follows the note even if applyColors has not run since a
    // change.
    const Colors now = colors();
    const QRectF bounds = rect();
    const double radius = bounds.height() / 2;
    RoundedFillStamp::fillSmooth(painter, bounds, radius,
                                 now.background.withAlpha(0.94).toQColor());
    painter.setBrush(Qt::NoBrush);
    const struct
    {
        double inset;
        QColor colour;
        double lineWidth;
    } strokes[] = {
        {0.5, now.border.withAlpha(0.45).toQColor(), 0.8},
        {1.5, now.innerHighlight.toQColor(), 0.7},
        {2, now.text.withAlpha(0.06).toQColor(), 0.8},
    };
    // Three nested outlines, from the edge inwards. The corner radius shrinks by the same amount
    // as the rectangle, which keeps the curves parallel: at height 38 the radius 19 becomes 17.5
    // for an inset of 1.5.
    for (const auto &stroke : strokes) {
        painter.setPen(QPen(stroke.colour, stroke.lineWidth));
        const double r = std::max(0.0, radius - stroke.inset);
        painter.drawRoundedRect(
            bounds.adjusted(stroke.inset, stroke.inset, -stroke.inset, -stroke.inset), r, r);
    }
}
