#!/usr/bin/env bash
# Markdown typed into a note becomes formatting, and a pasted web address reads short while it
# links to the full address: "## Plan" is a level-2 heading, "*milk*" is italic, and the
# tracking parameter of the pasted address is gone from its display text.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
command -v xclip >/dev/null || e2e_fail "xclip is not installed (scripts/install-deps.sh)"

address='https://www.example.com/a?utm_source=x&id=7'
display='example.com/a?id=7'

e2e_start_with_new_note

xdotool type --delay 40 "## Plan"
xdotool key --delay 80 Return
xdotool type --delay 40 "buy *milk* "
# xclip stays behind as the clipboard's owner until the display ends; its parting words are noise.
printf 'see %s now' "$address" | xclip -selection clipboard 2>/dev/null
e2e_wait_for "xclip -selection clipboard -o | grep -qF 'utm_source'" ||
    e2e_fail "the address is not on the clipboard"
xdotool key --delay 80 ctrl+v

# The note's marks, as "text|italic|links|headings".
stored_marks()
{
    e2e_stored_notes | sed -n 's/^E2E-MARKS text=\(.*\) italic=\(.*\) links=\(.*\) headings=\(.*\)$/\1|\2|\3|\4/p'
}
e2e_wait_for "stored_marks | grep -qF 'see $display now|'" ||
    e2e_fail "the pasted address was not cleaned: $(e2e_stored_notes)"
marks=$(stored_marks)
text=${marks%%|*}
links=$(echo "$marks" | cut -d'|' -f3)
headings=$(echo "$marks" | cut -d'|' -f4)
italic=$(echo "$marks" | cut -d'|' -f2)

suffix="$display now"
link_start=$(( $(printf '%s' "$text" | sed 's/\\n/\n/g' | wc -m) - ${#suffix} ))
[ "$links" = "$link_start+${#display}>$address" ] ||
    e2e_fail "the link does not cover \"$display\" with the full address: $links"
# The text as stored, its line break written as "\n".
[ "$text" = 'Plan\nbuy milk see example.com/a?id=7 now' ] ||
    e2e_fail "the text is not the formatted one: $text"
# The heading run takes the line with its line break.
[ "$headings" = "0+5:2" ] || e2e_fail "no level-2 heading run over \"Plan\": $headings"
[ "$italic" = "9+4" ] || e2e_fail "\"milk\" is not italic: $italic"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
