"""Runs one generator and prints, as JSON, what it read and what it made: `python3 -m builder.worker pictures/ui.py`."""

import contextlib
import importlib
import json
import os
import sys
import types
from pathlib import Path

from builder import cache, catalogue, encoding, generators, packing, raster, sources


def main(source):
    paths = _trace_reads()
    with contextlib.redirect_stdout(sys.stderr):
        files, frames = _generate(Path(source))
    modules = {getattr(module, "__file__", None) or "" for module in list(sys.modules.values())}
    inputs = {sources.relative(path) for path in paths | modules if _is_source(path)}
    if catalogue.asked:
        inputs = {name for name in inputs if name.split("/")[0] != "data"} | catalogue.asked
    if source.startswith("pictures/"):
        inputs.add(source.removesuffix(".py"))  # its folder of SVG files, which may appear later
    placements = {name.removesuffix(".placement"): files.pop(name) for name in list(files) if name.endswith(".placement")}
    run = {
        "inputs": {name: generators.fingerprint(name) for name in sorted(inputs)},
        "files": {name: cache.store(encoding.encode(name, content)) for name, content in files.items()},
        "frames": frames,
        "placements": placements,
    }
    json.dump(run, sys.stdout)


def _trace_reads():
    """A set that from now on collects every file opened and every folder listed, except by `import`."""
    paths = set()

    def hook(event, arguments):
        if event in ("open", "os.listdir", "os.scandir") and isinstance(arguments[0], (str, Path)):
            if "importlib" not in sys._getframe(1).f_code.co_filename:
                paths.add(os.path.abspath(arguments[0]))

    sys.addaudithook(hook)
    return paths


def _is_source(path):
    return path.startswith(f"{sources.ROOT}{os.sep}")


def _generate(source):
    module = types.SimpleNamespace(build=list)
    if source.exists():
        module = importlib.import_module(".".join(source.with_suffix("").parts))
    drawings = [(f"{path.stem}.png", path.read_text()) for path in sources.find(f"{source.with_suffix('')}/*.svg")]

    files = {}
    for name, content in [*module.build(), *drawings]:
        if name in files:
            raise ValueError(f'"{name}" is made twice')
        files[name] = content
    pictures = [name for name, content in files.items() if name.endswith(".png") and not isinstance(content, bytes)]
    files.update(zip(pictures, raster.render_all([files[name] for name in pictures])))

    if source.parent.name == "accounts":
        return {f"accounts/{name}": content for name, content in files.items()}, {}
    sheet = getattr(module, "SHEET", f"{source.stem}_sheet")
    if source.parent.name not in ("pictures", "things") or sheet is None:
        return files, {}
    packed = {name: files.pop(name) for name in pictures if name not in getattr(module, "LOOSE", ())}
    zoomed_out = getattr(module, "DRAWN_ZOOMED_OUT", False)
    sheets, frames = _sheets(packed, sheet, getattr(module, "TEXTURE", f"{sheet}.png"), zoomed_out)
    if zoomed_out:
        for name in set(pictures) - packed.keys():
            files[packing.quarter_name(name)] = packing.quarter(files[name])
            files[packing.quarter_name(name, ".plist")] = {"texture": packing.quarter_name(name)}
    return files | sheets, frames


def _sheets(images, sheet, texture, zoomed_out=False):
    """Each picture is packed without its transparent margins; its frame then gives the part that is in the texture.
    A sheet drawn zoomed out has a quarter copy beside each page."""
    inks = {name: packing.trimmed(image) for name, image in images.items()}
    files, frames = {}, {}
    for page, (image, rects) in enumerate(packing.pack_pages({name: ink for name, (ink, _) in inks.items()}), 1):
        if page > 1:
            texture = f"{sheet}_{page}.png"
        description = f"{sheet}.plist" if page == 1 else f"{sheet}_{page}.plist"
        files[texture] = image
        if zoomed_out:
            quarters, index = packing.quarter_sheet(texture, {name: inks[name][0] for name in rects}, rects)
            files[packing.quarter_name(texture)] = quarters
            files[packing.quarter_name(texture, ".plist")] = index
        files[description] = {"texture": texture, "frames": {name: _frame(rects[name], inks[name][1], images[name].size) for name in sorted(rects)}}  # fmt: skip
        frames.update(dict.fromkeys(rects, description))
    return files, frames


def _frame(ink, corner, size):
    """x,y,width,height, and the ink's rectangle after them where the picture lost a margin."""
    x, y, width, height = ink
    if (width, height) == size:
        return "%d,%d,%d,%d" % ink
    return "%d,%d,%d,%d,%d,%d,%d,%d" % (x - corner[0], y - corner[1], *size, *ink)


if __name__ == "__main__":
    main(sys.argv[1])
