#pragma once

#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"

#include <QtCore/QByteArray>

// The stored rich text of "secret word" with "secret" blacked out.
inline QByteArray blackedOutSecretWord()
{
    AttributedText text;
    TextAttributes blackout;
    blackout.set(TextAttribute::Blackout, qint64(1));
    text.append(u"secret", blackout);
    text.append(u" word", {});
    return *StoredRichText::richTextDataV2(text);
}
