# Shared by ./play and ./test, which set $root to the checkout before reading this file.

# Installs those of packages.txt (or of the list given) that this machine lacks.
install_packages() {
  local list=${1:-$root/packages.txt}
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: install the equivalents of packages.txt yourself if the build fails." >&2
    return
  fi
  local package missing=() sudo=()
  for package in $(sed 's/#.*//' "$list"); do
    dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || sudo=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${sudo[@]}" apt-get update -qq >&2
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: progress goes to standard error, which leaves standard output to the program.
# Two builds in one folder at once would write the same files over each other, so the second waits for the first.
# The folder is the preset's in CMakePresets.json.
build() (
  preset=$1
  shift
  cd "$root"
  local folder=build
  [[ $preset == default ]] || folder=build-$preset
  mkdir -p "$folder"
  exec {lock}>"$folder/.lock"
  flock "$lock"
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" ${1:+--target "$@"} >&2
)
