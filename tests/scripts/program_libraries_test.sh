#!/usr/bin/env bash
# The program starts without the libraries its modules bring: each is loaded with the first use
# of its module. A direct use of one of them from the program's own code would load it at every
# launch again, and shows here as a library the program needs. Qt's widgets are named first.
#   program_libraries_test.sh MIRVO_BINARY
set -euo pipefail
binary=$1
needed=$(readelf -d "$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[ -n "$needed" ] || { echo "FAIL: no libraries read from $binary"; exit 1; }
failed=0
for library in libQt6Concurrent libQt6Multimedia libQt6Network libQt6Pdf libQt6Svg libcrypto libqt6keychain libzip libtesseract; do
    if grep -q "^$library\." <<<"$needed"; then
        echo "FAIL: $binary needs $library at launch"
        failed=1
    fi
done
# Qt's widgets come first, so the loader finds most symbols at its first stop.
first=$(head -n 1 <<<"$needed")
if [[ "$first" != libQt6Widgets.* ]]; then
    echo "FAIL: $binary names $first first, not Qt's widgets"
    failed=1
fi
[ "$failed" = 0 ] && echo "the program needs none of its modules' libraries, and Qt's widgets first"
exit "$failed"
