#!/usr/bin/env bash
# The files a desktop reads, checked by Debian's own validators, and checked to
# agree with each other: desktop-file-validate for the menu entry,
# appstreamcli (offline, pedantic: any error, warning, info or pedantic hint
# fails) for the AppStream metadata, xmllint for the MIME type's XML.
# Usage: validate_metadata.sh <resources-folder> <project-version>
set -euo pipefail
resources=$1
version=$2
desktop=$resources/fourbar.desktop
metainfo=$resources/fourbar.metainfo.xml
mime=$resources/fourbar-design.xml
fail() {
  echo "validate_metadata: FAIL: $*" >&2
  exit 1
}

# desktop-file-validate prints hints without failing; any output is a fault.
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
for line in 'Exec=fourbar %f' 'MimeType=application/x-fourbar-design;' 'Icon=fourbar' 'Type=Application' \
  'Categories=Education;Engineering;'; do
  grep -qFx "$line" "$desktop" || fail "fourbar.desktop lacks the line '$line'"
done

out=$(appstreamcli validate --no-net --pedantic --no-color "$metainfo" 2>&1) || fail "appstreamcli: $out"
[ "$out" = "✔ Validation was successful." ] || fail "appstreamcli: $out"

xmllint --noout --nonet "$mime" || fail "fourbar-design.xml is not well-formed XML"

# One value from an XML file (namespaces stripped by local-name()).
xpath() { xmllint --nonet --xpath "$2" "$1"; }
ns='http://www.freedesktop.org/standards/shared-mime-info'
mimeType=$(xpath "$mime" "string(/*[local-name()='mime-info' and namespace-uri()='$ns']/*[local-name()='mime-type']/@type)")
[ "$mimeType" = application/x-fourbar-design ] || fail "the MIME XML defines '$mimeType'"
checks=(
  "the newest release|string(/component/releases/release[1]/@version)|$version"
  "the launchable|string(/component/launchable[@type='desktop-id'])|$(basename "$desktop")"
  "the media type|string(/component/provides/mediatype)|$mimeType"
  "the binary|string(/component/provides/binary)|$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")"
  "the icon|string(/component/icon[@type='stock'])|$(sed -n 's/^Icon=//p' "$desktop")"
  "the name|string(/component/name[not(@xml:lang)])|$(sed -n 's/^Name=//p' "$desktop")"
  "the Chinese name|string(/component/name[@xml:lang='zh_TW'])|$(sed -n 's/^Name\[zh_TW\]=//p' "$desktop")"
  "the summary|string(/component/summary[not(@xml:lang)])|$(sed -n 's/^Comment=//p' "$desktop")"
  "the Chinese summary|string(/component/summary[@xml:lang='zh_TW'])|$(sed -n 's/^Comment\[zh_TW\]=//p' "$desktop")"
)
for c in "${checks[@]}"; do
  IFS='|' read -r what query want <<<"$c"
  got=$(xpath "$metainfo" "$query")
  [ "$got" = "$want" ] || fail "metainfo: $what is '$got', the desktop entry and the project say '$want'"
done
echo "validate_metadata: desktop entry, AppStream metadata and MIME type valid and agreeing"
