"""The built package holds every picture of the areas drawn so far, at the sizes the layouts need."""

import plistlib
import re
import unittest
from collections import defaultdict

from PIL import Image

import artlib

PACKAGE = artlib.package()


def points(path):
    with Image.open(path) as image:
        return image.width / 2, image.height / 2


class Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.areas = artlib.areas()
        cls.rows = artlib.catalogue()
        cls.known = {row["path"] for row in cls.rows}
        cls.drawn = {area.name for area in cls.areas}

    def test_description_says_two_pixels_a_point(self):
        self.assertEqual(plistlib.loads((PACKAGE / "package.plist").read_bytes()), {"pixelsPerPoint": 2})

    def test_every_picture_of_a_drawn_area_is_packaged(self):
        frames = defaultdict(set)
        for row in self.rows:
            if row["area"] not in self.drawn or row["kind"] not in artlib.PICTURE_KINDS:
                continue
            if row["kind"] == "frame":
                frames[row["sheet"]].add(row["path"])
            else:
                self.assertTrue((PACKAGE / row["path"]).is_file(), f"{row['path']} of area {row['area']} is missing")
        for sheet, names in frames.items():
            listed = set(plistlib.loads((PACKAGE / sheet).read_bytes())["frames"])
            self.assertLessEqual(names, listed, f"{sheet} lacks frames")

    def test_registered_names_are_packaged_names(self):
        """A misspelt name would be built but never found by the game."""
        for area in self.areas:
            textures = {s.texture for s in area.sheets} | {p.texture.name for p in area.particles}
            for name in area.packaged_names():
                if name not in textures:
                    self.assertIn(name, self.known, f"{name} (area {area.name}) is not a packaged name")

    def test_pictures_have_their_stated_and_forced_sizes(self):
        for area in self.areas:
            for picture in area.pictures:
                with self.subTest(picture.name):
                    file = PACKAGE / picture.name
                    self.assertTrue(file.is_file())
                    self.assertEqual(points(file), (picture.width, picture.height))
                    with Image.open(file) as image:
                        self.assertEqual(image.format, "JPEG" if picture.name.endswith(".jpg") else "PNG")
                        if image.format == "PNG":
                            self.assertEqual(image.mode, "RGBA")
        for name, size in artlib.FORCED.items():
            if (PACKAGE / name).is_file():
                self.assertEqual(points(PACKAGE / name), size, name)
        for row in self.rows:
            if row["path"].endswith(".jpg") and (PACKAGE / row["path"]).is_file():
                self.assertEqual(points(PACKAGE / row["path"]), (320, 480), f"background {row['path']}")

    def test_swapped_pictures_share_a_size(self):
        """Button states and animation frames are swapped on one sprite."""
        groups = defaultdict(list)
        for row in self.rows:
            if row["kind"] != "picture":
                continue
            state = re.sub(r"^(normal|pressed) state of ", "state of ", row["shows"])
            frame = re.sub(r"frame \d+ of (\d+)", r"frames of \1", state)
            if frame != row["shows"]:
                groups[(row["area"], frame)].append(row["path"])
        for (area, what), names in groups.items():
            sizes = {points(PACKAGE / n) for n in names if (PACKAGE / n).is_file()}
            self.assertLessEqual(len(sizes), 1, f"{what}: {names} differ in size")

    def test_sheet_frames_lie_inside_their_textures(self):
        for area in self.areas:
            for sheet in area.sheets:
                body = plistlib.loads((PACKAGE / sheet.path).read_bytes())
                texture = PACKAGE / sheet.path.rpartition("/")[0] / body["texture"]
                with Image.open(texture) as image:
                    width, height = image.size
                boxes = []
                for name, frame in body["frames"].items():
                    x, y, w, h = frame["x"], frame["y"], frame["width"], frame["height"]
                    self.assertTrue(0 <= x and 0 <= y and x + w <= width and y + h <= height, f"{name} leaves {texture}")
                    boxes.append((x, y, x + w, y + h))
                for i, a in enumerate(boxes):
                    for b in boxes[i + 1:]:
                        self.assertFalse(a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3], "frames overlap")

    def test_particle_definitions_parse_and_have_their_textures(self):
        rows = [r for r in self.rows if r["kind"] == "particles" and r["area"] in self.drawn]
        for area in self.areas:
            rows += [{"path": p.path} for p in area.particles]
        for row in rows:
            body = plistlib.loads((PACKAGE / row["path"]).read_bytes())
            texture = PACKAGE / row["path"].rpartition("/")[0] / body["texture"]
            self.assertTrue(texture.is_file(), f"{row['path']}: no texture {texture.name}")
            self.assertIsInstance(body.get("maxParticles", 0), int)
            self.assertGreater(body["maxParticles"], 0)
            for key in ("startColor", "endColor", "startColorVariance", "endColorVariance"):
                if key in body:
                    self.assertEqual(len(body[key]), 4)
                    self.assertTrue(all(0 <= v <= 1 for v in body[key]))
            finite = body.get("duration", 0) != -1
            self.assertTrue(finite or body.get("emissionRate", 0) > 0)

    def test_the_package_stays_small(self):
        total = sum(f.stat().st_size for f in PACKAGE.rglob("*") if f.is_file())
        self.assertLess(total, 25 * 1024 * 1024)


if __name__ == "__main__":
    unittest.main()
