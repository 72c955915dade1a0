# The walk over the surfaces that float over the desktop, shared by the two scripts that take it
# without and with a compositor. Source it after mirvo-e2e.sh; it is not a test itself.
#
#   ts_setup "$1"        # Xvfb with its framebuffer, openbox, a tray, a sound server, a blue
#                        # desktop, and the notes and preferences of a first tour
#   ts_walk MODE         # opens each surface in turn; MODE "cut" or "blended" (clear_zones.py)
#
# Each surface is screenshot before and while it shows, and clear_zones.py checks the parts of
# its window's box outside the shape it paints, by the table below each step.

TS_DESKTOP='#3a6ea5'
TS_TOUR=7A1C0E55-2B3D-4F6A-8C9E-0D1E2F3A4B51
TS_KEYS=7A1C0E55-2B3D-4F6A-8C9E-0D1E2F3A4B52
TS_PLANS=7A1C0E55-2B3D-4F6A-8C9E-0D1E2F3A4B53
TS_FOLDER=7A1C0E55-2B3D-4F6A-8C9E-0D1E2F3A4B60

ts_setup()
{
    E2E_XVFB_FRAMEBUFFER=1 e2e_setup "$1"
    e2e_start_window_manager
    e2e_start_tray
    e2e_start_pulseaudio
    command -v xsetroot >/dev/null || e2e_fail "xsetroot is not installed (scripts/install-deps.sh)"
    xsetroot -solid "$TS_DESKTOP"
    # Dictation speaks the language of an English locale.
    export LANG=en_US.UTF-8
    TS_SHOTS=${E2E_SHOTS:-$E2E_ROOT/shots}
    mkdir -p "$TS_SHOTS"
    # The tour not yet seen; a folder for the library's colour popover.
    jq -n --arg folder "$TS_FOLDER" '{hasShownWelcomeNote: true, hasChosenDefaultTheme: true,
            hasSeenOnboarding: false, folders: [{id: $folder, name: "Work", orderIndex: 0,
                                createdAt: 700000000}]}' \
        >"$(e2e_data_folder)/preferences.json"
    # Apart, the tour's on the left, so that its callout stands on the desktop right of it (the
    # note's title rail is on its left), the others low: the surfaces above them stand on the
    # desktop.
    jq -n --arg tour "$TS_TOUR" --arg keys "$TS_KEYS" --arg plans "$TS_PLANS" '{formatVersion: 3,
        notes: [
        {id: $tour, text: "Tour me", color: "yellow", frame: [[60, 300], [320, 330]],
         isOpen: true, lastViewedAt: 700000003},
        {id: $keys, title: "Keys", text: "API docs", color: "green", frame: [[440, 60], [300, 240]],
         inlineKeywords: [{id: "7A1C0E55-2B3D-4F6A-8C9E-0D1E2F3A4B70", term: "API",
                           location: 0, length: 3, createdAt: 700000000}],
         isOpen: true, lastViewedAt: 700000002},
        {id: $plans, title: "Plans", text: "", color: "blue", frame: [[1030, 90], [320, 300]],
         isOpen: true, lastViewedAt: 700000001}]}' >"$(e2e_notes_file)"
}

# ts_shot NAME: the whole screen as it shows, the pointer (which the server draws into it) in the
# corner, away from every surface, unless TS_POINTER_STAYS is set (for a surface that shows while
# the pointer rests elsewhere).
ts_shot()
{
    [ -n "${TS_POINTER_STAYS:-}" ] || xdotool mousemove 1420 20
    e2e_screen_shot "$TS_SHOTS/$1.xwd"
}

# ts_clear BEFORE WINDOW MODE ZONE...: a screenshot of the screen with the window up, checked
# against BEFORE; the message of the last look that failed goes to TS_FAILURE.
ts_clear()
{
    local before=$1 window=$2 mode=$3 x y w h
    shift 3
    read -r x y w h <<<"$(e2e_window_geometry "$window")"
    ts_shot "$before-shown" &&
        TS_FAILURE=$(python3 -m clear_zones "$mode" "$TS_SHOTS/$before.xwd" \
                         "$TS_SHOTS/$before-shown.xwd" "$x" "$y" "$w" "$h" "$@" 2>&1)
}

# ts_expect_clear WHAT BEFORE WINDOW MODE ZONE...: waits until the window shows as ts_clear
# checks, else fails naming WHAT.
ts_expect_clear()
{
    local what=$1
    shift
    TS_FAILURE=""
    e2e_wait_for_window_at_rest "$2"
    e2e_wait_for "ts_clear $*" ||
        e2e_fail "$what at $(e2e_window_geometry "$2"): $TS_FAILURE"
    echo "shown clear: $what"
}

# The tour's first callout, its arrow pointing at the note, then its closing panel.
ts_tour()
{
    local mode=$1 callout line x y width height done_panel
    # The pointer away from the notes (ts_shot puts it in the corner): no title rail shows
    # beside a hovered one.
    ts_shot tour
    e2e_start_mirvo
    e2e_wait_for_log "tour step 0 callout:" || e2e_fail "the tour did not show its first step"
    callout=$(e2e_wait_for_window '^Mirvo tour$')
    # Its rounded corners and, on the edge it points from, the band of the arrow.
    ts_expect_clear "the tour's callout" tour "$callout" "$mode" arrow=5 corners=3
    e2e_wait_for "line=\$(e2e_launch_log | grep -F -- 'tour callout row \"Skip\" at ' | tail -n 1); [ -n \"\$line\" ]" ||
        e2e_fail "the callout logged no Skip"
    read -r x y width height <<<"${line##* at }"
    xdotool mousemove --window "$callout" $((x + width / 2)) $((y + height / 2)) click 1
    e2e_wait_for_log "done panel:" || e2e_fail "Skip did not bring the done panel"
    e2e_wait_for '! e2e_window_shown "$callout"' || e2e_fail "the callout stayed beside the done panel"
    done_panel=$(e2e_wait_for_window '^Mirvo tour$')
    # In the middle of the screen, where only the desktop lay before the launch.
    ts_expect_clear "the tour's done panel" tour "$done_panel" "$mode" corners=3
    e2e_wait_for '! e2e_window_shown "$done_panel"' || e2e_fail "the done panel stayed after the tour"
}

# The jot bar over the desktop, and the confirmation of a jot added with it.
ts_jot_bar()
{
    local mode=$1 keys bar
    keys=$(e2e_note_window Keys)
    e2e_give_keyboard "$keys"
    ts_shot jot
    e2e_press ctrl+j
    bar=$(e2e_wait_for_window '^Mirvo Jot Bar$') || e2e_fail "Ctrl+J opened no jot bar"
    e2e_wait_for_keyboard "$bar"
    # The bar stands 35.7 inside its window; its corners round off 25.
    ts_expect_clear "the jot bar" jot "$bar" "$mode" band=30 rect=36,36,4,4 rect=603,36,4,4
    xdotool type --delay 30 "pack the tent"
    e2e_press Return
    # The card of "Added to Keys", centred at the top, narrower than the bar: the margin and
    # the room beside it are clear. It goes by itself after 1.6 s.
    ts_expect_clear "the jot bar's confirmation" jot "$bar" "$mode" band=30 \
        rect=30,30,120,60 rect=492,30,120,60
    e2e_wait_for '[ -z "$(e2e_windows_named "^Mirvo Jot Bar$")" ]' || e2e_fail "the jot bar stayed"
}

# The pill of a dictation started on the sound server's tone, above the note it writes into.
ts_recording_pill()
{
    local mode=$1 plans pill
    plans=$(e2e_note_window Plans)
    e2e_focus_note_text "$plans"
    ts_shot pill
    e2e_press ctrl+shift+d
    e2e_wait_for_log "Dictation started" || e2e_fail "Ctrl+Shift+D started no dictation"
    pill=$(e2e_wait_for_window '^Mirvo recording indicator$')
    # A 38 by 19 capsule in 58 by 39.
    ts_expect_clear "the recording pill" pill "$pill" "$mode" band=9 rect=10,10,2,2 rect=46,10,2,2
    e2e_press ctrl+shift+d
    e2e_wait_for_log "recording indicator hidden" || e2e_fail "the dictation did not stop"
}

# The program's visible windows as two looks in a row list them: a look while a window goes
# away can miss others.
ts_visible_windows()
{
    local last now
    now=$(e2e_visible_windows)
    until [ "$now" = "${last-}" ]; do
        last=$now
        now=$(e2e_visible_windows)
    done
    echo "$now"
}

# ts_new_window BEFORE NOTE: the program's first visible window without a title of its own (the
# window manager shows the program's name) not among BEFORE (as ts_visible_windows lists them)
# whose top left lies on the note's window, once there is one; it goes to TS_WINDOW.
ts_new_window()
{
    new_window() {
        local window x y left top width height
        read -r left top width height <<<"$(e2e_window_geometry "$2")"
        for window in $(e2e_windows_other_than "$1"); do
            [ "$(xdotool getwindowname "$window" 2>/dev/null)" = Mirvo ] || continue
            read -r x y _ _ <<<"$(e2e_window_geometry "$window")"
            [ "$x" -ge "$left" ] && [ "$x" -lt $((left + width)) ] && [ "$y" -ge "$top" ] &&
                [ "$y" -lt $((top + height)) ] || continue
            echo "$window"
            return
        done
    }
    TS_WINDOW=""
    TS_BEFORE=$1 TS_ON=$2
    e2e_wait_for 'TS_WINDOW=$(new_window "$TS_BEFORE" "$TS_ON"); [ -n "$TS_WINDOW" ]' ||
        e2e_fail "no window showed on $(e2e_window_geometry "$2")"
}

# The popover of the keyword "API" the note Keys starts with, opened by a click on its pill.
ts_keyword_popover()
{
    local mode=$1 keys x y popover
    keys=$(e2e_note_window Keys)
    e2e_give_keyboard "$keys"
    # The pill: the first ink at the top of the text.
    xwd -id "$keys" -silent >"$E2E_ROOT/keys.xwd"
    read -r x y <<<"$(python3 - "$E2E_ROOT/keys.xwd" <<'PY'
import sys
from xwd import Screenshot
shot = Screenshot(sys.argv[1])
paper = shot.luma(shot.width // 2, shot.height - 30)
inked = [(x, y) for y in range(8, shot.height // 2) for x in range(12, shot.width - 40)
         if abs(paper - shot.luma(x, y)) > 60]
if inked:
    top = min(y for _, y in inked)
    row = [x for x, y in inked if y <= top + 6]
    print(min(row) + 8, top + 6)
PY
)"
    [ -n "$y" ] || e2e_fail "no keyword pill drawn at the top of Keys"
    # The caret off the pill first: a click on it then opens the popover.
    xdotool mousemove --window "$keys" 150 180 click 1
    ts_shot keyword
    xdotool mousemove --window "$keys" "$x" "$y" click 1
    popover=$(e2e_wait_for_window '^Keyword$')
    # An opaque panel: its edge is painted, never black.
    ts_expect_clear "the keyword popover" keyword "$popover" "$mode" ring=2
    e2e_wait_for_keyboard "$popover"
    e2e_press Escape
    e2e_wait_for '[ -z "$(e2e_windows_named "^Keyword$")" ]' || e2e_fail "the keyword popover stayed"
}

# The note's popover, glass with a compositor, beside Keys.
ts_note_popover()
{
    local mode=$1 keys
    keys=$(e2e_note_window Keys)
    ts_shot popover
    e2e_open_note_panel "$keys" 150 180
    # Its face's rounded corners.
    ts_expect_clear "the note's popover" popover "$E2E_PANEL" "$mode" corners=3
    e2e_close_open_panel
}

# In Plans: the confirm bar of a reminder typed in a line, then the slash palette.
ts_reminder_and_slash()
{
    local mode=$1 plans bar="" before
    plans=$(e2e_note_window Plans)
    e2e_focus_note_text "$plans"
    xdotool type --delay 30 "water the plants tomorrow at 9am"
    e2e_wait_for_log "reminder suggestion shown with a time" || e2e_fail "no reminder suggestion"
    ts_shot confirm
    e2e_press Return
    e2e_wait_for_log "reminder confirm bar opened" || e2e_fail "Return opened no confirm bar"
    # The bar logs its rows with its window.
    e2e_wait_for "bar=\$(e2e_launch_log | grep -o 'reminder confirm bar [0-9]* row' | tail -n 1 | cut -d' ' -f4); [ -n \"\$bar\" ]" ||
        e2e_fail "the confirm bar logged no rows"
    # Its rounded corners.
    ts_expect_clear "the reminder confirm bar" confirm "$bar" "$mode" corners=3
    e2e_press Escape
    e2e_wait_for "! e2e_window_shown $bar" || e2e_fail "Escape left the confirm bar"

    e2e_press End Return
    before=$(ts_visible_windows)
    xdotool type --delay 30 "/tab"
    e2e_wait_for_log "slash palette opened" || e2e_fail "\"/tab\" opened no slash palette"
    # Under the caret.
    ts_new_window "$before" "$plans"
    ts_expect_clear "the slash palette" confirm "$TS_WINDOW" "$mode" ring=2
    e2e_press Escape
    e2e_wait_for "! e2e_window_shown $TS_WINDOW" || e2e_fail "Escape left the slash palette"
}

# The three notes stacked: the strips over their title bands, the action rail beside the pile,
# a peek at a buried member and its return chip.
ts_stack_and_peek()
{
    local mode=$1 windows before window tops strips="" left top width band x rail chip
    windows=$(e2e_note_windows)
    window=$(e2e_note_window Keys)
    ts_shot stack
    before=$(ts_visible_windows)
    e2e_give_keyboard "$window"
    e2e_press ctrl+alt+s
    lefts() { local w; for w in $windows; do e2e_window_geometry "$w" | cut -d' ' -f1; done; }
    e2e_wait_for '[ "$(lefts | sort -u | wc -l)" -eq 1 ]' || e2e_fail "the notes were not stacked"
    for window in $windows; do e2e_wait_for_window_at_rest "$window"; done
    # The tops of the members, highest first: the buried bands lie between them.
    tops=$(for window in $windows; do e2e_window_geometry "$window" | cut -d' ' -f2; done | sort -n)
    read -r left _ width _ <<<"$(e2e_window_geometry "$window")"
    # The chrome over the bands: the new windows without a title of their own. Where the desktop
    # lay before the stack came, the top corners of the highest round off as the notes' do;
    # below, the strips show the notes.
    strips_shown() {
        strips=$(for window in $(e2e_windows_other_than "$before"); do
            [ "$(xdotool getwindowname "$window" 2>/dev/null)" = Mirvo ] &&
                [ "$(e2e_window_geometry "$window" | cut -d' ' -f2)" -eq "$(head -n 1 <<<"$tops")" ] &&
                echo "$window"
        done)
        [ -n "$strips" ]
    }
    e2e_wait_for strips_shown || e2e_fail "the stack shows no strips over its bands"
    for window in $strips; do
        ts_expect_clear "a strip of the stack" stack "$window" "$mode" rect=0,0,3,3 rect=-3,0,3,3
    done

    # Resting on the lowest buried band brings the rail up beside the pile.
    ts_shot piled
    band=$(( ($(sed -n 2p <<<"$tops") + $(sed -n 3p <<<"$tops")) / 2 ))
    TS_POINTER_STAYS=1
    for x in $((left + width / 2 - 40)) $((left + width / 2 - 20)) $((left + width / 2)); do
        xdotool mousemove "$x" "$band"
        sleep 0.03
    done
    rail=$(e2e_wait_for_window '^Mirvo stack rail$') || e2e_fail "no stack rail beside the pile"
    ts_expect_clear "the stack's rail" piled "$rail" "$mode" corners=3
    unset TS_POINTER_STAYS

    # A click on the band below the highest top peeks that member out.
    ts_shot peek
    xdotool mousemove $((left + 40)) $(($(sed -n 2p <<<"$tops") + 12)) click 1
    chip=$(e2e_wait_for_window '^Mirvo return chip$') || e2e_fail "no return chip beside the peeked note"
    # A disc in its panel, which hangs over the note's corner at its bottom right.
    ts_expect_clear "the peek's return chip" peek "$chip" "$mode" rect=0,0,3,3 rect=-3,0,3,3 \
        rect=0,-3,3,3
    read -r left top width _ <<<"$(e2e_window_geometry "$chip")"
    xdotool mousemove $((left + width / 2)) $((top + width / 2)) click 1
    e2e_wait_for '! e2e_window_shown "$chip"' || e2e_fail "the return chip stayed"
}

# The Full Picture: the desktop shows at its corners, away from the notes it hides.
ts_full_picture()
{
    local mode=$1 overview note
    ts_shot overview
    # The stack's front member, the one of its notes that can hold the keyboard: of the note
    # windows, the one the window manager stacks highest.
    note=$(e2e_stacking_order | grep -xF -f <(e2e_note_windows) | tail -n 1)
    e2e_give_keyboard "$note"
    e2e_toggle_full_picture alt+f
    overview=$(e2e_wait_for_window '^Mirvo Full Picture$')
    ts_expect_clear "the Full Picture" overview "$overview" "$mode" rect=-40,0,40,40
    e2e_toggle_full_picture alt+f
    e2e_wait_for '! e2e_window_shown "$overview"' || e2e_fail "the Full Picture stayed"
    # The keyboard goes back to the note it came from, once the window manager has seen the
    # overview go; a window given the keyboard before then would lose it to that hand-back.
    e2e_wait_for_keyboard "$note"
}

# The library's colour popover of the folder Work, opened by a double click on its icon.
ts_library_popover()
{
    local mode=$1 y
    e2e_open_library
    read -r _ y _ <<<"$(e2e_library_place_middle "$E2E_LIBRARY" "folder $TS_FOLDER")"
    e2e_wait_for_window_at_rest "$E2E_LIBRARY"
    ts_shot library
    # The row's icon, at its left.
    e2e_open_popup xdotool mousemove --window "$E2E_LIBRARY" 28 "$y" click --repeat 2 --delay 80 1
    ts_expect_clear "the library's colour popover" library "$E2E_POPUP" "$mode" ring=2
    e2e_press Escape
    e2e_wait_for "! e2e_window_shown $E2E_POPUP" || e2e_fail "Escape left the colour popover"
    e2e_close_with_window_manager "$E2E_LIBRARY"
    e2e_wait_for "! e2e_window_shown $E2E_LIBRARY" || e2e_fail "the library stayed"
}

ts_walk()
{
    local mode=$1
    ts_tour "$mode"
    ts_jot_bar "$mode"
    ts_recording_pill "$mode"
    ts_keyword_popover "$mode"
    ts_note_popover "$mode"
    ts_reminder_and_slash "$mode"
    # Before the stack, whose strips bear the program's name as the tray icon does.
    ts_library_popover "$mode"
    ts_stack_and_peek "$mode"
    ts_full_picture "$mode"
}
