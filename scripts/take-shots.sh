#!/usr/bin/env bash
# Renders the app's views to PNG files for looking at them: every family of
# shots below, off screen and on throwaway data (the user's settings and
# journal are never read or written).
#
#   scripts/take-shots.sh [-b BUILD_DIR] [-o OUT_DIR] [-j JOBS] [FAMILY...]
#
# BUILD_DIR is a build configured with -DBEXO_BUILD_SHOTS=ON (default
# build/release; `make shots` configures it), OUT_DIR the root of the
# pictures (default build/shots). Without FAMILY every family is
# taken; `scripts/take-shots.sh --list` names them. The programs a family
# runs are built first (they are left out of the default build).
set -euo pipefail

build_dir=build/release
out=build/shots
jobs=$(nproc)

# One row per run: family, program, arguments. {out} is OUT_DIR; a row that
# names {lang} runs once in English and once in Spanish.
shots_table() {
  cat <<'EOF'
popover        bexo-shots                -BexoPopoverFitShot {out}/{lang} {lang}
confirm        bexo-confirm-shots        {out}/{lang} {lang}
notice         bexo-notice-shots         {out}/{lang} {lang}
settings       bexo-settings-shots       {out}/{lang} {lang}
detail         bexo-detail-shots         {out}/{lang} {lang}
settings-rows  bexo-settings-rows-shots  {out}/{lang} {lang}
water          bexo-water-shots          {out}/{lang} {lang}
statusbar      bexo-statusbar-sheet      {out}/statusbar.png
controls       bexo-controls-gallery     {out}/controls
field          bexo-field-shots          {out}/field
cards          bexo-cards-shots          {out}/cards/{lang} {lang}
home           bexo-home-shots           {out}/home/{lang} {lang}
notch          bexo-notch-shots          {out}/notch {lang}
pill           bexo-pill-shots           {out}/pill {lang}
widget-shapes  bexo-widget-shapes        {out}/widget-shapes.png
screens        bexo-screen-shots         {out}/screens
toast          bexo-toast-sheet          {out}/toast.png
journal        bexo-shots                -BexoJournalShot {out}/journal
journal-dark   bexo-journal-shots        {out}/journal-dark dark
onboarding     bexo-onboarding-shots     {out}/onboarding/{lang} {lang}
EOF
}

usage() {
  sed -n '2,/^set /{/^#/s/^# \{0,1\}//p}' "$0"
}

while getopts "b:o:j:h-:" option; do
  case "$option" in
    b) build_dir=$OPTARG ;;
    o) out=$OPTARG ;;
    j) jobs=$OPTARG ;;
    -) case "$OPTARG" in
         list) shots_table | awk '{ print $1 }' | uniq; exit 0 ;;
         help) usage; exit 0 ;;
         *) echo "take-shots: unknown option --$OPTARG" >&2; exit 2 ;;
       esac ;;
    h) usage; exit 0 ;;
    *) usage >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  echo "take-shots: $build_dir is not a configured build (make shots makes one)" >&2
  exit 2
fi
if ! grep -q '^BEXO_BUILD_SHOTS:BOOL=ON$' "$build_dir/CMakeCache.txt"; then
  echo "take-shots: $build_dir builds no screenshot programs (configure it with -DBEXO_BUILD_SHOTS=ON)" >&2
  exit 2
fi

families=" $* "
known=" $(shots_table | awk '{ print $1 }' | tr '\n' ' ') "
for family in "$@"; do
  if [[ "$known" != *" $family "* ]]; then
    echo "take-shots: no shot family \"$family\"; --list names them" >&2
    exit 2
  fi
done

wanted() {
  [ "$families" = "  " ] || [[ "$families" == *" $1 "* ]]
}

# The programs of the chosen families, built in one go.
targets=$(shots_table | while read -r family program _; do
  if wanted "$family"; then echo "$program"; fi
done | sort -u)
# shellcheck disable=SC2086
cmake --build "$build_dir" -j "$jobs" --target $targets

# The live probes (the break screen and the pill beside the popover) print
# their pictures on standard output by design: they are filed in the
# program's output folder (its first argument that is a folder). A program whose folder is missing printed them
# because it could not write them: that is a failure, not a picture.
frames=$(mktemp)
trap 'rm -f "$frames"' EXIT
file_frames() {
  local folder=$1 line name=
  while IFS= read -r line; do
    case $line in
    "SHOTB64 "*)
      name=${line#SHOTB64 }
      case $name in */* | .* | "") echo "take-shots: a frame named '$name' was refused" >&2; return 1 ;; esac
      : >"$folder/$name.b64" ;;
    SHOTB64END)
      base64 -d "$folder/$name.b64" >"$folder/$name" || return 1
      rm -f "$folder/$name.b64"
      echo "WROTE $folder/$name" >&2
      name= ;;
    *) [ -z "$name" ] || printf '%s\n' "$line" >>"$folder/$name.b64" ;;
    esac
  done <"$frames"
}
run() {
  echo "shots: $*"
  QT_QPA_PLATFORM=offscreen "$@" >"$frames"
  grep -q '^SHOTB64 ' "$frames" || return 0
  local argument
  for argument in "${@:2}"; do
    if [ -d "$argument" ]; then
      file_frames "$argument"
      return
    fi
  done
  echo "take-shots: $1 could not write its files:" $(sed -n 's/^SHOTB64 //p' "$frames") >&2
  return 1
}

shots_table | while read -r family program arguments; do
  wanted "$family" || continue
  arguments=${arguments//\{out\}/$out}
  if [[ "$arguments" == *"{lang}"* ]]; then
    for lang in en es; do
      # shellcheck disable=SC2086
      run "$build_dir/devtools/shots/$program" ${arguments//\{lang\}/$lang}
    done
  else
    # shellcheck disable=SC2086
    run "$build_dir/devtools/shots/$program" $arguments
  fi
done
