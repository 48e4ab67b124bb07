#!/bin/sh
# The newest release that the AppStream metadata and the package changelog name must be the
# project's version: a new version needs an entry in both.
version=$1 metainfo=$2 changelog=$3
status=0
newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[ "$newest" = "$version" ] || { echo "newest release in $metainfo: '$newest', not $version"; status=1; }
newest=$(sed -n '1s/^vellorind (\([^)]*\)).*/\1/p' "$changelog")
[ "$newest" = "$version" ] || { echo "newest entry in $changelog: '$newest', not $version"; status=1; }
exit $status
