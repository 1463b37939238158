#!/usr/bin/env bash
# Runs a command in a mount namespace of its own with a small disk to fill:
# a 64 KB tmpfs at KINOVRA_TEST_DISK, the same disk read-only at
# KINOVRA_TEST_DISK_READ_ONLY. Root mounts it; another user in a user
# namespace of its own where the kernel allows. Where no mount can be made it
# says so and exits 77, which ctest reports as skipped.
set -euo pipefail
skip() {
    echo "SKIP: no disk of the test's own: $1" >&2
    exit 77
}
if [ -z "${KINOVRA_OWN_MOUNT:-}" ]; then
    options=(--mount --propagation private)
    [ "$(id -u)" = 0 ] || options+=(--map-root-user)
    why=$(unshare "${options[@]}" true 2>&1) || skip "unshare ${options[*]}: $why"
    work=$(mktemp -d)
    # The mounts end with the namespace, so only empty folders are left here.
    trap 'rm -rf "$work"' EXIT
    KINOVRA_OWN_MOUNT="$work" unshare "${options[@]}" "$0" "$@" && status=0 || status=$?
    exit "$status"
fi

disk="$KINOVRA_OWN_MOUNT/disk"
read_only="$KINOVRA_OWN_MOUNT/read-only"
mkdir "$disk" "$read_only"
why=$(mount -t tmpfs -o size=64k,mode=0755 kinovra-test-disk "$disk" 2>&1) || skip "mount -t tmpfs: $why"
why=$( (mount --bind "$disk" "$read_only" && mount -o remount,bind,ro "$read_only") 2>&1) ||
    skip "a read-only view: $why"
export KINOVRA_TEST_DISK="$disk" KINOVRA_TEST_DISK_READ_ONLY="$read_only"
exec "$@"
