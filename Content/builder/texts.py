"""Merges texts/<language>/ into one table a language. Every English text needs its eleven translations."""

import re
from typing import NamedTuple
from xml.etree import ElementTree

from builder import sources

LANGUAGES = ("en", "zh_tw", "zh_cn", "de", "it", "ru", "nl", "pl", "pt", "th", "es", "fr")
_FIRST_KEYS = ("coin", "points")  # other texts quote these as {coin} and {points} while the table is being read


class _Text(NamedTuple):
    words: str
    path: object

    def placeholders(self):
        return sorted(re.findall(r"\{\w+\}", self.words))


def build(bundle):
    tables = {language: _read(bundle, language) for language in LANGUAGES}
    english = tables["en"]
    bundle.text_keys = set(english)
    for language, table in tables.items():
        _check_against(english, table, language, bundle)
        root = ElementTree.Element("localization", language=language)
        container = ElementTree.SubElement(root, "texts")
        for key in sorted(table, key=lambda key: key not in _FIRST_KEYS):
            ElementTree.SubElement(container, "text", key=key, value=table[key].words)
        bundle.add(f"text_{language}.xml", sources.xml_bytes(root), "texts")


def _read(bundle, language):
    table = {}
    for path in sources.find(f"texts/{language}/*.xml"):
        with bundle.collecting_errors():
            for element in sources.read_xml(path):
                key, text = element.get("key"), _Text(element.text or "", path)
                if not key:
                    bundle.fail(path, "a text has no key")
                elif table.setdefault(key, text).words != text.words:
                    bundle.fail(path, f'"{key}" has another text in Content/{sources.relative(table[key].path)}')
    return table


def _check_against(english, table, language, bundle):
    for key, original in english.items():
        if key not in table:
            bundle.fail(original.path, f'"{key}" is missing in texts/{language}')
    for key, text in table.items():
        if key not in english:
            bundle.fail(text.path, f'"{key}" has no English text')
        elif text.placeholders() != english[key].placeholders():
            bundle.fail(text.path, f'"{key}" has other placeholders than its English text')
