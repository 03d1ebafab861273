"""Makes copies of the pretend product's program in every state of trust, under throw-away certificates.

  root.cer                      the root that the tests trust
  signed1.exe ... signed4.exe   well signed, with the file versions 4.6.2.1 to 4.6.2.4
  expired.exe  untrusted.exe  tampered.exe  unsigned.exe
"""

import contextlib
import struct
import subprocess

import wine

FIXED_FILE_INFO = struct.pack("<I", 0xFEEF04BD)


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
    (folder / "tampered.exe").write_bytes((folder / "signed1.exe").read_bytes().replace(b"--stay", b"--STAY"))
    yield {"SECURITY_SAMPLES": wine.windows_path(folder)}
