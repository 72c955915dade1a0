#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QProcess>
#include <QtCore/QString>

// "one two three four five" spoken by espeak-ng's Klatt voice (the one the decoder hears best)
// after half a second of silence and before a second and a half, as 16 kHz mono 16-bit samples
// written to `rawPath`; false when either tool is missing or failed.
inline bool writeSpokenNumbers(const QString &folder, const QString &rawPath)
{
    const QString wav = folder + QStringLiteral("/spoken.wav");
    if (QProcess::execute(QStringLiteral("espeak-ng"),
                          {QStringLiteral("-v"), QStringLiteral("en-us+klatt"),
                           QStringLiteral("-s"), QStringLiteral("136"), QStringLiteral("-w"), wav,
                           QStringLiteral("one two three four five")}) != 0)
        return false;
    return QProcess::execute(QStringLiteral("ffmpeg"),
                             {QStringLiteral("-nostdin"), QStringLiteral("-v"),
                              QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-i"),
                              wav, QStringLiteral("-af"),
                              QStringLiteral("adelay=500,apad=pad_dur=1.5"), QStringLiteral("-ar"),
                              QStringLiteral("16000"), QStringLiteral("-ac"), QStringLiteral("1"),
                              QStringLiteral("-f"), QStringLiteral("s16le"), rawPath}) == 0;
}

// How many of the five spoken numbers the text holds as words.
inline int spokenNumbersHeard(const QString &text)
{
    int heard = 0;
    const QStringList words = text.toLower().split(u' ', Qt::SkipEmptyParts);
    for (const char *number : {"one", "two", "three", "four", "five"})
        heard += words.contains(QLatin1StringView(number)) ? 1 : 0;
    return heard;
}
