#pragma once

#include "library/fullpicture/FullPictureBodyInputs.h"
#include "library/fullpicture/FullPictureCardServices.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class FanCardScrollModel;
class FanScrollingBodySlot;
class FullPictureBodyContent;
class FullPictureBodyLayer;
struct FanCardFaceInputs;

// The body area of a Full Picture card: the preview layer (the note's preview at its natural
// height, cut and faded at the area's bottom, never scrolling) and, while the full body and its
// scroll model are both given, the full layer over it (the whole body in a scrolling slot).
// Only the opacity, the pointer and assistive tools tell which one shows: the full layer while
// it is wanted and present, else the preview. The full layer's slot stays for as long as the
// scroll model does, so the body keeps its place.
class FullPictureBodyLayers final : public QWidget
{
    Q_OBJECT

public:
    // The preview's fade into the paper at the area's foot, and the full body's edge fades.
    static constexpr double fadeLength = 22;

    FullPictureBodyLayers(const FullPictureCardServices &services, QWidget *parent = nullptr);
    ~FullPictureBodyLayers() override;

    void showInputs(const FanCardFaceInputs &inputs, const FullPictureBodyInputs::Look &look,
                    const QColor &paperAtFadeTop, const QColor &paperAtFadeBottom);

    FullPictureBodyLayer &previewLayer() const { return *m_preview; }
    FullPictureBodyContent &previewContent() const { return *m_previewContent; }
    // None while the full body or its scroll model is missing.
    FullPictureBodyLayer *fullLayer() const { return m_full; }
    FanScrollingBodySlot *fullSlot() const { return m_fullSlot; }
    FullPictureBodyContent *fullContent() const { return m_fullContent; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void dropFullLayer();

    const FullPictureCardServices &m_services;
    FullPictureBodyContent *m_previewContent = nullptr;
    FullPictureBodyLayer *m_preview = nullptr;
    FullPictureBodyLayer *m_full = nullptr;
    FanScrollingBodySlot *m_fullSlot = nullptr;
    FullPictureBodyContent *m_fullContent = nullptr;
    QPointer<FanCardScrollModel> m_fullScroll;
};
