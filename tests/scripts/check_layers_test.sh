#!/usr/bin/env bash
# Runs scripts/check-layers.sh on a small tree of its own: clean, it passes; each include that
# breaks a rule makes it fail and name the file.
set -uo pipefail
checker="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failures=0

# One file per folder, each with an include it may have.
lay() { mkdir -p "$tree/$(dirname "$1")"; printf '#include "%s"\n' "$2" > "$tree/$1"; }
lay model/values/Date.h "QtCore/QString"
lay model/note/record/NoteRecord.h "model/values/Date.h"
lay platform/time/Clock.h "model/values/Date.h"
lay store/NoteStore.h "model/note/record/NoteRecord.h"
lay sync/CloudSync.h "store/NoteStore.h"
lay widgets/Glyphs.h "model/values/Date.h"
lay editor/textview/MirvoTextView.h "widgets/Glyphs.h"
lay objects/text/TextBoxView.h "editor/textview/MirvoTextView.h"
lay windows/manager/NoteWindowManager.h "objects/text/TextBoxView.h"
lay windows/services/NoteServices.h "store/NoteStore.h"
lay stacks/StackService.h "windows/services/NoteServices.h"
lay library/LibraryService.h "widgets/Glyphs.h"
lay library/LibraryWindow.cpp "stacks/StackService.h"
lay app/AppDelegate.cpp "library/LibraryWindow.h"

if ! out=$(bash "$checker" "$tree" 2>&1); then
    echo "FAIL: a clean tree was refused:"; echo "$out"; failures=$((failures + 1))
fi

# file | include that breaks a rule
while IFS='|' read -r file include; do
    [ -n "$file" ] || continue
    lay "$file" "$include"
    if out=$(bash "$checker" "$tree" 2>&1) || ! grep -q "$file" <<<"$out"; then
        echo "FAIL: $file including $include was not refused:"; echo "$out"
        failures=$((failures + 1))
    fi
    rm "$tree/$file"
done <<'CASES'
model/values/Bad.h|model/note/record/NoteRecord.h
platform/Bad.h|store/NoteStore.h
model/note/Bad.h|store/NoteStore.h
store/Bad.h|sync/CloudSync.h
sync/Bad.h|widgets/Glyphs.h
store/Widgets.cpp|QtWidgets/QWidget
widgets/Bad.cpp|editor/textview/MirvoTextView.h
widgets/Bad2.cpp|objects/text/TextBoxView.h
widgets/Bad3.cpp|windows/manager/NoteWindowManager.h
editor/Bad.cpp|windows/manager/NoteWindowManager.h
objects/Bad.cpp|windows/services/NoteServices.h
objects/Bad2.cpp|app/AppDelegate.h
windows/Bad.cpp|stacks/StackService.h
stacks/Bad.cpp|windows/manager/NoteWindowManager.h
stacks/Bad2.cpp|editor/textview/MirvoTextView.h
stacks/Bad3.cpp|objects/text/TextBoxView.h
stacks/Bad4.cpp|library/LibraryWindow.h
popover/Bad.cpp|app/AppDelegate.h
editor/Bad.cpp|objects/text/TextBoxView.h
editor/textview/Bad.h|objects/hosting/FloatingObjectHost.h
CASES

if [ $failures -eq 0 ]; then echo "layer rules: every rule refuses what it should"; fi
exit $((failures > 0))
