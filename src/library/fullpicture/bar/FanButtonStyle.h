#pragma once

#include "library/fullpicture/bar/FanControlBody.h"
#include "model/fan/FanButtonLook.h"

#include <QtCore/QRectF>
#include <QtCore/QSizeF>
#include <functional>

class QColor;
class QPainter;
class QPainterPath;

// The look of a bar button around its label: a control body of a fixed size, centred in the
// button, that brightens or darkens and shrinks about its centre with the button's eased press
// and hover amounts. FanCircleButtonStyle and FanCapsuleButtonStyle are its two sets of rules.
class FanButtonStyle
{
public:
    // Where the label draws, and the brightness the style lays over it.
    struct Label
    {
        QRectF box;
        double brightness = 0;
        QColor tinted(const QColor &color) const;
    };
    using LabelPainter = std::function<void(QPainter &, const Label &)>;

    QSizeF size() const { return m_size; }
    const FanButtonLook::Rules &rules() const { return m_rules; }
    // The body's frame centred in `bounds`.
    QRectF frameIn(const QRectF &bounds) const;
    // Where the button takes clicks: its body's outline.
    QPainterPath hitShape(const QRectF &bounds) const;
    void paint(QPainter &painter, const QRectF &bounds, double pressed, double hovered,
               const LabelPainter &label) const;

protected:
    FanButtonStyle(const QSizeF &size, const FanControlBody &body,
                   const FanButtonLook::Rules &rules);

private:
    QSizeF m_size;
    FanControlBody m_body;
    FanButtonLook::Rules m_rules;
};
