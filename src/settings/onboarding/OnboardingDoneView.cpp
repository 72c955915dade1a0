/*
 * Builds the tour's closing card as a fixed-width column of two wrapping labels and a Done button,
 * with the card painted behind them. The constructor makes the widgets once, and `refresh()` then
 * only replaces the two texts with the host's current ones. A click on Done goes to the host's
 * `advanceTour()`.
 */
#include "settings/onboarding/OnboardingDoneView.h"

#include "settings/onboarding/OnboardingCalloutHost.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr int padding = 18;
constexpr double cornerRadius = 14;
constexpr int bodyLines = 3;

// "Done": 13-point semibold white on a rounded plate of white at 20 %, the plate the target.
class DoneButton final : public QAbstractButton
{
public:
    explicit DoneButton(QWidget *parent) : QAbstractButton(parent)
    {
        setText(tr("Done"));
        QFont font;
        font.setPixelSize(13);
        font.setWeight(QFont::DemiBold);
        setFont(font);
        setCursor(Qt::PointingHandCursor);
    }
    // The text is drawn centred, so the extra 36 and 14 become 18 on the left and right and 7
    // above and below it. The plate fills the whole button.
    QSize sizeHint() const override
    {
        const QFontMetrics metrics(font());
        return {metrics.horizontalAdvance(text()) + 36, metrics.height() + 14};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 51));
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

QLabel *textLabel(int pixelSize, QFont::Weight weight, double alpha, QWidget *parent)
{
    auto *label = new QLabel(parent);
    QFont font;
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    label->setFont(font);
    label->setWordWrap(true);
    // The colour goes in through the `WindowText` role, which a label draws its text with; `alpha`
    // runs from 0 to 1.
    QPalette palette = label->palette();
    QColor colour(Qt::white);
    colour.setAlphaF(float(alpha));
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

OnboardingDoneView::OnboardingDoneView(OnboardingCalloutHost &host, QWidget *parent)
    : QWidget(parent), m_host(host)
{
    setObjectName(QStringLiteral("onboarding-done-view"));
    setFixedWidth(width);
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(padding, padding, padding, padding);
    stack->setSpacing(11);
    m_title = textLabel(17, QFont::Bold, 0.9, this);
    m_body = textLabel(14, QFont::Normal, 0.8, this);
    // Caps the text at three lines, so a longer one is cut off and does not stretch the panel. The
    // label's font is already set here, which the line height depends on.
    m_body->setMaximumHeight(m_body->fontMetrics().lineSpacing() * bodyLines);
    m_body->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    stack->addWidget(m_title);
    stack->addWidget(m_body);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    m_done = new DoneButton(this);
    connect(m_done, &QAbstractButton::clicked, this, [this] { m_host.advanceTour(); });
    row->addWidget(m_done);
    stack->addLayout(row);
    refresh();
}

void OnboardingDoneView::refresh()
{
    m_title->setText(m_host.calloutTitle());
    m_body->setText(m_host.calloutBody());
}

// Covers the full widget, while the painted path is drawn slightly inside it so that its stroke
// ends at this edge.
QPainterPath OnboardingDoneView::paintedOutline() const
{
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    return card;
}

void OnboardingDoneView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    // Moves the path in by half the 1.5 pen width. On the widget's very edge, the outer half of
    // the stroke would be clipped.
    card.addRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), cornerRadius,
                        cornerRadius);
    painter.fillPath(card, QColor::fromRgbF(0.092f, 0.116f, 0.128f));
    painter.setPen(QPen(QColor(255, 255, 255, 66), 1.5));
    painter.drawPath(card);
}
