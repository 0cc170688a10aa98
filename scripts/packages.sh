# Sourced by the other scripts: what they need of Debian 12, and how to get it.

build_packages=(cmake g++ libboost-python-dev libpython3-dev ninja-build python3)
test_packages=(clang clang-format clang-tidy libclang-rt-14-dev libgmock-dev libgtest-dev llvm-14
               locales)

install_missing() {
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}
