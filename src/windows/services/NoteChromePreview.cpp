/*
 * Paints a note's close button and settings gear through a caller's painter, using two real
 * widgets that stay off the screen. Each draw call sets its button's look first and renders
 * straight after, so nothing set for one preview carries into the next.
 */
#include "windows/services/NoteChromePreview.h"

#include "editor/title/MirvoTitleCloseButton.h"
#include "model/values/Rgb.h"
#include "windows/chrome/NoteSettingsButton.h"

#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <QtGui/QPainter>

namespace {

constexpr double closeGlyphSide = 18;
constexpr double gearSide = 21.5;

// Draws the hidden widget at the box's centre, at the painter's scale.
void renderCentred(QPainter &painter, QWidget &widget, const QRectF &box, double side)
{
    // Widget sizes are whole numbers but the offset keeps its fraction: for the gear's 21.5 the
    // widget is 21 wide and starts 10.75 left of the box's centre.
    widget.resize(int(side), int(side));
    painter.save();
    painter.translate(box.center() - QPointF(side / 2, side / 2));
    // Without the window background flag, what the caller painted below stays visible around the
    // glyph.
    widget.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.restore();
}

} // namespace

NoteChromePreview::NoteChromePreview(Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_closeButton(std::make_unique<MirvoTitleCloseButton>())
    , m_gear(std::make_unique<NoteSettingsButton>(scheduler, nullptr))
{
    m_closeButton->setAttribute(Qt::WA_DontShowOnScreen);
    m_gear->setAttribute(Qt::WA_DontShowOnScreen);
    m_gear->setChromeVisible(true, false, 0);
}

NoteChromePreview::~NoteChromePreview() = default;

void NoteChromePreview::drawCloseGlyph(QPainter &painter, const QRectF &box,
                                       CloseButtonXStyle style, const QColor &tint, bool hovered)
{
    m_closeButton->setTint(tint);
    m_closeButton->setXStyle(style);
    m_closeButton->setForceHovering(hovered);
    renderCentred(painter, *m_closeButton, box, closeGlyphSide);
}

void NoteChromePreview::drawSettingsGear(QPainter &painter, const QRectF &box, const QColor &tint)
{
    m_gear->setTint(Rgb::fromQColor(tint));
    renderCentred(painter, *m_gear, box, gearSide);
}
