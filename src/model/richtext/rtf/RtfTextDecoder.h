#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <memory>

struct UConverter;

// Bytes of RTF text (\\'hh and raw 8-bit bytes) in the document's code page: Windows-1252
// unless the document names another, which ICU decodes.
class RtfTextDecoder
{
public:
    RtfTextDecoder();
    ~RtfTextDecoder();

    void setCodepage(int codepage) { m_codepage = codepage; }
    QString decode(const QByteArray &bytes);

private:
    UConverter *converterFor(int codepage);

    struct ConverterCloser
    {
        void operator()(UConverter *converter) const;
    };

    int m_codepage = 1252;
    std::unique_ptr<UConverter, ConverterCloser> m_converter;
    int m_converterCodepage = 0;
};
