#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <memory>
#include <vector>

struct UConverter;

// Bytes of RTF text (\\'hh and raw 8-bit bytes) in a Windows code page, which ICU decodes.
// A code page ICU does not know reads as Windows-1252. Converters are opened once per code
// page, as a document may switch between fonts of several.
class RtfTextDecoder
{
public:
    RtfTextDecoder();
    ~RtfTextDecoder();

    QString decode(const QByteArray &bytes, int codepage);

private:
    UConverter *converterFor(int codepage);

    struct ConverterCloser
    {
        void operator()(UConverter *converter) const;
    };
    struct OpenedConverter
    {
        int codepage;
        std::unique_ptr<UConverter, ConverterCloser> converter; // null: ICU has none
    };

    std::vector<OpenedConverter> m_converters;
};
