"""Runs baking jobs in parallel, and remembers their results by the hash of what went into them."""

import hashlib
import inspect
import os
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path


class BakeError(Exception):
    """A mistake in a source file. Its text says where and what."""


def run(*command, stdin=None):
    """Runs a tool and returns what it printed."""
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    if result.returncode != 0:
        raise BakeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def in_parallel(function, items):
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return list(pool.map(function, items))


def sources(folder, *patterns):
    """The files under `folder` that are baked by themselves."""
    return sorted(path for pattern in patterns for path in folder.rglob(pattern) if not path.name.startswith("_"))


class Oven:
    """The folder of baked files, and the cache from which it is filled."""

    def __init__(self, out_dir, cache_dir):
        self.out_dir = out_dir
        self.cache_dir = cache_dir
        self.served = set()
        cache_dir.mkdir(parents=True, exist_ok=True)

    def bake(self, recipe, *inputs):
        """The folder that `recipe(folder, *inputs)` fills. It runs only when its module or the inputs have changed."""
        key = hashlib.sha1(Path(inspect.getfile(recipe)).read_bytes() + repr((recipe.__name__, inputs)).encode())
        folder = self.cache_dir / key.hexdigest()
        if not folder.exists():
            with tempfile.TemporaryDirectory(dir=self.cache_dir) as scratch:
                result = Path(scratch) / "result"
                result.mkdir()
                recipe(result, *inputs)
                try:
                    result.rename(folder)
                except OSError:
                    if not folder.exists():  # Otherwise an identical job got there first.
                        raise
        return folder

    def write(self, name, content):
        """Puts a file into the output, leaving it untouched when it is up to date."""
        target = self.out_dir / name
        self.served.add(target)
        if not target.exists() or target.read_bytes() != content:
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(content)

    def copy(self, name, source):
        self.write(name, source.read_bytes())

    def remove_leftovers(self):
        for path in sorted(self.out_dir.rglob("*"), reverse=True):
            if path.is_file() and path not in self.served:
                path.unlink()
            elif path.is_dir() and not any(path.iterdir()):
                path.rmdir()
