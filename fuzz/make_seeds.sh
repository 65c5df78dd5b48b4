#!/usr/bin/env bash
# Writes the seed inputs of every fuzz target into FOLDER/<target>/, the pictures and stored
# thumbnails with the make_picture_seeds program of the fuzz build.
set -euo pipefail
out=${1:?usage: make_seeds.sh FOLDER PICTURE_SEED_PROGRAM}
picture_seeds=${2:?usage: make_seeds.sh FOLDER PICTURE_SEED_PROGRAM}

# List files (the Files, Basket and Bookmarks lists export and import these).
list=$out/list_view_load
mkdir -p "$list"
printf 'harbour^1^3^3\r\ncaf\xe9 at dusk^2^7^32\r\n  gate ^1^7^7\r\n' >"$list/exported.txt"
: >"$list/empty.txt"
printf 'a^1^2^3\nb^4^5^6\n' >"$list/lf-only.txt"
printf 'a\0b^\0^\x81\x8d^\xff\r\n\0\r\n' >"$list/nul.txt"
printf 'a\rb^1\r\n\r\nc\r\n' >"$list/cr-and-empty-line.txt"
printf 'a^1^2^3^4^5\r\nb\r\nlast line' >"$list/too-many-fields.txt"
{ head -c 3000 /dev/zero | tr '\0' 'x'; printf '^1^2^3\r\n'; } >"$list/long-line.txt"

# Pictures: the header readers and the whole load and draw start from the same files.
pictures=$out/picture_decode
"$picture_seeds" "$out/made"
mkdir -p "$pictures" "$out/picture_header" "$out/thumbnail_store" "$out/exif_block" "$out/dc_scan_filter"
mv "$out"/made/stored-*.png "$out/thumbnail_store/"
# Progressive JPEGs of every layout (and Qt's own progressive ones) for the walk of their scans;
# they stay among the pictures too.
cp "$out"/made/layout-*.jpg "$out"/made/progressive.jpg "$out"/made/camera3.jpg "$out/dc_scan_filter/"
mv "$out"/made/exif-*.tiff "$out/exif_block/"
# HEIC, AVIF and camera raw files, for the targets that read them through libheif and LibRaw.
mkdir -p "$out/heif_picture" "$out/raw_preview"
mv "$out"/made/heif-* "$out/heif_picture/"
mv "$out"/made/raw-* "$out/raw_preview/"
mv "$out"/made/* "$pictures/"
rmdir "$out/made"
cp "$pictures"/* "$out/picture_header/"
# A JPEG whose frame declares 40000 x 40000 in a few bytes, and BMP headers of absurd sizes.
printf '\xff\xd8\xff\xc2\x00\x11\x08\x9c\x40\x9c\x40\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00\xff\xd9' \
  | tee "$out/picture_header/bomb-progressive.jpg" >"$pictures/bomb-progressive.jpg"
printf 'BM\x3e\x00\x00\x00\x00\x00\x00\x00\x3e\x00\x00\x00\x28\x00\x00\x00\xff\xff\xff\x7f\xff\xff\xff\x7f\x01\x00\x18\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00' \
  | tee "$out/picture_header/huge.bmp" >"$pictures/huge.bmp"
# A lossless WebP frame and a TIFF directory that declare 16384 and 65536 pixels a side.
printf 'RIFF\x1c\x00\x00\x00WEBPVP8L\x10\x00\x00\x00\x2f\xff\xff\xff\x0f\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00' \
  | tee "$out/picture_header/huge.webp" >"$pictures/huge.webp"
printf 'II*\x00\x08\x00\x00\x00\x02\x00\x00\x01\x04\x00\x01\x00\x00\x00\x00\x00\x01\x00\x01\x01\x04\x00\x01\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00' \
  | tee "$out/picture_header/huge.tif" >"$pictures/huge.tif"

# Settings files as a host keeps the control's settings.
settings=$out/settings_file
mkdir -p "$settings"
cp "$(dirname "$0")/../demo/full-settings.ini" "$settings/full.ini"
printf '[ctlThumbViewA1]\nsounds=false\nmenuthumbnail=false\ntabthumbnailscaption=\ntabfilescaption=\n' >"$settings/demo.ini"
printf '[ctlThumbViewA1]\nPath=/home/me/Pictures\nTabHeight=420\nZoom=-1\nValue=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x7)\nParameter1=a, b\n' \
  >"$settings/typed.ini"
printf '[ctlThumbViewA1]\nTabHeight=99999\nSounds=maybe\n[other]\npath="caf\\xe9 \\\\ \\"quoted\\""\n' >"$settings/bad-values.ini"

# Texts of numbers as hosts and the control's text boxes give them.
values=$out/value_conversion
mkdir -p "$values"
for text in '12.3.4' '&H1F' '&hFFFF' '&O777' ' 1 2 3' '-2147483648.5' '2147483647.5' '32767.5' '1e308' '1D3' \
  'True' ' false ' '' '.5' '+.' '&H' '1,5' $'\t42\r\n'; do
  printf '%s' "$text" >"$values/$(printf '%s' "$text" | md5sum | cut -c1-8)"
done
