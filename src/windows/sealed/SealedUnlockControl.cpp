#include "windows/sealed/SealedUnlockControl.h"

#include "model/values/AssignIfChanged.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "widgets/glyphs/TitleGlyphs.h"
#include "widgets/opacity/OpacityFader.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

namespace {

constexpr int hoverMs = 140;
constexpr int pressMs = 220;

} // namespace

SealedUnlockControl::SealedUnlockControl(QWidget *parent)
    : QAbstractButton(parent), m_hover(new OpacityFader(0, this)), m_press(new OpacityFader(0, this))
{
    WidgetAccessibility::install();
    // The face's tracker takes the clicks; the button is what assistive tools press.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setText(label());
    setAccessibleDescription(tr("Unlocks this note"));
    connect(m_hover, &OpacityFader::valueChanged, this, qOverload<>(&QWidget::update));
    connect(m_press, &OpacityFader::valueChanged, this, qOverload<>(&QWidget::update));
}

void SealedUnlockControl::setAccent(const QColor &accent)
{
    if (assignIfChanged(m_accent, accent))
        update();
}

void SealedUnlockControl::setHovered(bool hovered)
{
    if (std::exchange(m_hovered, hovered) == hovered)
        return;
    if (AccessibilitySettings::reduceMotion())
        m_hover->jumpTo(hovered ? 1 : 0);
    else
        m_hover->animateTo(hovered ? 1 : 0, hoverMs, QEasingCurve::OutCubic);
}

void SealedUnlockControl::setPressed(bool pressed)
{
    if (std::exchange(m_pressed, pressed) == pressed)
        return;
    if (AccessibilitySettings::reduceMotion())
        m_press->jumpTo(pressed ? 1 : 0);
    else
        m_press->animateTo(pressed ? 1 : 0, pressMs, QEasingCurve::OutBack);
}

double SealedUnlockControl::pressAmount() const
{
    return m_press->value();
}

QFont SealedUnlockControl::textFont() const
{
    QFont font = this->font();
    font.setPointSizeF(textPoints);
    font.setWeight(QFont::Medium);
    return font;
}

QSize SealedUnlockControl::sizeHint() const
{
    const QFontMetricsF metrics(textFont());
    return QSizeF(std::max(glyphPoints, metrics.horizontalAdvance(text())) + 8,
                  glyphPoints + spacing + metrics.height())
        .toSize();
}

void SealedUnlockControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    const double press = m_press->value();
    const double scale = 1 - (1 - pressedScale) * press;
    painter.setOpacity(1 - (1 - pressedOpacity) * press);
    painter.translate(bounds.center());
    painter.scale(scale, scale);
    painter.translate(-bounds.center());

    const double hover = m_hover->value();
    QColor glyph = m_accent;
    glyph.setAlphaF(float(m_accent.alphaF() * (0.6 + 0.12 * hover)));
    TitleGlyphs::draw(painter, TitleGlyphs::Symbol::LockFill,
                      QPointF(bounds.center().x(), bounds.top() + glyphPoints / 2), glyphPoints,
                      glyph);
    QColor words = m_accent;
    words.setAlphaF(float(m_accent.alphaF() * (0.66 + 0.12 * hover)));
    painter.setPen(words);
    painter.setFont(textFont());
    painter.drawText(QRectF(bounds.left(), bounds.top() + glyphPoints + spacing, bounds.width(),
                            bounds.bottom() - glyphPoints - spacing),
                     Qt::AlignHCenter | Qt::AlignTop, text());
}
