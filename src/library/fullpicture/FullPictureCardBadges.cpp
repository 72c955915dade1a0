/*
 * Paints the two glyphs at the end of a card's title row, one a button and one a plain sign, as
 * tinted symbols without a frame. In each class showNote works out size and colour from the note,
 * stores them and asks for a repaint, and paintEvent only reads what was stored. So a changed note
 * or scale shows only after another showNote.
 */
#include "library/fullpicture/FullPictureCardBadges.h"

#include "model/appearance/SystemColors.h"
#include "model/previews/FullPictureCardRules.h"
#include "model/previews/NotePreview.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>

namespace {

constexpr double cardBadgeIconSide = 10;
constexpr double silencedReminderAlpha = 0.55;
constexpr double pinStarAlpha = 0.7;

QColor cardBadgeTextColor(const NotePreview &note, double alpha)
{
    QColor color = FullPictureCardRules::textColor(note).toQColor();
    color.setAlphaF(float(alpha));
    return color;
}

void drawCardBadgeSymbol(QWidget &widget, QStringView name, double side, const QColor &color)
{
    QPainter painter(&widget);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(QPointF(), QSizeF(side, side));
    // Moved by the difference of the two centres: a side of 10 in a 14 by 14 widget lands at (2,
    // 2).
    SymbolRegistry::draw(painter, name,
                         box.translated(QRectF(widget.rect()).center() - box.center()), color);
}

} // namespace

FullPictureReminderBadge::FullPictureReminderBadge(QWidget *parent) : QAbstractButton(parent)
{
    // A click must not take the keyboard focus from whatever holds it.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleDescription(
        QCoreApplication::translate("FullPictureCard", "Opens this note's reminders"));
}

void FullPictureReminderBadge::showNote(const NotePreview &note, double scale)
{
    m_symbol = FullPictureCardRules::reminderBadgeSymbol(note);
    m_iconSide = cardBadgeIconSide * scale;
    // Silenced, the badge takes the note's own text colour at 0.55; otherwise it is orange on
    // every paper.
    m_color = note.remindersSilenced ? cardBadgeTextColor(note, silencedReminderAlpha)
                                     : SystemColors::systemOrange.toQColor();
    setAccessibleName(FullPictureCardRules::reminderBadgeLabel(note));
    setToolTip(FullPictureCardRules::reminderBadgeTooltip(note));
    update();
}

bool FullPictureReminderBadge::hitButton(const QPoint &position) const
{
    // Left unscaled on purpose of the fixed square. Presses outside the widget never get here, so
    // the widget has to be at least this large for the whole square to work.
    const double side = FullPictureCardRules::reminderBadgeHitSide;
    QRectF area(0, 0, side, side);
    area.moveCenter(QRectF(rect()).center());
    return area.contains(position);
}

void FullPictureReminderBadge::paintEvent(QPaintEvent *)
{
    drawCardBadgeSymbol(*this, m_symbol, m_iconSide, m_color);
}

FullPicturePinStar::FullPicturePinStar(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(QCoreApplication::translate("FullPictureCard", "Pinned note"));
    setToolTip(QCoreApplication::translate("FullPictureCard", "Pinned"));
}

void FullPicturePinStar::showNote(const NotePreview &note, double scale)
{
    m_iconSide = cardBadgeIconSide * scale;
    m_color = cardBadgeTextColor(note, pinStarAlpha);
    update();
}

void FullPicturePinStar::paintEvent(QPaintEvent *)
{
    drawCardBadgeSymbol(*this, u"star.fill", m_iconSide, m_color);
}
