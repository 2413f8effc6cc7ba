"""Call sites: the places in the translator's own code that receive the
status of a toolkit call.

The stand-in names the place a call came from by its return address, as
"MODULE+0xOFFSET" (the offset into the program file that made the call). This
module turns such names into the function, file and line of the source, and
lists from the program's machine code every site that could make a toolkit
call, so that the sweep can say which of them no model reaches.
Standard library only; it runs binutils' objdump and LLVM's llvm-symbolizer
(which, unlike addr2line, names the innermost inlined function reliably).
"""

import dataclasses
import os
import re
import subprocess
from pathlib import Path

TOOLS = ("objdump", "llvm-symbolizer")
# The translator's own code; the stand-in and the libraries are not.
OWN_FOLDERS = ("core", "writer", "driver")

# The names of the calls a planned fault can reach, as the stand-in gives
# them to its fault check.
CALL_NAME = re.compile(r'(?:STANDIN_CALL|ReleaseCall|PlannedFailure)\(\s*"(\w+)"')
# "  4a5b5b:\tcall   4a6010 <ProMdlNameGet(ProMdl, wchar_t*)>" in objdump's
# demangled listing; a call declared with C linkage carries no parameters.
DIRECT_CALL = re.compile(r"^\s*([0-9a-f]+):\s+call\s+[0-9a-f]+ <(\w+)(?:\(.*\))?>$")
DIRECT_CALL_LENGTH = 5  # e8 and a 32-bit displacement
ELF_EXECUTABLE = 2  # e_type of a program linked at a fixed address


@dataclasses.dataclass(frozen=True)
class Frame:
    function: str
    file: str  # relative to the source folder when it lies in it
    line: int


@dataclasses.dataclass(frozen=True)
class Place:
    """Where a call instruction lies: its frames, innermost first (those of
    inlined functions, then the function that holds them)."""
    frames: tuple

    @property
    def own(self):
        return is_own(self.frames[0].file)

    def describe(self):
        inner = self.frames[0]
        return f"{inner.file}:{inner.line} ({inner.function})"

    def receiver(self):
        """The frame of the translator's function that receives the status:
        the innermost one outside the core's helpers and the bodies of
        lambdas (which count as part of the function that holds them)."""
        outside_core = [f for f in self.frames if not f.file.startswith("core/")] or list(self.frames)
        return next((f for f in outside_core if not f.function.startswith("operator()")), outside_core[0])


UNKNOWN_PLACE = Place((Frame("??", "??", 0),))


def is_own(file):
    """Whether a file, relative to the source folder, is the translator's."""
    parts = Path(file).parts
    return len(parts) > 1 and not Path(file).is_absolute() and parts[0] in OWN_FOLDERS


def bare_name(function):
    """A function's name without return type, namespace, class, template
    arguments or parameters, as a name inlined or not reads the same:
    "(anonymous namespace)::Write(int) const" -> "Write",
    "ToolkitArray<double [3]>::Free()" -> "Free",
    "int Write<Kind>(ProModelitem const&) (.constprop.0)" -> "Write",
    "WriteAxis(ProGeomitem const&)::'lambda'(ProAxisObject*)::operator()(ProAxisObject*) const" -> "WriteAxis"."""
    name = function.replace("(anonymous namespace)::", "")
    depth = 0
    kept = []
    for index, character in enumerate(name):
        if character == "(" and depth == 0 and index > 0:
            break
        if character == "<":
            depth += 1
        elif character == ">":
            depth -= 1
        elif depth == 0:
            kept.append(character)
    return "".join(kept).rpartition("::")[2].split()[-1]


def toolkit_call_names(standin_folder):
    names = set()
    for source in Path(standin_folder).rglob("*.cpp"):
        names.update(CALL_NAME.findall(source.read_text("utf-8", "replace")))
    return names


def site_offset(site, program):
    """The offset of a site named "MODULE+0xOFFSET" when MODULE is the
    program's file, else None."""
    module, _, offset = site.rpartition("+")
    if module != Path(program).name or not offset.startswith("0x"):
        return None
    return int(offset, 16)


def load_base(program):
    """The address the debugging information gives the program's first byte:
    0 for a position-independent program, its first segment's address for
    one linked at a fixed address."""
    with open(program, "rb") as elf:
        header = elf.read(64)
        if header[16:18] != ELF_EXECUTABLE.to_bytes(2, "little"):
            return 0
        program_headers = int.from_bytes(header[32:40], "little")
        entry_size = int.from_bytes(header[54:56], "little")
        entries = int.from_bytes(header[56:58], "little")
        for index in range(entries):
            elf.seek(program_headers + index * entry_size)
            entry = elf.read(entry_size)
            if int.from_bytes(entry[0:4], "little") == 1:  # PT_LOAD
                return int.from_bytes(entry[16:24], "little") - int.from_bytes(entry[8:16], "little")
    return 0


class Resolver:
    """Finds the source place of return addresses in one program."""

    def __init__(self, program, source_folder, direct_calls=()):
        self.program = Path(program)
        self.source_folder = Path(source_folder).resolve()
        self.base = load_base(self.program)
        self.direct_calls = set(direct_calls)  # return offsets of direct calls (program_call_sites)
        self.known = {}
        self.source_files = {}

    def places(self, offsets):
        """Offset -> Place for each return address offset; the place is that
        of the call instruction, the innermost inlined function's."""
        wanted = sorted(set(offsets) - self.known.keys())
        if wanted:
            # The call instruction just before the return address: its first
            # byte where it is a direct call, else its last.
            addresses = "".join(f"{self.base + self.call_start(offset):#x}\n" for offset in wanted)
            listing = subprocess.run(["llvm-symbolizer", f"--obj={self.program}", "--inlining", "--demangle"],
                                     input=addresses, capture_output=True, text=True, check=True).stdout
            # A block of frames per address, innermost first: a function line
            # and a "FILE:LINE:COLUMN" line each; blocks end with a blank line.
            blocks = listing.split("\n\n")
            for offset, block in zip(wanted, blocks):
                lines = block.strip("\n").splitlines()
                frames = tuple(self.frame(function, location) for function, location in zip(lines[::2], lines[1::2]))
                self.known[offset] = Place(frames) if frames else UNKNOWN_PLACE
        return {offset: self.known[offset] for offset in offsets}

    def call_start(self, offset):
        return offset - (DIRECT_CALL_LENGTH if offset in self.direct_calls else 1)

    def frame(self, function, location):
        file_and_line = location.rpartition(":")[0]  # "FILE:LINE:COLUMN"
        file, _, line = file_and_line.rpartition(":")
        return Frame(function, self.source_file(file), int(line) if line.isdigit() else 0)

    def source_file(self, file):
        """The file relative to the source folder where it is one of its
        files, else as given. The debugging information may name the file in
        another checkout (a compiler cache shares objects between checkouts)
        or through the build tree's links, so the longest tail of the path
        that names a file of this source folder counts."""
        if file not in self.source_files:
            parts = Path(os.path.normpath(file)).parts
            found = file
            for start in range(len(parts)):
                candidate = self.source_folder.joinpath(*parts[start:])
                if candidate.is_file():
                    try:
                        found = candidate.resolve().relative_to(self.source_folder).as_posix()
                    except ValueError:
                        continue
                    break
            self.source_files[file] = found
        return self.source_files[file]


def program_call_sites(program, call_names):
    """(call, offset of the return address) of every direct call of a
    toolkit call in the program's machine code."""
    base = load_base(program)
    sites = set()
    with subprocess.Popen(["objdump", "-d", "-C", "--no-show-raw-insn", str(program)],
                          stdout=subprocess.PIPE, text=True) as listing:
        for line in listing.stdout:
            if "call" not in line or not line.endswith(">\n"):
                continue
            found = DIRECT_CALL.match(line)
            if found and found.group(2) in call_names:
                sites.add((found.group(2), int(found.group(1), 16) + DIRECT_CALL_LENGTH - base))
    return sites
