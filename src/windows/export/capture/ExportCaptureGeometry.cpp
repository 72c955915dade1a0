/*
 * Works out the scale, the rectangle and the pixel budget of an export picture, and brings a
 * note's text view into a laid-out state fit for measuring. The width guard resizes the view and
 * settles it, so it has to exist before the rectangle is measured and last until the capture is
 * over. Rectangle and scale then decide together whether a bitmap fits.
 */
#include "windows/export/capture/ExportCaptureGeometry.h"

#include "editor/floating/FloatingObjectViews.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/layout/NoteDocumentLayout.h"
#include "objects/hosting/host/FloatingLayoutReach.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <cmath>

namespace {

constexpr double overhangTolerance = 0.5;
constexpr double overhangMargin = 12;
constexpr double bottomMargin = 24;

bool usableScale(double scale)
{
    return std::isfinite(scale) && scale > 0;
}

} // namespace

double exportCaptureScale(const QWidget &view)
{
    if (const QWindow *window = view.window()->windowHandle();
        window && usableScale(window->devicePixelRatio()))
        return window->devicePixelRatio();
    if (const QScreen *screen = QGuiApplication::primaryScreen();
        screen && usableScale(screen->devicePixelRatio()))
        return screen->devicePixelRatio();
    return 2;
}

// In a view 600 wide and 800 high, an object ending at x 640 gives a width of 652, while one
// ending at 600.4 leaves 600. Content ending at 350 gives a height of 374; content ending at 790
// stops at 800.
Rect exportCaptureRect(QWidget &view)
{
    const Rect bounds(0, 0, view.width(), view.height());
    auto *text = qobject_cast<MirvoTextView *>(&view);
    if (!(bounds.width() > 0) || !(bounds.height() > 0) || !text)
        return bounds;
    // Within half a point the bounds hold the objects; beyond, the picture widens to them.
    const double edge = text->floatingObjectViews().floatingObjectsMaxX();
    double width = bounds.width();
    if (edge > bounds.maxX() + overhangTolerance)
        width = std::max(edge - bounds.minX() + overhangMargin, width);
    double height = bounds.height();
    if (NoteDocumentLayout *layout = text->noteLayout()) {
        // The bottom of the text is final only once the whole document is laid out.
        layout->finishLayout();
        const double bottom =
            std::max(text->textBottom(), text->floatingObjectViews().floatingObjectsMaxY());
        height = std::min(std::max(bottom + bottomMargin, 1.0), bounds.height());
    }
    return Rect(bounds.minX(), bounds.minY(), width, height);
}

bool bitmapFitsExportLimit(const Rect &rect, double scale)
{
    const double width = rect.width();
    const double height = rect.height();
    if (!std::isfinite(width) || !std::isfinite(height) || !std::isfinite(scale))
        return false;
    if (!(width > 0) || !(height > 0) || !(scale > 0))
        return false;
    // Sides round up as the bitmap's own size does: 2000 by 4000 points at scale 2 is 4000 by 8000
    // pixels, exactly the limit, and 2001 points wide is over it.
    const double pixelsWide = std::ceil(width * scale);
    const double pixelsHigh = std::ceil(scale * height);
    if (pixelsWide < 1 || pixelsHigh < 1)
        return false;
    // Either side past the budget is over it, and the product cannot overflow below that.
    constexpr double limit = double(exportBitmapPixelLimit);
    if (pixelsWide > limit || pixelsHigh > limit)
        return false;
    return qint64(pixelsWide) * qint64(pixelsHigh) <= exportBitmapPixelLimit;
}

void settleExportLayout(MirvoTextView &view)
{
    QCoreApplication::sendPostedEvents(&view, QEvent::LayoutRequest);
    if (NoteDocumentLayout *layout = view.noteLayout())
        layout->finishLayout();
    floatingLayoutWidthMayHaveChanged(view.floatingObjectHost());
}

ExportMinimumWidth::ExportMinimumWidth(MirvoTextView &view) : m_view(&view)
{
    // Widget widths are whole numbers, so 499 is widened and 500 is not. The unset frame tells the
    // destructor that there is nothing to undo.
    if (!(view.width() < narrowerThan))
        return;
    m_frame = view.geometry();
    m_minimumWidth = view.minimumWidth();
    // The note's scroll view fits the text view to its own width at every resize; a minimum
    // width is what it keeps to.
    view.setMinimumWidth(int(width));
    view.resize(int(width), view.height());
    settleExportLayout(view);
}

ExportMinimumWidth::~ExportMinimumWidth()
{
    if (!m_view || !m_frame)
        return;
    // The minimum goes first, since Qt would otherwise hold the old, narrower frame to a width of
    // 500.
    m_view->setMinimumWidth(m_minimumWidth);
    m_view->setGeometry(*m_frame);
    settleExportLayout(*m_view);
}
