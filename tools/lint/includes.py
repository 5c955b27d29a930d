"""Checks that includes follow the one direction between the modules, and that OpenGL stays in the renderer."""

import re
import sys
from pathlib import Path

BUILDS_ON = {
    "engine": [],
    "support": ["engine"],
    "app/services": ["engine"],
    "kit": ["support", "app/services"],
    "draw": ["kit"],
    "minigames": ["kit"],
    "game": ["minigames", "draw"],
    "app/launch": ["game"],
}
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])(.+?)[>"]')
OPENGL = re.compile(r"(GL|GLES\d?|EGL)/|.*SDL_(opengl|egl)")


def module_of(path):
    return next((module for module in BUILDS_ON if path.startswith(module + "/")), None)


def reachable(module):
    return {module}.union(*map(reachable, BUILDS_ON[module]))


def fault(path, bracket, header):
    if OPENGL.match(header) and not path.startswith("engine/render/"):
        return "OpenGL belongs in engine/render"
    owner, used = module_of(path), module_of(header)
    if owner is None:
        return "this file belongs to no module"
    if bracket == '"' and (used is None or ".." in header):
        return "includes are written from src/"
    if used and used not in reachable(owner):
        return f"{owner} may not use {used}"
    return None


def main(root):
    status = 0
    for file in sorted([*root.rglob("*.h"), *root.rglob("*.cpp")]):
        for number, line in enumerate(file.read_text().splitlines(), 1):
            include = INCLUDE.match(line)
            if include and (message := fault(file.relative_to(root).as_posix(), *include.groups())):
                print(f"{file}:{number}: error: {include[2]}: {message}")
                status = 1
    return status


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
