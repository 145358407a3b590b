#!/bin/sh
# Brings po/en/*.po up to date with the texts the game can show.
#   tools/update_po.sh BUILD_DIR
# The marked texts of the code (tr, trf, trc, N_, NC_) come from xgettext over src/;
# the catalogues and the story come from the lab's listings (`texts AREA`),
# so the lab in BUILD_DIR must be built. Each po/en file is merged with the
# template of its area: new texts arrive untranslated, changed ones fuzzy.
# Texts translated under a context in a table are marked NC_("context", "…").
set -eu
build=${1:?usage: tools/update_po.sh BUILD_DIR}
root=$(cd "$(dirname "$0")/.." && pwd)
lab="$build/game/sorvane-lab"
out="$build/po/templates"
mkdir -p "$out"
cd "$root"

# gettext warns about every "\r"; the game's descriptions break their lines with it.
quietly() {
  status=0
  "$@" 2>"$out/stderr" || status=$?
  grep -v "should not contain the '.r' escape sequence" "$out/stderr" >&2 || true
  return $status
}

marked() {  # marked() NAME FOLDER...: the marked texts of those folders
  name=$1
  shift
  find "$@" -name '*.cpp' -o -name '*.h' | LC_ALL=C sort >"$out/$name.files"
  quietly xgettext --qt --language=C++ --from-code=UTF-8 --keyword= --keyword=tr --keyword=trf:1 --keyword=trc:1c,2 \
    --keyword=N_ --keyword=NC_:1c,2 --flag=trf:1:qt-format --add-location=file --sort-by-file --no-wrap --force-po \
    --files-from="$out/$name.files" --output="$out/$name.code.pot"
}

listed() {  # listed() AREA: the lab's listing of an area
  printf 'texts %s\n' "$1" | "$lab" >"$out/$1.pot"
}

marked core src/rules src/campaign src/story src/data src/ai src/text
marked window src/app src/view
listed catalogue
listed abilities
listed story
listed speakers
quietly msgcat --use-first --no-wrap -o "$out/core.pot" "$out/core.code.pot" "$out/speakers.pot"
cp "$out/window.code.pot" "$out/window.pot"

# Every English the catalogues hold, so that a text which moves to another
# area (its code moved from the window to the core, say) keeps its English.
quietly msgcat --use-first --no-wrap -o "$out/english.po" po/en/*.po

for area in core window catalogue abilities story; do
  po="po/en/$area.po"
  if [ -f "$po" ]; then
    quietly msgmerge --quiet --update --backup=none --no-wrap --compendium="$out/english.po" "$po" "$out/$area.pot"
    # A text the game no longer shows leaves its catalogue (git keeps its English).
    quietly msgattrib --no-obsolete --no-wrap -o "$po" "$po"
    printf '%s: ' "$po"
    quietly msgfmt --check-format --statistics -o /dev/null "$po"
  fi
done
