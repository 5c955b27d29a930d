"""The workshop refuses bad areas by name, never leaves half-written files, and rebuilds only what changed."""

import os
import pathlib
import plistlib
import subprocess
import sys
import tempfile
import textwrap
import unittest

from PIL import Image

import artlib

BUILD = artlib.ART / "build.py"

# An area with a picture, a background, a sheet and a particle system; "~" stands before every name.
TEMPLATE = textwrap.dedent("""
    import kit
    from kit import palette as P
    from workshop import Area

    area = Area()

    @area.picture("~a.png", 20, 10)
    def a(c):
        c.add(kit.ball(c.cx, c.cy, 4, P.RED))

    @area.picture("sub/~b.jpg", 16, 24)
    def b(c):
        c.add(kit.path(kit.rect_d(0, 0, c.w, c.h), fill=P.BLUE, stroke=None))

    area.sheet("~sheet.plist", [area.frame(f"~f{i}.png", 10 + i, 8, lambda c: c.add(kit.star(c.cx, c.cy, 6)))
                                for i in range(3)])
    area.particle_system("~burst.plist", "~burst.png", 8, lambda c: c.add(kit.sparkle_star(c.cx, c.cy, 3)),
                         maxParticles=5, duration=0.1, startColor=[1, 1, 1, 1], additive=True)
""")


def good(prefix=""):
    return TEMPLATE.replace("~", prefix)


GOOD = good()


class Workshop(unittest.TestCase):
    def setUp(self):
        self.temp = tempfile.TemporaryDirectory()
        self.addCleanup(self.temp.cleanup)
        self.areas = pathlib.Path(self.temp.name, "areas")
        self.out = pathlib.Path(self.temp.name, "out")
        self.areas.mkdir()

    def area(self, name, source):
        (self.areas / f"{name}.py").write_text(textwrap.dedent(source))

    def build(self, *areas):
        return subprocess.run(
            [sys.executable, "-B", str(BUILD), "--out", str(self.out), "--areas-dir", str(self.areas),
             "--pictures-only", "--jobs", "4", *areas],
            capture_output=True, text=True, timeout=120,
        )  # fmt: skip

    def snapshot(self):
        return {p: (p.stat().st_mtime_ns, p.stat().st_ino) for p in self.out.rglob("*") if p.is_file()}

    def test_builds_pictures_sheets_and_particles(self):
        self.area("one", GOOD)
        run = self.build()
        self.assertEqual(run.returncode, 0, run.stderr)
        with Image.open(self.out / "a.png") as a, Image.open(self.out / "sub/b.jpg") as b:
            self.assertEqual((a.format, a.mode, a.size), ("PNG", "RGBA", (40, 20)))
            self.assertEqual((b.format, b.size), ("JPEG", (32, 48)))
        sheet = plistlib.loads((self.out / "sheet.plist").read_bytes())
        self.assertEqual(sheet["texture"], "sheet.png")
        self.assertEqual({n: (f["width"], f["height"]) for n, f in sheet["frames"].items()},
                         {"f0.png": (20, 16), "f1.png": (22, 16), "f2.png": (24, 16)})  # fmt: skip
        burst = plistlib.loads((self.out / "burst.plist").read_bytes())
        self.assertEqual((burst["texture"], burst["maxParticles"], burst["additive"]), ("burst.png", 5, True))
        self.assertIsInstance(burst["duration"], float)
        self.assertTrue((self.out / "burst.png").is_file())
        self.assertEqual(plistlib.loads((self.out / "package.plist").read_bytes()), {"pixelsPerPoint": 2})

    def test_nothing_is_written_when_nothing_changed(self):
        self.area("one", GOOD)
        self.area("two", good("two_"))
        self.assertEqual(self.build().returncode, 0)
        before = self.snapshot()
        run = self.build()
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(self.snapshot(), before)
        self.assertEqual(run.stdout, "")

        # A change to one picture of one area rewrites that picture alone.
        self.area("one", GOOD.replace("P.BLUE", "P.GREEN"))
        run = self.build()
        self.assertEqual(run.returncode, 0, run.stderr)
        after = self.snapshot()
        changed = {p.relative_to(self.out).as_posix() for p in after if after[p] != before.get(p)}
        self.assertEqual(changed - {".stamps/one.json"}, {"sub/b.jpg"})

        # A lost file is noticed and drawn again.
        (self.out / "two_sheet.png").unlink()
        self.assertEqual(self.build().returncode, 0)
        self.assertTrue((self.out / "two_sheet.png").is_file())

        # A removed area takes its files along.
        (self.areas / "two.py").unlink()
        self.assertEqual(self.build().returncode, 0)
        self.assertEqual(sorted(p.name for p in self.out.glob("two_*")), [])
        self.assertTrue((self.out / "a.png").is_file())

    def test_a_name_defined_twice_stops_the_build(self):
        cases = {
            "in one area": {"one": GOOD + '\narea.picture("a.png", 4, 4, lambda c: None)\n'},
            "in two areas": {"one": GOOD, "two": good("two_").replace("two_a.png", "a.png")},
            "a frame and a picture": {"one": GOOD.replace('"f{i}.png"', '"a.png" if i == 0 else f"f{i}.png"')},
        }
        for case, modules in cases.items():
            with self.subTest(case):
                for old in self.areas.glob("*.py"):
                    old.unlink()
                for name, source in modules.items():
                    self.area(name, source)
                run = self.build()
                self.assertNotEqual(run.returncode, 0)
                self.assertIn("a.png is defined twice", run.stderr)

    def test_a_failing_drawing_stops_the_build_and_leaves_no_file(self):
        broken = GOOD + textwrap.dedent("""
            @area.picture("broken.png", 8, 8)
            def broken(c):
                raise ValueError("no such colour")
            """)
        for case, source in {"picture": broken, "frame": GOOD.replace("kit.star(c.cx", "kit.star(c.nowhere")}.items():
            with self.subTest(case):
                self.area("one", source)
                run = self.build()
                self.assertNotEqual(run.returncode, 0)
                name = "broken.png" if case == "picture" else "f"
                self.assertIn(f"drawing {name}", run.stderr)
                self.assertFalse((self.out / "broken.png").exists())
                self.assertEqual([p for p in self.out.rglob("*") if p.name.endswith(".part")], [])
                # Nothing is taken as built: the next good build draws everything.
                self.area("one", GOOD)
                self.assertEqual(self.build().returncode, 0)
                self.assertTrue((self.out / "sheet.plist").is_file())

    def test_a_drawing_of_the_wrong_size_is_refused(self):
        self.area("one", GOOD + textwrap.dedent("""
            @area.picture("pixels.png", 8, 8)
            def pixels(c):
                from PIL import Image
                return Image.new("RGBA", (10, 10))
            """))
        run = self.build()
        self.assertNotEqual(run.returncode, 0)
        self.assertIn("pixels.png", run.stderr)

    def test_only_the_named_areas_are_built(self):
        self.area("one", GOOD)
        self.area("two", good("two_"))
        run = self.build("two")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertTrue((self.out / "two_a.png").exists())
        self.assertFalse((self.out / "a.png").exists())
        self.assertNotEqual(self.build("three").returncode, 0)


class Formats(unittest.TestCase):
    def test_packing_keeps_frames_apart(self):
        from workshop import formats

        sizes = [(40, 30), (12, 90), (64, 64), (1, 1), (300, 8)] + [(17, 23)] * 20
        (width, height), places = formats.pack(sizes)
        boxes = [(x, y, x + w, y + h) for (x, y), (w, h) in zip(places, sizes)]
        for i, a in enumerate(boxes):
            self.assertTrue(a[2] <= width and a[3] <= height)
            for b in boxes[i + 1:]:
                apart = a[2] + formats.PADDING <= b[0] or b[2] + formats.PADDING <= a[0] or \
                    a[3] + formats.PADDING <= b[1] or b[3] + formats.PADDING <= a[1]
                self.assertTrue(apart, (a, b))

    def test_unknown_particle_setting_is_refused(self):
        from workshop import formats

        with self.assertRaises(ValueError):
            formats.particles_plist("t.png", {"speeed": 1})


if __name__ == "__main__":
    os.chdir(artlib.ROOT)
    unittest.main()
