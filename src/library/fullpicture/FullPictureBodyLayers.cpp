/*
 * Keeps a preview layer for good and a full layer only while the inputs carry both a full body and
 * a scroll model. showInputs fills the preview, drops a full layer whose scroll model changed or
 * went away, builds and fills a new one when needed, and then shows exactly one of the two. The
 * full slot is detached from its scroll model before it goes, in the destructor as well as in
 * dropFullLayer.
 */
#include "library/fullpicture/FullPictureBodyLayers.h"

#include "library/fullpicture/FullPictureBodyContent.h"
#include "library/fullpicture/FullPictureBodyLayer.h"
#include "model/fan/FanCardScrollModel.h"
#include "widgets/fan/cards/FanCardFace.h"
#include "widgets/fan/cards/FanScrollingBodySlot.h"

FullPictureBodyLayers::FullPictureBodyLayers(const FullPictureCardServices &services,
                                             QWidget *parent)
    : QWidget(parent), m_services(services), m_previewContent(new FullPictureBodyContent(services)),
      m_preview(new FullPictureBodyLayer(m_previewContent,
                                         FullPictureBodyLayer::Sizing::naturalHeight, this))
{}

FullPictureBodyLayers::~FullPictureBodyLayers()
{
    if (m_fullSlot)
        m_fullSlot->detachFromScroll();
}

void FullPictureBodyLayers::showInputs(const FanCardFaceInputs &inputs,
                                       const FullPictureBodyInputs::Look &look,
                                       const QColor &paperAtFadeTop,
                                       const QColor &paperAtFadeBottom)
{
    const double fade = fadeLength * inputs.scale;
    m_previewContent->showBody(FullPictureBodyInputs::preview(inputs, look, m_services.actions),
                               look.textColor, look.bodyFont);
    m_preview->setBottomFade(fade, paperAtFadeTop, paperAtFadeBottom);

    const bool hasFull = inputs.fullBody && inputs.bodyScroll;
    // The slot is bound to its scroll model when constructed, so another model needs another slot.
    // A model destroyed meanwhile reads as null in m_fullScroll and counts as different too.
    if (!hasFull || inputs.bodyScroll != m_fullScroll)
        dropFullLayer();
    if (hasFull && !m_full) {
        m_fullScroll = inputs.bodyScroll;
        m_fullContent = new FullPictureBodyContent(m_services);
        m_fullSlot = new FanScrollingBodySlot(*inputs.bodyScroll, fade, inputs.note.title,
                                              m_fullContent, m_services.scheduler);
        m_full = new FullPictureBodyLayer(m_fullSlot, FullPictureBodyLayer::Sizing::fill, this);
        // A resize event may not follow, so the new layer takes the current size here.
        m_full->setGeometry(rect());
        // Qt keeps a child added to an already visible parent hidden until it is shown.
        m_full->show();
    }
    if (m_full) {
        m_fullSlot->setTraceLabel(inputs.note.title);
        m_fullSlot->setFade(fade);
        m_fullContent->showBody(FullPictureBodyInputs::full(inputs, look, m_services.actions),
                                look.textColor, look.bodyFont);
    }
    // A full body that is wanted but has no layer leaves the preview showing.
    const bool showsFull = m_full && inputs.fullBodyActive;
    m_preview->setShown(!showsFull);
    if (m_full)
        m_full->setShown(showsFull);
}

void FullPictureBodyLayers::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_preview->setGeometry(rect());
    if (m_full)
        m_full->setGeometry(rect());
}

// This may run inside a callback from the old body: it goes on a later turn, and its heights,
// now of a body no longer shown, no longer reach the scroll model.
void FullPictureBodyLayers::dropFullLayer()
{
    if (!m_full)
        return;
    m_fullSlot->detachFromScroll();
    m_full->hide();
    m_full->deleteLater();
    // Cleared at once, so that showInputs can build the replacement in the same call while the old
    // layer still waits for its deletion.
    m_full = nullptr;
    m_fullSlot = nullptr;
    m_fullContent = nullptr;
    m_fullScroll.clear();
}
