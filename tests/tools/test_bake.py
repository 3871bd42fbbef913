#!/usr/bin/env python3
"""Tests of tools/bake: packing, the catalogue against the pages, errors naming files, and incremental runs."""
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import types
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
BAKE = os.path.join(ROOT, "tools", "bake")
PACKAGES = os.path.join(ROOT, "node_modules")

# The bake is a script without an extension: load it as a module by hand.
bake = types.ModuleType("bake")
bake.__file__ = BAKE
with open(BAKE) as _f:
    exec(compile(_f.read(), BAKE, "exec"), bake.__dict__)


def solid_svg(width, height, colour):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
            f'<rect width="{width}" height="{height}" fill="{colour}"/></svg>\n')


# Fixture: three loose pictures of distinct solid colours, an atlas of two of them and a picture-pack icon,
# one scene and settings.
FIXTURE = {
    "art/ui/red.svg": solid_svg(30, 20, "#ff0000"),
    "art/ui/green.svg": solid_svg(50, 64, "#00ff00"),
    "art/props/blue.svg": solid_svg(12, 90, "#0000ff"),
    "art/_Game/Atlases/Things.atlas.yaml": "# two pictures of ours and one of the pack\n"
                                           "sprites: [ui/red, props/blue, red-apple]\nlook: plain\n",
    "scenes/Home.yaml": "name: Home\n",
    "settings.json": '{"ads": "off"}\n',
}

TUNE = "X:1\nT:t\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nC D E F | G A B c |]\n"


class Fixture:
    def __init__(self, files):
        self.dir = tempfile.mkdtemp(prefix="bake-test-")
        self.source = os.path.join(self.dir, "content")
        self.out = os.path.join(self.dir, "out")
        for rel, text in files.items():
            self.write(rel, text)

    def write(self, rel, text):
        path = os.path.join(self.source, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)

    def run(self):
        return subprocess.run([sys.executable, BAKE, "--source", self.source, "--out", self.out, "--packages",
                               PACKAGES, "--jobs", "4"], capture_output=True, text=True)

    def catalogue(self):
        with open(os.path.join(self.out, "catalogue.json")) as f:
            return {loc["address"]: loc for loc in json.load(f)["locations"]}

    def close(self):
        shutil.rmtree(self.dir)


class PackerTest(unittest.TestCase):
    def test_places_without_overlap_inside_pages(self):
        rng = random.Random(5)
        cases = [
            [(rng.randint(1, 300), rng.randint(1, 300)) for _ in range(300)],
            [(256, 256)] * 120,  # goods: several pages
            [(1920, 1080), (1920, 1080), (30, 30)],  # screen-sized pictures get a page each
            [(2044, 2044)],  # exactly a page with its padding
        ]
        for sizes in cases:
            places, pages = bake.pack(sizes, 2048, bake.PADDING)
            p = bake.PADDING
            cells = [(page, x - p, y - p, w + 2 * p, h + 2 * p) for (page, x, y), (w, h) in zip(places, sizes)]
            for page, x, y, w, h in cells:
                self.assertGreaterEqual(min(x, y), 0)
                self.assertLessEqual(x + w, pages[page][0])
                self.assertLessEqual(y + h, pages[page][1])
                self.assertLessEqual(max(pages[page]), 2048)
            for i, a in enumerate(cells):
                for b in cells[i + 1:]:
                    if a[0] == b[0]:
                        apart = a[1] + a[3] <= b[1] or b[1] + b[3] <= a[1] or a[2] + a[4] <= b[2] or b[2] + b[4] <= a[2]
                        self.assertTrue(apart, f"{a} overlaps {b}")

    def test_refuses_a_picture_larger_than_a_page(self):
        with self.assertRaises(ValueError):
            bake.pack([(2046, 10)], 2048, bake.PADDING)


class DataTest(unittest.TestCase):
    def test_yaml_subset(self):
        cases = [
            ("a: 1\nb: [x, 'y z', 2.5]\n", {"a": 1, "b": ["x", "y z", 2.5]}),
            ("list:\n  - one\n  - {k: v, n: [1, 2]}\n", {"list": ["one", {"k": "v", "n": [1, 2]}]}),
            ("m:\n  - name: a  # comment\n    size: 3\n", {"m": [{"name": "a", "size": 3}]}),
            ("long: [a,\n  b,\n  c]\nnext: true\n", {"long": ["a", "b", "c"], "next": True}),
            ("nested:\n  deeper:\n    x: -1\n", {"nested": {"deeper": {"x": -1}}}),
        ]
        for text, expected in cases:
            self.assertEqual(bake.parse_yaml(text, "t.yaml"), expected, text)
        with self.assertRaises(bake.BakeError) as caught:
            bake.parse_yaml("a: 1\nb: [x, y\n", "t.yaml")
        self.assertIn("t.yaml:2", str(caught.exception))

    def test_addresses(self):
        cases = [
            ("art/backdrops/home.svg", ".png", "Assets/art/backdrops/home.png"),
            ("art/_Game/Sprites/Fruits.atlas.yaml", ".spriteatlas", "Assets/_Game/Sprites/Fruits.spriteatlas"),
            ("scenes/Home.yaml", ".scene", "Assets/scenes/Home.scene"),
            ("templates/kit/item.yaml", ".prefab", "Assets/templates/kit/item.prefab"),
            ("sounds/music/Menu.abc", ".ogg", "Assets/sounds/music/Menu.ogg"),
            ("text/data.txt", None, "Assets/text/data.txt"),
        ]
        for rel, extension, address in cases:
            self.assertEqual(bake.address_of(rel, extension), address)

    def test_names_found_inside_other_addresses(self):
        locations = [
            {"address": "Assets/sounds/Click.ogg", "type": "AudioClip"},
            {"address": "Assets/sounds/PlayClick.ogg", "type": "AudioClip"},
            {"address": "Assets/art/props/bear.png", "type": "Sprite"},
            {"address": "Assets/A/Toys/teddy-bear.png", "type": "Sprite"},
            {"address": "Assets/A/Toys/bear.png", "type": "Sprite"},
            {"address": "Assets/A/Toys.spriteatlas", "type": "SpriteAtlas",
             "sprites": ["Assets/A/Toys/teddy-bear.png", "Assets/A/Toys/bear.png"]},
        ]
        found = {(t, n) for t, n, _ in bake.find_ambiguous(locations)}
        self.assertEqual(found, {("AudioClip", "Click"), ("sprite", "bear")})


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.fixture = Fixture(FIXTURE)

    def tearDown(self):
        self.fixture.close()

    def test_catalogue_rects_match_the_pages(self):
        run = self.fixture.run()
        self.assertEqual(run.returncode, 0, run.stderr)
        catalogue = self.fixture.catalogue()
        colours = {"ui/red": (255, 0, 0), "ui/green": (0, 255, 0), "props/blue": (0, 0, 255)}
        sprites = {a: loc for a, loc in catalogue.items() if loc["type"] == "Sprite"}
        checked = 0
        for address, loc in sprites.items():
            name = "/".join(address[:-4].split("/")[-2:])
            if name.endswith("red-apple"):
                self.assertEqual(loc["rect"][2:], [256, 256])
                continue
            name = {"Things/red": "ui/red", "Things/blue": "props/blue"}.get(name, name)
            with open(os.path.join(self.fixture.out, loc["file"]), "rb") as f:
                width, height, rgba = bake.png_read(f.read())
            x, y, w, h = loc["rect"]
            pad = bake.PADDING
            self.assertLessEqual(x + w + pad, width)
            self.assertLessEqual(y + h + pad, height)
            # Inside the rect and in its extruded edge, straight alpha of the drawing's colour.
            for px, py in [(x, y), (x + w - 1, y + h - 1), (x - pad, y - pad), (x + w + pad - 1, y + h // 2)]:
                i = (py * width + px) * 4
                self.assertEqual(tuple(rgba[i:i + 4]), colours[name] + (255,), f"{address} at {px},{py}")
            checked += 1
        self.assertEqual(checked, 5)
        atlas = catalogue["Assets/_Game/Atlases/Things.spriteatlas"]
        self.assertEqual(atlas["labels"], ["SpriteAtlas"])
        self.assertEqual(sorted(atlas["sprites"]), sorted(
            f"Assets/_Game/Atlases/Things/{n}.png" for n in ("red", "blue", "red-apple")))
        # The atlas's sprites share their own pages; the loose ones go on the shared ui pages.
        self.assertEqual({sprites[a]["file"] for a in atlas["sprites"]}, {"pages/Things-0.png"})
        self.assertEqual(catalogue["Assets/art/ui/red.png"]["file"], "pages/ui-0.png")
        self.assertEqual(catalogue["Assets/scenes/Home.scene"]["file"], "scenes/Home.yaml")
        self.assertTrue(os.path.exists(os.path.join(self.fixture.out, "fonts", "Quicksand-Bold.ttf")))
        self.assertTrue(os.path.exists(os.path.join(self.fixture.out, "settings.json")))
        self.assertEqual(len(os.listdir(os.path.join(self.fixture.out, "licences"))), 4)
        # The picture pack ships no licence file of its own: the full text of the one that it names stands in.
        with open(os.path.join(self.fixture.out, "licences", "pictures-noto-emoji.txt")) as f:
            self.assertIn("Apache License", f.read())

    def test_a_second_run_does_nothing(self):
        self.assertEqual(self.fixture.run().returncode, 0)
        out = self.fixture.out
        stamps = {f: os.stat(os.path.join(d, f)).st_mtime_ns for d, _, fs in os.walk(out) for f in fs}
        run = self.fixture.run()
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertIn("up to date", run.stdout)
        # A touched but unchanged file is read again, and nothing is rebuilt.
        os.utime(os.path.join(self.fixture.source, "art/ui/red.svg"))
        run = self.fixture.run()
        self.assertIn("baked 0 file(s)", run.stdout)
        after = {f: os.stat(os.path.join(d, f)).st_mtime_ns for d, _, fs in os.walk(out) for f in fs}
        self.assertEqual({f: t for f, t in after.items() if not f.startswith(".")},
                         {f: t for f, t in stamps.items() if not f.startswith(".")})
        # A changed picture rebuilds its page, and a removed one leaves the catalogue.
        self.fixture.write("art/ui/green.svg", solid_svg(40, 40, "#00ff00"))
        os.unlink(os.path.join(self.fixture.source, "art/props/blue.svg"))
        self.fixture.write("art/_Game/Atlases/Things.atlas.yaml", "sprites: [ui/red]\n")
        self.assertEqual(self.fixture.run().returncode, 0)
        catalogue = self.fixture.catalogue()
        self.assertEqual(catalogue["Assets/art/ui/green.png"]["rect"][2:], [40, 40])
        self.assertNotIn("Assets/art/props/blue.png", catalogue)

    def test_an_atlas_names_its_sprites_from_their_pictures(self):
        fixture = Fixture(dict(FIXTURE, **{"art/_Game/Atlases/Spoilt.atlas.yaml": "names: B_{}_0\n"
                                                                                  "sprites: [ui/red, red-apple]\n"}))
        try:
            run = fixture.run()
            self.assertEqual(run.returncode, 0, run.stderr)
            atlas = fixture.catalogue()["Assets/_Game/Atlases/Spoilt.spriteatlas"]
            self.assertEqual(sorted(atlas["sprites"]), sorted(f"Assets/_Game/Atlases/Spoilt/B_{n}_0.png"
                                                              for n in ("red", "red-apple")))
        finally:
            fixture.close()
        for names in ("B_0", "{}_{}", "[1]"):
            with self.subTest(names=names):
                fixture = Fixture(dict(FIXTURE, **{"art/_Game/Bad.atlas.yaml": f"names: {names}\nsprites: [ui/red]\n"}))
                try:
                    run = fixture.run()
                    self.assertNotEqual(run.returncode, 0)
                    self.assertIn("Bad.atlas.yaml", run.stderr)
                finally:
                    fixture.close()

    def test_each_look_of_a_group_has_pages_of_its_own(self):
        # The silhouettes share the plain atlas's page group, but not its pages: a screen showing the plain
        # pictures alone decodes none of theirs.
        fixture = Fixture(dict(FIXTURE, **{"art/_Game/Atlases/Shadows.atlas.yaml": "pages: Things\nlook: silhouette\n"
                                                                                   "sprites: [ui/red, red-apple]\n"}))
        try:
            run = fixture.run()
            self.assertEqual(run.returncode, 0, run.stderr)
            catalogue = fixture.catalogue()
            files = lambda atlas: {catalogue[a]["file"] for a in catalogue[f"Assets/_Game/Atlases/{atlas}.spriteatlas"]
                                   ["sprites"]}
            self.assertEqual(files("Things"), {"pages/Things-0.png"})
            self.assertEqual(files("Shadows"), {"pages/Things-1.png"})
        finally:
            fixture.close()

    def test_broken_sources_name_their_file_and_line(self):
        cases = [
            ("art/ui/broken.svg", '<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">\n<rect\n',
             "broken.svg:2"),
            ("sounds/effects/Broken.abc", "X:1\nT:t\nM:4/4\nL:1/4\nK:C\nC D [[E F |]\n", "Broken.abc:6"),
            ("art/_Game/Bad.atlas.yaml", "sprites: [no-such-picture-anywhere]\n", "Bad.atlas.yaml"),
            ("settings.json", '{"ads": \n', "settings.json:2"),
        ]
        for rel, text, where in cases:
            with self.subTest(rel=rel):
                fixture = Fixture(dict(FIXTURE, **{rel: text}))
                try:
                    run = fixture.run()
                    self.assertNotEqual(run.returncode, 0)
                    self.assertIn(where, run.stderr)
                    self.assertFalse(os.path.exists(os.path.join(fixture.out, "catalogue.json")))
                finally:
                    fixture.close()


FIGURE = """name: Letter_i
use: Tracing/TracingGame
children:
  - name: Strokes
    children:
      - {name: S1, components: {Ductra.Line: {Start: [0, 0.9], End: [0, -2.4]}}}
      - {name: S2, components: {Ductra.Dot: {Start: [0, 2], End: [0, 2]}}}
"""


class FigureTest(unittest.TestCase):
    def test_a_figure_gets_its_picture_and_guide_drawn_from_its_strokes(self):
        fixture = Fixture(dict(FIXTURE, **{"templates/Tracing/Figures/Letter_i.yaml": FIGURE}))
        try:
            run = fixture.run()
            self.assertEqual(run.returncode, 0, run.stderr)
            catalogue = fixture.catalogue()
            picture, guide = catalogue["Assets/art/tracing/Letter_i.png"], catalogue["Assets/art/tracing-guides/Letter_i.png"]
            self.assertEqual(picture["file"], guide["file"])  # a figure loads one page
            self.assertIn("Assets/templates/Tracing/Figures/Letter_i.prefab", catalogue)
            with open(os.path.join(fixture.out, picture["file"]), "rb") as f:
                width, _, rgba = bake.png_read(f.read())

            def alpha(loc, units):  # the picture's alpha at a point in units from its centre, y up
                x, y, w, h = loc["rect"]
                zoom = loc["ppu"]
                px, py = x + w // 2 + int(units[0] * zoom), y + h // 2 - int(units[1] * zoom)
                return rgba[(py * width + px) * 4 + 3]

            for on in [(0, 0), (0, -2), (0, 2)]:  # the stem and the dot
                self.assertEqual(alpha(picture, on), 255, on)
                self.assertGreater(alpha(guide, on), 0, on)
                self.assertLess(alpha(guide, on), 128, on)  # faint
            for off in [(1.5, 0), (0.8, 1.2), (-1, -2.9)]:
                self.assertEqual(alpha(picture, off), 0, off)
        finally:
            fixture.close()

    def test_a_dot_has_start_equal_to_end_and_other_strokes_no_equal_points_in_a_row(self):
        for stroke in ["Ductra.Dot: {Start: [0, 2], End: [0, 2.1]}", "Ductra.Line: {Start: [0, 1], End: [0, 1]}",
                       "Ductra.Curve: {Start: [0, 1], StartTangent: [1, 1], EndTangent: [1, 1], End: [0, 0]}"]:
            with self.subTest(stroke=stroke):
                text = FIGURE.replace("Ductra.Dot: {Start: [0, 2], End: [0, 2]}", stroke)
                fixture = Fixture(dict(FIXTURE, **{"templates/Tracing/Figures/Letter_i.yaml": text}))
                try:
                    run = fixture.run()
                    self.assertNotEqual(run.returncode, 0)
                    self.assertIn("Letter_i.yaml", run.stderr)
                finally:
                    fixture.close()


class JigsawTest(unittest.TestCase):
    PICTURE = solid_svg(840, 600, "#ff0000")

    def description(self, kind, grid):
        return f"kind: {kind}\npicture: pictures/red\ngrid: {grid}\n"

    def test_the_pieces_cover_the_picture_once_with_tabs_fitting_blanks(self):
        for kind in ("random", "parts"):
            with self.subTest(kind=kind):
                fixture = Fixture(dict(FIXTURE, **{"art/pictures/red.svg": self.PICTURE,
                                                   "templates/jigsaw/JigsawRed.jigsaw.yaml":
                                                       self.description(kind, "[3, 2]")}))
                try:
                    run = fixture.run()
                    self.assertEqual(run.returncode, 0, run.stderr)
                    catalogue = fixture.catalogue()
                    self.assertIn("Assets/templates/jigsaw/JigsawRed.prefab", catalogue)
                    opaque = 0
                    for i in range(6):
                        loc = catalogue[f"Assets/art/jigsaw/JigsawRed/piece{i}.png"]
                        x, y, w, h = loc["rect"]
                        self.assertGreater(w, 280)  # room for the tabs around the cell
                        self.assertGreater(h, 300)
                        with open(os.path.join(fixture.out, loc["file"]), "rb") as f:
                            width, _, rgba = bake.png_read(f.read())
                        opaque += sum(1 for py in range(y, y + h) for px in range(x, x + w)
                                      if rgba[(py * width + px) * 4 + 3] > 128)
                    # Every tab fills a blank of its neighbour: together the pieces are the picture, give or take
                    # their soft edges.
                    self.assertAlmostEqual(opaque / (840 * 600), 1, delta=0.02)
                    with open(os.path.join(fixture.out, "templates/jigsaw/JigsawRed.yaml")) as f:
                        text = f.read()
                    self.assertIn("jigsaw/Jigsaw" + ("Random" if kind == "random" else "Parts"), text)
                finally:
                    fixture.close()

    def test_refuses_pieces_too_small_to_take_and_a_missing_picture(self):
        for desc, message in [(self.description("random", "[5, 2]"), "a child needs 1.4"),
                              (self.description("random", "[4, 3]"), "2 to 10 pieces"),
                              (self.description("slide", "[2, 2]"), "kind must be"),
                              (self.description("parts", "[2, 2]").replace("red", "blue"), "no picture")]:
            with self.subTest(desc=desc):
                fixture = Fixture(dict(FIXTURE, **{"art/pictures/red.svg": self.PICTURE,
                                                   "templates/jigsaw/JigsawRed.jigsaw.yaml": desc}))
                try:
                    run = fixture.run()
                    self.assertNotEqual(run.returncode, 0)
                    self.assertIn("JigsawRed.jigsaw.yaml", run.stderr)
                    self.assertIn(message, run.stderr)
                finally:
                    fixture.close()


class SoundTest(unittest.TestCase):
    def test_a_tune_loops_at_its_musical_length(self):
        fixture = Fixture({"sounds/music/Tune.abc": TUNE})
        try:
            run = fixture.run()
            self.assertEqual(run.returncode, 0, run.stderr)
            probe = subprocess.run(["ffprobe", "-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0",
                                    os.path.join(fixture.out, "sounds/music/Tune.ogg")], capture_output=True, text=True)
            self.assertAlmostEqual(float(probe.stdout), 4.0, places=2)  # two bars of 4/4 at 120
            loc = fixture.catalogue()["Assets/sounds/music/Tune.ogg"]
            self.assertEqual((loc["type"], loc["labels"]), ("AudioClip", ["Audios"]))
        finally:
            fixture.close()


if __name__ == "__main__":
    result = unittest.main(exit=False, verbosity=2).result
    failed = len(result.failures) + len(result.errors)
    print(f"bake: {result.testsRun - failed - len(result.skipped)} passed, {failed} failed")
    sys.exit(1 if failed or not result.wasSuccessful() else 0)
