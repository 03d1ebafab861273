"""Makes copies of the pretend product's program in every state of trust, under throw-away certificates.

  root.cer                      the root that the tests trust
  signed1.exe ... signed4.exe   well signed, with the file versions 4.6.2.1 to 4.6.2.4
  expired.exe  untrusted.exe  tampered.exe  unsigned.exe
  listed.txt   a plain file, which listed.cat, a catalogue signed like signed1.exe, names by its SHA-1 hash
"""

import contextlib
import hashlib
import struct
import subprocess
import time

import wine

FIXED_FILE_INFO = struct.pack("<I", 0xFEEF04BD)


def der(tag, *parts):
    content = b"".join(parts)
    size = len(content)
    if size < 0x80:
        return bytes([tag, size]) + content
    width = (size.bit_length() + 7) // 8
    return bytes([tag, 0x80 | width]) + size.to_bytes(width, "big") + content


def sequence(*parts):
    return der(0x30, *parts)


def oid(dotted):
    first, second, *rest = map(int, dotted.split("."))
    body = bytearray([40 * first + second])
    for number in rest:
        chunk = [number & 0x7F]
        while number := number >> 7:
            chunk.append(0x80 | number & 0x7F)
        body += bytes(reversed(chunk))
    return der(0x06, body)


def utc_now():
    return der(0x17, time.strftime("%y%m%d%H%M%SZ", time.gmtime()).encode())


def attribute(kind, value):
    return sequence(oid(kind), der(0x31, value))


def catalogue_list(digest):
    """The content of a catalogue that lists one plain file by its SHA-1 hash, as the catalogue signer signs it."""
    tag = digest.hex().upper().encode("utf-16-le") + b"\0\0"
    flat_file_subject = "{DE351A42-8E59-11D0-8C47-00C04FC295EE}".encode("utf-16-be")
    member_info = sequence(der(0x1E, flat_file_subject), der(0x02, b"\1"))
    indirect_data = sequence(sequence(oid("1.3.6.1.4.1.311.2.1.25")),
                             sequence(sequence(oid("1.3.14.3.2.26"), der(0x05)), der(0x04, digest)))
    return sequence(
        sequence(oid("1.3.6.1.4.1.311.12.1.1")),
        der(0x04, hashlib.md5(digest).digest()),
        utc_now(),
        sequence(oid("1.3.6.1.4.1.311.12.1.2"), der(0x05)),
        sequence(sequence(der(0x04, tag), der(0x31, attribute("1.3.6.1.4.1.311.12.2.2", member_info),
                                              attribute("1.3.6.1.4.1.311.2.1.4", indirect_data)))))


def der_items(data):
    """The elements of a DER encoding, each as (tag, whole encoding, contents)."""
    items, at = [], 0
    while at < len(data):
        tag, size, start = data[at], data[at + 1], at + 2
        if size & 0x80:
            width = size & 0x7F
            size, start = int.from_bytes(data[start:start + width], "big"), start + width
        items.append((tag, data[at:start + size], data[start:start + size]))
        at = start + size
    return items


def signed_catalogue(content, chain, sign):
    """PKCS #7 signed data as catalogues have it: the content stands in the message itself, not wrapped in an octet
    string, and the digest covers only its contents."""
    ctl_type, sha1 = oid("1.3.6.1.4.1.311.10.1"), sequence(oid("1.3.14.3.2.26"), der(0x05))
    tbs = der_items(der_items(der_items(chain[0])[0][2])[0][2])
    serial, issuer = tbs[1][1], tbs[3][1]
    attributes = [attribute("1.2.840.113549.1.9.3", ctl_type),
                  attribute("1.2.840.113549.1.9.4", der(0x04, hashlib.sha1(der_items(content)[0][2]).digest()))]
    signature = sign(der(0x31, *attributes))

    # The trust provider takes the time of the signature from a counter-signature, as a time stamp would give.
    def signer_info(signed, signature, *rest):
        return sequence(der(0x02, b"\1"), sequence(issuer, serial), sha1, der(0xA0, *signed),
                        sequence(oid("1.2.840.113549.1.1.1"), der(0x05)), der(0x04, signature), *rest)

    stamped = [attribute("1.2.840.113549.1.9.3", oid("1.2.840.113549.1.7.1")),
               attribute("1.2.840.113549.1.9.5", utc_now()),
               attribute("1.2.840.113549.1.9.4", der(0x04, hashlib.sha1(signature).digest()))]
    stamp = signer_info(stamped, sign(der(0x31, *stamped)))
    signer = signer_info(attributes, signature, der(0xA1, attribute("1.2.840.113549.1.9.6", stamp)))
    signed_data = sequence(der(0x02, b"\1"), der(0x31, sha1), sequence(ctl_type, der(0xA0, content)),
                           der(0xA0, *chain), der(0x31, signer))
    return sequence(oid("1.2.840.113549.1.7.2"), der(0xA0, signed_data))


@contextlib.contextmanager
def provide(folder):
    def run(command):
        subprocess.run(command.split(), cwd=folder, check=True, timeout=120, **wine.QUIET)

    def make_root(name):
        run(f"openssl req -x509 -newkey rsa:2048 -nodes -keyout {name}.key -subj /CN={name} -days 2 -out {name}.pem")

    # Wine overlooks an expired or untrusted certificate unless it was issued with SHA-1.
    def issue(name, root, days):
        run(f"openssl req -new -key leaf.pem -subj /CN={name} -out request.pem")
        run(f"openssl x509 -req -in request.pem -CA {root}.pem -CAkey {root}.key -sha1 -days {days}"
            f" -set_serial 0x1234 -extfile leaf.cnf -out {name}.pem")
        (folder / f"{name}.chain").write_text("".join((folder / f"{each}.pem").read_text() for each in (name, root)))

    def sign(name, signer, revision=0):
        image = bytearray(program)
        struct.pack_into("<H", image, image.rindex(FIXED_FILE_INFO) + 12, revision)
        (folder / "unsigned.exe").write_bytes(image)
        run(f"osslsigncode sign -certs {signer}.chain -key leaf.pem -h sha1 -in unsigned.exe -out {name}.exe")

    program = (wine.BUILD / "check" / "app" / "pretend_product.exe").read_bytes()
    run("openssl genrsa -out leaf.pem 2048")
    (folder / "leaf.cnf").write_text("extendedKeyUsage=codeSigning\n")
    make_root("TestRoot")
    make_root("Stranger")
    run("openssl x509 -in TestRoot.pem -outform der -out root.cer")
    issue("Lapsed", "TestRoot", days=0)
    issue("Ovantic", "TestRoot", days=1)
    issue("Impostor", "Stranger", days=1)

    for revision in range(1, 5):
        sign(f"signed{revision}", "Ovantic", revision)
    sign("expired", "Lapsed")
    sign("untrusted", "Impostor")
    listed = b"A file that the catalogue vouches for.\n"
    (folder / "listed.txt").write_bytes(listed)
    for name in ("Ovantic", "TestRoot"):
        run(f"openssl x509 -in {name}.pem -outform der -out {name}.der")

    def sign_as_leaf(data):
        (folder / "attributes.der").write_bytes(data)
        run("openssl dgst -sha1 -sign leaf.pem -out attributes.sig attributes.der")
        return (folder / "attributes.sig").read_bytes()

    chain = [(folder / f"{name}.der").read_bytes() for name in ("Ovantic", "TestRoot")]
    catalogue = signed_catalogue(catalogue_list(hashlib.sha1(listed).digest()), chain, sign_as_leaf)
    (folder / "listed.cat").write_bytes(catalogue)
    (folder / "tampered.exe").write_bytes((folder / "signed1.exe").read_bytes().replace(b"--stay", b"--STAY"))
    yield {"SECURITY_SAMPLES": wine.windows_path(folder)}
