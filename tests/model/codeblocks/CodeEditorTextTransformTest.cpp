/*
 * Checks the pure text edits behind a code editor: what Return inserts, indent shifts, comment
 * toggling, whitespace conversion and trimming, and the line splitting beside them. The functions
 * take text and ranges in UTF-16 units and hand back new text, several of them with the selection
 * moved to match. Replacements are given in offsets of the old text, and the mapping of a location
 * through them is tested on its own.
 */
#include "model/codeblocks/CodeEditorTextTransform.h"
#include "model/codeblocks/CodeTextLineMetrics.h"

#include <gtest/gtest.h>

namespace T = CodeEditorTextTransform;

namespace {

QString spaces(int n)
{
    return QString(n, u' ');
}

T::Insertion returnAtEnd(const QString &line, const std::optional<QString> &language,
                         int tabSize = 4)
{
    // Places an empty selection after the last character, so the whole line counts as text before
    // the caret.
    return T::newlineInsertion(line, {line.size(), 0}, tabSize, language);
}

} // namespace

TEST(CodeEditorTextTransformTest, ReturnBetweenBracesSplitsThePairOverThreeLines)
{
    const QString line = u"    if (x) {}"_qs;
    // Offset 12 lies between the two braces. The middle line gets the old indent of 4 plus one
    // level of 4, and the closing brace returns to 4.
    const T::Insertion insertion = T::newlineInsertion(line, {12, 0}, 4, u"swift"_qs);
    EXPECT_EQ(insertion.text, u'\n' + spaces(8) + u'\n' + spaces(4));
    // The caret lands at the end of the middle line: one break plus eight spaces.
    EXPECT_EQ(insertion.caretOffset, 9);

    // A selection is replaced: the pair is judged by the character after it.
    const QString selected = u"f(abc)"_qs;
    EXPECT_EQ(T::newlineInsertion(selected, {2, 3}, 2, std::nullopt).text, u"\n  \n"_qs);
}

TEST(CodeEditorTextTransformTest, ReturnCarriesIndentationAndIndentsAfterOpeners)
{
    struct Case
    {
        QString line;
        std::optional<QString> language;
        bool indents;
    };
    // Every line starts with two spaces, so an opener must give six and any other line two. The
    // pairs show that language decides: img takes no content in HTML but may in XML, and define in
    // Ruby only begins with the letters of def.
    const QList<Case> cases = {
        {u"  for x in items:"_qs, u"python"_qs, true},
        {u"  if x == \"a:#\""_qs, u"Python"_qs, false}, // the colon is inside a string
        {u"  if x  # note:"_qs, u"py"_qs, false},        // and here in a comment
        {u"  <div class=\"a\">"_qs, u"html"_qs, true},
        {u"  <img src=\"a\">"_qs, u"html"_qs, false},
        {u"  </div>"_qs, u"html"_qs, false},
        {u"  <!-- x -->"_qs, u"html"_qs, false},
        {u"  <br/>"_qs, u"html"_qs, false},
        {u"  <img>"_qs, u"xml"_qs, true},
        {u"  ./configure \\"_qs, u"bash"_qs, true},
        {u"  if [ -f a ]; then"_qs, u"sh"_qs, true},
        {u"  key: |"_qs, u"yaml"_qs, true},
        {u"  key: value"_qs, u"yml"_qs, false},
        {u"  items.each do |x|"_qs, u"ruby"_qs, true},
        {u"  def run"_qs, u"ruby"_qs, true},
        {u"  define x"_qs, u"ruby"_qs, false},
        {u"  foreach ($a as $b):"_qs, u"php"_qs, true},
        {u"  let a = [1,"_qs, u"swift"_qs, false}, // brace languages look at the last character
        {u"  call("_qs, u"swift"_qs, true},
        {u"  while true:"_qs, std::nullopt, true},
    };
    for (const Case &c : cases) {
        const T::Insertion insertion = returnAtEnd(c.line, c.language);
        EXPECT_EQ(insertion.text, u'\n' + spaces(2) + (c.indents ? spaces(4) : QString()))
            << c.line.toStdString();
        EXPECT_EQ(insertion.caretOffset, insertion.text.size());
    }
}

TEST(CodeEditorTextTransformTest, ReturnIndentStopsAtTheCaretAndTabSizeZeroIsOneSpace)
{
    // The caret sits inside the indentation, so only the two spaces before it are carried over,
    // not all four.
    EXPECT_EQ(T::newlineInsertion(u"    x"_qs, {2, 0}, 4, std::nullopt).text, u"\n  "_qs);
    // The existing tab is copied as it stands, and the added level is one space because a tab size
    // of 0 is raised to 1.
    EXPECT_EQ(returnAtEnd(u"\tf {"_qs, std::nullopt, 0).text, u"\n\t "_qs);
    // Only the caret's own line counts, whatever terminator ends the one above.
    EXPECT_EQ(returnAtEnd(u"  a {\u2028b"_qs, std::nullopt).text, u"\n"_qs);
}

TEST(CodeEditorTextTransformTest, HugeLinesAreNoOpenersAndReturnOnThemStaysFast)
{
    // Past the bound even a real opener counts as none, so no pattern runs on it.
    const QString longOpener = u"if "_qs + QString(T::maxOpenerLineLength, u'x') + u':';
    EXPECT_FALSE(T::lineOpensBlock(longOpener, u"python"_qs));
    EXPECT_TRUE(T::lineOpensBlock(u"if x:"_qs, u"python"_qs));

    // The whole blank line is indentation and must be copied in full; the length bound applies to
    // opener detection, not to the indent.
    const QString blank(65536, u' ');
    EXPECT_EQ(returnAtEnd(blank, std::nullopt).text, u'\n' + blank);
}

TEST(CodeEditorTextTransformTest, PairingHelpers)
{
    EXPECT_EQ(T::closingCharacter(u'['), QChar(u']'));
    EXPECT_EQ(T::closingCharacter(u'<'), std::nullopt);

    // A quote is escaped when an odd number of backslashes stands directly before it. The index
    // may equal the text length, which asks about a quote about to be typed there.
    EXPECT_FALSE(T::isEscapedQuote(u'"', uR"(a\\)", 3)) << "two backslashes";
    EXPECT_TRUE(T::isEscapedQuote(u'"', uR"(a\\\)", 4)) << "three backslashes";
    EXPECT_FALSE(T::isEscapedQuote(u'x', uR"(\)", 1));
    EXPECT_FALSE(T::isEscapedQuote(u'"', uR"(\)", 2)) << "index past the text";

    EXPECT_TRUE(T::isBetweenAutoPair(u"()"_qs, 1));
    EXPECT_TRUE(T::isBetweenAutoPair(u"''"_qs, 1));
    EXPECT_FALSE(T::isBetweenAutoPair(u"()"_qs, 0));
    EXPECT_FALSE(T::isBetweenAutoPair(u"(]"_qs, 1));
    EXPECT_FALSE(T::isBetweenAutoPair(uR"(\"")"_qs, 2)) << "the first quote is escaped";

    // The emoji fills units 2 and 3, the space is unit 4 and é is unit 5. Indexes outside the text
    // answer false instead of reading past it.
    const QString word = u"a_\U0001F600 é"_qs;
    EXPECT_TRUE(T::isWordCharacter(0, word));
    EXPECT_TRUE(T::isWordCharacter(1, word));
    EXPECT_FALSE(T::isWordCharacter(2, word)) << "a surrogate unit";
    EXPECT_FALSE(T::isWordCharacter(4, word));
    EXPECT_TRUE(T::isWordCharacter(5, word));
    EXPECT_FALSE(T::isWordCharacter(-1, word));
    EXPECT_FALSE(T::isWordCharacter(word.size(), word));
}

TEST(CodeEditorTextTransformTest, ShiftIndentsAndOutdentsNonEmptyLines)
{
    const T::Edit indented = T::shiftLines(u"a\n\nb"_qs, 2, T::Shift::Indent, {0, 0});
    EXPECT_EQ(indented.text, u"  a\n\n  b"_qs);
    EXPECT_EQ(indented.selection, (TextRange{2, 0})) << "a caret at a line start moves past the indent";

    // Outdenting removes one level per line: the single tab from the first, and both spaces from
    // the second although they are fewer than four. Three units go before offset 11, so the
    // selection's end moves to 8.
    const T::Edit outdented =
        T::shiftLines(u"\t  a\r\n  b\r\nc"_qs, 4, T::Shift::Outdent, {0, 11});
    EXPECT_EQ(outdented.text, u"  a\r\nb\r\nc"_qs);
    EXPECT_EQ(outdented.selection, (TextRange{0, 8}));

    // The indent width is capped at 16, whatever tab size is passed in.
    EXPECT_EQ(T::shiftLines(u"x"_qs, 40, T::Shift::Indent, {1, 0}).text, spaces(16) + u'x');
}

TEST(CodeEditorTextTransformTest, CommentMarkersPerLanguage)
{
    EXPECT_EQ(T::lineCommentPrefix(u"Swift"_qs), u"//"_qs);
    EXPECT_EQ(T::lineCommentPrefix(u"C#"_qs), u"//"_qs);
    EXPECT_EQ(T::lineCommentPrefix(u"yaml"_qs), u"#"_qs);
    EXPECT_EQ(T::lineCommentPrefix(u"SQL"_qs), u"--"_qs);
    EXPECT_EQ(T::lineCommentPrefix(u"html"_qs), std::nullopt);
    EXPECT_EQ(T::lineCommentPrefix(std::nullopt), std::nullopt);
}

TEST(CodeEditorTextTransformTest, ToggleCommentsCommentsAllThenUncommentsAll)
{
    // One line without a marker is enough to comment them all, including the line that already has
    // one. The doubled marker lets the next toggle bring back the exact text.
    EXPECT_EQ(T::toggleLineComments(u"a\n// b"_qs, u"//"), u"// a\n// // b"_qs);
    EXPECT_EQ(T::toggleLineComments(u"// a\n// // b"_qs, u"//"), u"a\n// b"_qs);
    EXPECT_EQ(T::toggleLineComments(u"  x\r\n\n\tyy\u2028"_qs, u"#"),
              u"  # x\r\n\n\t# yy\u2028"_qs) << "blank lines and terminators stay";
    // At most one space after the marker is removed, so the second line keeps one of its two.
    EXPECT_EQ(T::toggleLineComments(u"  #x\n#  y"_qs, u"#"), u"  x\n y"_qs);

    // Text with nothing to comment is a special case: an empty text or a lone line of spaces still
    // receives a marker, while bare line breaks receive none.
    EXPECT_EQ(T::toggleLineComments(u""_qs, u"//"), u"// "_qs);
    EXPECT_EQ(T::toggleLineComments(u"    \n"_qs, u"//"), u"    // \n"_qs);
    EXPECT_EQ(T::toggleLineComments(u"\n\n"_qs, u"//"), u"\n\n"_qs);
    // An empty marker changes nothing.
    EXPECT_EQ(T::toggleLineComments(u"a"_qs, u""), u"a"_qs);
}

TEST(CodeEditorTextTransformTest, TabsAndSpacesConvertWithinTheirRules)
{
    // Ten leading spaces make two tabs with two spaces left over. The double space after x is not
    // leading, and three spaces on the next line do not fill a tab. The caret goes from 10 to 4,
    // still just before x.
    const T::Edit tabs = T::convertSpacesToTabs(QString(spaces(10) + u"x  y\n   z"_qs), 4, {10, 0});
    EXPECT_EQ(tabs.text, u"\t\t  x  y\n   z"_qs);
    EXPECT_EQ(tabs.selection, (TextRange{4, 0}));
    // The spaces follow a tab, so they do not start the line and stay as they are.
    EXPECT_EQ(T::convertSpacesToTabs(u"\t    x"_qs, 4, {0, 0}).text, u"\t    x"_qs);

    // Tabs inside a string literal are expanded as well.
    EXPECT_EQ(T::convertTabsToSpaces(u"\ta\"\t\""_qs, 2, {0, 0}).text, u"  a\"  \""_qs);
    EXPECT_EQ(T::convertTabsToSpaces(u"\t"_qs, 0, {0, 0}).text, u" "_qs);
}

TEST(CodeEditorTextTransformTest, TrimRemovesOnlyTrailingSpacesAndTabs)
{
    // Only space and tab are stripped; the no-break space and form feed stay, though the plain
    // space after them goes. Four units vanish before the caret at 8, which leaves it at 4, still
    // before b.
    const T::Edit trimmed = T::trimTrailingWhitespace(u"a \t\r\n \t\nb\u00A0\u000C \u2029"_qs, {8, 0});
    EXPECT_EQ(trimmed.text, u"a\r\n\nb\u00A0\u000C\u2029"_qs);
    EXPECT_EQ(trimmed.selection, (TextRange{4, 0}));
    EXPECT_EQ(T::trimTrailingWhitespace(u""_qs, {T::notFound, 0}).selection, (TextRange{0, 0}));
}

TEST(CodeEditorTextTransformTest, ReplacementsCarryTheSelection)
{
    // Both ranges refer to the old text: two units inserted at 2, then the three units from 4
    // replaced by one.
    const QList<T::Replacement> edits = {{{2, 0}, u"XX"_qs}, {{4, 3}, u"y"_qs}};
    EXPECT_EQ(T::mapLocation(2, edits, 10), 4) << "an insertion at the location moves it";
    // The second range now starts at 6. Offset 5 lies one unit into it and maps to 7; offset 6
    // lies two units in, but the new text has only one, so it maps to 7 too.
    EXPECT_EQ(T::mapLocation(5, edits, 10), 7) << "inside a replaced range";
    EXPECT_EQ(T::mapLocation(6, edits, 10), 7) << "cut at the new text";
    EXPECT_EQ(T::mapLocation(8, edits, 10), 8);
    EXPECT_EQ(T::mapLocation(50, edits, 10), 10) << "clamped to the old length first";
    EXPECT_EQ(T::mapLocation(T::notFound, edits, 10), T::notFound);

    const T::Edit edit = T::applyReplacements(edits, u"0123456789"_qs, {1, 8});
    EXPECT_EQ(edit.text, u"01XX23y789"_qs);
    EXPECT_EQ(edit.selection, (TextRange{1, 8}));
    // A selection with no location becomes a caret at the end of the new text, and its length is
    // dropped.
    EXPECT_EQ(T::applyReplacements(edits, u"0123456789"_qs, {T::notFound, 3}).selection,
              (TextRange{10, 0}));
    // A length that runs past the end is cut: only one unit follows offset 2.
    EXPECT_EQ(T::applyReplacements({}, u"abc"_qs, {2, 9}).selection, (TextRange{2, 1}));
}

TEST(CodeTextLineMetricsTest, EveryTerminatorEndsALine)
{
    using namespace CodeTextLineMetrics;
    const QString text = u"a\r\nb\rc\u0085d\u2028e\u2029f\n"_qs;
    const auto lines = logicalLines(text);
    // Six lines come back, as the final break ends the sixth and adds no entry. The line count
    // adds one for the empty line after that break.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0].terminatorRange, (TextRange{1, 2}));
    EXPECT_EQ(lines[5].contentRange, (TextRange{11, 1}));
    EXPECT_EQ(lineCount(text), 7) << "the empty line after a final break counts";
    EXPECT_EQ(lineCount(u""), 1);
    EXPECT_EQ(logicalLines(u"").size(), 1);
    // Offset 2 is the LF of the first pair, which belongs to line one. The end at 5 is where the
    // third line starts, so that line is left out.
    EXPECT_EQ(lineRange(text, {2, 3}), (TextRange{0, 5})) << "from inside CR LF to the next line";
    EXPECT_EQ(lineRange(text, {13, 0}), (TextRange{13, 0})) << "the empty last line";
    EXPECT_EQ(trailingTerminatorLength(u"a\r\n"), 2);
    EXPECT_EQ(trailingTerminatorLength(u"a"), 0);
}
