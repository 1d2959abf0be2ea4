"""The folder that the game reads."""

import json

from builder import cache


class Folder:
    """Remembers what it holds, so that only changed files are written and stale ones are removed."""

    def __init__(self, path):
        self._path = path
        self._manifest_path = path / ".manifest.json"
        try:
            self._manifest = json.loads(self._manifest_path.read_text())
        except (OSError, ValueError):
            self._manifest = {"stamp": None, "files": {}}

    def is_current(self, stamp):
        return self._manifest["stamp"] == stamp and all((self._path / name).exists() for name in self._manifest["files"])

    def update(self, files, stamp):
        """`files` maps each file name to its key in the cache."""
        previous = self._manifest["files"]
        for name in previous.keys() - files.keys():
            (self._path / name).unlink(missing_ok=True)
        for name, key in files.items():
            if previous.get(name) != key or not (self._path / name).exists():
                cache.write_atomically(self._path / name, cache.load(key))
        self._manifest = {"stamp": stamp, "files": files}
        cache.write_atomically(self._manifest_path, json.dumps(self._manifest).encode())
