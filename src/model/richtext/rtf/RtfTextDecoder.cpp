/*
 * Decodes 8-bit text by code page number. Windows-1252 and UTF-8 are handled without ICU; other
 * pages go through a converter that converterFor opens once and keeps. A page without a converter,
 * or a conversion that fails, ends in the Windows-1252 table, so decode always returns some text.
 */
#include "model/richtext/rtf/RtfTextDecoder.h"

#include <array>
#include <unicode/ucnv.h>

namespace {

// Indexed by byte - 0x80. Bytes with no character of their own keep their value, so no byte fails.
constexpr std::array<char16_t, 32> cp1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Hostile input may name any number of code pages; past this many the cache starts over.
constexpr size_t maxOpenConverters = 16;

QString decodeCp1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Where char is signed, bytes from 0x80 up would be negative and miss the range test. 0x93
        // gives index 19, U+201C.
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[i] = QChar(byte >= 0x80 && byte < 0xA0 ? cp1252High[byte - 0x80] : byte);
    }
    return text;
}

} // namespace

RtfTextDecoder::RtfTextDecoder() = default;
RtfTextDecoder::~RtfTextDecoder() = default;

void RtfTextDecoder::ConverterCloser::operator()(UConverter *converter) const
{
    ucnv_close(converter);
}

QString RtfTextDecoder::decode(const QByteArray &bytes, int codepage)
{
    if (codepage == 1252)
        return decodeCp1252(bytes);
    if (codepage == 65001)
        return QString::fromUtf8(bytes);
    if (UConverter *converter = converterFor(codepage)) {
        // Room for two UTF-16 units per byte plus the terminator; a longer result counts as an
        // error and falls back below.
        QString text(bytes.size() * 2 + 2, Qt::Uninitialized);
        UErrorCode error = U_ZERO_ERROR;
        // ucnv_toUChars resets the converter first, so a multi-byte character must arrive whole in
        // one call.
        const int32_t length =
            ucnv_toUChars(converter, reinterpret_cast<UChar *>(text.data()), int32_t(text.size()),
                          bytes.constData(), int32_t(bytes.size()), &error);
        if (U_SUCCESS(error)) {
            text.truncate(length);
            return text;
        }
    }
    return decodeCp1252(bytes);
}

UConverter *RtfTextDecoder::converterFor(int codepage)
{
    for (const OpenedConverter &opened : m_converters) {
        if (opened.codepage == codepage)
            return opened.converter.get();
    }
    // Closes every converter, so a pointer returned earlier must not be kept across calls.
    if (m_converters.size() >= maxOpenConverters)
        m_converters.clear();
    // Added before opening, so a page ICU lacks is remembered as null and not tried again.
    OpenedConverter &opened = m_converters.emplace_back(OpenedConverter{codepage, nullptr});
    // "windows-" first: under "cp" ICU has IBM's tables for some numbers (949, 874), which
    // differ from what Windows writes.
    for (const char *prefix : {"windows-", "cp", "ibm-"}) {
        // Fresh for each prefix, as ICU calls do nothing when handed an earlier failure.
        UErrorCode error = U_ZERO_ERROR;
        const QByteArray name = prefix + QByteArray::number(codepage);
        UConverter *converter = ucnv_open(name.constData(), &error);
        if (U_SUCCESS(error) && converter) {
            opened.converter.reset(converter);
            break;
        }
        ucnv_close(converter);
    }
    return opened.converter.get();
}
