#!/usr/bin/env python3
"""The fault sweep's own pieces: how it names functions and sites, and that
it stops with a clear message when a tool it reads the program with fails.
Run by ctest with the programs the sweep is given; standard library only.
"""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import call_sites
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
            for number, (line, function, hands_on) in enumerate(self.DECLARATIONS, 1):
                with self.subTest(line=line):
                    found = call_sites.Frame(call_sites.ABI_TAG.sub("", function), "writer/helpers.cpp", number + 2,
                                             start_line=number)
                    self.assertEqual(resolver.gives_back_a_value(found), hands_on)

    def test_the_site_reaches_out_to_the_caller_that_acts_on_the_failure(self):
        cases = [
            # A helper called by a function: the site takes in the caller's frame.
            ("called", (frame("ListFiles(int&)"), frame("IsImport()", "driver/import.cpp", 1),
                        frame("Run()", "driver/run.cpp", 2)), 2),
            # The core's helpers and lambdas between them, and code that is not
            # the translator's (a toolkit visit), do not act on it.
            ("through a visit", (frame("CheckedCall(int)", "core/status.cpp"), frame("Read(int)"),
                                 frame("Write()::'lambda'(int)::operator()(int) const", depth=1),
                                 frame("ProSolidFeatVisit", "platform/standin/calls/ProSolid.cpp", 2),
                                 frame("Write()", depth=3), frame("Run()", "driver/run.cpp", 4)), 4),
            # A caller beyond the stack's listed frames cannot be named.
            ("no caller listed", (frame("ListFiles(int&)"),), 1),
        ]
        for name, frames, depth in cases:
            with self.subTest(name):
                self.assertEqual(call_sites.Place(frames, hands_on=True).site_depth(), depth)
                self.assertEqual(call_sites.Place(frames, hands_on=False).site_depth(), 1)

    def test_a_lambda_that_a_visit_calls_hands_nothing_on_beyond_the_visit(self):
        frames = (frame("Write()::'lambda'(int)::operator()(int) const"),
                  frame("ProSolidFeatVisit", "platform/standin/calls/ProSolid.cpp", 1),
                  frame("Write()", depth=2))
        self.assertEqual(call_sites.Place(frames, hands_on=True).site_depth(), 2)


class LaterStatusTest(unittest.TestCase):
    """A road's later status is accepted only for the faults that lead to it."""

    def test_only_the_named_receivers_on_their_way_through_the_named_function(self):
        parse = frame("ParseStagingFolder(char16_t const (&) [260])", "driver/windchill_import.cpp")
        login = frame("ImportWithCredentials(char16_t const (&) [260], ProMdlObject**)",
                      "driver/windchill_credentials.cpp", 1)
        decision = frame("IsWindchillImport(char16_t const (&) [260])", "driver/windchill_import.cpp", 1)
        authenticate = frame("ImportWithCredentials(char16_t const (&) [260], ProMdlObject**)",
                             "driver/windchill_credentials.cpp")
        cases = [
            ("the login's parse", (parse, login), True),
            ("the import decision's parse", (parse, decision), False),
            ("another call of the login", (authenticate,), False),
        ]
        for name, frames, follows in cases:
            with self.subTest(name):
                place = call_sites.Place(frames, hands_on=True)
                self.assertEqual(roads.SERVER_REFUSES_EMPTY_TEXT.follows(place), follows)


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
