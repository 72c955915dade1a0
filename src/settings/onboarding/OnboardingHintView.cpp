/*
 * Shows a short hint in a bubble with two click targets: the symbol with its message runs one
 * callback, and Skip runs the other. The arrow is given at construction, where it also decides
 * which margin grows to make room for it. `paintEvent()` and `paintedOutline()` both go through
 * `outline()`, so the drawn bubble and the reported one have the same form.
 */
#include "settings/onboarding/OnboardingHintView.h"

#include "settings/onboarding/TourTextButton.h"
#include "widgets/glyphs/SymbolMark.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace {

constexpr int sidePadding = 16;
constexpr int textPadding = 13;
constexpr int messageLines = 2;

// The symbol and the message as one click target.
class InstructionButton final : public QAbstractButton
{
public:
    InstructionButton(const QString &message, QWidget *parent) : QAbstractButton(parent)
    {
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(message);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        row->addWidget(
            new SymbolMark(QStringLiteral("note.text"), 15, QColor(255, 255, 255, 209), this), 0,
            Qt::AlignVCenter);
        label = new QLabel(message, this);
        label->setObjectName(QStringLiteral("onboarding-hint-message"));
        label->setWordWrap(true);
        // Mouse events pass through the label to the button, which handles its whole area as one
        // target.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        QFont font;
        font.setPixelSize(14);
        label->setFont(font);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(255, 255, 255, 237));
        label->setPalette(palette);
        // Two lines at most; a longer message is cut off. The font has to be set first, as the
        // line height comes from it.
        label->setMaximumHeight(label->fontMetrics().lineSpacing() * messageLines);
        row->addWidget(label, 1);
    }
    QSize sizeHint() const override { return layout()->sizeHint(); }
    QLabel *label = nullptr;

protected:
    // The base class leaves painting abstract, so it has to be defined. The symbol and the label
    // draw themselves.
    void paintEvent(QPaintEvent *) override {}
};

} // namespace

OnboardingHintView::OnboardingHintView(const QString &message, std::optional<HintBubbleShape> arrow,
                                       std::function<void()> onInstruction,
                                       std::function<void()> onSkip, QWidget *parent)
    : QWidget(parent), m_arrow(arrow)
{
    setObjectName(QStringLiteral("onboarding-hint-view"));
    setFixedWidth(width);
    // Leaves the area around the bubble and its arrow see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    const int arrowRoom = m_arrow ? int(m_arrow->arrowHeight) : 0;
    const bool roomAtTop = m_arrow && !m_arrow->pointsDown;
    auto *row = new QHBoxLayout(this);
    // The arrow takes its room from the side it points to. An upward arrow 7 high gives 13 + 7 =
    // 20 at the top and 13 at the bottom; without an arrow both are 13.
    row->setContentsMargins(sidePadding, textPadding + (roomAtTop ? arrowRoom : 0), sidePadding,
                            textPadding + (roomAtTop ? 0 : arrowRoom));
    row->setSpacing(8);
    auto *instruction = new InstructionButton(message, this);
    m_instruction = instruction;
    m_message = instruction->label;
    connect(m_instruction, &QAbstractButton::clicked, this, [onInstruction] {
        // Either callback may be empty, and calling an empty `std::function` throws.
        if (onInstruction)
            onInstruction();
    });
    row->addWidget(m_instruction, 1);
    m_skip = new TourTextButton(tr("Skip"), false, this);
    connect(m_skip, &QAbstractButton::clicked, this, [onSkip] {
        if (onSkip)
            onSkip();
    });
    row->addWidget(m_skip, 0, Qt::AlignVCenter);
}

QPainterPath OnboardingHintView::paintedOutline() const
{
    return outline(QRectF(rect()));
}

// Without an arrow the bubble is a plain rounded rectangle that fills `bounds`.
QPainterPath OnboardingHintView::outline(const QRectF &bounds) const
{
    QPainterPath outline;
    if (m_arrow)
        outline = m_arrow->path(bounds);
    else
        outline.addRoundedRect(bounds, 10, 10);
    return outline;
}

void OnboardingHintView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by half the 1-wide pen, so the whole stroke stays inside the widget.
    const QPainterPath outline = this->outline(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.fillPath(outline, QColor(23, 30, 33, 242));
    painter.setPen(QPen(QColor(255, 255, 255, 56), 1));
    painter.drawPath(outline);
}
