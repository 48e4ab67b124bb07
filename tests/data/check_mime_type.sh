#!/bin/sh
# Builds a MIME database of the lesson type alone with update-mime-database, which reports a
# malformed file, and checks that the database knows the type by its glob and by its first line.
# Usage: check_mime_type.sh MIME-INFO-XML; skipped (77) without shared-mime-info.
set -eu
command -v update-mime-database >/dev/null || exit 77
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mime=$data/mime
mkdir -p "$mime/packages"
cp "$1" "$mime/packages/"
# A database outside the data folders searched draws a note; this one is searched.
XDG_DATA_HOME=$data update-mime-database "$mime" 2>"$data/complaints"
if [ -s "$data/complaints" ]; then
    cat "$data/complaints"
    exit 1
fi
grep -qx '50:application/x-vellorind-lesson:\*\.vellorind' "$mime/globs2"
grep -q '\[Vellorind-Lektion\]' "$mime/magic"
grep -q '<comment xml:lang="de">Vellorind-Lektion</comment>' \
    "$mime/application/x-vellorind-lesson.xml"
echo "the lesson type reads"
