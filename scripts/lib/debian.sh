# Shared by the build scripts (sourced, not run): asking apt for missing
# packages, and Debian's source packages for the builds that compile a
# dependency themselves (scripts/windows, scripts/web).

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
apt_get=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive
         apt-get -o DPkg::Lock::Timeout=900 -qq)

# Installs those of the packages given that are not installed yet.
install_missing() {
  local missing=() package status
  for package in "$@"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  "${apt_get[@]}" update
  "${apt_get[@]}" install -y --no-install-recommends "${missing[@]}"
}

# `apt-get source` needs a deb-src entry. When apt knows none, one is added
# beside the machine's own Debian entries, naming the same archive.
enable_sources() {
  apt-get indextargets --format '$(CREATED_BY)' | grep -qx Sources && return
  local entry=/etc/apt/sources.list.d/vantrel-deb-src
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      "${as_root[@]}" tee "$entry.sources" >/dev/null
  else
    sed -n 's/^deb \(.*debian.*\)$/deb-src \1/p' /etc/apt/sources.list |
      "${as_root[@]}" tee "$entry.list" >/dev/null
  fi
  echo "Added a deb-src entry beside the Debian entries: $entry.*"
  "${apt_get[@]}" update
}

# Unpacks Debian's source package NAME=VERSION into DIR (once).
unpack_source() {
  local name=$1 version=$2 dir=$3
  [ -d "$dir" ] && return
  local work=$dir.unpacking
  rm -rf "$work" && mkdir -p "$work"
  (cd "$work" && apt-get source -qq "$name=$version" >/dev/null)
  mv "$work/$(cd "$work" && ls -d */ | head -n 1)" "$dir"
  rm -rf "$work"
}

# The source version of an installed package: the Debian source that built it.
installed_source_version() {
  dpkg-query -W -f='${source:Version}' "$1"
}

# The newest version of a source package that apt's deb-src entries offer.
newest_source_version() {
  apt-cache showsrc "$1" | sed -n 's/^Version: //p' | sort -V | tail -n 1
}

# A short key for a cached build: the sum of the texts and files given.
recipe_key() {
  cat "$@" | sha256sum | cut -c 1-12
}

# The folder that cached builds go in: NAME under /var/cache as root, under
# the user's cache folder otherwise, or the one the variable named by the
# second argument gives.
cache_folder() {
  local name=$1 override=${!2:-}
  if [ -n "$override" ]; then echo "$override"
  elif [ "$(id -u)" -eq 0 ]; then echo "/var/cache/$name"
  else echo "${XDG_CACHE_HOME:-$HOME/.cache}/$name"; fi
}
