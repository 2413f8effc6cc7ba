#!/usr/bin/env python3
"""The fault sweep's own pieces: how it names functions and sites, and that
it stops with a clear message when a tool it reads the program with fails.
Run by ctest with the programs the sweep is given; standard library only.
"""

import contextlib
import io
import os
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import acted_statuses
import call_sites
import lost_sessions
import machine_code
import roads

SWEEP = Path(__file__).resolve().with_name("fault_sweep.py")
# The programs of a build, named on the command line.
PROGRAMS = {}


class NamesTest(unittest.TestCase):
    def test_bare_names_read_alike_whatever_the_compiler_wrote(self):
        cases = [
            ("(anonymous namespace)::Write(int) const", "Write"),
            ("ToolkitArray<double [3]>::Free()", "Free"),
            ("int Write<Kind>(ProModelitem const&) (.constprop.0)", "Write"),
            ("WriteAxis(ProGeomitem const&)::'lambda'(ProAxisObject*)::operator()(ProAxisObject*) const",
             "WriteAxis"),
        ]
        for function, bare in cases:
            with self.subTest(function=function):
                self.assertEqual(call_sites.bare_name(function), bare)

    def test_abi_tags_leave_the_symbolized_name(self):
        resolver = call_sites.Resolver.__new__(call_sites.Resolver)
        resolver.source_folder = Path(__file__).resolve().parents[2]
        resolver.source_files = {}
        for function in ("(anonymous namespace)::UnitName[abi:cxx11](int)", "UnitName[abi:cxx11](int)"):
            with self.subTest(function=function):
                frame = resolver.frame({"FunctionName": function, "FileName": "writer/units.cpp", "Line": 37})
                self.assertEqual(frame.function, function.replace("[abi:cxx11]", ""))
                self.assertEqual(call_sites.bare_name(frame.function), "UnitName")

    def test_a_toolkit_call_is_found_by_its_own_name_only(self):
        code = machine_code.MachineCode.__new__(machine_code.MachineCode)
        code.names = {
            0x10: "ProServerRegister(char16_t const*, char16_t const*, char16_t const*, char16_t**)",
            0x20: "ProServerRegister(char16_t const*, char16_t const*, char16_t const*, char16_t**)"
                  "::Forget::~Forget()",
            0x30: "ProArrayFree",
            0x40: "ProArrayFree [clone .cold]",
            0x50: "Visit(int (*)(void*), void*)",
        }
        self.assertEqual({start: code.bare_name(start) for start in code.names},
                         {0x10: "ProServerRegister", 0x20: None, 0x30: "ProArrayFree", 0x40: None,
                          0x50: "Visit"})


def frame(function, file="writer/helpers.cpp", depth=0):
    return call_sites.Frame(function, file, 10 + depth, depth)


class CallerRuleTest(unittest.TestCase):
    """A helper that gives its caller a value hands it what the failure
    decided: the site then reaches out to that caller, so that each caller
    is failed on its own."""

    DECLARATIONS = [
        ("int ListFiles(std::vector<int>& files)", "ListFiles(std::vector<int>&)", True),
        ("void WriteColor(int entity)", "WriteColor(int)", False),
        ("static void WriteFlag(int item)", "(anonymous namespace)::WriteFlag(int)", False),
        ("ProError Layers::Read(int state)", "Layers::Read(int)", True),
        ("[[nodiscard]] bool IsTagged(int feature)", "IsTagged(int)", True),
        ("ProMdl Retrieve(const Rep& rep, int type)", "Retrieve(Rep const&, int)", True),
        ("std::string UnitName(int unit)", "UnitName[abi:cxx11](int)", True),
        ("Guard::Guard(int entity)", "Guard::Guard(int)", False),
        # An implicit destructor is declared at its class.
        ("struct Layers {", "Layers::~Layers()", False),
        # A declaration that cannot be read counts as handing on.
        ("#define HELPER(x) x", "Helper(int)", True),
    ]

    def test_a_function_hands_on_its_status_where_it_gives_back_a_value(self):
        with tempfile.TemporaryDirectory() as folder:
            source = Path(folder) / "writer" / "helpers.cpp"
            source.parent.mkdir()
            source.write_text("\n".join(line for line, _, _ in self.DECLARATIONS) + "\n")
            resolver = call_sites.Resolver.__new__(call_sites.Resolver)
            resolver.source_folder = Path(folder)
            resolver.source_lines = {}
            resolver.values_given_back = {}
            for number, (line, function, hands_on) in enumerate(self.DECLARATIONS, 1):
                with self.subTest(line=line):
                    found = call_sites.Frame(call_sites.ABI_TAG.sub("", function), "writer/helpers.cpp", number + 2,
                                             start_line=number)
                    self.assertEqual(resolver.gives_back_a_value(found), hands_on)

    def test_the_site_is_the_chain_the_failure_is_handed_along(self):
        read = frame("ListFiles(int&)")
        decide = frame("IsImport()", "driver/import.cpp", 1)
        run = frame("Run()", "driver/run.cpp", 2)
        top = frame("main", "driver/main.cpp", 3)
        visited = (frame("CheckedCall(int)", "core/status.cpp"), frame("Read(int)"),
                   frame("Write()::'lambda'(int)::operator()(int) const", depth=1),
                   frame("ProSolidFeatVisit", "platform/standin/calls/ProSolid.cpp", 2),
                   frame("Write()", depth=3), frame("Run()", "driver/run.cpp", 4))
        cases = [
            # Each function that gives back a value hands the failure on, up to
            # and including the first that gives back nothing.
            ("handed on twice", (read, decide, run, top), (True, True, False, True), [0, 1, 2], 3),
            ("handed on once", (read, decide, run, top), (True, False, True, True), [0, 1], 2),
            ("not handed on", (read, decide, run, top), (False, True, True, True), [0], 1),
            # Up to the top of the translator's code.
            ("to the top", (read, decide, run, top), (True, True, True, True), [0, 1, 2, 3], 4),
            # The core's helpers, lambdas and code that is not the translator's
            # (a toolkit visit hands its action's status back) lie between.
            ("through a visit", visited, (False, True, False, False, True, False), [1, 4, 5], 5),
            # A caller beyond the stack's listed frames cannot be named.
            ("no caller listed", (read,), (True,), [0], 1),
        ]
        for name, frames, handing, chain, depth in cases:
            with self.subTest(name):
                place = call_sites.Place(frames, handing=handing)
                self.assertEqual(place.chain(), chain)
                self.assertEqual(place.site_depth(), depth)

    def test_a_site_is_named_by_the_source_places_of_its_chain(self):
        frames = (frame("CheckedCall(int)", "core/status.cpp"), frame("Read(int)"),
                  frame("Write()::'lambda'(int)::operator()(int) const", depth=1),
                  frame("ProSolidFeatVisit", "platform/standin/calls/ProSolid.cpp", 2),
                  frame("Write()", depth=3), frame("Run()", "driver/run.cpp", 4))
        place = call_sites.Place(frames, handing=(False, True, False, False, True, False))
        self.assertEqual(place.source_chain(), (("writer/helpers.cpp", "Read", 10),
                                                ("writer/helpers.cpp", "Write", 13), ("driver/run.cpp", "Run", 14)))

    def test_a_lambda_that_a_visit_calls_hands_nothing_on_beyond_the_visit(self):
        frames = (frame("Write()::'lambda'(int)::operator()(int) const"),
                  frame("ProSolidFeatVisit", "platform/standin/calls/ProSolid.cpp", 1),
                  frame("Write()", depth=2))
        place = call_sites.Place(frames, handing=(True, True, True))
        self.assertEqual(place.chain(), [0])
        self.assertEqual(place.site_depth(), 2)

    def test_a_chain_the_listing_cut_short_is_told(self):
        frames = (frame("ListFiles(int&)"), frame("IsImport()", "driver/import.cpp", 1))
        cases = [
            # Still handed on where the listing stops: its end is unknown.
            ((True, True), True, True),
            # The listing was whole: the top of the translator's code.
            ((True, True), False, False),
            # The chain ended within the listed frames.
            ((True, False), True, False),
        ]
        for handing, cut, cut_short in cases:
            with self.subTest(handing=handing, cut=cut):
                self.assertEqual(call_sites.Place(frames, handing=handing, cut=cut).cut_short(), cut_short)


class CallLineTest(unittest.TestCase):
    """A call written over several lines counts at the line that names its
    callee, wherever within the statement the compiler placed it."""

    SOURCE = [
        "void Read(State& data)",
        "{",
        "    data.status = data.references.Fill(",
        "        ProCombstateDataGet(&state, data.name));",
        "    element->SetAttribute(\"featureSubType\", featureType == kDatum ? std::string()",
        "                                                                   : GetFeatureSubtype(item));",
        "    Check(ProArrayFree(&x));",
        "    Write(x);",
        "}",
    ]

    def test_the_line_that_names_the_callee(self):
        resolver = call_sites.Resolver.__new__(call_sites.Resolver)
        resolver.source_lines = {"writer/read.cpp": self.SOURCE}
        cases = [
            ("gcc: the statement's first line", 3, "ProCombstateDataGet", 4),
            ("clang: the callee's name", 4, "ProCombstateDataGet", 4),
            ("a later line of the statement", 5, "GetFeatureSubtype", 6),
            ("an earlier line of the statement", 6, "SetAttribute", 5),
            ("a call on one line", 7, "ProArrayFree", 7),
            ("no name within the statement", 8, "ProArrayFree", 8),
            ("not beyond the statement", 7, "Write", 7),
        ]
        for name, line, callee, expected in cases:
            with self.subTest(name):
                found = call_sites.Frame("Read(State&)", "writer/read.cpp", line, start_line=1)
                self.assertEqual(resolver.call_line(found, callee), expected)


class LostSessionTableTest(unittest.TestCase):
    """The lost-session table names a site by its chain, each function by
    its call's line counted from its declaration."""

    def test_a_site_is_named_by_its_chain(self):
        frames = (call_sites.Frame("ListFiles(int&)", "driver/import.cpp", 47, 0, 40),
                  call_sites.Frame("IsImport()", "driver/import.cpp", 80, 1, 77),
                  call_sites.Frame("Run()", "driver/run.cpp", 12, 2, 0))
        place = call_sites.Place(frames, handing=(True, True, False))
        self.assertEqual(lost_sessions.describe(lost_sessions.site_key("ProFilesList", place)),
                         "ProFilesList driver/import.cpp ListFiles+7 < driver/import.cpp IsImport+3 "
                         "< driver/run.cpp Run@12")

    def test_only_sites_whose_every_run_went_on_are_recorded(self):
        ends = {("A", "f.cpp", "F+1"): {False}, ("B", "f.cpp", "F+2"): {True},
                ("C", "f.cpp", "F+3"): {True, False}, ("D", "f.cpp", "F+4"): {False}}
        with tempfile.TemporaryDirectory() as folder:
            table = Path(folder) / "table.txt"
            table.write_text("# sites\nD f.cpp F+4\n")
            errors = io.StringIO()
            with contextlib.redirect_stderr(errors):
                lost_sessions.record(table, ends)
            self.assertEqual(table.read_text(), "# sites\nD f.cpp F+4\nA f.cpp F+1\n")
            self.assertEqual(errors.getvalue(), "the runs of C f.cpp F+3 differ on -11\n")


class LaterStatusTest(unittest.TestCase):
    """A road's later status is accepted only for the faults that lead to it."""

    def test_only_the_named_receivers_calls_and_ways(self):
        parse = frame("ParseStagingFolder(char16_t const (&) [260])", "driver/windchill_import.cpp")
        login = frame("ImportWithCredentials(char16_t const (&) [260], ProMdlObject**)",
                      "driver/windchill_credentials.cpp", 1)
        decision = frame("IsWindchillImport(char16_t const (&) [260])", "driver/windchill_import.cpp", 1)
        authenticate = frame("ImportWithCredentials(char16_t const (&) [260], ProMdlObject**)",
                             "driver/windchill_credentials.cpp")
        task = frame("ImportWithJlinkTask(char16_t const (&) [260], ProMdlObject**)", "driver/windchill_jlink.cpp")
        cases = [
            ("the login's parse", roads.SERVER_REFUSES_EMPTY_TEXT, "ProFileMdlnameParse", (parse, login), True),
            ("the import decision's parse", roads.SERVER_REFUSES_EMPTY_TEXT, "ProFileMdlnameParse",
             (parse, decision), False),
            ("another call of the login", roads.SERVER_REFUSES_EMPTY_TEXT, "ProBrowserAuthenticate",
             (authenticate,), False),
            ("the task's input", roads.TASK_WITHOUT_INPUT, "ValuedataWstringAssign", (task,), True),
            ("another call of the task", roads.TASK_WITHOUT_INPUT, "ProJlinkTaskExecute", (task,), False),
        ]
        for name, later, call, frames, follows in cases:
            with self.subTest(name):
                place = call_sites.Place(frames, handing=(True,) * len(frames))
                self.assertEqual(later.follows(call, place), follows)


class ActedStatusesTest(unittest.TestCase):
    """A site is also failed with each failure status its chain compares by name."""

    SOURCE = [
        "int Parse(int status)",
        "{",
        "    // A brace in a comment: } and a comparison: == PRO_TK_CONTINUE",
        "    const char* text = \"}\";",
        "    if (status == PRO_TK_BAD_INPUTS || PRO_TK_E_NOT_FOUND != status) {",
        "        return PRO_TK_CONTINUE;",
        "    }",
        "    switch (status) {",
        "    case PRO_TK_NOT_IMPLEMENTED: return 1;",
        "    }",
        "    return status != PRO_TK_NO_ERROR && status != PRO_TK_COMM_ERROR;",
        "}",
        "int Next(int status)",
        "{",
        "    return status == PRO_TK_GENERAL_ERROR;",
        "}",
    ]

    def test_the_statuses_a_function_compares_by_name(self):
        acted = acted_statuses.ActedStatuses(SWEEP.parents[2], lambda file: self.SOURCE)
        self.assertEqual(acted.in_function("writer/parse.cpp", 1), {-2, -4, -9, -11})
        self.assertEqual(acted.in_function("writer/parse.cpp", 13), {-1})

    def test_the_functions_of_the_site_chain_count(self):
        acted = acted_statuses.ActedStatuses(SWEEP.parents[2], lambda file: self.SOURCE)
        frames = (call_sites.Frame("Next(int)", "writer/parse.cpp", 15, 0, 13),
                  call_sites.Frame("Parse(int)", "writer/parse.cpp", 5, 1, 1),
                  call_sites.Frame("Run()", "writer/run.cpp", 3, 2, 0))
        cases = [((True, False, True), {-1, -2, -4, -9, -11}), ((False, True, True), {-1})]
        for handing, statuses in cases:
            with self.subTest(handing=handing):
                self.assertEqual(acted.of(call_sites.Place(frames, handing=handing)), statuses)


# A toolkit function, as our toolkit headers declare it.
TOOLKIT_FUNCTION = re.compile(r"^ProError\s+(\w+)\s*\(", re.M)
# A call whose status nobody reads stands at the start of its statement.
STATEMENT_START = re.compile(r"(?:^|[;{}]|\(void\))\s*$")


def statuses_read(source_folder, functions):
    """The toolkit functions of which some call in the translator's code
    reads the status."""
    read = set()
    for folder in call_sites.OWN_FOLDERS:
        for source in (source_folder / folder).rglob("*"):
            if source.suffix not in (".cpp", ".h"):
                continue
            code = acted_statuses.NOT_CODE.sub(" ", source.read_text("utf-8"))
            for call in re.finditer(r"\b(\w+)\s*\(", code):
                name = call.group(1)
                if name in functions and not STATEMENT_START.search(code[code.rfind("\n", 0, call.start()) + 1:
                                                                          call.start()]):
                    read.add(name)
    return read


class PlannedFaultsTest(unittest.TestCase):
    def test_every_toolkit_call_whose_status_is_read_takes_a_planned_fault(self):
        source_folder = SWEEP.parents[2]
        functions = set()
        for header in (source_folder / "platform" / "toolkit").glob("*.h"):
            functions |= set(TOOLKIT_FUNCTION.findall(header.read_text("utf-8")))
        read = statuses_read(source_folder, functions)
        self.assertIn("ArgumentByLabelFind", read)
        self.assertNotIn("ArgumentArrayRelease", read)
        self.assertEqual(sorted(read - call_sites.toolkit_call_names(source_folder / "platform" / "standin")), [])


class FailingToolsTest(unittest.TestCase):
    """A tool that fails stops the sweep with a message naming it, rather
    than leaving it fewer sites to fail."""

    def sweep_with(self, tool, script):
        with tempfile.TemporaryDirectory() as folder:
            fake = Path(folder) / tool
            fake.write_text("#!/bin/sh\n" + script + "\n")
            fake.chmod(0o755)
            environment = dict(os.environ, PATH=folder + os.pathsep + os.environ["PATH"])
            return subprocess.run(
                [sys.executable, str(SWEEP), "--translator", PROGRAMS["translator"], "--caller",
                 PROGRAMS["caller"], "--account-tool", PROGRAMS["account"], "--examples", PROGRAMS["examples"],
                 "--creo", PROGRAMS["creo"], "--example", "bracket.prt", "--jobs", "2"],
                env=environment, capture_output=True, text=True, timeout=300)

    def test_each_failing_tool_ends_the_sweep_with_its_message(self):
        cases = [
            # A listing cut short by a failure.
            ("objdump", "echo '0000000000001000 <main>:'; echo 'objdump: cannot read' >&2; exit 3", "objdump -d"),
            ("llvm-symbolizer", "echo 'LLVMSymbolizer: error reading file' >&2; exit 1", "llvm-symbolizer"),
            # A program it cannot read: unknown places for every address, and exit 0.
            ("llvm-symbolizer", "while read -r address; do echo '{\"Address\":\"'$address'\",\"Error\":"
                                "{\"Message\":\"No such file or directory\"}}'; done; "
                                "echo 'LLVMSymbolizer: error reading file' >&2; exit 0", "llvm-symbolizer"),
        ]
        for tool, script, named in cases:
            with self.subTest(tool=tool, script=script):
                done = self.sweep_with(tool, script)
                self.assertEqual(done.returncode, 1, done.stdout + done.stderr)
                self.assertIn(f"the sweep cannot name its call sites: {named}", done.stderr)
                self.assertNotIn("fault sweep:", done.stdout)


if __name__ == "__main__":
    names = ("translator", "caller", "account", "examples", "creo")
    if len(sys.argv) < 1 + len(names):
        sys.exit(f"usage: {Path(sys.argv[0]).name} " + " ".join(n.upper() for n in names) + " [unittest options]")
    PROGRAMS.update(zip(names, sys.argv[1:1 + len(names)]))
    unittest.main(argv=sys.argv[:1] + sys.argv[1 + len(names):])
