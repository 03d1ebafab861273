"""Holds the names in the code against the built skin: a wrong one compiles, and shows only on its own screen."""

import collections
import os
import re
import unittest
from pathlib import Path
from xml.etree import ElementTree

from wine import ROOT

CODE = {path.relative_to(ROOT): path.read_text()
        for folder in ("include", "src", "host", "platform")
        for path in (ROOT / folder).rglob("*") if path.suffix in (".h", ".cpp")}
PICTURE = r"([\w%\\]+\.(?:png|jpg|gif|wkt))"


def in_code(pattern):
    """Every match outside the comments, with the file that it is in."""
    return [(match, str(path)) for path, text in CODE.items()
            for match in re.findall(pattern, re.sub(r"(^|\s)//.*", "", text).replace("\\\\", "\\"))]


class Names(unittest.TestCase):
    def setUp(self):
        self.skin = Path(os.environ["TEST_APP"]) / "skin"
        self.layouts = {self.name_of(path): ElementTree.parse(path).getroot() for path in self.skin.rglob("*.xml")}
        self.elements = [element for root in self.layouts.values() for element in root.iter()]
        self.element_names = {element.get("name") for element in self.elements}

    def name_of(self, path):
        return "\\" + str(path.relative_to(self.skin)).lower().replace("/", "\\")

    def in_layouts(self, pattern):
        return [(match, "a layout") for element in self.elements for value in element.attrib.values()
                for match in re.findall(pattern, value)]

    def assert_all(self, exists, uses):
        self.assertTrue(uses, "the search found nothing to check")
        self.assertFalse(sorted({use for use in uses if not exists(use[0])}))

    def test_no_guid_stands_twice(self):
        guid = r"[0-9a-fA-F]{8}(?:-[0-9a-fA-F]{4}){3}-[0-9a-fA-F]{12}"
        uses = in_code(guid)
        counts = collections.Counter(text.lower() for text, _ in uses)
        # By design, the id of a class X may also be that of its own interface IX.
        classes = {match for match, _ in in_code(rf'CLSID_(\w+) = com::Guid\("({guid})')}
        counts.subtract(match[1] for match, _ in in_code(rf'COM_UUID\(I(\w+), "({guid})') if match in classes)
        self.assert_all(lambda text: counts[text.lower()] == 1, uses)

    def test_every_layout_node_exists(self):
        def exists(path):
            file, node = path
            roots = [root for name, root in self.layouts.items() if name.endswith("\\" + file.lower())]
            return any(node in ("", child.get("name")) for root in roots for child in root)

        self.assert_all(exists, in_code(r'([\w\\]+\.xml)\|(\w*)"'))

    def test_every_control_exists(self):
        uses = in_code(r'\bFind(?:Child\w*|Control)(?:<\w+>)?\((?:[^;"()]|\(\))*L"(\w+)"')
        self.assert_all(self.element_names.__contains__, uses)

    def test_every_picture_exists(self):
        files = [self.name_of(path) for path in self.skin.rglob("*")]

        def exists(picture):
            # The code may put a folder in front, and fill in a number or a name.
            pattern = re.sub("%[a-z]+", r"\\w+", re.escape("\\" + picture.lower().lstrip("\\")))
            return any(re.search(pattern + "$", file) for file in files)

        self.assert_all(exists, in_code(PICTURE + '"') + self.in_layouts(PICTURE))

    def test_every_text_exists_once(self):
        keys = collections.Counter(key for path in self.skin.glob("strings/platform/*")
                                   for key in re.findall(r"(?m)^(\w+)\s*=", path.read_text()))
        self.assertFalse([key for key, count in keys.items() if count > 1])

        # A key often reaches the bundle through a table or a parameter. It then gives itself away by its prefix.
        prefixes = "|".join({key.split("_")[0] for key in keys if "_" in key})
        other_names = self.element_names | {element.get("id") for element in self.elements}
        other_names |= {key for key, _ in in_code(r'Key<[^;{]+\{L"(\w+)"')}
        by_prefix = [use for use in in_code(rf'L"((?:{prefixes})_\w*[^\W_])"') if use[0] not in other_names]
        direct = in_code(r'(?:LoadPlatformString\(L"|LoadText\(L"|L"platform:)(\w+)"\)')
        self.assert_all(keys.__contains__, direct + by_prefix + self.in_layouts(r"^\$(\w+)$"))
