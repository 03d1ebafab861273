"""The product's stores are ordinary compound files of RC4 streams: other tools read ours, and we read theirs."""

import os
import struct
import subprocess
import unittest
from pathlib import Path

import wine

KEY = b"a key from the settings"
VALUES = "Medrix/MxRtp/Hips"


def rc4(data):
    state, j = list(range(256)), 0
    for i in range(256):
        j = (j + state[i] + KEY[i % len(KEY)]) % 256
        state[i], state[j] = state[j], state[i]
    out, j = bytearray(), 0
    for i, byte in enumerate(data, 1):
        j = (j + state[i]) % 256
        state[i], state[j] = state[j], state[i]
        out.append(byte ^ state[(state[i] + state[j]) % 256])
    return bytes(out)


class StoreFormat(unittest.TestCase):
    def setUp(self):
        self.store = Path("Application Data/Ovantic/SentrelMgr/SMConfig.dat")
        Path("profile/platform.ini").write_bytes(b"[SigndeckConfig]\nSentrelStoreKey = " + KEY)

    def flags(self):
        program = Path(os.environ["TEST_APP"], "protection_flags.exe")
        return subprocess.check_output(["wine", program, wine.windows_path(".")], text=True, timeout=120)

    def stored(self, name):
        data = rc4(subprocess.check_output(["gsf", "cat", self.store, f"{VALUES}/{name}"], timeout=60))
        return list(struct.unpack(f"<{len(data) // 4}I", data))

    def test_a_store_that_we_make_is_read_by_gsf(self):
        self.assertEqual(self.flags(), "unreadable")
        self.assertEqual(self.stored("RtpStateNew"), [0, 0, 0, 1, 0, 0, 0, 0])
        self.assertEqual(self.stored("VulRtpState"), [0])
        self.assertEqual(self.flags(), "2")

    def test_an_old_store_made_by_gsf_is_read_and_brought_up_to_date(self):
        Path(VALUES).mkdir(parents=True)
        Path(VALUES, "RtpState").write_bytes(rc4(struct.pack("<8I", 1, 0, 1, 7, 40, 50, 60, 70)))
        self.store.parent.mkdir(parents=True)
        subprocess.run(["gsf", "createole", self.store, "Medrix"], check=True, timeout=60, **wine.QUIET)

        self.assertEqual(self.flags(), "14")
        self.assertEqual(self.stored("RtpStateNew"), [1, 0, 1, 1, 40, 50, 60, 70])
        self.assertEqual(self.stored("VulRtpState"), [1])
