#include "model/richtext/rtf/RtfTextDecoder.h"

#include <array>
#include <unicode/ucnv.h>

namespace {

constexpr std::array<char16_t, 32> cp1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

RtfTextDecoder::RtfTextDecoder() = default;
RtfTextDecoder::~RtfTextDecoder() = default;

void RtfTextDecoder::ConverterCloser::operator()(UConverter *converter) const
{
    ucnv_close(converter);
}

QString RtfTextDecoder::decode(const QByteArray &bytes)
{
    if (m_codepage == 1252) {
        QString text(bytes.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const auto byte = static_cast<unsigned char>(bytes[i]);
            text[i] = QChar(byte >= 0x80 && byte < 0xA0 ? cp1252High[byte - 0x80] : byte);
        }
        return text;
    }
    if (m_codepage == 65001)
        return QString::fromUtf8(bytes);
    if (UConverter *converter = converterFor(m_codepage)) {
        QString text(bytes.size() * 2 + 2, Qt::Uninitialized);
        UErrorCode error = U_ZERO_ERROR;
        const int32_t length =
            ucnv_toUChars(converter, reinterpret_cast<UChar *>(text.data()), int32_t(text.size()),
                          bytes.constData(), int32_t(bytes.size()), &error);
        if (U_SUCCESS(error)) {
            text.truncate(length);
            return text;
        }
    }
    return QString::fromLatin1(bytes);
}

UConverter *RtfTextDecoder::converterFor(int codepage)
{
    if (m_converter && m_converterCodepage == codepage)
        return m_converter.get();
    m_converter.reset();
    m_converterCodepage = codepage;
    for (const char *prefix : {"cp", "windows-", "ibm-"}) {
        UErrorCode error = U_ZERO_ERROR;
        const QByteArray name = prefix + QByteArray::number(codepage);
        UConverter *converter = ucnv_open(name.constData(), &error);
        if (U_SUCCESS(error) && converter) {
            m_converter.reset(converter);
            break;
        }
    }
    return m_converter.get();
}
