#!/bin/sh
# check_release_notes.sh VERSION METAINFO CHANGELOG
# The newest release of the AppStream file and the newest entry of the changelog are VERSION.
set -eu
version=$1 metainfo=$2 changelog=$3
status=0

newest_release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
if [ "$newest_release" != "$version" ]; then
  echo "FAIL: the newest release in $metainfo is '$newest_release', the project is $version" >&2
  status=1
fi

newest_entry=$(sed -n '1s/^dominoes (\([^)]*\)).*/\1/p' "$changelog")
if [ "$newest_entry" != "$version" ]; then
  echo "FAIL: the newest entry of $changelog is '$newest_entry', the project is $version" >&2
  status=1
fi

[ $status -eq 0 ] && echo "release notes name $version"
exit $status
