#pragma once

#include "library/cardbody/CardMiniRequest.h"

#include <QtCore/QUuid>
#include <functional>
#include <memory>

class CardInlineEditor;
class CardNode;
class CardTextLayouts;
class CardTextLinkState;
class InlineCapsuleState;
class MiniThumbnails;
class MiniViewState;
class PointerButtons;
class QObject;
class QUrl;
class Scheduler;

// What every node of one card body may reach: the clock, the pointer, repainting, links and the
// state that outlives a rebuild of the nodes. Work scheduled with `owner()` as its context dies
// with the body.
class CardBodyContext
{
public:
    virtual ~CardBodyContext() = default;

    virtual Scheduler &scheduler() = 0;
    virtual PointerButtons &pointerButtons() = 0;
    virtual QObject *owner() = 0;

    // The nodes look different now.
    virtual void requestRepaint() = 0;
    // The nodes need other sizes now: they are laid out again before the next paint.
    virtual void requestRelayout() = 0;
    // The nodes show another state of the minis now: they are built again on a later turn.
    virtual void requestRebuild() = 0;
    // Runs on a later turn of the event loop, never inside the caller's own callback; dropped
    // with the body.
    virtual void post(std::function<void()> work) = 0;

    virtual void openLink(const QUrl &url) = 0;
    // The desktop's own settings, unless the context stands in for them.
    virtual bool reduceMotion() const;
    virtual bool darkAppearance() const;

    // The view state of a mini, kept per object while the object stays in the body.
    virtual MiniViewState &miniState(const QUuid &objectID) = 0;
    // The link state of the text segment at that position of the body's plan.
    virtual CardTextLinkState &textLinkState(qsizetype segmentPosition) = 0;
    // The hover and press state of an inline reminder's or tally's capsule, kept per id.
    virtual InlineCapsuleState &capsuleState(const QUuid &capsuleID) = 0;
    // The body's texts laid out, kept across plans.
    virtual CardTextLayouts &textLayouts() = 0;
    // The thumbnails the image minis show.
    virtual MiniThumbnails &thumbnails() = 0;
    // The body's one field for editing a text in place; none for a body not on screen.
    virtual CardInlineEditor *inlineEditor() = 0;
    // The nodes of a mini with those around it, built afresh unless the context keeps them across
    // plans.
    virtual CardMiniNodes miniNodes(const CardMiniRequest &request);
};
