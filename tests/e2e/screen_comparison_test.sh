#!/usr/bin/env bash
# The screenshots' comparison (differing_pixels in lib.sh) counts the pixels that differ, whole,
# with this machine's own ImageMagick: one pixel a level apart is one (7.1.2's -metric AE says
# 0.00392157), 961 pixels 20 levels apart are 961 (7.1.2: 75.3725), within a fuzz none, a count
# of a million or more whole (ImageMagick 6: 1.5e+06); images of two sizes, or no image, give no
# count. The game is not run.
source "$(dirname "$0")/lib.sh" "$1"

# image NAME SIZE COLOUR [DRAWING...]: NAME.png in WORK, of that size and colour, each drawing
# filled with the colour before it ("rgb(1,1,1) point 5,5").
image() {
  local name=$1 size=$2 colour=$3
  shift 3
  local -a drawn=()
  while [[ $# -ge 2 ]]; do
    drawn+=(-fill "$1" -draw "$2")
    shift 2
  done
  convert -size "${size}" "xc:${colour}" "${drawn[@]}" "${WORK}/${name}.png"
}

main() {
  image black 100x100 black
  image wide 200x100 black
  image one_level 100x100 black 'rgb(1,1,1)' 'point 5,5'
  image dark_square 100x100 black 'rgb(20,20,20)' 'rectangle 10,10 40,40'
  image red_square 100x100 black 'rgb(128,0,0)' 'rectangle 10,10 19,19'
  image large_black 1000x1500 black
  image large_white 1000x1500 white black 'point 0,0'
  : >"${WORK}/empty.png"
  # label | the two images | compare's options | the count
  local label a b options expected got
  while IFS='|' read -r label a b options expected; do
    read -r -a options <<<"${options}"
    got=$(differing_pixels "${WORK}/${a}.png" "${WORK}/${b}.png" "${options[@]}")
    [[ "${got}" == "${expected}" ]] \
      || fail "${label}: differing_pixels ${a} ${b} ${options[*]} gave '${got}', not '${expected}'"
  done <<'CASES'
the same image|black|black||0
one pixel one level apart|black|one_level||1
961 pixels 20 levels apart|black|dark_square||961
the same within a fuzz of 10 %|black|dark_square|-fuzz 10%|0
beyond a fuzz of 5 %|black|dark_square|-fuzz 5%|961
100 pixels of half red beyond a fuzz of 10 %|black|red_square|-fuzz 10%|100
1499999 of 1500000 pixels|large_black|large_white||1499999
images of two sizes|black|wide||
no image|black|empty||
CASES
  local version
  version=$(compare -version | sed -n 's/^Version: ImageMagick \([^ ]*\).*/\1/p')
  echo "screen comparison, ImageMagick ${version}: ok"
}

main "$@"
