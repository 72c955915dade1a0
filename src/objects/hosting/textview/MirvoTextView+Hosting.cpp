#include "editor/floating/FloatingSelection.h"
#include "editor/footnotes/TextViewFootnoteSource.h"
#include "editor/textview/MirvoTextViewRooms.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/input/FloatingHitRouter.h"

void MirvoTextView::installFloatingObjectHosting()
{
    m_rooms->floatingObjectHost = new FloatingObjectHost(*this);
    m_rooms->footnoteSource = std::make_unique<TextViewFootnoteSource>(*this);
    m_rooms->floatingObjectHost->setFootnoteSource(m_rooms->footnoteSource.get());
    m_rooms->hitRouter = new FloatingHitRouter(*viewport());
    // Installed after the router, so it sees presses first: the window drag zone is chrome
    // even where an object reaches into it.
    viewport()->installEventFilter(this);
    m_rooms->floatingSelection = &FloatingSelection::install(*this);
}

void MirvoTextView::selectAll()
{
    QTextEdit::selectAll();
    if (m_rooms->floatingSelection)
        m_rooms->floatingSelection->selectAllFloatingObjects();
}

FloatingSelection &MirvoTextView::floatingSelection() const
{
    return *m_rooms->floatingSelection;
}

// The object that would take a press here gives its cursor, or the nearest of its
// ancestors below the viewport that has one; an object naming none shows the arrow, since
// the press is the object's and not the text's. Where none takes it, an object may still
// reach out with its cursor.
std::optional<Qt::CursorShape> MirvoTextView::floatingObjectCursorAt(const QPointF &point) const
{
    const QWidget *hit = m_rooms->hitRouter->widgetAt(point.toPoint());
    if (!hit)
        return m_rooms->hitRouter->cursorNear(point.toPoint());
    const QWidget *area = viewport();
    for (const QWidget *widget = hit; widget && widget != area; widget = widget->parentWidget()) {
        if (widget->testAttribute(Qt::WA_SetCursor))
            return widget->cursor().shape();
    }
    return Qt::ArrowCursor;
}

void MirvoTextView::scheduleFootnoteBalloon(const QUuid &footnoteID)
{
    floatingObjectHost().scheduleFootnoteBalloon(footnoteID);
}

void MirvoTextView::beginFloatingLayoutBatch()
{
    floatingObjectHost().beginLayoutBatch();
}

void MirvoTextView::endFloatingLayoutBatch()
{
    floatingObjectHost().endLayoutBatch();
}

void MirvoTextView::setFloatingInsertionLine(std::optional<double> top)
{
    floatingObjectHost().setInsertionLine(top);
}

FloatingObjectHost &MirvoTextView::floatingObjectHost() const
{
    return *m_rooms->floatingObjectHost;
}

LinkOpener *MirvoTextView::noteLinkOpener() const
{
    return floatingObjectHost().linkOpener;
}
