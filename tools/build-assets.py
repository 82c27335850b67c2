#!/usr/bin/python3
"""The pictures and fonts the app reads, made small at build time from Debian's packages.

  build-assets.py [--without-layout] REPO OUT

OUT/flags/CODE.png: each flag the catalogue names, from iso-flags-png-320x240, reduced by an
exact 2 x 2 box filter to 160 x 120 (the largest a flag is drawn at on a phone-sized screen is
the winner card's crest, about 110 pixels) and stored as a palette picture. A flag of at most
256 colours keeps them all; one with more (soft edges of a coat of arms) is mapped onto 256
without dithering.
OUT/fonts/: DejaVu Sans and DejaVu Sans Bold cut down to the characters the app can show: those
of the catalogue, of the app's own texts (and its tests'), and the Latin letters a user may
type in the search field. Layout tables are kept; the hinting instructions are not (a third of
the bytes): the app asks FreeType for light hinting, which for a font without instructions is
done by FreeType's own auto-hinter. With --without-layout (the browser build, whose text library
is built without a shaper and so never reads them) the layout tables go too: a sixth of the
fonts' bytes.
Needs Debian's python3-pil and python3-fonttools.
"""
import glob
import io
import os
import re
import sys

from PIL import Image
from fontTools import subset

FLAG_DIR = '/usr/share/iso-flags-png-320x240'
FONT_DIR = '/usr/share/fonts/truetype/dejavu'
FONTS = ('DejaVuSans.ttf', 'DejaVuSans-Bold.ttf')
FLAG_FACTOR = 2
# What a user may type into the search field beyond the texts the app knows: printable ASCII,
# Latin-1, Latin Extended-A and -B, general punctuation.
TYPED = [(0x20, 0x7E), (0xA0, 0x24F), (0x2010, 0x2027), (0x20AC, 0x20AC)]


def flag_codes(repo):
    codes = set()
    for path in glob.glob(os.path.join(repo, 'assets', 'catalogue', '*.jsonl')):
        with open(path, encoding='utf-8') as f:
            codes.update(re.findall(r'"flag"\s*:\s*"([^"/.]+)"', f.read()))
    return sorted(codes)


def small_flag(path):
    """The flag reduced by the box filter, as PNG bytes."""
    picture = Image.open(path).convert('RGBA').reduce(FLAG_FACTOR)
    colours = picture.getcolors(256)
    if colours is not None:
        # At most 256 colours: a palette holds them exactly (with their alpha).
        palette = Image.new('P', picture.size)
        index = {c: i for i, (_, c) in enumerate(colours)}
        flat = bytearray(index[p] for p in picture.getdata())
        palette.putdata(flat)
        palette.putpalette([v for _, c in colours for v in c[:3]])
        palette.info['transparency'] = bytes(c[3] for _, c in colours)
        out = palette
    else:
        out = picture.quantize(256, method=Image.Quantize.FASTOCTREE, dither=Image.Dither.NONE)
    data = io.BytesIO()
    out.save(data, 'PNG', optimize=True)
    return data.getvalue()


def shown_characters(repo):
    """Code points of the catalogue's texts, the app's own and its tests' (literal or as \\u escapes)."""
    points = set()
    for lo, hi in TYPED:
        points.update(range(lo, hi + 1))
    files = glob.glob(os.path.join(repo, 'assets', 'catalogue', '*.jsonl'))
    files += glob.glob(os.path.join(repo, 'src', '**', '*.cpp'), recursive=True)
    files += glob.glob(os.path.join(repo, 'src', '**', '*.h'), recursive=True)
    # The tests' texts too (the drawing tests find where text lands by solid block glyphs).
    files += glob.glob(os.path.join(repo, 'tests', '**', '*.cpp'), recursive=True)
    for path in files:
        with open(path, encoding='utf-8') as f:
            text = f.read()
        points.update(ord(c) for c in text if ord(c) > 0x7E)
        points.update(int(h, 16) for h in re.findall(r'\\u([0-9A-Fa-f]{4})', text))
        points.update(int(h, 16) for h in re.findall(r'\\U([0-9A-Fa-f]{8})', text))
    return sorted(p for p in points if p >= 0x20)


def write(path, data):
    # Written beside and moved into place, so a build stopped half-way leaves no torn file.
    part = '%s.part%d' % (path, os.getpid())
    with open(part, 'wb') as f:
        f.write(data)
    os.replace(part, path)


def main(repo, out, layout=True):
    os.makedirs(os.path.join(out, 'flags'), exist_ok=True)
    os.makedirs(os.path.join(out, 'fonts'), exist_ok=True)
    for code in flag_codes(repo):
        src = os.path.join(FLAG_DIR, code + '.png')
        if os.path.isfile(src):  # the ones the package lacks are painted by the app
            write(os.path.join(out, 'flags', code + '.png'), small_flag(src))
    options = subset.Options()
    options.layout_features = ['*']
    options.name_IDs = ['*']
    options.notdef_outline = True
    options.hinting = False
    options.drop_tables += ['FFTM']  # a font editor's timestamps, nothing a renderer reads
    if not layout:
        options.drop_tables += ['GDEF', 'GPOS', 'GSUB', 'MATH']
    points = shown_characters(repo)
    for name in FONTS:
        font = subset.load_font(os.path.join(FONT_DIR, name), options)
        cutter = subset.Subsetter(options)
        cutter.populate(unicodes=points)
        cutter.subset(font)
        data = io.BytesIO()
        subset.save_font(font, data, options)
        write(os.path.join(out, 'fonts', name), data.getvalue())
    write(os.path.join(out, 'stamp'), b'')


if __name__ == '__main__':
    args = sys.argv[1:]
    layout = '--without-layout' not in args
    args = [a for a in args if a != '--without-layout']
    if len(args) != 2:
        sys.exit('usage: build-assets.py [--without-layout] REPO OUT')
    main(args[0], args[1], layout)
