"""The steps of a build, in order."""

import plistlib

from builder import checks, database, generators, layouts, map_sheet, sources, texts
from builder.bundle import Bundle

# Sources that the game reads as they are: glob pattern -> folder in the output.
_COPIED = {
    "fonts.plist": "", "settings/*": "", "particles/*": "", "skeletons/*": "", "accounts/*": "accounts/",
    "server/*": "server/",
}  # fmt: skip


def build():
    bundle = Bundle()
    steps = (
        _copy, texts.build, generators.run_all, map_sheet.build, database.build, _index_frames, layouts.build, checks.run,
    )  # fmt: skip
    for step in steps:
        with bundle.collecting_errors():
            step(bundle)
    bundle.errors = list(dict.fromkeys(bundle.errors))
    return bundle


def _copy(bundle):
    for pattern, folder in _COPIED.items():
        for path in sources.find(pattern):
            if path.suffix != ".py":
                bundle.add(folder + path.name, path.read_bytes(), path)


def _index_frames(bundle):
    bundle.add("all_image_frames.plist", plistlib.dumps(bundle.frames), "pictures")
