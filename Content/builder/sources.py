"""Finding and reading the files under Content/."""

import hashlib
import os
from pathlib import Path
from xml.etree import ElementTree

ROOT = Path(__file__).resolve().parent.parent


class ContentError(Exception):
    """A fault in a source file; the message starts with the file's name."""

    def __init__(self, source, reason):
        super().__init__(f"Content/{relative(source)}: {reason}")


def relative(path):
    return os.path.relpath(ROOT / path, ROOT)


def find(pattern):
    """The files that match a glob pattern, in a stable order."""
    return sorted(path for path in ROOT.glob(pattern) if path.is_file() and "__pycache__" not in path.parts)


def read_xml(path):
    try:
        return ElementTree.parse(path).getroot()
    except ElementTree.ParseError as error:
        raise ContentError(path, error) from None


def xml_bytes(root):
    ElementTree.indent(root)
    return ElementTree.tostring(root, encoding="utf-8", xml_declaration=True) + b"\n"


def stamp():
    """A text that changes whenever any source is added, removed or touched."""
    digest = hashlib.sha1()
    for path in find("**/*"):
        status = path.stat()
        digest.update(f"{path} {status.st_size} {status.st_mtime_ns}\n".encode())
    return digest.hexdigest()
