#include "settings/cards/GeneralSectionCard.h"

#include "platform/desktop/fonts/Fonts.h"
#include "settings/cards/PrefsAppearance.h"
#include "settings/cards/PrefsPalette.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr double sectionCardCardRadius = 14;
constexpr int sectionCardCardSpacing = 12;
constexpr double sectionCardShadowBlur = 6;
constexpr double sectionCardShadowOffset = 2;

class SectionCardHairline final : public QWidget
{
public:
    explicit SectionCardHairline(QWidget *parent) : QWidget(parent)
    {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(QRectF(0, 0, width(), 0.5),
                         PrefsCardColors::separator.resolved(PrefsAppearance::isDark(*this)));
    }
};

QLabel *headerLabel(const QString &text, double points, QFont::Weight weight, bool secondary)
{
    auto *label = new QLabel(text);
    label->setFont(Fonts::system(points, weight));
    label->setWordWrap(true);
    if (secondary)
        label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

} // namespace

GeneralSectionCard::GeneralSectionCard(const QString &title, const QString &subtitle,
                                       bool showsHeaderDivider, QWidget *headerTrailing,
                                       QWidget *parent)
    : QWidget(parent), m_content(new QVBoxLayout)
{
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(18 + shadowRoom, 14 + shadowRoom, 18 + shadowRoom, 16 + shadowRoom);
    stack->setSpacing(sectionCardCardSpacing);
    if (!title.isEmpty() || !subtitle.isEmpty()) {
        auto *header = new QHBoxLayout;
        header->setSpacing(12);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(3);
        if (!title.isEmpty())
            texts->addWidget(headerLabel(title, 13, QFont::DemiBold, false));
        if (!subtitle.isEmpty())
            texts->addWidget(headerLabel(subtitle, 11, QFont::Normal, true));
        header->addLayout(texts, 1);
        header->addSpacing(8);
        if (headerTrailing)
            header->addWidget(headerTrailing, 0, Qt::AlignVCenter);
        stack->addLayout(header);
        if (showsHeaderDivider)
            stack->addWidget(hairline());
    }
    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->setSpacing(sectionCardCardSpacing);
    stack->addLayout(m_content);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QWidget *GeneralSectionCard::hairline(QWidget *parent)
{
    return new SectionCardHairline(parent);
}

void GeneralSectionCard::paintEvent(QPaintEvent *)
{
    const bool dark = PrefsAppearance::isDark(*this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(shadowRoom, shadowRoom, -shadowRoom, -shadowRoom);
    QPainterPath shape;
    shape.addRoundedRect(card, sectionCardCardRadius, sectionCardCardRadius);

    // A soft shadow: a few widening rings of the shadow colour, fading out.
    const QColor shadow = PrefsPalette::cardShadow.resolved(dark);
    for (int ring = 1; ring <= 4; ++ring) {
        const double grow = sectionCardShadowBlur * ring / 4;
        QColor layer = shadow;
        layer.setAlphaF(shadow.alphaF() / 4 * float(1 - double(ring - 1) / 4));
        QPainterPath blur;
        blur.addRoundedRect(card.adjusted(-grow / 2, -grow / 2 + sectionCardShadowOffset, grow / 2,
                                          grow / 2 + sectionCardShadowOffset),
                            sectionCardCardRadius + grow / 2, sectionCardCardRadius + grow / 2);
        painter.fillPath(blur, layer);
    }
    painter.fillPath(shape, palette().window());
    painter.fillPath(shape, PrefsPalette::cardFill.resolved(dark));

    // The lit upper rim: the highlight fading out by the middle.
    QLinearGradient rim(card.topLeft(), QPointF(card.left(), card.center().y()));
    QColor highlight = PrefsPalette::cardHighlight.resolved(dark);
    rim.setColorAt(0, highlight);
    highlight.setAlphaF(0);
    rim.setColorAt(1, highlight);
    painter.setPen(QPen(QBrush(rim), 0.5));
    painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), sectionCardCardRadius, sectionCardCardRadius);

    painter.setPen(QPen(PrefsPalette::hairline.resolved(dark), 0.5));
    painter.drawPath(shape);
}
