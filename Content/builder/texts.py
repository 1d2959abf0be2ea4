"""Merges texts/<language>/ into one table a language; English fills every gap."""

from xml.etree import ElementTree

from builder import sources

LANGUAGES = ("en", "zh_tw", "zh_cn", "de", "it", "ru", "nl", "pl", "pt", "th", "es", "fr")
_FIRST_KEYS = ("coin", "points")  # other texts quote these as {coin} and {points} while the table is being read


def build(bundle):
    english = _read(bundle, "en")
    bundle.text_keys = set(english)
    for language in LANGUAGES:
        table = english if language == "en" else english | _read(bundle, language, known_keys=english)
        root = ElementTree.Element("localization", language=language)
        container = ElementTree.SubElement(root, "texts")
        for key in sorted(table, key=lambda key: key not in _FIRST_KEYS):
            ElementTree.SubElement(container, "text", key=key, value=table[key])
        bundle.add(f"text_{language}.xml", sources.xml_bytes(root), "texts")


def _read(bundle, language, known_keys=None):
    table, origins = {}, {}
    for path in sources.find(f"texts/{language}/*.xml"):
        with bundle.collecting_errors():
            for element in sources.read_xml(path):
                key, text = element.get("key"), element.text or ""
                if not key:
                    bundle.fail(path, "a text has no key")
                elif known_keys is not None and key not in known_keys:
                    bundle.fail(path, f'"{key}" has no English text')
                elif table.setdefault(key, text) != text:
                    bundle.fail(path, f'"{key}" has another text in Content/{sources.relative(origins[key])}')
                origins.setdefault(key, path)
    return table
