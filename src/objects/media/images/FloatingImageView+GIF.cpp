/*
 * Decides whether the image plays as an animation and repaints it on each new frame, falling back
 * to the still picture when no player can be made.
 */
#include "objects/media/images/FloatingImageView.h"

#include "objects/media/images/GIFAnimator.h"
#include "objects/media/images/ImageViewDecoding.h"

bool FloatingImageView::isGIFShown() const
{
    return m_gif && !m_gifHidden;
}

void FloatingImageView::refreshAnimatedImage()
{
    std::unique_ptr<GIFAnimator> player;
    if (m_originalBytes && ImageViewDecoding::isAnimatedGIF(*m_originalBytes))
        player = GIFAnimator::make(*m_originalBytes, gifMaxPixelSize, m_scheduler);
    // Destroys any earlier player, and its frameChanged connection with it, before the new one is
    // connected.
    m_gif = std::move(player);
    if (!m_gif) {
        m_gifHidden = true;
        update();
        return;
    }
    // The crop editor shows the still picture; the frames come back when it closes.
    if (m_cropping)
        m_gifHiddenBeforeCrop = false;
    else
        m_gifHidden = false;
    connect(m_gif.get(), &GIFAnimator::frameChanged, this, [this] {
        if (isGIFShown())
            update();
    });
    m_gif->start();
    update();
}
