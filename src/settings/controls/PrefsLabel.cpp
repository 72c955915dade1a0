#include "settings/controls/PrefsLabel.h"

#include "platform/desktop/fonts/Fonts.h"

#include <QtWidgets/QLabel>

QLabel *prefsLabel(const QString &text, double points, QFont::Weight weight, bool secondary)
{
    auto *label = new QLabel(text);
    label->setFont(Fonts::system(points, weight));
    if (secondary)
        label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}
