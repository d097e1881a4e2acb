# X displays that are the tests' own. A display number is free only when nobody answers on it:
# neither by its socket and lock file in /tmp nor by its abstract socket (@/tmp/.X11-unix/XN),
# which Xlib tries first and which lies in the network namespace, shared by a root, a container
# or a private /tmp with the host (the kernel lists its sockets in /proc/net/unix).
# Sourced: source "${ROOT}/scripts/display-lib.sh"
# shellcheck shell=bash

# _abstract_x_sockets N: the inodes of the sockets that listen on display N's abstract name.
_abstract_x_sockets() {
  [[ -r /proc/net/unix ]] || return 1
  # Flags, ..., inode, name: a listening socket's flags are 00010000.
  awk -v name="@/tmp/.X11-unix/X$1" '$4 == "00010000" && $8 == name { print $7 }' /proc/net/unix
}

# x_display_answered N: something answers on display N, or may: its socket or lock file is in
# /tmp, a socket listens on its abstract name, or the kernel's list of sockets cannot be read.
x_display_answered() {
  [[ -e "/tmp/.X11-unix/X$1" || -e "/tmp/.X$1-lock" ]] && return 0
  local inodes
  inodes=$(_abstract_x_sockets "$1") || return 0
  [[ -n "${inodes}" ]]
}

# free_x_display FROM: the first display number from FROM on that nobody answers on.
free_x_display() {
  local n=$1
  while x_display_answered "${n}"; do
    n=$((n + 1))
  done
  echo "${n}"
}

# x_display_held_by PID N: the process PID holds the socket that listens on display N's abstract
# name, where Xlib's clients go first: a server started for a test proves so that its display
# is its own, and not another's that shares the name.
x_display_held_by() {
  local inode
  # One at most: a name is bound once in a namespace.
  inode=$(_abstract_x_sockets "$2") || return 1
  [[ -n "${inode}" ]] \
    && find "/proc/$1/fd" -lname "socket:\[${inode}\]" 2>/dev/null | grep -q .
}
