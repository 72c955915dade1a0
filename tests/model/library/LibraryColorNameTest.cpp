/*
 * Checks how a colour, given as hex text or as hue, saturation and brightness, is sorted into a
 * named family, with Gray as the answer for text that is not six hex digits.
 */
#include "model/library/LibraryColorName.h"

#include <gtest/gtest.h>

TEST(LibraryColorNameTest, NamesTheFamilyOfHexText)
{
    // The last two reds sit on either side of the 346 degree edge: FF0038 has a hue near 346.8 and
    // FF0040 one near 344.9. 804000 and FF8000 share a hue near 30, and brightness alone parts
    // Brown from Orange.
    const struct
    {
        const char *hex;
        const char *name;
    } cases[] = {
        {"FF0000", "Red"},    {"#ff0000", "Red"},   {"#FF0000", "Red"},  {"ff0000", "Red"},
        {"000000", "Black"},  {"FFFFFF", "White"},  {"808080", "Gray"},  {"FFF", "Gray"},
        {"zzzzzz", "Gray"},   {"", "Gray"},         {"FF00000", "Gray"}, {"804000", "Brown"},
        {"FF8000", "Orange"}, {"FFFF00", "Yellow"}, {"00FF00", "Green"}, {"0000FF", "Blue"},
        {"8000FF", "Purple"}, {"FF00FF", "Pink"},   {"FF0038", "Red"},   {"FF0040", "Pink"},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(libraryColorName(QString::fromLatin1(entry.hex)), QLatin1StringView(entry.name))
            << entry.hex;
}

TEST(LibraryColorNameTest, BandBoundariesBelongToTheBandAbove)
{
    // White is the exception to the rule in the test's name: it starts strictly above 0.92. A hue
    // of 360 is not wrapped round to 0, so it is Pink.
    const struct
    {
        double degrees;
        double saturation;
        double brightness;
        const char *name;
    } cases[] = {
        {14, 1, 0.5, "Brown"},   {14, 1, 0.8, "Orange"}, {14, 1, 0.6, "Orange"},
        {346, 1, 1, "Red"},      {345.9, 1, 1, "Pink"},  {300, 1, 1, "Pink"},
        {360, 1, 1, "Pink"},     {0, 1, 1, "Red"},       {45, 1, 1, "Yellow"},
        {66, 1, 1, "Green"},     {170, 1, 1, "Blue"},    {256, 1, 1, "Purple"},
        {292, 1, 1, "Pink"},     {0, 0.08, 0.5, "Red"},  {0, 0.0799, 0.22, "Gray"},
        {0, 0, 0.2199, "Black"}, {0, 0, 0.92, "Gray"},   {0, 0, 0.9201, "White"},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(libraryColorName(
                      ColorMath::Hsv{entry.degrees / 360, entry.saturation, entry.brightness}),
                  QLatin1StringView(entry.name))
            << entry.degrees << " " << entry.saturation << " " << entry.brightness;
}
