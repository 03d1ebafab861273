"""Reads our binaries as the loader does: the tables of the DLLs that they load at the first call, and where each DLL
lies in memory. A mistake in either still runs, so it shows nowhere else."""

import contextlib
import itertools
import os
import re
import struct
import unittest
from pathlib import Path

from wine import ROOT

DELAYED = set(re.search(r"set\(signdeck_delay_loaded ([^)]*)\)", (ROOT / "cmake" / "delay_load.cmake").read_text())[1]
              .split())


class Image:
    """A PE file of 32 bits, with its symbols when it has them."""

    def __init__(self, path):
        self.path = path
        self.data = path.read_bytes()
        header = struct.unpack_from("<I", self.data, 0x3C)[0] + 4
        assert self.data[header - 4:header] == b"PE\0\0", f"{path.name} is no PE file"
        sections, symbols, symbol_count, optional_size = struct.unpack_from("<2xH4xIIH", self.data, header)
        optional = header + 20
        self.base, self.size = struct.unpack_from("<I", self.data, optional + 28)[0], struct.unpack_from(
            "<I", self.data, optional + 56)[0]
        self.directories = [struct.unpack_from("<II", self.data, optional + 96 + 8 * index) for index in range(16)]
        self.sections = []
        for index in range(sections):
            name, size, address, _, raw = struct.unpack_from("<8sIIII", self.data, optional + optional_size + 40 * index)
            self.sections.append((name.rstrip(b"\0").decode(errors="replace"), address, size, raw))
        self.symbols = self.read_symbols(symbols, symbol_count) if symbols else {}

    def read_symbols(self, start, count):
        strings = start + 18 * count
        found, index = {}, 0
        while index < count:
            name, value, section, auxiliary = struct.unpack_from("<8sIh2xxB", self.data, start + 18 * index)
            if name[:4] == b"\0\0\0\0":
                offset = strings + struct.unpack_from("<I", name, 4)[0]
                name = self.data[offset:self.data.index(b"\0", offset)]
            if section > 0:
                found[name.rstrip(b"\0").decode()] = self.sections[section - 1][1] + value
            index += 1 + auxiliary
        return found

    def offset(self, rva):
        for _, address, size, raw in self.sections:
            if address <= rva < address + size:
                return raw + rva - address
        raise ValueError(f"{rva:#x} lies in no section")

    def word(self, rva):
        return struct.unpack_from("<I", self.data, self.offset(rva))[0]

    def text(self, rva):
        start = self.offset(rva)
        return self.data[start:self.data.index(b"\0", start)].decode()

    def words(self, rva):
        return list(itertools.takewhile(bool, (self.word(rva + 4 * index) for index in itertools.count())))

    def section_of(self, rva):
        return next((name for name, address, size, _ in self.sections if address <= rva < address + size), None)

    def ordinary_imports(self):
        rva = self.directories[1][0]
        names = []
        while rva and (name := self.word(rva + 12)):
            names.append(self.text(name).lower().removesuffix(".dll"))
            rva += 20
        return names

    def delayed_tables(self):
        """Each DLL's name, and the addresses of its slots with the names of the functions that they stand for."""
        for symbol, rva in self.symbols.items():
            if symbol.startswith("__DELAY_IMPORT_DESCRIPTOR_"):
                attributes, name, _, slots, names = struct.unpack_from("<5I", self.data, self.offset(rva))
                assert attributes == 1, f"{self.path.name}: {symbol} holds addresses, not offsets"
                functions = [self.text(entry + 2) for entry in self.words(names)]
                yield self.text(name).lower().removesuffix(".dll"), slots, functions


def our_images(*suffixes):
    return [Image(path) for path in sorted(Path(os.environ["TEST_APP"]).rglob("*")) if path.suffix in suffixes]


class DelayedImports(unittest.TestCase):
    @staticmethod
    def loads(image, slot):
        """The start of the code that loads a delayed function: it moves the address of the slot into eax."""
        return b"\xb8" + struct.pack("<I", image.base + slot)

    def test_each_slot_lies_in_its_own_table_beside_its_name(self):
        checked = checked_slots = 0
        for image in our_images(".dll", ".exe"):
            slots = {}
            for dll, start, functions in image.delayed_tables():
                self.assertIn(dll, DELAYED, image.path.name)
                self.assertTrue(functions, f"{image.path.name}: the table of {dll} is empty")
                for index, function in enumerate(functions):
                    slots[start + 4 * index] = (dll, function)
                    # The slot's first value is code that hands this very slot to the loader.
                    first = image.word(start + 4 * index) - image.base
                    self.assertEqual(image.data[image.offset(first):][:5], self.loads(image, start + 4 * index),
                                     f"{image.path.name}: {function}")
                checked += 1
            # Every delayed slot that the code calls through is one of the tables' entries, under its own name. Its
            # stub, named as the slot without "__imp_", jumps through the slot and is followed by the code above.
            for symbol, rva in image.symbols.items():
                stub = image.symbols.get(symbol.removeprefix("__imp_"))
                jump = b"\xff\x25" + struct.pack("<I", image.base + rva)
                if symbol.startswith("__imp_") and stub and image.data[image.offset(stub):][:11] == jump + self.loads(
                        image, rva):
                    self.assertIn(rva, slots, f"{image.path.name}: {symbol} lies outside every table")
                    self.assertEqual(re.sub(r"^__imp__|@\d+$", "", symbol), slots[rva][1], image.path.name)
                    checked_slots += 1
        self.assertGreater(checked, 0, "no binary loads a DLL at the first call")
        self.assertGreater(checked_slots, 0, "no slot of a delayed function has a name")

    def test_each_binary_that_delays_a_dll_has_our_failure_hook(self):
        """Without it a missing DLL or function raises an exception in the middle of the call."""
        delaying = [image for image in our_images(".dll", ".exe") if next(image.delayed_tables(), None)]
        self.assertGreater(len(delaying), 0)
        for image in delaying:
            # The runtime's own hook is a null pointer among the zero-filled data.
            hook = image.symbols.get("___pfnDliFailureHook2")
            self.assertIsNotNone(hook, image.path.name)
            self.assertEqual(image.section_of(hook), ".data", image.path.name)
            self.assertEqual(image.section_of(image.word(hook) - image.base), ".text", image.path.name)

    def test_sharekit_exports_no_name_that_a_windows_dll_may_have(self):
        """It stands in for a delayed DLL that cannot be loaded, and no function may then be found in it."""
        sharekit = Image(Path(os.environ["TEST_APP"]) / "Sharekit.dll")
        exports = sharekit.directories[0][0]
        count, names = sharekit.word(exports + 24), sharekit.word(exports + 32)
        self.assertGreater(count, 0)
        self.assertEqual([name for index in range(count) if not (name := sharekit.text(sharekit.word(names + 4 * index)))
                          .startswith("_Z")], [])

    def test_no_delayed_dll_is_also_imported_at_the_start(self):
        for image in our_images(".dll", ".exe"):
            self.assertFalse(DELAYED & set(image.ordinary_imports()), image.path.name)


class Bases(unittest.TestCase):
    def test_no_two_of_our_dlls_overlap(self):
        images = our_images(".dll")
        self.assertGreater(len(images), 10)
        for first, second in itertools.combinations(images, 2):
            self.assertTrue(first.base + first.size <= second.base or second.base + second.size <= first.base,
                            f"{first.path.name} and {second.path.name}")

    def test_ours_lie_clear_of_wines_dlls(self):
        system = Path(os.environ["WINEPREFIX"]) / "drive_c" / "windows" / "system32"
        wines = []
        for path in system.iterdir():
            if path.suffix.lower() in (".dll", ".drv"):
                with contextlib.suppress(AssertionError, struct.error):
                    wines.append(Image(path))
        self.assertGreater(len(wines), 100)
        # The C++ runtime's DLLs come with the compiler, at the bases that it gave them.
        for ours in (image for image in our_images(".dll") if not image.path.name.startswith("lib")):
            clashes = [wine.path.name for wine in wines
                       if wine.base < ours.base + ours.size and ours.base < wine.base + wine.size]
            self.assertFalse(clashes, ours.path.name)
