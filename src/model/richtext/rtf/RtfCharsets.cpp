#include "model/richtext/rtf/RtfCharsets.h"

#include <algorithm>
#include <array>

namespace RtfCharsets {

namespace {

struct Charset
{
    int charset;
    int codepage;
};

// Sorted by charset.
constexpr std::array<Charset, 28> charsets{{
    {0, 1252},   // ANSI
    {77, 10000}, // Mac Roman
    {78, 10001}, // Mac Shift-JIS
    {79, 10003}, // Mac Hangul
    {80, 10008}, // Mac GB2312
    {81, 10002}, // Mac Big5
    {83, 10005}, // Mac Hebrew
    {84, 10004}, // Mac Arabic
    {85, 10006}, // Mac Greek
    {86, 10081}, // Mac Turkish
    {87, 10021}, // Mac Thai
    {88, 10029}, // Mac Central European
    {89, 10007}, // Mac Cyrillic
    {128, 932},  // Shift-JIS
    {129, 949},  // Hangul
    {130, 1361}, // Johab
    {134, 936},  // GB2312
    {136, 950},  // Big5
    {161, 1253}, // Greek
    {162, 1254}, // Turkish
    {163, 1258}, // Vietnamese
    {177, 1255}, // Hebrew
    {178, 1256}, // Arabic
    {186, 1257}, // Baltic
    {204, 1251}, // Russian
    {222, 874},  // Thai
    {238, 1250}, // Eastern European
    {254, 437},  // PC 437
}};

static_assert(std::is_sorted(charsets.begin(), charsets.end(),
                             [](const Charset &a, const Charset &b) {
                                 return a.charset < b.charset;
                             }));

} // namespace

std::optional<int> codepageOf(int charset)
{
    const auto found =
        std::lower_bound(charsets.begin(), charsets.end(), charset,
                         [](const Charset &entry, int wanted) { return entry.charset < wanted; });
    if (found == charsets.end() || found->charset != charset)
        return std::nullopt;
    return found->codepage;
}

} // namespace RtfCharsets
