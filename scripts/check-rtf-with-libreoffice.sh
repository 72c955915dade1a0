#!/usr/bin/env bash
# Opens RTF written by our writer in LibreOffice (headless) and checks the text and basic
# styling it sees. Outside CI: needs soffice (Debian: libreoffice-writer-nogui) and a build.
#   scripts/check-rtf-with-libreoffice.sh [build-dir]
set -euo pipefail
build_dir=${1:-build}
command -v soffice >/dev/null || { echo "soffice not found (apt-get install libreoffice-writer-nogui)"; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
MIRVO_RTF_SAMPLE="$work/sample.rtf" QT_QPA_PLATFORM=offscreen "$build_dir/tests/test_model" \
  --gtest_also_run_disabled_tests --gtest_filter='RtfSample.DISABLED_WriteSampleForOtherReaders' >/dev/null
export HOME="$work/home"   # LibreOffice's profile stays in the temporary folder
soffice --headless --convert-to txt:Text --outdir "$work" "$work/sample.rtf" >/dev/null 2>&1
soffice --headless --convert-to html --outdir "$work" "$work/sample.rtf" >/dev/null 2>&1

failures=0
check() { # description, file, extended regular expression
  if grep -Eiq -- "$3" "$2"; then echo "ok      $1"; else echo "MISSING $1"; failures=$((failures + 1)); fi
}
txt="$work/sample.txt"
html="$work/sample.html"
check "first line of text"        "$txt" "Plain bold italic underlined struck red big highlighted linked"
check "astral, accented and CJK"  "$txt" "Centred café 😀 日本.end"
check "no-break space kept"       "$txt" $'日本\xc2\xa0end'
check "third paragraph"           "$txt" "^Indented"
check "our groups stay hidden"    "$txt" "^[^{}\\\\]*$"
check "bold"                      "$html" "<b>bold</b>"
check "italic"                    "$html" "<i>italic</i>"
check "underline"                 "$html" "<u>underlined</u>"
check "strikethrough"             "$html" "<(strike|s|del)>(<font[^>]*>)?struck<"
check "red text"                  "$html" "color=\"#ff0000\"[^>]*>(<font[^>]*>)?red<"
check "font size"                 "$html" "size=\"[5-7]\"[^>]*>big<|font-size: 24pt[^>]*>big<"
check "highlight"                 "$html" "background: #ffff00[^>]*>highlighted<"
check "link"                      "$html" "href=\"https://example.org/page\""
check "font family"               "$html" "DejaVu Serif"
check "centred paragraph"         "$html" "align=\"?center|text-align: center"
check "indent"                    "$html" "margin-left: 0.5in|margin-left: 1.27cm"
echo "== LibreOffice text:"; cat "$txt"
[ "$failures" -eq 0 ] || { echo "$failures check(s) failed; HTML left in $html.kept"; cp "$html" /tmp/libreoffice-sample.html; exit 1; }
