# Shared by run, test and .ci/run. Source it from the project's root.

# install_packages GROUP...: installs what is missing of those groups of scripts/packages.txt.
install_packages() {
  local group package wanted=() missing=() sudo=()
  for group in "$@"; do
    mapfile -t -O "${#wanted[@]}" wanted < <(sed -n "/^\[$group\]/,/^$/{/^[a-z]/p}" scripts/packages.txt)
  done
  if ! command -v apt-get >/dev/null; then
    echo "There is no apt here. If the build fails, install your system's form of: ${wanted[*]}" >&2
    return
  fi
  for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}" >&2
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build [TARGET...]: brings the folder build/ up to date.
build() {
  [[ -f build/build.ninja ]] || cmake -S . -B build -G Ninja
  cmake --build build ${1:+--target "$@"}
}
