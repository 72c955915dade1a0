/*
 * Shows a shortcut obtained through the read callback and passes replacements to the write
 * callback. A left click either clears the shortcut or enters startCapture, which creates a
 * monitor whose outcomes write the new value, end the recording or signal a taken combination.
 * m_monitor is also the recording state: while it is set, the text, colours and accessible
 * description are those of a recording. The shortcut itself is never cached, so each repaint shows
 * what the owner has kept.
 */
#include "settings/controls/ShortcutCaptureButton.h"

#include "model/values/Logging.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/Scheduler.h"
#include "settings/cards/PrefsAppearance.h"
#include "settings/cards/PrefsPalette.h"
#include "settings/controls/ShortcutCaptureMonitor.h"
#include "widgets/painting/ColorMixing.h"
#include "windows/services/PreferencesServices.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <utility>

namespace {

// The header's sizeHint repeats these numbers and has to change with them.
constexpr QSizeF captureFaceSize{92, 26};
constexpr double captureFaceRadius = 7;
constexpr double captureClearSize = 16;

} // namespace

ShortcutCaptureButton::ShortcutCaptureButton(PreferencesServices &services,
                                             const QString &actionName,
                                             std::function<CapturedShortcut()> read,
                                             std::function<void(const CapturedShortcut &)> write,
                                             QWidget *parent)
    : QWidget(parent), m_services(services), m_actionName(actionName), m_read(std::move(read)),
      m_write(std::move(write))
{
    setFixedSize(captureFaceSize.toSize());
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("Press to record a new shortcut"));
    setAccessibleName(tr("%1 keyboard shortcut").arg(actionName));
    refreshAccessibility();
}

ShortcutCaptureButton::~ShortcutCaptureButton() = default;

// Calls the read callback each time outside a recording, so it should stay cheap: one paint asks
// several times.
QString ShortcutCaptureButton::faceText() const
{
    return isCapturing() ? tr("Recording…") : m_read().text();
}

// The text layout, the painting and the click handling all ask this one question, so the button
// can be clicked just when it is drawn.
bool ShortcutCaptureButton::showsClearButton() const
{
    return m_hovered && !isCapturing() && !m_read().isEmpty();
}

QRect ShortcutCaptureButton::clearButtonRect() const
{
    const int side = int(captureClearSize);
    // In the 92 by 26 face this is x 72, y 5, 16 on each side.
    return {width() - 4 - side, (height() - side) / 2, side, side};
}

QRect ShortcutCaptureButton::textRect() const
{
    // Beside the clear button while it shows, never under it.
    const int right = showsClearButton() ? clearButtonRect().left() - 2 : width() - 4;
    // QRect's second corner is inclusive, hence the two subtractions of 1. The text has 84 points
    // of width normally and 66 beside the clear button.
    return QRect(QPoint(4, 0), QPoint(right - 1, height() - 1));
}

QFont ShortcutCaptureButton::textFont() const
{
    // The desktop's names run longer than glyphs: a long one is set smaller to stay in its room.
    QFont font = Fonts::monospaced(12, QFont::Medium);
    const QString text = faceText();
    const int room = textRect().width();
    // Starts from 12 and steps down through 11 to 7 until the text fits. At 7 it stops, even if
    // the text is still too wide.
    for (double points = 11; points >= 7 && QFontMetrics(font).horizontalAdvance(text) > room;
         points -= 1)
        font = Fonts::monospaced(points, QFont::Medium);
    return font;
}

void ShortcutCaptureButton::startCapture()
{
    // A second monitor would pause the shortcuts again and leave the first one without a pointer
    // to end it.
    if (isCapturing())
        return;
    m_monitor = new ShortcutCaptureMonitor(
        m_services,
        {[this](const CapturedShortcut &shortcut) {
             // The write comes first and endCapture second, so that faceText() in the log line
             // reads the stored shortcut back; while m_monitor is still set it would give the
             // recording text.
             m_write(shortcut);
             endCapture();
             // The face after the owner's checks, for the scripts that drive the program.
             qCInfo(lcWindows).noquote()
                 << QStringLiteral("shortcut recorded: \"%1\"").arg(faceText());
         },
         [this] { endCapture(); }, [this] { Q_EMIT combinationTaken(); }},
        this);
    update();
    refreshAccessibility();
    Q_EMIT capturingChanged(true);
}

// Clears m_monitor before the repaint and the signal, so isCapturing() is already false for
// whoever reacts to them. The global shortcuts come back later still, since the monitor's
// destructor is what asks for them.
void ShortcutCaptureButton::endCapture()
{
    // Called from the monitor's own posted work: it goes on a later turn, once that has returned.
    ShortcutCaptureMonitor *monitor = std::exchange(m_monitor, nullptr);
    m_services.preferencesScheduler().post(this, [monitor] { delete monitor; });
    update();
    refreshAccessibility();
    Q_EMIT capturingChanged(false);
}

void ShortcutCaptureButton::refreshAccessibility()
{
    setAccessibleDescription(isCapturing()
                                 ? tr("Press a shortcut with at least one modifier, or press "
                                      "Escape to cancel")
                                 : tr("Press to record a new shortcut"));
}

void ShortcutCaptureButton::mouseReleaseEvent(QMouseEvent *event)
{
    // Acts on release, and only inside the face, so a press can be abandoned by dragging away.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    // Tested before recording starts, because the clear button lies within the face and would
    // otherwise never get its click.
    if (showsClearButton() && clearButtonRect().contains(event->position().toPoint())) {
        m_write(CapturedShortcut::empty());
        update();
        return;
    }
    startCapture();
}

void ShortcutCaptureButton::enterEvent(QEnterEvent *)
{
    // Hover changes more than the colours: it can bring in the clear button, which narrows the
    // text and may shrink its font.
    m_hovered = true;
    update();
}

void ShortcutCaptureButton::leaveEvent(QEvent *)
{
    m_hovered = false;
    update();
}

void ShortcutCaptureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = PrefsAppearance::isDark(*this);
    const QColor amber = PrefsCardColors::recordingAccent();
    const bool capturing = isCapturing();
    // Recording takes precedence over hover, here and for the stroke.
    const QColor fill = capturing   ? ColorMixing::withAlpha(amber, 0.16)
                        : m_hovered ? PrefsPalette::captureHoverFill.resolved(dark)
                                    : PrefsPalette::captureFill.resolved(dark);
    const QColor stroke = capturing   ? ColorMixing::withAlpha(amber, 0.5)
                          : m_hovered ? PrefsPalette::captureHoverStroke.resolved(dark)
                                      : PrefsPalette::captureStroke.resolved(dark);
    QPainterPath face;
    // Half the 0.7 stroke, so that the outline is not cut at the widget's edge.
    face.addRoundedRect(QRectF(rect()).adjusted(0.35, 0.35, -0.35, -0.35), captureFaceRadius,
                        captureFaceRadius);
    painter.fillPath(face, fill);
    painter.setPen(QPen(stroke, 0.7));
    painter.drawPath(face);

    painter.setFont(textFont());
    painter.setPen(capturing ? amber : palette().color(QPalette::WindowText));
    painter.drawText(textRect(), Qt::AlignCenter, faceText());

    if (!showsClearButton())
        return;
    // Drawn after the text, from the outside in: a 16-point disc, a 12-point disc on it and a
    // cross 5 points wide.
    const QRectF clear = clearButtonRect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill.alpha() ? palette().color(QPalette::Window) : fill);
    painter.drawEllipse(clear);
    painter.setBrush(palette().color(QPalette::PlaceholderText));
    painter.drawEllipse(clear.adjusted(2, 2, -2, -2));
    painter.setPen(QPen(palette().color(QPalette::Window), 1.4, Qt::SolidLine, Qt::RoundCap));
    const QRectF cross = clear.adjusted(5.5, 5.5, -5.5, -5.5);
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
}
