#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop needs: the program, a valid
# desktop entry, document types that name each extension, and the icon.
# Usage: check-install.sh <build folder>. Exits 77 (skipped) when a checking tool is missing,
# except in CI (CI=true), which installs them.
set -euo pipefail
build=$1
for tool in desktop-file-validate xmllint update-mime-database; do
  if ! command -v "$tool" > /dev/null; then
    echo "$tool is not installed"
    [ "${CI:-}" = true ] && exit 1
    exit 77
  fi
done
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null

test -x "$prefix/bin/quorvil"
entry="$prefix/share/applications/quorvil.desktop"
desktop-file-validate "$entry"
xmllint --noout "$prefix/share/mime/packages/quorvil.xml"
xmllint --noout "$prefix/share/icons/hicolor/scalable/apps/quorvil.svg"
icon=$(sed -n 's/^Icon=//p' "$entry")
test -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg"
# One start per file: each start hands its whole command line over as one name.
test "$(sed -n 's/^Exec=//p' "$entry")" = "quorvil %f"

# The types database built from the package maps each extension to a type the entry opens.
XDG_DATA_DIRS="$prefix/share:${XDG_DATA_DIRS:-/usr/share}" update-mime-database "$prefix/share/mime"
types=$(sed -n 's/^MimeType=//p' "$entry")
for extension in qv2 qv3 ma2 maz; do
  type=$(awk -F: -v g="*.$extension" '$3 == g { print $2 }' "$prefix/share/mime/globs2")
  if [ -z "$type" ] || [[ ";$types" != *";$type;"* ]]; then
    echo "no type of the desktop entry for .$extension (found '$type')"
    exit 1
  fi
done
echo "installed and valid: $(find "$prefix" -type f | wc -l) files"
