#pragma once

#include "model/values/Geometry.h"
#include "model/values/Corner.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

class FloatingImageView;
enum class FloatingObjectColorTheme;
enum class ImageDoubleClickAction;

// The gestures an image view reports when they end.
enum class FloatingImageGesture { move, resize, rotate };

// What an image view asks of its host, the note's image hosting. The view never writes its
// record: during a gesture it asks the host to move, resize or turn the live view, and at the
// end hands over one change, which the host stores as one undo step. Each call names the view;
// the host finds the record by its image id and does nothing once the record is gone.
class FloatingImageViewDelegate
{
public:
    virtual ~FloatingImageViewDelegate() = default;

    // The image's bytes again, after the view let go of them; none while they are missing.
    virtual std::optional<QByteArray> imageData(const FloatingImageView &view) = 0;
    // A click: with `extendsSelection` the image toggles in the multi-selection, else it is
    // selected alone.
    virtual void imageViewDidClick(FloatingImageView &view, bool extendsSelection) = 0;
    // The first drag event of a move, resize or rotation.
    virtual void imageViewWillBeginGesture(FloatingImageView &view) = 0;
    virtual void imageViewDidMove(FloatingImageView &view, Point proposedOrigin) = 0;
    virtual void imageViewDidResize(FloatingImageView &view, Corner corner, double proposedWidth,
                                    const Rect &startFrame) = 0;
    virtual void imageViewDidRotate(FloatingImageView &view, double angle) = 0;
    virtual void imageViewDidEnd(FloatingImageView &view, FloatingImageGesture gesture) = 0;
    // The pointer left the window sideways during a move: the image goes back to where the
    // press began and leaves the note as a file.
    virtual void imageViewBeginDragOut(FloatingImageView &view) = 0;
    // The view's frame changed on its own (a caption being edited).
    virtual void imageViewDidChangeLayout(FloatingImageView &view) = 0;

    virtual void imageViewShowFootnote(FloatingImageView &view) = 0;
    virtual void imageViewOpen(FloatingImageView &view) = 0;
    virtual void imageViewCopy(FloatingImageView &view) = 0;
    virtual void imageViewSaveAs(FloatingImageView &view) = 0;
    virtual void imageViewToggleOutline(FloatingImageView &view) = 0;
    virtual void imageViewResetRotation(FloatingImageView &view) = 0;
    virtual void imageViewFlip(FloatingImageView &view, bool horizontally) = 0;
    virtual void imageViewDelete(FloatingImageView &view) = 0;
    // A trimmed caption, or none to remove it.
    virtual void imageViewSetCaption(FloatingImageView &view,
                                     const std::optional<QString> &caption) = 0;
    // A unit crop of the source, or none for the whole image.
    virtual void imageViewSetCrop(FloatingImageView &view, const std::optional<Rect> &crop) = 0;
    // The object colour chosen from the menu or its popover, under the controller's name.
    virtual void imageViewSetColor(FloatingImageView &view, FloatingObjectColorTheme theme,
                                   const std::optional<QString> &customHex,
                                   const QString &actionName) = 0;
    virtual void imageViewInsertFootnote(FloatingImageView &view) = 0;
    virtual void imageViewRemoveFootnote(FloatingImageView &view) = 0;

    // The reminder of the image, through the note; none until the note has reminders.
    virtual bool imageHasEnabledReminder(const FloatingImageView &view) const = 0;
    virtual std::optional<QUuid> imageReminder(const FloatingImageView &view) const = 0;
    virtual bool canOpenReminderPanel() const = 0;
    virtual void imageViewOpenReminderPanel(FloatingImageView &view) = 0;
    virtual void imageViewRemoveReminder(FloatingImageView &view, const QUuid &reminderID) = 0;
    // While the note's window is resized live (alone or with its stack) pictures are not decoded
    // afresh for their new size.
    virtual bool isImageWorkPaused() const = 0;
    // The program's preference for a double click on an image.
    virtual ImageDoubleClickAction imageDoubleClickAction() const = 0;
};
