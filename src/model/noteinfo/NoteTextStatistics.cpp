#include "model/noteinfo/NoteTextStatistics.h"

#include "model/values/text/TextCharacters.h"

#include <QtCore/QLocale>
#include <memory>
#include <unicode/ubrk.h>

namespace NoteTextStatistics {

qsizetype characters(QStringView text)
{
    return TextCharacters::graphemeCount(text);
}

namespace {

struct BreakIteratorCloser
{
    void operator()(UBreakIterator *iterator) const { ubrk_close(iterator); }
};

} // namespace

qsizetype words(QStringView text)
{
    if (text.isEmpty())
        return 0;
    UErrorCode status = U_ZERO_ERROR;
    const QByteArray locale = QLocale().name().toUtf8();
    const std::unique_ptr<UBreakIterator, BreakIteratorCloser> iterator(
        ubrk_open(UBRK_WORD, locale.constData(), reinterpret_cast<const UChar *>(text.utf16()),
                  int32_t(text.size()), &status));
    if (!iterator || U_FAILURE(status))
        return 0;
    qsizetype count = 0;
    ubrk_first(iterator.get());
    // Each boundary closes a piece; pieces of spaces and punctuation have the status "none".
    while (ubrk_next(iterator.get()) != UBRK_DONE)
        if (ubrk_getRuleStatus(iterator.get()) >= UBRK_WORD_NONE_LIMIT)
            ++count;
    return count;
}

qsizetype lines(QStringView text)
{
    // Every line terminator lies in the Basic Multilingual Plane, so dropping trailing ones by
    // code unit drops whole characters.
    qsizetype end = text.size();
    while (end > 0 && TextCharacters::isNewline(text[end - 1].unicode()))
        --end;
    if (end == 0)
        return 0;
    qsizetype count = 1;
    for (qsizetype i = 0; i < end; ++i) {
        if (!TextCharacters::isNewline(text[i].unicode()))
            continue;
        if (text[i] == u'\r' && i + 1 < end && text[i + 1] == u'\n')
            ++i;
        ++count;
    }
    return count;
}

} // namespace NoteTextStatistics
