/*
 * Stacks a title over a content layout the caller fills, and paints the shared card surface behind
 * both, inset by shadowRoom because painting is clipped to the widget.
 */
#include "settings/cards/NoteDesignCard.h"

#include "platform/desktop/fonts/Fonts.h"
#include "settings/cards/CardSurface.h"
#include "settings/cards/PrefsAppearance.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

// Half of 8 plus the 2 points of downward offset is 6, exactly shadowRoom; a larger blur would be
// cut off at the bottom edge.
constexpr double noteDesignCardShadowBlur = 8;

} // namespace

NoteDesignCard::NoteDesignCard(const QString &title, QWidget *parent)
    : QWidget(parent), m_title(new QLabel(title)), m_content(new QVBoxLayout)
{
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(20 + shadowRoom, 16 + shadowRoom, 20 + shadowRoom, 18 + shadowRoom);
    stack->setSpacing(16);
    m_title->setFont(Fonts::system(14, QFont::DemiBold));
    // Keeps a title that contains markup from being rendered as rich text.
    m_title->setTextFormat(Qt::PlainText);
    stack->addWidget(m_title);
    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->setSpacing(14);
    stack->addLayout(m_content);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QString NoteDesignCard::title() const
{
    return m_title->text();
}

void NoteDesignCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    CardSurface::paint(painter,
                       QRectF(rect()).adjusted(shadowRoom, shadowRoom, -shadowRoom, -shadowRoom),
                       palette(), PrefsAppearance::isDark(*this), noteDesignCardShadowBlur);
}
