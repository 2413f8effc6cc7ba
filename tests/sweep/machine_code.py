"""What the program's machine code says about its calls: where each function
starts, what each call instruction calls, and which functions end in a jump
to another (a tail call, which leaves no return address behind). All
addresses are offsets into the program file, as the stand-in names sites.
Standard library only; it runs binutils' objdump once.
"""

import bisect
import re
import subprocess
import tempfile


# "0000000000401000 <WriteAxis(ProGeomitem const&)>:"
FUNCTION_START = re.compile(r"^([0-9a-f]+) <(.*)>:$")
# "  4a5b5b:\tcall   4a6010 <ProMdlNameGet(ProMdl, wchar_t*)>", or a jump,
# in objdump's demangled listing without raw bytes; a target with "+0x"
# lies inside a function, one without it is a function's start.
BRANCH = re.compile(r"^\s*([0-9a-f]+):\t(?:(?:bnd|notrack) )?(call|j[a-z]+)\s+([0-9a-f]+) <(.*)>$")
INSTRUCTION = re.compile(r"^\s*([0-9a-f]+):\t")
# A call declared with C linkage carries no parameters.
PLAIN_NAME = re.compile(r"\w+")
COLD_PART = " [clone .cold]"
INSIDE_FUNCTION = re.compile(r"\+0x[0-9a-f]+$")
# "  3326d:\tlea    -0x456(%rip),%rsi        # 32e1e <IsOrdinate(...)>": an
# instruction that takes an address names it in a comment.
TAKEN_ADDRESS = re.compile(r"#\s*([0-9a-f]+) <(.*)>$")
# "00000000000bc348 R_X86_64_RELATIVE  *ABS*+0x0000000000010160": an address
# the program's data holds (a function pointer in a table, for one).
RELATIVE_RELOCATION = re.compile(r"^[0-9a-f]+\s+R_X86_64_RELATIVE\s+\*ABS\*\+0x([0-9a-f]+)$")
ELF_EXECUTABLE = 2  # e_type of a program linked at a fixed address
# Functions that end in a jump to one that ends in a jump...: how far to look.
MOST_CHAINED_JUMPS = 3


def load_base(program):
    """The address the machine code and the debugging information give the
    program's first byte: 0 for a position-independent program, its first
    segment's address for one linked at a fixed address."""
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


class ToolFailed(RuntimeError):
    """A tool that reads the program failed: without its listing the sweep
    would know fewer sites, so it stops instead."""


def run_tool(argv, text_input=None, silent=False):
    """The standard output of a tool that must succeed; with `silent`, one
    that says nothing on standard error either (llvm-symbolizer reports a
    program it cannot read there and exits 0)."""
    try:
        done = subprocess.run(argv, input=text_input, capture_output=True, text=True)
    except OSError as error:
        raise ToolFailed(f"cannot run {argv[0]}: {error.strerror}") from None
    if done.returncode != 0 or (silent and done.stderr.strip()):
        raise tool_failed(argv, done.returncode, done.stderr)
    return done.stdout


def tool_failed(argv, status, errors):
    said = errors.strip().splitlines()
    return ToolFailed(f"{' '.join(map(str, argv))} failed with exit status {status}"
                      + (f": {said[-1]}" if said else ""))


def closing_parenthesis(text):
    """The index of the parenthesis that closes the one text starts with, or
    None."""
    depth = 0
    for index, character in enumerate(text):
        depth += {"(": 1, ")": -1}.get(character, 0)
        if depth == 0:
            return index
    return None


class MachineCode:
    """The functions, calls and jumps of one program, read once."""

    def __init__(self, program):
        self.base = load_base(program)
        self.starts = []  # function start offsets, ascending
        self.names = {}  # start offset -> name
        self.calls = {}  # return offset -> (offset of the call instruction, target start or None)
        self.jumps = {}  # function start -> [(offset of a jump, target function start)]
        self.taken = set()  # offsets whose address the code or the data holds
        self.read(program)
        self.read_data_addresses(program)
        self.jumpers = {}  # function start -> the functions that jump to it
        for start, jumps in self.jumps.items():
            for _, to in jumps:
                self.jumpers.setdefault(to, set()).add(start)
        self.starts.sort()
        by_name = {name: start for start, name in self.names.items()}
        bare_names = {}
        for start in self.names:
            bare_names.setdefault(self.bare_name(start), []).append(start)
        # A toolkit call's start by its name, where one function has it.
        self.by_bare_name = {name: starts[0] for name, starts in bare_names.items() if name and len(starts) == 1}
        # The cold part of a function (its rarely taken paths, placed apart)
        # belongs to the function.
        self.owners = {start: by_name.get(name.removesuffix(COLD_PART), start) if name.endswith(COLD_PART) else start
                       for start, name in self.names.items()}

    def read(self, program):
        pending_call = None  # (offset, target) of the call whose end is the next instruction
        current = None
        argv = ["objdump", "-d", "-C", "--no-show-raw-insn", str(program)]
        # The listing is long: it is read as it comes, its errors kept aside.
        with tempfile.TemporaryFile("w+") as errors, \
                subprocess.Popen(argv, stdout=subprocess.PIPE, stderr=errors, text=True) as listing:
            for line in listing.stdout:
                line = line.rstrip("\n")
                if pending_call is not None:
                    instruction = INSTRUCTION.match(line)
                    if instruction:
                        self.calls[int(instruction.group(1), 16) - self.base] = pending_call
                        pending_call = None
                if "\tcall" in line or "\tj" in line:
                    branch = BRANCH.match(line)
                    if branch:
                        offset = int(branch.group(1), 16) - self.base
                        target = int(branch.group(3), 16) - self.base
                        to_start = INSIDE_FUNCTION.search(branch.group(4)) is None
                        if branch.group(2) == "call":
                            pending_call = (offset, target if to_start else None)
                        elif to_start and current is not None:
                            self.jumps.setdefault(current, []).append((offset, target))
                        continue
                    if "\tcall" in line:  # an indirect call
                        instruction = INSTRUCTION.match(line)
                        if instruction:
                            pending_call = (int(instruction.group(1), 16) - self.base, None)
                        continue
                if "\t" in line and "#" in line:
                    taken = TAKEN_ADDRESS.search(line)
                    if taken and INSIDE_FUNCTION.search(taken.group(2)) is None:
                        self.taken.add(int(taken.group(1), 16) - self.base)
                    continue
                if line.endswith(">:"):
                    start = FUNCTION_START.match(line)
                    if start:
                        current = int(start.group(1), 16) - self.base
                        self.starts.append(current)
                        self.names[current] = start.group(2)
            if listing.wait() != 0:
                errors.seek(0)
                raise tool_failed(argv, listing.returncode, errors.read())
        if not self.starts:
            raise ToolFailed(f"{' '.join(argv)} listed no functions")

    def read_data_addresses(self, program):
        listing = run_tool(["objdump", "-R", str(program)])
        for line in listing.splitlines():
            relocation = RELATIVE_RELOCATION.match(line)
            if relocation:
                self.taken.add(int(relocation.group(1), 16) - self.base)

    def function_at(self, offset):
        """The start of the function that holds an offset (the function
        itself for its cold part), or None."""
        index = bisect.bisect_right(self.starts, offset) - 1
        return self.owners[self.starts[index]] if index >= 0 else None

    def call_before(self, return_offset):
        """(offset of the call instruction, its target's start or None) for
        the call that returns to `return_offset`, or None when no call
        instruction ends there."""
        return self.calls.get(return_offset)

    def start_of(self, bare_name):
        """The start of the only function with a name of C linkage or a
        plain name, or None."""
        return self.by_bare_name.get(bare_name)

    def bare_name(self, start):
        """The name of a function of C linkage, or of a plain function with
        its parameters; None for any other ("Register(int)::Guard::~Guard()"
        is not Register)."""
        name = self.names.get(start, "")
        found = PLAIN_NAME.match(name)
        if found is None:
            return None
        parameters = name[found.end():]
        if parameters and (not parameters.startswith("(") or closing_parenthesis(parameters) != len(parameters) - 1):
            return None
        return found.group(0)

    def jump_path(self, start, target):
        """The jumps by which the function at `start` reaches the function at
        `target` without a call (a tail call, perhaps through a few more
        functions that end the same way), outermost first; empty when it
        does not. Where a function jumps there from several places, the
        first counts."""
        paths = [(start, [])]
        seen = {start}
        for _ in range(MOST_CHAINED_JUMPS):
            further = []
            for function, path in paths:
                for jump, to in self.jumps.get(function, []):
                    if to == target:
                        return path + [jump]
                    if to not in seen:
                        seen.add(to)
                        further.append((to, path + [jump]))
            paths = further
        return []

    def indirect_jump_path(self, target):
        """The jumps by which a call through a pointer reached the function
        at `target` when it cannot have called it: the target's address is
        held nowhere, and one function whose address is held reaches it by
        jumps. Empty otherwise (the pointer may have named the target)."""
        if target in self.taken:
            return []
        paths = [path for path in (self.jump_path(start, target) for start in self.jumping_to(target)) if path]
        return paths[0] if len(paths) == 1 else []

    def jumping_to(self, target):
        """The functions whose address is held that reach `target` by jumps."""
        found, frontier = set(), {target}
        for _ in range(MOST_CHAINED_JUMPS):
            frontier = set().union(*(self.jumpers.get(function, set()) for function in frontier)) - found
            found |= frontier
        return sorted(start for start in found if start in self.taken)

    def toolkit_sites(self, call_names):
        """(call, offset) of every place that calls a toolkit call or jumps
        to one: the return offset of a call, the offset of a jump."""
        toolkit = {self.by_bare_name[name]: name for name in call_names if name in self.by_bare_name}
        sites = {(toolkit[target], return_offset) for return_offset, (_, target) in self.calls.items()
                 if target in toolkit}
        sites |= {(toolkit[to], jump) for jumps in self.jumps.values() for jump, to in jumps if to in toolkit}
        return sites
