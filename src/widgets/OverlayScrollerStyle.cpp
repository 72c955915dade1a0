/*
 * Builds on first use a proxy style that answers yes to the transient scroll bar hint and passes
 * other hints on.
 */
#include "widgets/OverlayScrollerStyle.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtWidgets/QProxyStyle>

namespace {

class OverlayScrollerProxy final : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ScrollBar_Transient)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

QStyle *overlayScrollerStyle()
{
    // Turns null when the application object deletes the style, its child, so a later call builds
    // a new one.
    static QPointer<OverlayScrollerProxy> shared;
    if (!shared) {
        shared = new OverlayScrollerProxy;
        shared->setParent(QCoreApplication::instance());
    }
    return shared;
}
