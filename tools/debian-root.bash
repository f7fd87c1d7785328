# Sourced by the tools that work in roots of the supported Debian releases (other-release,
# debian-package): the root's apt sources, the tools that make one, and how a command runs in it.
# Needs /etc/os-release read and sudo=() set by the caller.

# Installs mmdebstrap, Debian's keyring and git (debian-package takes its source from HEAD) where
# they are missing: the other release's fresh root has none of them.
install_root_tools() {
  local package tools=(mmdebstrap debian-archive-keyring git)
  for package in "${tools[@]}"; do
    dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -qx installed || {
      "${sudo[@]}" apt-get update
      "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
        "${tools[@]}"
      return
    }
  done
}

# The mirror that serves SUITE as apt is set up here.
mirror_of() {
  apt-get indextargets --format '$(RELEASE) $(SITE)' | awk -v suite="$1" '$1 == suite {print $2; exit}'
}

# root_sources RELEASE: the apt source lines of a root of RELEASE, its updates and its security
# updates, from the mirrors this machine's release uses; the other release is on the same ones.
root_sources() {
  local mirror security
  mirror=$(mirror_of "$VERSION_CODENAME")
  security=$(mirror_of "$VERSION_CODENAME-security")
  if [ -z "$mirror" ]; then
    echo "${0##*/}: apt here has no source for $VERSION_CODENAME to take a mirror from" >&2
    return 1
  fi
  echo "deb $mirror $1 main"
  echo "deb $mirror $1-updates main"
  [ -z "$security" ] || echo "deb $security $1-security main"
}

# in_root ROOT COMMAND...: runs COMMAND as root in ROOT, in mount and process namespaces of its
# own with /dev, /proc, /sys and a fresh /tmp and /run, so that nothing it mounts or starts
# outlives it, in a clean environment (with CI where set). EXTRA_MOUNTS, where set, holds pairs
# of a folder here and the place in ROOT to bind it to.
in_root() {
  local root=$1
  shift
  "${sudo[@]}" cp /etc/resolv.conf "$root/etc/resolv.conf"
  # --kill-child ends every process of the run with it.
  "${sudo[@]}" unshare --mount --pid --fork --kill-child -- bash -euc '
    root=$1 mounts=$2
    shift 2
    # A root of its own mount, as a booted system has it.
    mount --bind "$root" "$root"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
    mount -t tmpfs tmpfs "$root/run"
    set -- $mounts -- "$@"
    while [ "$1" != -- ]; do
      mkdir -p "$root$2"
      mount --bind "$1" "$root$2"
      shift 2
    done
    shift
    exec chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
      ${CI:+CI=$CI} "$@"
  ' bash "$root" "${EXTRA_MOUNTS:-}" "$@"
}
