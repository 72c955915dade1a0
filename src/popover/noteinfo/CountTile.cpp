/*
 * Stacks two shrinking labels on a card and lets the card act as a button once setAction has given
 * it a callback. The labels hold the texts themselves, so title and value read them back from
 * there. The title is fixed at construction and is also what NoteInfoFace::tile finds a tile by.
 */
#include "popover/noteinfo/CountTile.h"

#include "popover/noteinfo/NoteInfoFonts.h"
#include "popover/surfaces/PopoverSurfaces.h"
#include "widgets/ShrinkingLabel.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QBoxLayout>

CountTile::CountTile(const QString &title, double valuePointSize, QWidget *parent)
    : SectionCardView(12, parent),
      m_title(new ShrinkingLabel(noteInfoFont(11, QFont::DemiBold), 0.85, this)),
      m_value(new ShrinkingLabel(noteInfoFont(valuePointSize, QFont::Bold), 0.6, this))
{
    setTinted(false);
    m_title->setFullText(title);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(4, 13, 4, 13);
    column->setSpacing(3);
    column->addWidget(m_title);
    column->addWidget(m_value);
    setAccessibleName(title);
}

void CountTile::setValue(const QString &value)
{
    m_value->setFullText(value);
    setAccessibleDescription(value);
}

void CountTile::setDark(bool dark)
{
    QPalette muted = m_title->palette();
    muted.setColor(QPalette::WindowText, PopoverSurfaces::mutedInk(dark));
    m_title->setPalette(muted);
    QPalette strong = m_value->palette();
    strong.setColor(QPalette::WindowText, PopoverSurfaces::strongInk(dark));
    m_value->setPalette(strong);
}

void CountTile::setAction(std::function<void()> action)
{
    m_action = std::move(action);
    // An empty function brings the arrow back, so an active tile can be made plain again.
    setCursor(m_action ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

QString CountTile::title() const
{
    return m_title->fullText();
}

QString CountTile::value() const
{
    return m_value->fullText();
}

void CountTile::mouseReleaseEvent(QMouseEvent *event)
{
    // A press let go outside the tile runs nothing; such releases, other buttons and tiles without
    // an action go to the base class.
    if (m_action && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        m_action();
        return;
    }
    SectionCardView::mouseReleaseEvent(event);
}
