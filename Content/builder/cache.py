"""A store of built things, keyed by content hash and shared by all checkouts of one user."""

import hashlib
import os
import threading
from pathlib import Path

FOLDER = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "velmoria"


def digest(data):
    return hashlib.sha1(data).hexdigest()


def path(key):
    return FOLDER / key[:2] / key[2:]


def write_atomically(target, data):
    target.parent.mkdir(parents=True, exist_ok=True)
    scratch = target.with_name(f".{target.name}.{os.getpid()}.{threading.get_ident()}")
    scratch.write_bytes(data)
    scratch.replace(target)


def store(data):
    """Keeps the bytes and returns the key that finds them again."""
    key = digest(data)
    if not path(key).exists():
        write_atomically(path(key), data)
    return key


def load(key):
    return path(key).read_bytes()


def converted(kind, data, convert):
    """`convert(data)`, computed only the first time that these bytes meet this kind of conversion."""
    target = path(digest(kind.encode() + b"\0" + data))
    if not target.exists():
        write_atomically(target, convert(data))
    return target.read_bytes()
