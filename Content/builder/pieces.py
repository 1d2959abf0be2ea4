"""Expands a layout's pieces, repeats, conditions and {expressions} into plain nodes. See docs/layouts.md."""

import math
import re
from typing import NamedTuple
from xml.etree import ElementTree

_EXPRESSION = re.compile(r"\{([^{}]+)\}")
_FUNCTIONS = {"min": min, "max": max, "abs": abs, "round": round, "sin": math.sin, "cos": math.cos, "pi": math.pi}


class Pair(NamedTuple):
    """A parameter written "a,b": a point or a size."""

    x: float
    y: float

    w = property(lambda self: self.x)
    h = property(lambda self: self.y)


def definitions(pieces_element):
    """The pieces that a <pieces> element defines, by name."""
    return {piece.tag: piece for piece in pieces_element}


def expand(root, pieces):
    """The one element that `root` expands to. Raises ValueError with the reason."""
    for local in root.findall("pieces"):
        pieces = pieces | definitions(local)
        root.remove(local)
    expanded = _Expander(pieces).element(root, {}, [])
    if len(expanded) != 1:
        raise ValueError("a layout needs exactly one root node")
    return expanded[0]


class _Expander:
    """`scope` maps parameter names to values; `children` is what <children/> stands for."""

    def __init__(self, pieces):
        self._pieces = pieces
        self._open = []

    def element(self, element, scope, children):
        if "if" in element.attrib and not _evaluate(element.get("if"), scope):
            return []
        attributes = {name: _substitute(text, scope) for name, text in element.items() if name != "if"}
        if element.tag == "children":
            return children
        if element.tag == "repeat":
            return [node for step in _steps(attributes) for node in self._body(element, scope | step, children)]
        body = self._body(element, scope, children)
        if element.tag in self._pieces:
            return self._piece(self._pieces[element.tag], attributes, body)
        node = ElementTree.Element(element.tag, {name: text for name, text in attributes.items() if text})
        node.extend(body)
        return [node]

    def _body(self, parent, scope, children):
        return [node for child in parent for node in self.element(child, scope, children)]

    def _piece(self, piece, arguments, children):
        if piece.tag in self._open:
            raise ValueError(f"<{piece.tag}> contains itself")
        self._open.append(piece.tag)
        scope = {name: _value(arguments.pop(name, default)) for name, default in piece.items()}
        nodes = self._body(piece, scope, children)
        self._open.pop()
        if nodes:
            nodes[0].attrib.update({name: text for name, text in arguments.items() if text})
            if piece.find(".//children") is None:
                nodes[0].extend(children)
        return nodes


def _steps(attributes):
    """One scope for each round of a repeat: `i` is the round's value and `n` counts from 0."""
    if "each" in attributes:
        values = [_value(word) for word in attributes["each"].split()]
    else:
        first = int(attributes.get("from", 1))
        values = range(first, first + int(attributes.get("count", 0)))
    return [{attributes.get("as", "i"): value, "n": n} for n, value in enumerate(values)]


def _substitute(text, scope):
    return _EXPRESSION.sub(lambda match: _text(_evaluate(match[1], scope)), text)


def _evaluate(expression, scope):
    try:
        return eval(expression, {"__builtins__": _FUNCTIONS}, scope)
    except Exception as error:
        raise ValueError(f"{{{expression}}}: {error}") from None


def _value(text):
    if text in ("true", "false"):
        return text == "true"
    if re.fullmatch(r"-?(0|[1-9]\d*)", text):
        return int(text)
    if re.fullmatch(r"-?\d*\.\d+", text):
        return float(text)
    parts = [_value(part.strip()) for part in text.split(",")] if text.count(",") == 1 else []
    return Pair(*parts) if parts and all(isinstance(part, (int, float)) for part in parts) else text


def _text(value):
    if isinstance(value, bool):
        return str(value).lower()
    if isinstance(value, float):
        return f"{round(value, 3):g}"
    return ",".join(map(_text, value)) if isinstance(value, tuple) else str(value)
