#pragma once

#include <QtWidgets/QSlider>
#include <QtWidgets/QStyle>

// The button whose press jumps a slider's knob to the pressed spot in its style; none when
// no press does.
inline Qt::MouseButton jumpingButton(const QSlider &slider)
{
    const int buttons = slider.style()->styleHint(QStyle::SH_Slider_AbsoluteSetButtons);
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::MiddleButton})
        if (buttons & button)
            return button;
    return Qt::NoButton;
}
