/*
 * Builds a card as one vertical stack, the optional header and divider first and the caller's
 * content layout last, and paints the card surface behind it. The layout margins and the painted
 * rectangle both step in by shadowRoom, so the rows keep their distance from the card's edge.
 * Light or dark is read from the window at each paint and not stored, so a repaint is enough to
 * follow a change.
 */
#include "settings/cards/GeneralSectionCard.h"

#include "settings/cards/CardSurface.h"
#include "settings/cards/PrefsAppearance.h"
#include "settings/cards/PrefsPalette.h"
#include "settings/controls/PrefsLabel.h"

#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr int sectionCardCardSpacing = 12;
// CardSurface spreads the shadow by half the blur and shifts it 2 down, so it reaches 6 / 2 + 2 =
// 5 points below the card, within the 6 of shadowRoom.
constexpr double sectionCardShadowBlur = 6;

// Widget heights are whole numbers, so the line takes a height of 1 and paints only the upper half
// of it.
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
                         PrefsPalette::hairline.resolved(PrefsAppearance::isDark(*this)));
    }
};

} // namespace

GeneralSectionCard::GeneralSectionCard(const QString &title, const QString &subtitle,
                                       bool showsHeaderDivider, QWidget *headerTrailing,
                                       QWidget *parent)
    : QWidget(parent), m_content(new QVBoxLayout)
{
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(18 + shadowRoom, 14 + shadowRoom, 18 + shadowRoom, 16 + shadowRoom);
    stack->setSpacing(sectionCardCardSpacing);
    // With neither title nor subtitle, the divider is left out too and the content starts at the
    // top margin.
    if (!title.isEmpty() || !subtitle.isEmpty()) {
        auto *header = new QHBoxLayout;
        header->setSpacing(12);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(3);
        if (!title.isEmpty())
            texts->addWidget(wrappingPrefsLabel(title, 13, QFont::DemiBold, false));
        if (!subtitle.isEmpty())
            texts->addWidget(wrappingPrefsLabel(subtitle, 11, QFont::Normal, true));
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
    QPainter painter(this);
    CardSurface::paint(painter,
                       QRectF(rect()).adjusted(shadowRoom, shadowRoom, -shadowRoom, -shadowRoom),
                       palette(), PrefsAppearance::isDark(*this), sectionCardShadowBlur);
}
