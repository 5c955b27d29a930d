"""Builds the package: finds the area modules, draws what is out of date in parallel, packs sheets, writes stamps.

An area is out of date when its key (a hash of its module, the kit and the workshop) differs from its stamp, or a
file it wrote is missing. Within an out-of-date area every picture is drawn again, but only a picture whose drawing
changed is rasterised and written.
"""

from __future__ import annotations

import contextlib
import fcntl
import hashlib
import importlib
import importlib.util
import json
import multiprocessing
import os
import pathlib
import shutil
import sys
from dataclasses import dataclass, field

from . import formats, render
from .area import Area, DuplicateName, Picture

ART = pathlib.Path(__file__).resolve().parent.parent
STAMPS = ".stamps"


class BuildError(Exception):
    pass


def _sources_hash(paths: list[pathlib.Path]) -> str:
    digest = hashlib.sha256()
    for path in paths:
        digest.update(str(path.relative_to(path.parent.parent)).encode())
        digest.update(path.read_bytes())
    return digest.hexdigest()


def shared_sources() -> list[pathlib.Path]:
    return sorted((ART / "workshop").glob("*.py")) + sorted((ART / "kit").rglob("*.py"))


def load_areas(areas_dir: pathlib.Path) -> list[Area]:
    """Imports every area module of the folder; refuses a name registered twice anywhere."""
    if str(ART) not in sys.path:
        sys.path.insert(0, str(ART))
    areas = []
    owner: dict[str, str] = {}
    for path in sorted(areas_dir.glob("*.py")):
        if path.name.startswith("_"):
            continue
        name = path.stem
        found = importlib.util.spec_from_file_location(f"art_area_{name}", path)
        module = importlib.util.module_from_spec(found)
        try:
            found.loader.exec_module(module)
        except DuplicateName as duplicate:
            raise BuildError(f"{duplicate} is defined twice in area {name}") from None
        except Exception as error:
            raise BuildError(f"area {name} failed to load: {type(error).__name__}: {error}") from error
        area = getattr(module, "area", None)
        if not isinstance(area, Area):
            raise BuildError(f"area module {path.name} defines no `area = Area()`")
        area.bind(name)
        area.source = path
        for packaged in area.packaged_names():
            if packaged in owner:
                raise BuildError(f"{packaged} is defined twice: in areas {owner[packaged]} and {name}")
            owner[packaged] = name
        areas.append(area)
    return areas


# The pictures being built, set before the worker processes fork so that they inherit the drawing functions.
_registry: dict[str, Picture] = {}


def _work(job: tuple[str, str, str | None, bool]):
    """In a worker: draws one picture; rasterises it unless its drawing matches the old hash.

    Returns (name, hash, image bytes or None when unchanged, error or None)."""
    name, output, old_hash, keep_image = job
    picture = _registry[name]
    try:
        digest, drawing = render.draw(picture)
        if digest == old_hash and (output is None or os.path.exists(output)) and not keep_image:
            return name, digest, None, None
        image = render.rasterise(picture, drawing)
        data = render.encode(image, picture.name if output else ".png")
        if output:
            render.write_atomically(pathlib.Path(output), data)
            return name, digest, b"" if not keep_image else data, None
        return name, digest, data, None
    except render.DrawingFailed as failure:
        return name, None, None, str(failure)
    except Exception as error:
        return name, None, None, f"drawing {name} failed: {type(error).__name__}: {error}"


@dataclass
class Stamp:
    key: str = ""
    outputs: dict[str, str] = field(default_factory=dict)  # packaged file -> content hash
    frames: dict[str, str] = field(default_factory=dict)  # frame name -> drawing hash

    @staticmethod
    def read(path: pathlib.Path) -> Stamp:
        try:
            data = json.loads(path.read_text())
            return Stamp(data["key"], data["outputs"], data.get("frames", {}))
        except (OSError, ValueError, KeyError):
            return Stamp()

    def write(self, path: pathlib.Path) -> None:
        text = json.dumps({"key": self.key, "outputs": self.outputs, "frames": self.frames}, indent=0, sort_keys=True)
        render.write_atomically(path, text.encode())


@dataclass
class Report:
    rebuilt: list[str] = field(default_factory=list)  # areas that were out of date
    written: list[str] = field(default_factory=list)  # packaged files written


def _write_if_changed(path: pathlib.Path, data: bytes, report: Report, out: pathlib.Path) -> None:
    if path.exists() and path.read_bytes() == data:
        return
    render.write_atomically(path, data)
    report.written.append(str(path.relative_to(out)))


@contextlib.contextmanager
def _exclusive(out: pathlib.Path):
    """One build at a time writes a package (several presets share one)."""
    (out / STAMPS).mkdir(parents=True, exist_ok=True)
    with open(out / STAMPS / "lock", "a") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        yield


def build(
    out: pathlib.Path,
    areas_dir: pathlib.Path = ART / "areas",
    only: list[str] | None = None,
    jobs: int = 8,
    hooks: bool = True,
) -> tuple[list[Area], Report]:
    out.mkdir(parents=True, exist_ok=True)
    with _exclusive(out):
        return _build(out, areas_dir, only, jobs, hooks)


def _build(out, areas_dir, only, jobs, hooks) -> tuple[list[Area], Report]:
    areas = load_areas(areas_dir)
    known = {a.name for a in areas}
    for name in only or []:
        if name not in known:
            raise BuildError(f"no area {name} (areas: {', '.join(sorted(known))})")
    chosen = [a for a in areas if not only or a.name in only]
    shared = _sources_hash(shared_sources())
    report = Report()
    _forget_removed_areas(out, areas)

    stale: list[tuple[Area, str, Stamp]] = []
    for area in chosen:
        key = hashlib.sha256((shared + _sources_hash([area.source])).encode()).hexdigest()
        stamp = Stamp.read(out / STAMPS / f"{area.name}.json")
        if stamp.key != key or not all((out / name).exists() for name in stamp.outputs):
            stale.append((area, key, stamp))

    if stale:
        _rebuild(out, stale, jobs, report)
    _write_if_changed(out / "package.plist", formats.package_plist(), report, out)
    if hooks:
        _run_hooks(out, jobs, report)
    return areas, report


def _forget_removed_areas(out: pathlib.Path, areas: list[Area]) -> None:
    """Takes the files of an area module that no longer exists out of the package."""
    known = {a.name for a in areas}
    claimed = {name for a in areas for name in a.packaged_names()}
    for path in (out / STAMPS).glob("*.json"):
        if path.stem not in known:
            for name in set(Stamp.read(path).outputs) - claimed:
                (out / name).unlink(missing_ok=True)
            path.unlink()


def _remove_partial_files(out: pathlib.Path) -> None:
    """Temporary files of a build that was stopped (they never carry a packaged name)."""
    for partial in out.rglob(".*.part"):
        partial.unlink(missing_ok=True)


def _rebuild(out: pathlib.Path, stale: list[tuple[Area, str, Stamp]], jobs: int, report: Report) -> None:
    _remove_partial_files(out)
    _registry.clear()
    work = []
    for area, _, stamp in stale:
        report.rebuilt.append(area.name)
        for picture in area.pictures + [p.texture for p in area.particles]:
            _registry[picture.name] = picture
            work.append((picture.name, str(out / picture.name), stamp.outputs.get(picture.name), False))
        for sheet in area.sheets:
            for frame in sheet.frames:
                _registry[frame.name] = frame
                work.append((frame.name, None, stamp.frames.get(frame.name), False))

    standalone = {name for name, output, _, _ in work if output}
    results = {}
    if len(work) <= 2 or jobs <= 1:
        outcomes = map(_work, work)
    else:
        pool = multiprocessing.get_context("fork").Pool(min(jobs, len(work)))
        outcomes = pool.imap_unordered(_work, work, chunksize=1)
    try:
        for name, digest, data, error in outcomes:
            if error:
                raise BuildError(error)
            results[name] = (digest, data)
            if data is not None and name in standalone:
                report.written.append(name)
    finally:
        if len(work) > 2 and jobs > 1:
            pool.terminate()
            pool.join()
            _remove_partial_files(out)

    for area, key, old in stale:
        stamp = Stamp(key)
        for picture in area.pictures + [p.texture for p in area.particles]:
            stamp.outputs[picture.name] = results[picture.name][0]
        for sheet in area.sheets:
            _pack_sheet(out, sheet, old, stamp, results, report)
        for particles in area.particles:
            data = formats.particles_plist(particles.texture.name.rpartition("/")[2], particles.settings)
            _write_if_changed(out / particles.path, data, report, out)
            stamp.outputs[particles.path] = hashlib.sha256(data).hexdigest()
        for gone in set(old.outputs) - set(stamp.outputs):
            (out / gone).unlink(missing_ok=True)
        stamp.write(out / STAMPS / f"{area.name}.json")


def _pack_sheet(out, sheet, old: Stamp, stamp: Stamp, results, report: Report) -> None:
    """Packs a sheet's frames into its texture, unless no frame changed and both files are there."""
    import io

    from PIL import Image

    for frame in sheet.frames:
        stamp.frames[frame.name] = results[frame.name][0]
    digest = hashlib.sha256("".join(stamp.frames[f.name] for f in sheet.frames).encode()).hexdigest()
    stamp.outputs[sheet.path] = stamp.outputs[sheet.texture] = digest
    if old.outputs.get(sheet.path) == digest and (out / sheet.path).exists() and (out / sheet.texture).exists():
        return
    missing = [f for f in sheet.frames if results[f.name][1] is None]
    if missing:  # unchanged frames were not rasterised: draw them now
        for frame in missing:
            name, digest_, data, error = _work((frame.name, None, None, True))
            if error:
                raise BuildError(error)
            results[frame.name] = (digest_, data)
    images = [Image.open(io.BytesIO(results[f.name][1])) for f in sheet.frames]
    size, places = formats.pack([image.size for image in images])
    texture = Image.new("RGBA", size, (0, 0, 0, 0))
    frames = {}
    for frame, image, (x, y) in zip(sheet.frames, images, places):
        texture.paste(image, (x, y))
        frames[frame.name] = (x, y, image.width, image.height)
    _write_if_changed(out / sheet.texture, render.encode(texture, sheet.texture), report, out)
    _write_if_changed(out / sheet.path, formats.sheet_plist(sheet.texture.rpartition("/")[2], frames), report, out)


def _run_hooks(out: pathlib.Path, jobs: int, report: Report) -> None:
    """Sounds come from art/audio/build.py when it exists; language files are copied from art/text/."""
    if (ART / "audio" / "build.py").exists():
        if str(ART) not in sys.path:
            sys.path.insert(0, str(ART))
        try:
            importlib.import_module("audio.build").build(out, jobs)
        except Exception as error:
            raise BuildError(f"the sound build failed: {type(error).__name__}: {error}") from error
    for text in sorted((ART / "text").glob("*.txt")) if (ART / "text").is_dir() else []:
        target = out / text.name
        if not target.exists() or target.read_bytes() != text.read_bytes():
            shutil.copyfile(text, target.with_name(f".{text.name}.part"))
            os.replace(target.with_name(f".{text.name}.part"), target)
            report.written.append(text.name)
