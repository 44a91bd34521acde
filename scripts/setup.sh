#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running fourbar need.
# Idempotent: installs nothing when everything is present already.
# `setup.sh build` installs only what building and running need (with the
# SVG 1.1 DTD, which configuring looks for): scripts/test.sh installs the
# rest, which only the tests use, beside the normal build.
# llvm-14 brings llvm-symbolizer, without which the sanitizers cannot name a
# frame: the leak checker's own suppression of the dynamic loader's
# thread-local blocks (matched by function name) then fails, and every test
# that loads a library with thread-local storage reports a leak.
set -euo pipefail

# What building and running need. The faces are there before the build:
# the resource generator draws the legend's texts in them.
packages=(
  g++ make cmake ninja-build pkg-config
  qt6-base-dev qt6-translations-l10n qt6-tools-dev qt6-l10n-tools qt6-charts-dev qt6-svg-dev libmuparser-dev
  # Qt Charts' CMake package looks for Qt OpenGL's, which qt6-charts-dev does not pull in.
  libqt6opengl6-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev llvm-14
  fonts-arphic-uming fonts-arphic-ukai fonts-noto-cjk fonts-noto-core fonts-liberation fonts-dejavu-core
)
# What only the tests and the benchmarks use.
if [ "${1:-}" != build ]; then
  packages+=(
    dpkg-dev file
    xvfb xdotool x11-apps x11-utils imagemagick openbox
    python3 python3-ezdxf librecad libxml2-utils librsvg2-bin poppler-utils
    desktop-file-utils appstream shared-mime-info libglib2.0-bin xdg-utils libfile-mimeinfo-perl
    debootstrap
    linux-perf valgrind strace
  )
fi

# The SVG 1.1 DTD, which the SVG test reads by its path, is unpacked from
# w3c-sgml-lib's package into a cache folder rather than installed: the
# package's installation registers its 1,200 catalog entries one by one,
# half a minute of a fresh machine's set-up. apt-get download checks the
# package against the signed index, as an installation does.
svg_dtd() {
  local cache=$HOME/.cache/fourbar
  [ -f /usr/share/xml/w3c-sgml-lib/schema/dtd/REC-SVG11-20110816/svg11.dtd ] && return 0
  [ -f "$cache/w3c-sgml-lib/usr/share/xml/w3c-sgml-lib/schema/dtd/REC-SVG11-20110816/svg11.dtd" ] && return 0
  local work
  work=$(mktemp -d)
  (cd "$work" && apt-get download -qq w3c-sgml-lib 2>/dev/null) ||
    { rm -rf "$work"; echo "setup: cannot download w3c-sgml-lib (the SVG 1.1 DTD)" >&2; return 1; }
  rm -rf "$cache/w3c-sgml-lib"
  mkdir -p "$cache"
  dpkg-deb -x "$work"/w3c-sgml-lib_*.deb "$cache/w3c-sgml-lib"
  rm -rf "$work"
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  svg_dtd
  exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "setup: not root and no sudo; install: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
echo "setup: installing ${missing[*]}"
# The package lists are read again unless an earlier call did so minutes ago
# (test.sh's second call, a minute after its first).
if [ -z "$(find /var/lib/apt/lists -maxdepth 1 -name '*Release' -mmin -10 2>/dev/null | head -n1)" ]; then
  "${sudo[@]}" apt-get update -qq
fi
# dpkg does not sync every file it unpacks to the disk (a fresh machine takes
# some 60,000): only a crash of the machine during the set-up could cost one.
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
  -o Dpkg::Options::=--force-unsafe-io "${missing[@]}"
svg_dtd
