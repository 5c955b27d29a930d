"""Checks the language files: the entry grammar, the same keys in both, every key the drawing menus look up, and
Japanese that is really Japanese. Checks the package's copies too when BRELO_ASSETS_DIR is set."""

import os
import re
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LANGUAGES = ("en.txt", "jp.txt")

# Keys looked up by the pens menu (its titles, under both spellings of the two-colour pen), the stamps menu and the
# save menu (its title and its four share buttons).
KEYS = {
    "Pencil",
    "Highlighter",
    "Two-color pen",
    "Two-color Pen",
    "Chalk",
    "Color Pen",
    "Stamp",
    "Save and share",
    "Album",
    "Twitter",
    "Facebook",
    "Mail",
}

# One entry a line; neither key nor value may hold a double quote or a semicolon (the reader cuts there) or be empty
# (the reader would store nothing).
ENTRY = re.compile(r'"([^";]+)" = "([^";]+)";')
JAPANESE = re.compile(r"[\u3040-\u30ff\u4e00-\u9fff]")


def parse(path):
    """The file's entries as (key, value) pairs; raises ValueError naming the first line that is not an entry."""
    text = path.read_bytes().decode("utf-8")
    if text.startswith("\ufeff"):
        raise ValueError(f"{path.name}: byte order mark")
    entries = []
    for number, line in enumerate(text.splitlines(), 1):
        if not line.strip():
            continue
        match = ENTRY.fullmatch(line)
        if not match:
            raise ValueError(f"{path.name}:{number}: not an entry: {line!r}")
        entries.append(match.groups())
    return entries


class LanguageFiles(unittest.TestCase):
    def folders(self):
        folders = [ROOT / "art" / "text"]
        if os.environ.get("BRELO_ASSETS_DIR"):
            folders.append(Path(os.environ["BRELO_ASSETS_DIR"]))
        return folders

    def test_files_parse_with_unique_keys_and_match(self):
        for folder in self.folders():
            with self.subTest(str(folder)):
                tables = {}
                for name in LANGUAGES:
                    entries = parse(folder / name)
                    keys = [key for key, _ in entries]
                    self.assertEqual(len(keys), len(set(keys)), f"{name} repeats a key")
                    tables[name] = dict(entries)
                self.assertEqual(set(tables["en.txt"]), set(tables["jp.txt"]))
                self.assertLessEqual(KEYS, set(tables["en.txt"]), "keys the menus look up")

    def test_values_read_naturally(self):
        en = dict(parse(ROOT / "art" / "text" / "en.txt"))
        jp = dict(parse(ROOT / "art" / "text" / "jp.txt"))
        for key in KEYS:
            with self.subTest(key):
                self.assertRegex(en[key], r"^[A-Za-z][A-Za-z -]*$")
                self.assertRegex(jp[key], JAPANESE)
                self.assertEqual(jp[key], jp[key].strip())
        # The two spellings of the two-colour pen are one title.
        self.assertEqual(en["Two-color pen"], en["Two-color Pen"])
        self.assertEqual(jp["Two-color pen"], jp["Two-color Pen"])


if __name__ == "__main__":
    unittest.main()
