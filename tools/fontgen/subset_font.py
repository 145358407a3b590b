#!/usr/bin/env python3
"""The game's own faces: Noto Sans CJK JP cut down to the characters the game writes.

A full CJK face is a 20 MB file, and every glyph the game draws touches a page
of it somewhere; the cut keeps the glyphs the game's texts use, close together
in a file of under 1 MB, under a family name of its own (the licence asks a
changed face to carry another name). Characters outside the cut still show:
the game asks for the full face after its own.

  subset_font.py chars OUT FILE...
      the characters of the UTF-8 text files, with the ASCII, Latin-1, kana,
      punctuation and full- and half-width ranges; OUT is written only when
      the set changes, so the faces are cut again only then
  subset_font.py face SOURCE INDEX FAMILY CHARS OUT
      face INDEX of the collection SOURCE, cut to the characters in CHARS,
      renamed FAMILY, written to OUT
"""
import sys

BASE_RANGES = [
    (0x20, 0x7E),      # ASCII
    (0xA0, 0xFF),      # Latin-1
    (0x2010, 0x2027),  # dashes, quotes, ellipsis
    (0x2190, 0x2193),  # arrows
    (0x2460, 0x2473),  # circled numbers
    (0x25A0, 0x25CF),  # squares, triangles, circles
    (0x2605, 0x2606),  # stars
    (0x3000, 0x30FF),  # CJK punctuation, hiragana, katakana
    (0xFF01, 0xFF9F),  # full-width forms, half-width katakana
]


def characters(files):
    chars = set()
    for first, last in BASE_RANGES:
        chars.update(chr(c) for c in range(first, last + 1))
    for name in files:
        with open(name, encoding="utf-8", errors="ignore") as f:
            chars.update(c for c in f.read() if ord(c) >= 0x20)
    return "".join(sorted(chars))


def write_chars(out, files):
    text = characters(files)
    try:
        with open(out, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(out, "w", encoding="utf-8") as f:
        f.write(text)


def cut_face(source, index, family, chars_file, out):
    from fontTools import subset
    from fontTools.ttLib import TTFont

    with open(chars_file, encoding="utf-8") as f:
        text = f.read()
    font = TTFont(source, fontNumber=int(index), lazy=False)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    cutter = subset.Subsetter(options)
    cutter.populate(text=text)
    cutter.subset(font)

    names = font["name"]
    style = names.getDebugName(2) or "Regular"
    postscript = family.replace(" ", "") + "-" + style.replace(" ", "")
    for record in list(names.names):
        if record.nameID in (16, 17, 21, 22):  # typographic family and style: one family here
            names.names.remove(record)
    for record in names.names:
        if record.nameID == 1:
            record.string = family
        elif record.nameID == 3:
            record.string = postscript + ";subset"
        elif record.nameID == 4:
            record.string = family + " " + style if style != "Regular" else family
        elif record.nameID == 6:
            record.string = postscript
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [postscript]
        top = cff.topDictIndex[0]
        top.FullName = family + " " + style
        top.FamilyName = family
    font.save(out)


def main(argv):
    if len(argv) >= 3 and argv[1] == "chars":
        write_chars(argv[2], argv[3:])
    elif len(argv) == 7 and argv[1] == "face":
        cut_face(*argv[2:])
    else:
        sys.stderr.write(__doc__)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
