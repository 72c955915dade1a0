#!/usr/bin/env bash
# Checks that every translucent top-level window is made so by the one rule,
# widgets/opacity/TranslucentWindow, which cuts it to its shape where no compositor runs: no other
# file that makes a window (window flags, a parentless widget) sets Qt::WA_TranslucentBackground.
# A child widget may still set it on itself: there it only leaves its background unpainted.
# Prints every such line and exits 1 when there is one.
set -uo pipefail
src=${1:-"$(dirname "$0")/../src"}
cd "$src" || exit 2

rule=widgets/opacity/TranslucentWindow.cpp
# What makes a widget a window of its own.
window_making='Qt::(Tool|Window|Dialog|Sheet|Drawer|Popup|ToolTip|SplashScreen)\b|Qt::FramelessWindowHint|setWindowFlags?\(|(QWidget|QFrame)>?\(nullptr'
status=0
while IFS= read -r file; do
    [ "$file" = "$rule" ] && continue
    grep -qE "$window_making" "$file" || continue
    found=$(grep -nE 'setAttribute\(Qt::WA_TranslucentBackground' "$file")
    if [ -n "$found" ]; then
        echo "$file makes a window and sets WA_TranslucentBackground outside TranslucentWindow:"
        echo "$found" | sed "s|^|  $file:|"
        status=1
    fi
done < <(grep -rlE 'WA_TranslucentBackground' . --include='*.cpp' --include='*.h' | sed 's|^\./||' | sort)

[ $status -eq 0 ] && echo "translucent windows: every one goes through TranslucentWindow"
exit $status
