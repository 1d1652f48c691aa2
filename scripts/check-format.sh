#!/usr/bin/env bash
# Checks that the C++ sources keep the style of .clang-format, with the clang-format of Debian 12
# (version 14; another version formats some constructs differently): lists the files that drift
# and fails when there are any. `--fix` formats them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
format=clang-format-14
if ! "$format" --version 2>/dev/null | grep -q 'version 14\.'; then
  echo "check-format: $format is missing (scripts/install-deps.sh installs it)" >&2
  exit 2
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  "$format" -i "${files[@]}"
  exit 0
fi
# One run over every file; it names each file that drifts at its first difference.
mapfile -t drift < <("$format" --dry-run --ferror-limit=1 "${files[@]}" 2>&1 |
                     sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' |
                     sort -u)
if ((${#drift[@]})); then
  echo "${#drift[@]} of ${#files[@]} sources drift from .clang-format" \
       "(scripts/check-format.sh --fix formats them):" >&2
  printf '  %s\n' "${drift[@]}" >&2
  exit 1
fi
echo "All ${#files[@]} sources keep .clang-format"
