#!/usr/bin/env bash
# The time from `git clone` to the end of `bash scripts/test.sh` on a fresh
# Debian 12, with each phase of the run (set-up, builds, tests) from the time
# stamps of its output.
#
# Usage (as root): fresh_setup_time.sh [options] <repository> <commit>
#   --cpus LIST    run the whole process tree on these CPUs (taskset -c), as on
#                  a machine with that many cores; nproc inside reports them
#   --work DIR     where the systems are made (default /var/tmp/fresh-setup)
#   --command CMD  what runs in the clone instead of `bash scripts/test.sh`
#   --keep         keep the system afterwards (it takes a few GB)
#
# The system is a copy of DIR/base, made once by `debootstrap bookworm` from
# the mirror of this machine's apt sources, which it takes (updates and
# security too), as an installed Debian 12 has them. It runs in a chroot with
# /proc, /sys, /dev, /dev/pts and /dev/shm mounted and a /tmp of its own (a
# folder of DIR). The
# log, each line stamped with its second from the start, goes to
# DIR/<name>.log, and the CPU time of the whole tree is printed with the
# phases.
set -euo pipefail

cpus= work=/var/tmp/fresh-setup command='bash scripts/test.sh' keep=0
while [ $# -gt 2 ]; do
  case $1 in
    --cpus) cpus=$2; shift 2 ;;
    --work) work=$2; shift 2 ;;
    --command) command=$2; shift 2 ;;
    --keep) keep=1; shift ;;
    *) echo "fresh_setup_time: unknown option $1" >&2; exit 2 ;;
  esac
done
[ $# -eq 2 ] || { echo "usage: fresh_setup_time.sh [options] <repository> <commit>" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "fresh_setup_time: needs root (debootstrap, chroot, mount)" >&2; exit 1; }
repository=$(readlink -f "$1")
commit=$(git -C "$repository" rev-parse --verify "$2^{commit}")
name=$(git -C "$repository" rev-parse --short "$commit")${cpus:+-cpus$cpus}
root=$work/root-$name
log=$work/$name.log
mkdir -p "$work"

if [ ! -d "$work/base" ]; then
  mirror=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
  debootstrap bookworm "$work/base.partial" "${mirror:-http://deb.debian.org/debian}" >"$work/debootstrap.log" 2>&1
  mv "$work/base.partial" "$work/base"
fi

mounts_below() { awk -v r="$root/" 'index($2, r) == 1 { print $2 }' /proc/mounts | sort -r; }
cleanup() {
  local m
  for m in $(mounts_below); do umount "$m" || umount -l "$m"; done
  [ $keep -eq 1 ] || rm -rf "$root" "$work/tmp-$name"
}
trap cleanup EXIT

rm -rf "$root"
cp -a "$work/base" "$root"
rm -f "$root/etc/apt/sources.list"
cp /etc/apt/sources.list.d/*.sources "$root/etc/apt/sources.list.d/" 2>/dev/null || true
[ -f /etc/apt/sources.list ] && cp /etc/apt/sources.list "$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# No package may start a service: nothing is left running when it is unmounted.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"
mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mount --bind /dev/shm "$root/dev/shm"
mkdir -p "$work/tmp-$name"
chmod 1777 "$work/tmp-$name"
mount --bind "$work/tmp-$name" "$root/tmp"

pin=()
[ -z "$cpus" ] || pin=(taskset -c "$cpus")
start=$(date +%s.%N)
{
  echo "=== $commit${cpus:+ on CPUs $cpus}, load $(cut -d' ' -f1-3 /proc/loadavg)"
  status=0
  /usr/bin/time -f "=== CPU user %U s, system %S s, wall %e s" "${pin[@]}" bash -c '
    git clone -q "$1" "$2/root/fourbar" && git -C "$2/root/fourbar" checkout -q --detach "$3" && echo "=== cloned" &&
    chroot "$2" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
      LANG=C.UTF-8 TERM=dumb bash -c "echo === nproc \$(nproc); cd /root/fourbar && $4"' \
    _ "$repository" "$root" "$commit" "$command" 2>&1 || status=$?
  echo "=== exit $status, load $(cut -d' ' -f1-3 /proc/loadavg)"
} | python3 -u -c '
import sys, time
start = float(sys.argv[1])
for line in sys.stdin:
    sys.stdout.write("%8.1f %s" % (time.time() - start, line))
' "$start" >"$log"

# The phases, from the first line that marks each.
python3 - "$log" <<'EOF'
import re, sys

lines = []
for line in open(sys.argv[1], errors="replace"):
    m = re.match(r" *([0-9]+\.[0-9]) (.*)", line)
    if m:
        lines.append((float(m.group(1)), m.group(2)))


def first(pattern, after=-1.0):
    return next((t for t, text in lines if t > after and re.search(pattern, text)), None)


marks = [("clone", first("=== cloned")), ("set-up (apt)", first("CXX compiler identification is GNU")),
         ("normal build", first("CXX compiler identification is Clang"))]
tests = first(r"Start +1:", marks[-1][1] or 0)
fuzz = first("=== fuzz, run beside")
if fuzz is not None:
    marks += [("sanitizer configure and fuzz targets", tests), ("normal tests and fuzz runs", fuzz),
              ("rest of the sanitizer build, .deb test beside", first(r"Start +1:", fuzz))]
end = first("=== exit")
marks.append(("sanitizer tests", end))
before = 0.0
for what, t in marks:
    if t is None:
        print(f"{what:48s} (not reached)")
        continue
    print(f"{what:48s} {t - before:7.1f} s")
    before = t
deb = [text for _, text in lines if re.search(r"Test +#[0-9]+: deb_install", text)]
if deb:
    print(".deb test, beside the rest:", re.search(r"([0-9.]+) sec", deb[-1]).group(1), "s")
for _, text in lines:
    if text.startswith("=== CPU") or text.startswith("=== exit"):
        print(text)
EOF
