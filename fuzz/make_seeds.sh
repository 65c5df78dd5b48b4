#!/usr/bin/env bash
# Writes the seed inputs of the list-file fuzz target into the folder named as the argument.
set -euo pipefail
out=${1:?usage: make_seeds.sh FOLDER}
mkdir -p "$out"
printf 'harbour^1^3^3\r\ncaf\xe9 at dusk^2^7^32\r\n  gate ^1^7^7\r\n' >"$out/exported.txt"
: >"$out/empty.txt"
printf 'a^1^2^3\nb^4^5^6\n' >"$out/lf-only.txt"
printf 'a\0b^\0^\x81\x8d^\xff\r\n\0\r\n' >"$out/nul.txt"
printf 'a\rb^1\r\n\r\nc\r\n' >"$out/cr-and-empty-line.txt"
printf 'a^1^2^3^4^5\r\nb\r\nlast line' >"$out/too-many-fields.txt"
{ head -c 3000 /dev/zero | tr '\0' 'x'; printf '^1^2^3\r\n'; } >"$out/long-line.txt"
