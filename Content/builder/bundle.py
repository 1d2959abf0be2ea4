"""Everything that one build has produced so far."""

from contextlib import contextmanager

from builder import cache
from builder.sources import ContentError, relative


class Bundle:
    def __init__(self):
        self.files = {}  # file name -> key in the cache
        self.frames = {}  # picture name -> the sheet that holds it
        self.origins = {}  # file or picture name -> the source that made it
        self.placements = {}  # record id -> the attributes that its drawing adds
        self.text_keys = set()
        self.errors = []

    def add(self, name, data, source):
        self.add_cached(name, cache.store(data), source)

    def add_cached(self, name, key, source):
        if self._claim(name, source):
            self.files[name] = key

    def add_frame(self, name, sheet, source):
        if self._claim(name, source):
            self.frames[name] = sheet

    def has(self, name):
        return name in self.origins

    def read(self, name):
        return cache.load(self.files[name])

    def fail(self, source, reason):
        self.errors.append(str(ContentError(source, reason)))

    @contextmanager
    def collecting_errors(self):
        """Notes a fault and goes on, so that one run reports every broken file."""
        try:
            yield
        except ContentError as error:
            self.errors.append(str(error))

    def _claim(self, name, source):
        owner = self.origins.setdefault(name, relative(source))
        if owner != relative(source):
            self.fail(source, f'"{name}" is also made by Content/{owner}')
        return owner == relative(source)
