/*
 * Reads fuzzer bytes as bare RTF and round-trips the text when the reader accepts them.
 */
#include "FuzzOracle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto document = RtfReader::read(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (document)
        checkRoundTrip(document->text);
    return 0;
}
