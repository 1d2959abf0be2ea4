"""Skeletons: pictures on bones, with named animations. docs/content.md describes the file they become."""

import json
from dataclasses import dataclass

from builder import packing, raster

from .palette import WHITE

_REST = {"x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "colour": WHITE}
_BONE_CHANNELS = ("x", "y", "rotation", "scaleX", "scaleY")


@dataclass
class _Part:
    pivot: tuple
    parent: str
    picture: str | None
    hidden: bool


class Skeleton:
    """Parts are drawn in the order they are added, in pixels round the skeleton's origin with y running down.

        mill = Skeleton()
        mill.part("tower", tower)
        mill.part("sails", sails, at=(0, -120), parent="tower")
        mill.animate("Working", 2.0, motion.spin("sails"), motion.work("tower"))

    `offset` moves everything away from the origin, for views that put the node at a corner of its footprint.
    """

    def __init__(self, offset=(0, 0)):
        self.attachments = {}
        self._offset = offset
        self._centres = {}
        self._parts = {}
        self._animations = {}
        self._extent = []

    def part(self, name, picture=None, at=(0, 0), pivot=None, parent="root", hidden=False):
        """Adds a picture whose origin lies `at` and which turns about `pivot` (by default that same point).

        Without a picture the part only carries others. A hidden part shows in animations that key its alpha.
        """
        pivot = pivot or at
        self._parts[name] = _Part(pivot, parent, None, hidden)
        if picture:
            self._parts[name].picture = self.picture(name, picture, (at[0] - pivot[0], at[1] - pivot[1]))
            if not hidden:
                left, top = at[0] - picture.origin[0], at[1] - picture.origin[1]
                self._extent += [(left, top), (left + picture.width, top + picture.height)]
        return self

    def picture(self, name, picture, at=(0, 0)):
        """Adds a picture that a "picture" key can put on any part, its origin `at` from the pivot; returns the name."""
        if name not in self.attachments:
            self.attachments[name] = picture
            self._centres[name] = (at[0] - picture.origin[0] + picture.width / 2, at[1] - picture.origin[1] + picture.height / 2)
        return name

    def span(self, left, top, right, bottom):
        """Sets the box that the game measures and takes touches in; by default it holds the parts that are not hidden."""
        self._extent = [(left, top), (right, bottom)]
        return self

    def animate(self, names, seconds, *motions):
        """Adds an animation under one name or a list of names. Of two motions on one channel the later wins."""
        tracks = {(part, channel): frames for motion in motions for part, channel, frames in motion}
        for name in [names] if isinstance(names, str) else names:
            self._animations[name] = (seconds, tracks)
        return self

    @property
    def animation_names(self):
        return list(self._animations)

    def files(self, name):
        """The three files that the game loads, for a generator to yield."""
        sheet, regions = packing.pack(dict(zip(self.attachments, raster.render_all(self.attachments.values()))))
        yield f"{name}.json", self.to_json()
        yield f"{name}.atlas", json.dumps({"image": f"{name}.png", "regions": regions})
        yield f"{name}.png", raster.png_bytes(sheet)

    def to_json(self):
        # Every animation keys whatever any other one moves, so that none inherits a stray pose.
        moved = {track: None for _, tracks in self._animations.values() for track in tracks}
        document = {
            "bones": self._bones(),
            "slots": [{"name": name, "bone": name, "attachment": part.picture or "", "alpha": self._rest(name, "alpha")}
                      for name, part in self._parts.items() if part.picture or (name, "picture") in moved],
            "attachments": {name: {"x": x, "y": -y} for name, (x, y) in self._centres.items()},
            "animations": {name: self._animation(seconds, tracks, moved) for name, (seconds, tracks) in self._animations.items()},
        }
        return json.loads(json.dumps(document), parse_float=lambda text: round(float(text), 3) + 0.0)

    def _bones(self):
        dx, dy = self._offset
        bones = [{"name": "root", "x": dx, "y": -dy}]
        pivots = {"root": (0, 0)} | {name: part.pivot for name, part in self._parts.items()}
        for name in sorted(self._parts, key=self._depth):
            (x, y), parent = pivots[name], self._parts[name].parent
            bones.append({"name": name, "parent": parent, "x": x - pivots[parent][0], "y": pivots[parent][1] - y})
        if self._extent:
            xs, ys = zip(*self._extent)
            bones += [{"name": "topLeft", "x": min(xs) + dx, "y": -min(ys) - dy},
                      {"name": "bottomRight", "x": max(xs) + dx, "y": -max(ys) - dy}]
        return bones

    def _depth(self, name):
        return 0 if name == "root" else 1 + self._depth(self._parts[name].parent)

    def _rest(self, name, channel):
        if channel == "alpha":
            return 0 if self._parts[name].hidden else 1
        return (self._parts[name].picture or "") if channel == "picture" else _REST[channel]

    def _animation(self, seconds, tracks, moved):
        animation = {"duration": seconds, "bones": {}, "slots": {}}
        for part, channel in moved:
            if part != "root" and part not in self._parts:
                raise ValueError(f'an animation moves "{part}", which the skeleton does not have')
            frames = tracks.get((part, channel)) or [(0, self._rest(part, channel))]
            timeline = [[time * seconds, -value if channel == "y" else value, *curve] for time, value, *curve in frames]
            group = animation["bones" if channel in _BONE_CHANNELS else "slots"]
            group.setdefault(part, {})["attachment" if channel == "picture" else channel] = timeline
        return animation
