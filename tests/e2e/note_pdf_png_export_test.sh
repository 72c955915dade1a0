#!/usr/bin/env bash
# A note's panel exports it through Export ▸ PDF and Export ▸ PNG into the folder typed into the
# folder panel. A long note scrolled to its end comes out whole over three pages of the same
# size; a note with a redacted word comes out as one picture a page, without that word; the PNG
# is the note 500 points wide at the screen's scale.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
for tool in pdfinfo pdftotext pdfimages; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is not installed (scripts/install-deps.sh)"
done

long_text=$(for line in $(seq 1 120); do echo "Line $line of the long note"; done)
# "my secret pin" with "secret" on black, as the program stores a redaction in RTF.
hush_rtf=$(printf '%s' '{\rtf1\ansi{\colortbl;\red0\green0\blue0;}my {\cb1 secret} pin}' | base64 -w0)
jq -n --arg long "$long_text" --arg rtf "$hush_rtf" '{formatVersion: 3, notes: [
        {id: "1D2E3F40-5162-4738-89AB-CDEF01234567", title: "Long", text: $long,
         color: "yellow", frame: [[100, 100], [420, 420]], isOpen: true},
        {id: "2E3F4051-6273-4849-9ABC-DEF012345678", title: "Hush", text: "my secret pin",
         richTextData: $rtf, color: "blue", frame: [[700, 100], [420, 300]], isOpen: true}]}' \
    >"$(e2e_notes_file)"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 2 notes, 2 open"
e2e_wait_for '[ "$(e2e_note_windows | wc -l)" -eq 2 ]' || e2e_fail "the two notes did not open"
long=$(e2e_wait_for_window '^Mirvo note: Long')
hush=$(e2e_wait_for_window '^Mirvo note: Hush')
e2e_wait_for_window_at_rest "$long"
e2e_wait_for_window_at_rest "$hush"

out="$E2E_ROOT/exports"
mkdir -p "$out"

# export_note WINDOW FORMAT: the panel's Export As… ▸ FORMAT, then the folder typed into the panel.
export_note()
{
    e2e_open_note_panel "$1" 60 60
    e2e_open_popup e2e_click_open_panel_button "Export As…"
    e2e_click_menu_row "$E2E_POPUP" "$2"
    local dialog
    dialog=$(e2e_wait_for_window '^Choose where to save')
    # The popover gives up the keyboard to it once it shows.
    e2e_wait_for_keyboard "$dialog"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 "$out"
    xdotool key Return
}

# pdf_pages FILE: "pages WIDTHxHEIGHT..." from pdfinfo, one size per page.
pdf_pages()
{
    local count
    count=$(pdfinfo "$1" | awk '/^Pages:/ {print $2}')
    printf '%s' "$count"
    pdfinfo -f 1 -l "$count" "$1" | awk '/^Page +[0-9]+ size:/ {printf " %sx%s", $4, $6}'
}

# The long note is scrolled to its end before it is exported.
e2e_focus_note_text "$long"
xdotool key --clearmodifiers ctrl+End
export_note "$long" PDF
long_pdf="$out/Long/Long.pdf"
e2e_wait_for "[ -f '$long_pdf' ]" || e2e_fail "no $long_pdf: $(find "$out")"
pages=$(pdf_pages "$long_pdf")
[ "$pages" = "3 572x1172 572x1172 572x1172" ] || e2e_fail "the long note's PDF has pages: $pages"
text=$(pdftotext "$long_pdf" -)
for line in "Line 1 of" "Line 120 of"; do
    grep -qF "$line" <<<"$text" || e2e_fail "the PDF lacks \"$line\": $(head -c 400 <<<"$text")"
done

export_note "$hush" PDF
hush_pdf="$out/Hush/Hush.pdf"
e2e_wait_for "[ -f '$hush_pdf' ]" || e2e_fail "no $hush_pdf: $(find "$out")"
! pdftotext "$hush_pdf" - | grep -qi secret || e2e_fail "the redacted word is in the PDF's text"
# One picture on every page (its transparency comes as a soft mask beside it).
count=$(pdfinfo "$hush_pdf" | awk '/^Pages:/ {print $2}')
per_page=$(pdfimages -list "$hush_pdf" | awk 'NR > 2 && $3 == "image" {print $1}' | uniq -c | awk '{print $2 ":" $1}' | tr '\n' ' ')
expected=$(seq -f '%g:1' 1 "$count" | tr '\n' ' ')
[ "$per_page" = "$expected" ] || e2e_fail "the redacted PDF's pictures: $(pdfimages -list "$hush_pdf")"

export_note "$hush" PNG
png="$out/Hush.png"
e2e_wait_for "[ -s '$png' ]" || e2e_fail "no $png: $(find "$out")"
# Width and height from the header; the screen's scale is 1 under Xvfb.
read -r width height < <(python3 - "$png" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read(24)
assert data[:8] == b'\x89PNG\r\n\x1a\n' and data[12:16] == b'IHDR'
print(*struct.unpack('>II', data[16:24]))
PY
)
[ "$width" = 500 ] && [ "$height" -gt 0 ] || e2e_fail "the PNG is $width x $height"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
