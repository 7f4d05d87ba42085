#!/bin/sh
# The text catalogue: po/bexo.pot is extracted from the sources by xgettext;
# po/<language>.po holds a language's texts.
#
#   scripts/catalogue.sh update   extract po/bexo.pot afresh and merge it into
#                                 every po/*.po (new texts come in untranslated,
#                                 texts no longer used become obsolete "#~")
#   scripts/catalogue.sh check    fail when po/bexo.pot is not what the sources
#                                 give, when a language lacks a text, holds a
#                                 text the sources no longer use, or when
#                                 msgfmt --check finds a fault
set -eu

root=$(CDPATH= cd -- "$(dirname -- "$0")/.." && pwd)
cd "$root"

# The functions that look a text up by its English text, with the argument
# that holds it (c: the context, two numbers: singular and plural).
keywords="
localized:1 localizedPlural:1,2 localizedCount:1,2 shownText:1 inContext:1c,2
lookup:1 lookupPlural:1,2
coreText:1 cardText:1 pillText:1 popoverText:1 homeText:1 settingsText:1
settingsRowText:1 reminderText:1 appText:1 journalCopy:1 notchCopy:1 shotCopy:1 onb:1 say:1
t:1 format:1 lookUp:1
"

# The app's own sources and the shot tools that picture them; tests and
# the control galleries show no texts of their own.
sources() {
    find app core ui cli platform devtools \( -name '*.cpp' -o -name '*.h' \) \
        -not -path '*/tests/*' -not -path 'devtools/shots/gallery/*' | LC_ALL=C sort
}

pot() {
    set --
    for k in $keywords; do set -- "$@" "--keyword=$k"; done
    sources | xgettext --language=C++ --from-code=UTF-8 --keyword= "$@" \
        --package-name=Bexo --add-location=file --no-wrap --sort-by-file \
        --files-from=- --output="$out"
    # The date would change the file at every run.
    sed -i '/^"POT-Creation-Date: /d' "$out"
}

# The entries alone (no header, no locations), in one order.
entries() {
    msgcat --no-location --no-wrap --sort-output "$1" | awk 'BEGIN { RS = ""; ORS = "\n\n" } NR > 1'
}

case "${1:-}" in
update)
    out=po/bexo.pot pot
    for po in po/*.po; do
        msgmerge --quiet --update --backup=none --no-wrap --no-fuzzy-matching "$po" po/bexo.pot
    done
    ;;
check)
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    out=$tmp/fresh.pot pot
    status=0
    if ! entries po/bexo.pot >"$tmp/stored" || ! entries "$tmp/fresh.pot" >"$tmp/extracted" \
        || ! diff -u "$tmp/stored" "$tmp/extracted" >"$tmp/diff"; then
        echo "po/bexo.pot is not what the sources give (run scripts/catalogue.sh update):"
        cat "$tmp/diff"
        status=1
    fi
    for po in po/*.po; do
        # Every text of the sources, translated and not fuzzy.
        if ! msgcmp "$po" "$tmp/fresh.pot" 2>"$tmp/missing"; then
            echo "$po lacks texts the app shows:"
            cat "$tmp/missing"
            status=1
        fi
        # No text the sources no longer use (obsolete entries included).
        if ! msgcmp --use-untranslated "$tmp/fresh.pot" "$po" 2>"$tmp/unused" \
            || grep -q '^#~' "$po"; then
            echo "$po holds texts the sources no longer use:"
            cat "$tmp/unused"
            grep '^#~ msgid' "$po" || true
            status=1
        fi
        if ! msgfmt --check --statistics --output-file=/dev/null "$po" 2>"$tmp/stats"; then
            status=1
        fi
        cat "$tmp/stats"
        if grep -Eq 'fuzzy|untranslated' "$tmp/stats"; then
            echo "$po has fuzzy or untranslated entries"
            status=1
        fi
    done
    exit $status
    ;;
*)
    echo "usage: $0 update|check" >&2
    exit 2
    ;;
esac
