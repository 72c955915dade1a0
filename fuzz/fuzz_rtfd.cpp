/*
 * Reads fuzzer bytes as a serialized package, then as its document, and round-trips the text when
 * both steps succeed.
 */
#include "FuzzOracle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto package = RtfdPackage::fromSerialized(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!package)
        return 0;
    if (const auto document = RtfdCodec::read(*package))
        checkRoundTrip(document->text);
    return 0;
}
