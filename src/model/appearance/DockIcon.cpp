/*
 * Maps a colour name to an icon file and loads it from the Qt resources under ":/icons/".
 */
#include "model/appearance/DockIcon.h"

#include <array>
#include <utility>

namespace DockIcon {

namespace {

struct Variant
{
    QStringView color;
    QStringView light;
    QStringView dark;
};

// Yellow must stay in this table, because image() dereferences its entry without a check.
constexpr std::array variants{
    Variant{u"yellow", u"DockIconYellow", u"mirvodarkyellow"},
    Variant{u"blue", u"DockIconBlue", u"mirvodarkblue"},
    Variant{u"red", u"DockIconRed", u"mirvodarkred"},
    Variant{u"green", u"DockIconGreen", u"mirvodarkgreen"},
    Variant{u"purple", u"DockIconPurple", u"mirvodarkpurple"},
    Variant{u"grey", u"DockIconGrey", u"mirvodarkgrey"},
    Variant{u"cream", u"DockIconCream", u"mirvodarkcream"},
};

} // namespace

std::optional<QString> assetName(QStringView colorName, bool dark)
{
    for (const Variant &variant : variants) {
        // The match is exact and case-sensitive, so "Blue" finds nothing.
        if (variant.color == colorName)
            return (dark ? variant.dark : variant.light).toString() + u".png";
    }
    return std::nullopt;
}

std::optional<QImage> image(QStringView colorName, bool dark)
{
    // The argument of value_or is evaluated on every call, so yellow is looked up even when the
    // colour is known.
    const QString name = assetName(colorName, dark).value_or(*assetName(u"yellow", dark));
    QImage loaded(u":/icons/" + name);
    if (loaded.isNull())
        return std::nullopt;
    return loaded;
}

} // namespace DockIcon
