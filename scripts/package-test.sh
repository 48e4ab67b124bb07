#!/usr/bin/env bash
# Installs the package that ./scripts/package.sh built with apt-get, runs both programs from
# their installed paths, purges the package and checks that it left nothing behind. Changes
# the machine's packages: needs root or sudo, and vellorind must not be installed already.
set -euo pipefail
cd "$(dirname "$0")/.."
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
deb=$(echo vellorind_*.deb)

# dpkg's status of vellorind: empty or "... not-installed" when it is not there.
package_status() { dpkg-query -W -f='${Status}' vellorind 2>/dev/null || true; }

# The package's paths, directories as well, that exist on the machine, one a line.
existing_paths() {
    dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|; s|/$||' | grep -v '^$' |
        while read -r path; do [ ! -e "$path" ] || echo "$path"; done
}

# Whether the machine's MIME database knows the lesson type; shared-mime-info's trigger adds it
# when the package comes and takes it away when it goes. False on a machine without one.
lesson_type_known() { grep -qx 'application/x-vellorind-lesson' /usr/share/mime/types 2>/dev/null; }

# Both programs from their installed paths: a value, the version, and the window on the
# offscreen platform, which must still run when timeout ends it (status 124); and the lesson
# type where the machine keeps a MIME database.
run_installed() {
    local answer version status=0
    answer=$(/usr/bin/vellorind-eval "X*SIN(X+1)" 0.5)
    [ "$answer" = "0.49874749330202722 esOk" ] || { echo "vellorind-eval: '$answer'"; return 1; }
    version=$(/usr/bin/vellorind --version)
    [ "$version" = "vellorind $(dpkg-deb -f "$deb" Version)" ] || { echo "'$version'"; return 1; }
    QT_QPA_PLATFORM=offscreen timeout 5 /usr/bin/vellorind || status=$?
    [ "$status" -eq 124 ] || { echo "vellorind ended early with status $status"; return 1; }
    if command -v update-mime-database >/dev/null; then
        lesson_type_known || { echo "the MIME database lacks the lesson type"; return 1; }
    fi
}

[ -f "$deb" ] || { echo "package-test.sh: no vellorind_*.deb; run scripts/package.sh" >&2; exit 1; }
case "$(package_status)" in
"" | *not-installed) ;;
*) echo "package-test.sh: vellorind is on the machine already; purge it first" >&2; exit 1 ;;
esac

before=$(existing_paths)
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$deb"
failed=0
run_installed || failed=1
$sudo env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq vellorind
after=$(existing_paths)

if [ "$before" != "$after" ]; then
    echo "left behind by the package:"
    comm -13 <(echo "$before") <(echo "$after")
    failed=1
fi
case "$(package_status)" in
"" | *not-installed) ;;
*) echo "dpkg still has vellorind: $(package_status)"; failed=1 ;;
esac
if lesson_type_known; then
    echo "the MIME database still has the lesson type"
    failed=1
fi
if [ -e /usr/bin/vellorind ]; then
    echo "/usr/bin/vellorind is still there"
    failed=1
fi
[ "$failed" -ne 0 ] || echo "package test passed: installed, ran, purged, nothing left"
exit "$failed"
