#!/usr/bin/env bash
# Checks that a program holds none of the test drivers (tests/drivers/), whose code lives in the
# namespaces testseam and live: lists the symbols it finds. A second program that links the
# drivers shows that the check would find them.
# Usage: check-no-drivers.sh <program> <program linking the drivers>
set -euo pipefail
pattern='(^|[^A-Za-z0-9_])(testseam|live)::'
drivers() { nm -C "$1" | grep -E "$pattern" || true; }
if [ -z "$(drivers "$2")" ]; then
  echo "no driver symbol found in $2: the pattern no longer matches the drivers" >&2
  exit 1
fi
found=$(drivers "$1")
if [ -n "$found" ]; then
  echo "$1 holds $(wc -l <<<"$found") symbols of the test drivers:" >&2
  head -20 <<<"$found" >&2
  exit 1
fi
echo "$1 holds no test driver"
