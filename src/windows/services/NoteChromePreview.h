#pragma once

#include "model/preferences/CloseButtonXStyle.h"

#include <QtCore/QObject>
#include <memory>

class MirvoTitleCloseButton;
class NoteSettingsButton;
class QColor;
class QPainter;
class QRectF;
class Scheduler;

// A note's title close button and settings gear drawn where a preview wants them, by the very
// buttons the notes use, kept hidden.
class NoteChromePreview final : public QObject
{
    Q_OBJECT

public:
    explicit NoteChromePreview(Scheduler &scheduler, QObject *parent = nullptr);
    ~NoteChromePreview() override;

    // The close glyph, 18 points square, centred in the box; its hover look when asked.
    void drawCloseGlyph(QPainter &painter, const QRectF &box, CloseButtonXStyle style,
                        const QColor &tint, bool hovered);
    // The settings gear, 21.5 points square, centred in the box.
    void drawSettingsGear(QPainter &painter, const QRectF &box, const QColor &tint);

private:
    std::unique_ptr<MirvoTitleCloseButton> m_closeButton;
    std::unique_ptr<NoteSettingsButton> m_gear;
};
