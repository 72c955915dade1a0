/*
 * Draws the rail's round chips and the panel that holds them, and turns the design's y-up
 * coordinates into Qt's y-down ones. Fading uses graphics effects made on demand, one on a chip
 * and one on the container, so the two opacities multiply on screen. Hovering is noticed by
 * filtering the container's events and passed to the callback. Chips are placed against the
 * container's height, so setFrame() has to come before placeChip().
 */
#include "windows/titlecontrols/TitleRailPanel.h"

#include "platform/desktop/ScreenSpace.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtGui/QWindow>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <cmath>

namespace {

QColor titleRailColor(const QString &hex, const QColor &fallback)
{
    // The hex strings carry no hash: "FF8800" is read as "#FF8800", and text that does not parse
    // as a colour gives the fallback.
    const QColor color(QLatin1Char('#') + hex);
    return hex.isEmpty() || !color.isValid() ? fallback : color;
}

} // namespace

TitleRailChip::TitleRailChip(const QString &label, QWidget *parent) : QAbstractButton(parent)
{
    setAccessibleName(label);
    setToolTip(label);
    setFocusPolicy(Qt::NoFocus);
}

double TitleRailChip::opacity() const
{
    const auto *effect = qobject_cast<QGraphicsOpacityEffect *>(graphicsEffect());
    return effect ? effect->opacity() : 1;
}

void TitleRailChip::setOpacity(double opacity)
{
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(graphicsEffect());
    if (!effect) {
        // A chip that was never faded needs no effect and is painted directly. Once made, the
        // effect stays and is merely set back to 1.
        if (opacity >= 1)
            return;
        effect = new QGraphicsOpacityEffect(this);
        setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity);
}

void TitleRailChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    constexpr double diameter = 30.5;
    // The disc keeps its size and is centred whatever the widget measures: in a chip 40 wide it
    // starts at x = 4.75.
    const QRectF disc((width() - diameter) / 2, (height() - diameter) / 2, diameter, diameter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(titleRailColor(noteHex, QColor(0xFF, 0xF4, 0xB8)));
    painter.drawEllipse(disc);
    painter.setPen(QPen(titleRailColor(textHex, Qt::black), 1.5));
    painter.setBrush(Qt::NoBrush);
    // Half of the 1.5 pen width is 0.75, so this inset keeps the whole ring within the disc's
    // edge.
    painter.drawEllipse(disc.adjusted(0.75, 0.75, -0.75, -0.75));
    painter.drawText(disc, Qt::AlignCenter, accessibleName().left(1));
}

TitleRailPanel::TitleRailPanel(QWidget *note, std::function<void(bool)> hoverChanged)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                           Qt::NoDropShadowWindowHint),
      m_note(note), m_container(new QWidget(this)), m_hoverChanged(std::move(hoverChanged))
{
    // The panel has no Qt parent, so destroying the note does not delete it.
    setObjectName(QLatin1String(objectName));
    setWindowTitle(QStringLiteral("Mirvo title rail"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    m_container->installEventFilter(this);
    m_container->setAttribute(Qt::WA_Hover);
}

void TitleRailPanel::setFrame(const Rect &frame)
{
    // The exact frame is kept for frame(), while the window gets whole pixels: a width of 120.4
    // becomes 120.
    m_frame = frame;
    const QRectF qt = ScreenSpace::toQt(frame);
    setGeometry(QRect(std::lround(qt.x()), std::lround(qt.y()), std::lround(qt.width()),
                      std::lround(qt.height())));
    m_container->setGeometry(rect());
}

void TitleRailPanel::setContainerAlpha(double alpha)
{
    m_containerAlpha = alpha;
    for (auto *chip : m_container->findChildren<TitleRailChip *>(Qt::FindDirectChildrenOnly))
        chip->update();
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(m_container->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(m_container);
        m_container->setGraphicsEffect(effect);
    }
    effect->setOpacity(alpha);
}

void TitleRailPanel::setIgnoresMouseEvents(bool ignores)
{
    // The attribute also stores the answer for ignoresMouseEvents(). The flag concerns the native
    // window and can be set only where one exists.
    setAttribute(Qt::WA_TransparentForMouseEvents, ignores);
    if (QWindow *handle = windowHandle())
        handle->setFlag(Qt::WindowTransparentForInput, ignores);
}

bool TitleRailPanel::ignoresMouseEvents() const
{
    return testAttribute(Qt::WA_TransparentForMouseEvents);
}

void TitleRailPanel::placeChip(TitleRailChip &chip)
{
    const Rect slot = chip.slot.offsetBy(chip.offset.x, chip.offset.y);
    const double height = m_container->height();
    // Qt's top edge is the height less the slot's upper edge: in a container 100 high, a slot from
    // y 10 to 40 lands at 60.
    chip.setGeometry(QRect(std::lround(slot.minX()), std::lround(height - slot.maxY()),
                           std::lround(slot.width()), std::lround(slot.height())));
}

bool TitleRailPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_container && m_hoverChanged &&
        (event->type() == QEvent::Enter || event->type() == QEvent::Leave))
        m_hoverChanged(event->type() == QEvent::Enter);
    // The event is only observed, so the container still receives it.
    return QWidget::eventFilter(watched, event);
}
