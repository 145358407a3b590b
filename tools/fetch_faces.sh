#!/usr/bin/env bash
# Re-draws the vendored faces under assets/faces/ from the DiceBear "Lorelei"
# avatar style (design by Lisa Wischofsky, CC0 1.0; code MIT) as published on
# npm, so the faces can be reproduced and new ones added. The build never runs
# this: it reads only the committed SVGs.
#
#   tools/fetch_faces.sh            draw every face × expression in assets/art/faces.txt
#
# Writes assets/faces/<stem><expression>.svg, one plain SVG each (paths on a
# 980 × 980 view box, no metadata, no masks), for expressions 0..2. The packages
# are installed into a temporary folder that is removed afterwards; nothing
# from npm stays in the tree.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=("@dicebear/core@9.4.3" "@dicebear/lorelei@9.4.3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && npm init -y >/dev/null && npm install --silent --no-audit --no-fund "${PACKAGES[@]}" >/dev/null)

mkdir -p assets/faces
rm -f assets/faces/*.svg
cp assets/art/faces.txt "$work/faces.txt"
cat >"$work/draw.mjs" <<'JS'
import { createAvatar } from '@dicebear/core';
import * as lorelei from '@dicebear/lorelei';
import fs from 'fs';

const [tablePath, outDir] = process.argv.slice(2);
const expressions = 3;
const moods = Array.from({ length: expressions }, () => ({}));
const faces = [];
const options = (words, where) => {
  const out = {};
  for (const word of words) {
    const m = /^(?:(\d)\.)?(\w+)=([\w]+)$/.exec(word);
    if (!m) throw new Error(`${where}: cannot read "${word}"`);
    out[m[1] === undefined ? m[2] : `${m[1]}.${m[2]}`] = m[3];
  }
  return out;
};
fs.readFileSync(tablePath, 'utf8').split('\n').forEach((line, i) => {
  const words = line.replace(/#.*/, '').trim().split(/\s+/).filter(Boolean);
  const where = `faces.txt:${i + 1}`;
  if (words[0] === 'mood') moods[Number(words[1])] = options(words.slice(2), where);
  else if (words[0] === 'face') faces.push({ stem: words[1], look: options(words.slice(2), where) });
  else if (words.length && words[0] !== 'picture') throw new Error(`${where}: unknown line`);
});

// Every extra off unless the table asks for it, so no seed decides anything.
const extras = ['earrings', 'glasses', 'freckles', 'hairAccessories', 'beard'];
for (const { stem, look } of faces) {
  for (let e = 0; e < expressions; ++e) {
    const chosen = { ...moods[e] };
    for (const [key, value] of Object.entries(look)) {
      const m = /^(\d)\.(\w+)$/.exec(key);
      if (!m) { if (!(key in moods[e])) chosen[key] = value; }
      else if (Number(m[1]) === e) chosen[m[2]] = value;
    }
    const opts = { seed: stem };
    for (const [key, value] of Object.entries(chosen)) opts[key] = [value];
    for (const extra of extras) opts[`${extra}Probability`] = extra in chosen ? 100 : 0;
    let svg = createAvatar(lorelei, opts).toString();
    // Plain SVG: the credit lives in AUTHORS.txt, and the view box mask clips nothing.
    svg = svg.replace(/<metadata[\s\S]*?<\/metadata>/, '')
             .replace(/<mask id="viewboxMask">[\s\S]*?<\/mask>/, '')
             .replace(' mask="url(#viewboxMask)"', '');
    fs.writeFileSync(`${outDir}/${stem}${e}.svg`, svg + '\n');
  }
}
console.log(`${faces.length * expressions} faces written to ${outDir}`);
JS
(cd "$work" && node draw.mjs faces.txt "$OLDPWD/assets/faces")
