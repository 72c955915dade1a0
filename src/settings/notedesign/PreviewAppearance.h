#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <optional>

struct AppPreferences;

// What the Note Design sample looks like for a preferences record: its colours, opacities and
// body font, with the party colour over everything and the values of a slider being dragged
// over the stored ones.
struct PreviewAppearance
{
    QString topHex;
    QString bottomHex;
    QString headerHex;
    QString borderHex;
    QString textHex;
    double fontSize = 20;
    double noteOpacity = 1;
    double textOpacity = 1;
    QFont font;

    static PreviewAppearance resolve(const AppPreferences &preferences,
                                     const std::optional<QString> &partyHex);
    static QColor color(const QString &hex);
};
