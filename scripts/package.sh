#!/usr/bin/env bash
# Builds the Debian package vellorind_<version>_<arch>.deb in the top folder with CPack, from a
# build of its own in build-package/ with Debian's hardening flags, and checks it with lintian:
# an error fails, warnings are shown.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh package

# Debian's flags with all hardening, bind-now included; given on the command line, since CMake
# reads CXXFLAGS and LDFLAGS only when it creates the cache.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLORIND_BUILD_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build build-package -j "$(nproc)"
rm -f build-package/vellorind_*.deb vellorind_*.deb
cpack --config build-package/CPackConfig.cmake -B build-package
mv build-package/vellorind_*.deb .

deb=$(echo vellorind_*.deb)
lintian --fail-on error "$deb"
echo "built $deb"
