/*
 * Answers the tool-tip wake-up delay with a fixed number of milliseconds and passes other style
 * hints on to the base style.
 */
#pragma once

#include <QtWidgets/QProxyStyle>

// The desktop's style with the program's own tool-tip delay.
class ToolTipDelayStyle final : public QProxyStyle
{
    Q_OBJECT
public:
    // The base is given as a style name, which Qt resolves to the style.
    ToolTipDelayStyle(const QString &baseStyle, int delayMs)
        : QProxyStyle(baseStyle), m_delayMs(delayMs)
    {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return m_delayMs;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    int m_delayMs;
};
