"""Call sites: the places in the translator's own code that receive the
status of a toolkit call.

The stand-in names the place a call came from by the return addresses of its
stack, innermost first, each as "MODULE+0xOFFSET" (the offset into the
program file). This module turns such a stack into the functions, files and
lines of the source, whatever the optimiser did with them: each return
address gives the functions inlined at the call before it and the function
that holds them, and where a function reached the next one by a jump (a tail
call, which leaves no return address) the machine code shows the jump, whose
place is put back in between. The function that receives the status is then
found on that whole stack, so that a build with and one without inlining
name it alike. Where that function gives its caller a value (its source
declares a return type other than void), it hands on what the status
decided, and so on outward: the site is the chain of those functions, up to
the first that gives back nothing, each named by the line where it names
the function it calls.
Standard library only; it runs binutils' objdump and LLVM's llvm-symbolizer
(which, unlike addr2line, names the innermost inlined function reliably).
"""

import dataclasses
import json
import os
import re
from pathlib import Path

from machine_code import MachineCode, ToolFailed, load_base, run_tool

TOOLS = ("objdump", "llvm-symbolizer")
# The translator's own code; the stand-in and the libraries are not.
OWN_FOLDERS = ("core", "writer", "driver")
CORE_FOLDER = "core/"

# The names of the calls a planned fault can reach, as the stand-in gives
# them to its fault check.
CALL_NAME = re.compile(r'(?:STANDIN_CALL|ReleaseCall|PlannedFailure)\(\s*"(\w+)"')
# The scopes of a function's name that make it part of a lambda: the lambda,
# and the function that stands for it where it is handed on as a function
# pointer. An inlined lambda body is named "operator()" alone.
LAMBDA_SCOPES = ("'lambda'", "{lambda")
LAMBDA_MEMBERS = ("operator()", "_FUN(")
# The ABI tag a compiler writes into a name ("UnitName[abi:cxx11]"): the
# symbolizer shows it only where the function was not inlined.
ABI_TAG = re.compile(r"\[abi:\w+\]")
# The words before a function's name in its declaration, and those of them
# that say nothing of what it returns.
RETURN_TYPE_WORD = re.compile(r"\[\[.*?\]\]|[\w:<>*&]+")
SPECIFIERS = {"static", "inline", "constexpr", "virtual", "explicit", "extern", "friend"}
# How far from the line the debugging information gives a call written over
# several lines may name its callee.
MOST_STATEMENT_LINES = 6


@dataclasses.dataclass(frozen=True)
class Frame:
    function: str
    file: str  # relative to the source folder when it lies in it
    line: int
    depth: int = 0  # which return address of the stack it stands for, from 0
    start_line: int = 0  # where the function's name is declared

    def describe(self):
        return f"{self.file}:{self.line} ({self.function})"


@dataclasses.dataclass(frozen=True)
class Place:
    """Where a toolkit call came from: the frames of its stack, innermost
    first (at each return address, the functions inlined at the call and
    then the function that holds them), out to the top of the program's code
    or as far as the stand-in listed them."""
    frames: tuple
    origin: int = None  # the program's site that made the call (Resolver.plan)
    # For each frame, whether its function gives back a value (its
    # declaration has a return type other than void): it hands what it
    # received on to its caller.
    handing: tuple = ()
    # The stand-in stopped listing the stack right after these frames.
    cut: bool = False

    @property
    def own(self):
        return is_own(self.frames[0].file)

    def receiving(self):
        """(index of the frame that receives the status, index of the
        outermost frame that decided it). The receiver is the innermost
        frame of the translator's code outside the core's helpers that is
        not a lambda; a lambda counts as part of the function that holds it
        while that function calls it, but where the walk reaches code that
        is not the translator's (a visit of the toolkit, the standard
        library) the innermost lambda receives it."""
        first_lambda = None
        for index, frame in enumerate(self.frames):
            if not is_own(frame.file):
                return (first_lambda if first_lambda is not None else 0), index
            if frame.file.startswith(CORE_FOLDER):
                continue
            if not is_lambda(frame.function):
                return index, index
            if first_lambda is None:
                first_lambda = index
        return (first_lambda if first_lambda is not None else 0), len(self.frames) - 1

    def receiver(self):
        return self.frames[self.receiving()[0]]

    def settled(self):
        """Whether the frames alone name the receiver, whatever calls the
        outermost of them: it is a function of the translator's that is
        neither a core helper nor a lambda."""
        return is_acting(self.receiver())

    def hands_on(self, index):
        return index < len(self.handing) and self.handing[index]

    def caller_of(self, index):
        """The index of the function that receives what the frame at `index`
        gives back: the next frame of the translator's code outside the
        core's helpers that is no lambda, whatever code lies between (a
        lambda is part of the function that holds it; a toolkit visit hands
        its action's status back); None when no listed frame is one."""
        return next((caller for caller in range(index + 1, len(self.frames)) if is_acting(self.frames[caller])),
                    None)

    def chain(self):
        """The indexes of the functions the failure is handed along: the
        receiver, then each caller of one that hands on what it received, up
        to and including the first that does not, or up to the top of the
        translator's code. A lambda that code outside the translator's
        calls hands nothing on beyond that code."""
        chain = [self.receiving()[0]]
        if self.settled():
            while self.hands_on(chain[-1]):
                caller = self.caller_of(chain[-1])
                if caller is None:
                    break
                chain.append(caller)
        return chain

    def acting(self):
        """The index of the outermost frame that names the site: the last
        function of the chain, or further out the last frame the receiver's
        choice looked at."""
        return max(self.chain()[-1], self.receiving()[1])

    def cut_short(self):
        """Whether the chain may go on beyond the frames the stand-in listed:
        its last function hands on and the listing stopped before any
        caller of it."""
        last = self.chain()[-1]
        return self.cut and self.settled() and self.hands_on(last) and self.caller_of(last) is None

    def chain_frames(self):
        return [self.frames[index] for index in self.chain()]

    def functions(self):
        """"FILE FUNCTION" of each function of the chain."""
        return [f"{frame.file} {bare_name(frame.function)}" for frame in self.chain_frames()]

    def source_chain(self):
        """The site's name in the source, the same whatever the compiler
        inlined or turned into jumps: (file, function, line) of each
        function of the chain, where the line is that of its call inward."""
        return tuple((frame.file, bare_name(frame.function), frame.line) for frame in self.chain_frames())

    def chain_names(self):
        """"FILE FUNCTION+LINE" of each function of the chain, LINE counted
        from the line the function is declared at, so that a change
        elsewhere in its file leaves the name as it was."""
        return [f"{function}{relative_line(frame)}" for function, frame in zip(self.functions(), self.chain_frames())]

    def site_depth(self):
        """How many return addresses name the site: those up to the one that
        holds the frame that acts on the failure."""
        return self.frames[self.acting()].depth + 1

    def describe(self):
        """The call's place, the receiver's where it is another, then each
        caller the failure is handed to."""
        inner, receiver = self.frames[0], self.receiver()
        callers = self.chain_frames()[1:]
        return inner.describe() + ("" if receiver == inner else f" for {receiver.describe()}") + "".join(
            f" < {frame.file}:{frame.line} ({bare_name(frame.function)})" for frame in callers)


def relative_line(frame):
    """"+N", the frame's line counted from its function's declaration, or
    "@LINE" where the declaration's line is unknown."""
    return f"+{frame.line - frame.start_line}" if 0 < frame.start_line <= frame.line else f"@{frame.line}"


UNKNOWN_PLACE = Place((Frame("??", "??", 0),))


def is_own(file):
    """Whether a file, relative to the source folder, is the translator's."""
    parts = Path(file).parts
    return len(parts) > 1 and not Path(file).is_absolute() and parts[0] in OWN_FOLDERS


def is_acting(frame):
    """Whether a frame's function can act on a failure it receives: one of
    the translator's, neither a core helper nor a lambda (a lambda is part
    of the function that holds it)."""
    return is_own(frame.file) and not frame.file.startswith(CORE_FOLDER) and not is_lambda(frame.function)


def is_lambda(function):
    """Whether a function is part of a lambda, by the scopes of its name; a
    lambda among template arguments or parameters
    ("ReleaseGuard<Write()::'lambda'()>::~ReleaseGuard()") does not count."""
    scopes = [""]
    depth = 0
    for index, character in enumerate(function):
        if character in "(<":
            depth += 1
        elif character in ")>":
            depth -= 1
        elif depth == 0 and function.startswith("::", index):
            scopes.append("")
            continue
        if depth == 0 and character == ":" and function.startswith("::", index - 1):
            continue
        scopes[-1] += character
    return any(scope.startswith(LAMBDA_SCOPES) for scope in scopes) or scopes[-1].startswith(LAMBDA_MEMBERS)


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


def is_constructor(function):
    """Whether a function's name is that of a constructor: "Guard::Guard(int)"."""
    name = bare_name(function)
    scopes = function.replace("(anonymous namespace)::", "").split("(", 1)[0].split("::")
    return len(scopes) > 1 and scopes[-2].split("<", 1)[0] == name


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


class Resolver:
    """Finds the source place of the stacks of toolkit calls in one program."""

    def __init__(self, program, source_folder):
        self.program = Path(program)
        self.source_folder = Path(source_folder).resolve()
        self.base = load_base(self.program)
        self.code = MachineCode(self.program)
        self.symbolized = {}  # offset of an instruction -> its frames, innermost first
        self.source_files = {}
        self.source_lines = {}
        self.values_given_back = {}  # (file, start line, function) -> gives back a value

    def places(self, stacks):
        """{(call, stack, cut): Place} for such triples, where a stack holds
        the offsets of its return addresses into the program, innermost
        first, up to the first that lies outside it, and `cut` says that the
        stand-in's listing stopped right after them."""
        plans = {key: self.plan(*key[:2]) for key in set(stacks)}
        self.symbolize({offset for plan, _ in plans.values() for offset, _ in plan})
        return {key: self.place(key[0], *plan, key[2]) for key, plan in plans.items()}

    def plan(self, call, stack):
        """The instructions whose places make up the stack, innermost first,
        each with the depth of the return address it stands for; and the
        program's site that made the call (the return offset of the call
        instruction, or the offset of the jump that reached the call)."""
        plan = []
        origin = stack[0]
        callee = self.code.start_of(call)  # the function the call at this depth should reach
        for depth, return_offset in enumerate(stack):
            before = self.code.call_before(return_offset)
            start, target = before if before is not None else (return_offset - 1, None)
            jumps = []
            if callee is not None and target is not None and target != callee:
                # The function called here reached the next one by jumps.
                jumps = self.code.jump_path(target, callee)
            elif callee is not None and target is None and before is not None:
                # A call through a pointer to a function that jumped on.
                jumps = self.code.indirect_jump_path(callee)
            if jumps:
                plan += [(jump, depth) for jump in reversed(jumps)]
                if depth == 0:
                    origin = jumps[-1]
            plan.append((start, depth))
            callee = self.code.function_at(start)
        return plan, origin

    def place(self, call, plan, origin, cut=False):
        frames = [dataclasses.replace(frame, depth=depth)
                  for offset, depth in plan for frame in self.symbolized[offset]]
        if not frames:
            return UNKNOWN_PLACE
        # Each frame's line is where it calls the frame inside it: the
        # toolkit call for the innermost.
        for index, frame in enumerate(frames):
            inner = frames[index - 1].function if index else call
            if is_own(frame.file) and not is_lambda(inner):
                frames[index] = dataclasses.replace(frame, line=self.call_line(frame, bare_name(inner)))
        frames = tuple(frames)
        return Place(frames, origin, tuple(map(self.gives_back_a_value, frames)), cut)

    def call_line(self, frame, callee):
        """The line where the source names the call to `callee` that the
        debugging information places at the frame's line. Compilers place a
        call written over several lines differently, gcc at its statement's
        first line, clang at the callee's name: the name's line counts,
        within the statement. The frame's own line where the name is not
        found there."""
        lines = self.source_text(frame.file)
        if not 0 < frame.line <= len(lines):
            return frame.line
        named = re.compile(rf"\b{re.escape(callee)}\b\s*[<(]")
        for line in range(frame.line, min(frame.line + MOST_STATEMENT_LINES, len(lines) + 1)):
            if named.search(lines[line - 1]):
                return line
            if ";" in lines[line - 1]:
                break
        for line in range(frame.line - 1, max(frame.line - MOST_STATEMENT_LINES, 0), -1):
            if lines[line - 1].rstrip().endswith((";", "{", "}")):
                break
            if named.search(lines[line - 1]):
                return line
        return frame.line

    def gives_back_a_value(self, frame):
        """Whether the function of a frame returns a value, by its
        declaration in the source: a return type other than void. One whose
        declaration cannot be read counts as returning one."""
        key = (frame.file, frame.start_line, frame.function)
        if key not in self.values_given_back:
            self.values_given_back[key] = self.declares_a_value(frame)
        return self.values_given_back[key]

    def declares_a_value(self, frame):
        name = bare_name(frame.function)
        if name.startswith("~") or is_constructor(frame.function):
            return False
        if not is_own(frame.file) or frame.start_line < 1:
            return True
        lines = self.source_text(frame.file)
        if frame.start_line > len(lines):
            return True
        declared = re.search(rf"(?:\w+::)*{re.escape(name)}\s*\(", lines[frame.start_line - 1])
        if declared is None:
            return True
        words = [word for word in RETURN_TYPE_WORD.findall(lines[frame.start_line - 1][:declared.start()])
                 if word not in SPECIFIERS and not word.startswith("[[")]
        return words not in ([], ["void"])

    def source_text(self, file):
        """The lines of a file of the source folder, read once."""
        if file not in self.source_lines:
            self.source_lines[file] = (self.source_folder / file).read_text("utf-8", "replace").splitlines()
        return self.source_lines[file]

    def static_places(self, offsets):
        """{offset: Place} for sites of the program (Resolver.plan's
        origins), each from its own instruction alone."""
        starts = {}
        for offset in offsets:
            before = self.code.call_before(offset)
            starts[offset] = before[0] if before is not None else offset
        self.symbolize(set(starts.values()))
        return {offset: Place(self.symbolized[start], offset) if self.symbolized[start] else UNKNOWN_PLACE
                for offset, start in starts.items()}

    def symbolize(self, offsets):
        wanted = sorted(set(offsets) - self.symbolized.keys())
        if not wanted:
            return
        addresses = "".join(f"{self.base + offset:#x}\n" for offset in wanted)
        argv = ["llvm-symbolizer", f"--obj={self.program}", "--inlining", "--demangle", "--output-style=JSON"]
        listing = run_tool(argv, addresses, silent=True)
        # An object per address, its frames innermost first.
        try:
            answers = [json.loads(line) for line in listing.splitlines() if line.strip()]
        except json.JSONDecodeError as error:
            raise ToolFailed(f"{' '.join(argv)} gave no JSON: {error}") from None
        if len(answers) != len(wanted):
            raise ToolFailed(f"{' '.join(argv)} named {len(answers)} of {len(wanted)} addresses")
        for offset, answer in zip(wanted, answers):
            if "Error" in answer:
                raise ToolFailed(f"{' '.join(argv)} failed: {answer['Error'].get('Message', answer['Error'])}")
            self.symbolized[offset] = tuple(map(self.frame, answer.get("Symbol", [])))

    def frame(self, symbol):
        return Frame(ABI_TAG.sub("", symbol.get("FunctionName", "??")), self.source_file(symbol.get("FileName", "??")),
                     symbol.get("Line", 0), start_line=symbol.get("StartLine", 0))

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
