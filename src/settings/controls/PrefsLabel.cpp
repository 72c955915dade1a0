/*
 * Builds preference labels in the system font. They are created without a parent, so the caller
 * owns them until a layout or parent takes them over.
 */
#include "settings/controls/PrefsLabel.h"

#include "platform/desktop/fonts/Fonts.h"

#include <QtWidgets/QLabel>

QLabel *prefsLabel(const QString &text, double points, QFont::Weight weight, bool secondary)
{
    auto *label = new QLabel(text);
    label->setFont(Fonts::system(points, weight));
    // A palette role rather than a fixed colour, so the text follows palette changes.
    if (secondary)
        label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

QLabel *wrappingPrefsLabel(const QString &text, double points, QFont::Weight weight, bool secondary)
{
    QLabel *label = prefsLabel(text, points, weight, secondary);
    label->setWordWrap(true);
    return label;
}
