#pragma once

#include "model/previews/fan/FanFullPreview.h"
#include "model/previews/NotePreview.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class FanCardScrollModel;
class FanVideoPlaybackController;

// What a fan card hands its face: the note, whether it is the selected card, the full body and
// the shared scroll and video models of the selected card, the search text, and where the face
// reports back (a checklist item ticked, the pointer entering or leaving an interactive
// embedded object).
struct FanCardFaceInputs
{
    NotePreview note;
    bool isCentered = false;
    double scale = 1;
    std::optional<FanFullPreview> fullBody;
    bool fullBodyActive = false;
    QPointer<FanCardScrollModel> bodyScroll;
    QPointer<FanVideoPlaybackController> videoPlayback;
    QString searchQuery;
    bool hidesFooter = false; // the quick-jot box sits where the footer would
    double objectReferenceWidth = 0;
    std::function<void(const QUuid &checklistID, const QUuid &itemID)> onChecklistItemToggle;
    std::function<void(const QUuid &objectID, bool hovering)> onStructuredControlHover;
};

// The face of a fan card: a widget drawn inside the card, which poses, tilts and scales it. It
// takes a size of its own; the card centres it in its frame.
class FanCardFace : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual void setFaceInputs(const FanCardFaceInputs &inputs) = 0;
    // The card itself within the face: only it takes the pointer; what lies round it (a
    // shadow) is only drawn. The card is centred in the face.
    virtual QRectF cardRect() const { return rect(); }
};
