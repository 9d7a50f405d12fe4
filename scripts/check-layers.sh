#!/usr/bin/env bash
# Prints which folder of the program includes which, and fails when the folders include each
# other in a circle or a lower layer reaches up. The layers, from the top:
#   app/  ->  hiding/, settings/, hook/  ->  platform/ (interfaces, control model)
# with platform/win32/ implementing the interfaces and hooklib/ the input-hook library.
# Prints "PASS: ..." or "FAIL: ..." lines, like the other checks.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

folders=(app hook hiding settings platform hooklib)

# "from to" for every quoted include of one folder's file by another folder's file.
edges=$(
    find "${folders[@]}" -name '*.h' -o -name '*.cpp' -o -name '*.c' | sort | while read -r file; do
        from=$(dirname "$file")
        sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]+"([^"]+)".*/\1/p' "$file" |
            while read -r included; do
                to=$(dirname "$included")
                [ "$to" = "." ] && continue
                [ "$from" != "$to" ] && echo "$from $to"
            done
    done | sort | uniq -c | awk '{ print $2, $3, $1 }'
)

echo "Folder includes (from -> to, number of includes):"
awk '{ printf "  %-26s -> %-26s %s\n", $1, $2, $3 }' <<<"$edges"

failed=0

if loop=$(awk '{ print $1, $2 }' <<<"$edges" | tsort 2>&1 >/dev/null) && [ -z "$loop" ]; then
    echo "PASS: the folders include each other without a circle"
else
    echo "FAIL: the folders include each other in a circle:"
    sed 's/^/  /' <<<"$loop"
    failed=1
fi

# What each folder may not include, as a pattern of folders.
declare -A forbidden=(
    [platform]='^(app|hook|hiding|settings)(/|$)'
    [hook]='^(app|hiding|settings)(/|$)'
    [hiding]='^(app|hook)(/|$)'
    [settings]='^(app|hook|hiding)(/|$)'
    [hooklib]='^(app|hook|hiding|settings)(/|$)'
)
reaching_up=0
for layer in "${!forbidden[@]}"; do
    upward=$(awk -v layer="$layer" -v pattern="${forbidden[$layer]}" \
        '($1 == layer || index($1, layer "/") == 1) && $2 ~ pattern { print "  " $1 " -> " $2 }' \
        <<<"$edges")
    if [ -n "$upward" ]; then
        echo "FAIL: $layer/ reaches up:"
        echo "$upward"
        reaching_up=1
    fi
done
if [ "$reaching_up" -eq 0 ]; then
    echo "PASS: no folder reaches up to a layer above it"
else
    failed=1
fi

# The logic builds natively on Linux: only the Windows folders and the hook library's Windows
# files may include windows.h.
logic_with_windows_h=$(
    grep -rlE '#[[:space:]]*include[[:space:]]*<windows\.h>' app hook hiding settings platform |
        grep -v '/win32/' || true
)
if [ -z "$logic_with_windows_h" ]; then
    echo "PASS: the logic includes no windows.h"
else
    echo "FAIL: the logic includes windows.h:"
    sed 's/^/  /' <<<"$logic_with_windows_h"
    failed=1
fi

exit "$failed"
