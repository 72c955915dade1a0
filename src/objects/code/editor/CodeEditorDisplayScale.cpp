/*
 * Magnifies a text edit by laying its document out for a paint device of scaled resolution, and by
 * scaling the font as well when it is pixel-sized. The font is checked on each call, while the
 * device and layout change only when the zoom differs from the remembered one.
 */
#include "objects/code/editor/CodeEditorDisplayScale.h"

#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QTextDocument>
#include <QtWidgets/QTextEdit>
#include <cmath>

namespace {

constexpr double inchesPerMetre = 39.3700787;

} // namespace

void CodeEditorDisplayScale::apply(QTextEdit &view, const QFont &editorFont, double zoom)
{
    QFont shown = editorFont;
    // A pixel-sized font is not scaled by the device, a point-sized one is.
    if (editorFont.pixelSize() > 0)
        Fonts::setPoints(shown, Fonts::points(editorFont) * zoom);
    if (view.font() != shown)
        view.setFont(shown);
    if (std::abs(zoom - m_zoom) < 1e-9)
        return;
    m_zoom = zoom;
    QAbstractTextDocumentLayout *layout = view.document()->documentLayout();
    if (std::abs(zoom - 1) < 1e-9) {
        layout->setPaintDevice(nullptr);
    } else {
        // At 96 dpi and zoom 1.5 this gives 96 * 1.5 * 39.3700787, rounded to 5669.
        m_device.setDotsPerMeterX(int(std::lround(view.logicalDpiX() * zoom * inchesPerMetre)));
        m_device.setDotsPerMeterY(int(std::lround(view.logicalDpiY() * zoom * inchesPerMetre)));
        layout->setPaintDevice(&m_device);
    }
    view.document()->markContentsDirty(0, view.document()->characterCount());
}
