/*
 * Paints the folder pill's label, with the title and the folder symbol centred as one group in the
 * label box. A title too wide at full size is first scaled down, then elided at the smallest
 * scale. Setting a title only stores it and asks for a repaint; measuring happens at each paint,
 * from the same font and room.
 */
#include "library/fullpicture/view/FanFolderPill.h"

#include "library/fullpicture/bar/FanCapsuleButtonStyle.h"
#include "model/appearance/OverviewChromeColors.h"
#include "model/values/AssignIfChanged.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/CardSymbols.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <algorithm>

namespace {

QFont folderPillTitleFont()
{
    return Fonts::system(FanFolderPill::titlePoints, QFont::Medium);
}

double folderPillSymbolWidth()
{
    return CardSymbols::naturalSize(FanFolderPill::symbolPoints).width();
}

} // namespace

FanFolderPill::FanFolderPill(Scheduler &scheduler, QWidget *parent)
    : FanStyledButton(FanCapsuleButtonStyle(width, height), scheduler, parent)
{}

void FanFolderPill::setTitle(const QString &title)
{
    if (!assignIfChanged(m_title, title))
        return;
    setAccessibleName(title);
    update();
}

double FanFolderPill::titleRoom()
{
    return width - 2 * labelPadding - labelSpacing - folderPillSymbolWidth();
}

// An empty title measures 0 and returns 1 before the division. If the room were 90, a title 100
// wide would get 0.9, while one 120 wide would get 0.75, raised to 0.85 and left for paintLabel()
// to elide.
double FanFolderPill::titleScale() const
{
    const double natural = QFontMetricsF(folderPillTitleFont()).horizontalAdvance(m_title);
    if (natural <= titleRoom())
        return 1;
    return std::max(minimumTitleScale, titleRoom() / natural);
}

void FanFolderPill::paintLabel(QPainter &painter, const FanButtonStyle::Label &label)
{
    const QFont font = folderPillTitleFont();
    const QFontMetricsF metrics(font);
    const double scale = titleScale();
    // Still too long at the smallest scale: cut short with an ellipsis.
    const QString shown = metrics.elidedText(m_title, Qt::ElideRight, titleRoom() / scale);
    const double titleWidth = std::min(metrics.horizontalAdvance(shown) * scale, titleRoom());
    const double symbolWidth = folderPillSymbolWidth();
    const double content = titleWidth + labelSpacing + symbolWidth;
    const QPointF centre = label.box.center();
    const double left = centre.x() - content / 2;

    painter.save();
    painter.setFont(font);
    painter.setPen(label.tinted(OverviewChromeColors::chromePrimaryForeground.resolved()));
    // The origin is the text's baseline, so it sits below the centre: with ascent 12, descent 4
    // and scale 1 it is 4 lower, leaving 8 above and 8 below.
    painter.translate(left, centre.y() + (metrics.ascent() - metrics.descent()) / 2 * scale);
    painter.scale(scale, scale);
    painter.drawText(QPointF(0, 0), shown);
    painter.restore();

    CardSymbols::draw(painter, u"folder", {left + content - symbolWidth / 2, centre.y()},
                      symbolPoints,
                      label.tinted(OverviewChromeColors::barControlForeground.resolved()));
}
