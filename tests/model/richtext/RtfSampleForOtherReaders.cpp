/*
 * Builds one text that runs through character formatting, a link, paragraph layout, characters
 * beyond ASCII and an attachment, then writes it as RTF to the path given in the environment.
 * Nothing about the RTF itself is asserted here; the test fails only if the path is missing or the
 * file cannot be opened.
 */
#include "model/richtext/AttributedText.h"
#include "model/richtext/rtf/RtfWriter.h"

#include <QtCore/QFile>
#include <gtest/gtest.h>

// Writes an RTF sample for scripts/check-rtf-with-libreoffice.sh, which opens it in another
// reader. Disabled in ordinary runs; the script runs it with MIRVO_RTF_SAMPLE set to the file.
TEST(RtfSample, DISABLED_WriteSampleForOtherReaders)
{
    const QString path = qEnvironmentVariable("MIRVO_RTF_SAMPLE");
    ASSERT_FALSE(path.isEmpty());
    // Turns a list of key and value pairs into a TextAttributes, so each append below can state
    // its formatting inline.
    const auto with = [](std::initializer_list<std::pair<TextAttribute, AttributeValue>> entries) {
        TextAttributes attributes;
        for (const auto &[key, value] : entries)
            attributes.set(key, value);
        return attributes;
    };
    AttributedText text;
    text.append(u"Plain ", with({{TextAttribute::FontFamily, QStringLiteral("DejaVu Serif")}}));
    text.append(u"bold", with({{TextAttribute::FontWeight, qint64(700)}}));
    // The unformatted spaces keep the styled words apart, so formatting that leaks out of one word
    // shows in the gap.
    text.append(u" ", {});
    text.append(u"italic", with({{TextAttribute::Italic, true}}));
    text.append(u" ", {});
    text.append(u"underlined", with({{TextAttribute::UnderlineStyle, qint64(1)}}));
    text.append(u" ", {});
    text.append(u"struck", with({{TextAttribute::StrikethroughStyle, qint64(1)}}));
    text.append(u" ", {});
    text.append(u"red", with({{TextAttribute::ForegroundColor, Rgb::fromBytes(255, 0, 0)}}));
    text.append(u" ", {});
    text.append(u"big", with({{TextAttribute::FontSize, 24.0}}));
    text.append(u" ", {});
    text.append(u"highlighted", with({{TextAttribute::BackgroundColor, Rgb::fromBytes(255, 255, 0)},
                                      {TextAttribute::Keyword, QStringLiteral("K")}}));
    text.append(u" ", {});
    text.append(u"linked",
                with({{TextAttribute::Link, QStringLiteral("https://example.org/page")}}));
    text.append(u"\n", {});
    const TextAttributes centred = with({{TextAttribute::Alignment, TextAlignment::Center}});
    // Covers an accented letter, a character outside the 16-bit range, which needs two UTF-16
    // units, Japanese text and a no-break space. The newline carries the alignment too, as part of
    // the centred paragraph.
    text.append(u"Centred caf\u00E9 \U0001F600 \u65E5\u672C\u00A0end\n", centred);
    text.append(u"Indented", with({{TextAttribute::HeadIndent, 36.0},
                                   {TextAttribute::FirstLineHeadIndent, 36.0}}));
    // This attachment has a kind but no name, contents or bounds.
    text.appendAttachment(TextAttachment{AttachmentKind::Checklist, {}, {}, {}}, {});

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(RtfWriter::write(text));
}
