/*
 * Aborts the process when text that a reader accepted does not survive being written, read back
 * and written again, so a fuzzer records the input as a crash. checkRoundTrip takes the steps in
 * order and hands the first mismatch to failRoundTrip, which prints the reason and does not
 * return.
 */
#pragma once

#include "model/richtext/rtf/RtfReader.h"
#include "model/richtext/rtf/RtfdCodec.h"

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void failRoundTrip(const char *why)
{
    std::fprintf(stderr, "round trip failed: %s\n", why);
    std::abort();
}

// Whatever the readers accept must write, read back as our own stored form and write again
// to the same bytes.
inline void checkRoundTrip(const AttributedText &text)
{
    const auto package = RtfdCodec::write(text);
    if (!package)
        failRoundTrip("the writer refused what the reader accepted");
    const QByteArray bytes = package->serialized();
    // Both reads back pass the stored-form limits instead of the readers' default ones.
    const auto readPackage = RtfdPackage::fromSerialized(bytes, RichTextLimits::storedForm());
    if (!readPackage)
        failRoundTrip("the written package was refused");
    const auto again = RtfdCodec::read(*readPackage, RichTextLimits::storedForm());
    if (!again)
        failRoundTrip("the written RTF was refused");
    if (again->text != text)
        failRoundTrip("the text read back differs");
    const auto rewritten = RtfdCodec::write(again->text);
    if (!rewritten || rewritten->serialized() != bytes)
        failRoundTrip("the second write differs");
}
