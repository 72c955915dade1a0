/*
 * Opens, closes and places the shared footnote balloon for the footnotes of one text view. Because
 * the presenter is shared, what it shows may belong to another source, so each closing path
 * depends on which footnote is on display. anchorRect supplies the screen position, or nothing
 * when the marker is not in sight.
 */
#include "editor/footnotes/TextViewFootnoteSource.h"

#include "editor/footnotes/FootnoteController.h"
#include "editor/inline/InlineItems.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "objects/footnotes/FootnotePopoverPresenter.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "platform/desktop/ScreenSpace.h"

#include <QtWidgets/QTextEdit>

void TextViewFootnoteSource::closeBalloon()
{
    FootnotePopoverPresenter &presenter = FootnotePopoverPresenter::shared();
    const std::optional<QUuid> shown = presenter.currentFootnoteID();
    // A footnote this controller has no text for belongs elsewhere, and its balloon stays open.
    if (shown && m_controller.footnoteText(*shown))
        presenter.dismiss();
}

void TextViewFootnoteSource::toggleBalloon(const QUuid &id)
{
    FootnotePopoverPresenter &presenter = FootnotePopoverPresenter::shared();
    if (presenter.isShowing(id))
        presenter.dismiss();
    else
        presenter.present(id, *this);
}

void TextViewFootnoteSource::deleteFootnote(const QUuid &id)
{
    FootnotePopoverPresenter::shared().dismissIfShowing(id);
    m_controller.deleteFootnote(id);
}

std::optional<Rect> TextViewFootnoteSource::anchorRect(const QUuid &id) const
{
    const std::optional<FootnoteController::Marker> marker = m_controller.findMarker(id);
    // With no marker in the text, the footnote may hang on a floating object, so the host is asked
    // instead.
    if (!marker)
        return floatingObjectHost(m_view).footnoteAnchorOnScreen(id);
    const QWidget *viewport = asTextEdit(m_view).viewport();
    const std::optional<QRectF> box = InlineItems::of(m_view).inlineItemBox(marker->position);
    // A box scrolled wholly outside the viewport gives no anchor; one partly inside keeps its full
    // size.
    if (!box || !asTextEdit(m_view).window()->windowHandle() || !viewport->isVisible() ||
        !QRectF(viewport->rect()).intersects(*box))
        return std::nullopt;
    return ScreenSpace::fromQt(QRectF(viewport->mapToGlobal(box->topLeft()), box->size()));
}
