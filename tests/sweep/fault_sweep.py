#!/usr/bin/env python3
"""Fault sweep: every toolkit call that translating an example makes is made
to fail, and every such run must still end in order.

For each model file in the examples folders the sweep first translates it
without faults, with every level option at "All", and learns from the
stand-in session which toolkit calls the run made and how often
(STANDIN_CALLS). Then it runs the same translation once per call, status and
place: each call fails with -1 (PRO_TK_GENERAL_ERROR) and with -11
(PRO_TK_COMM_ERROR), at its first and at its last call. Each run must:

- end by itself within the timeout, by no signal and with no sanitizer report;
- exit 0 or with the planned status;
- exit -11 whenever its log records "Comm error status=";
- exit 0 with a well-formed XML description, and otherwise write none,
  unless it failed only after the description was complete (the STEP export
  and the preparations for it run once TraverseModel has saved it);
- once the session started, end its log with the exit handler's record
  "Calling ProEngineerEnd() and exiting.";
- close every log scope it opened;
- have reached the planned fault (the journal notes it).

New calls and new examples are taken in by themselves. Standard library only.
"""

import argparse
import collections
import concurrent.futures
import dataclasses
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree
from pathlib import Path

PROGRAM_VERSION = "4.6.6.27031"
LEVEL_OPTIONS = ["-attribLevel", "All", "-gdtLevel", "All", "-suppGeomLevel", "All"]
GENERAL_ERROR = -1
COMM_ERROR = -11
PLANNED_STATUSES = (GENERAL_ERROR, COMM_ERROR)
MODEL_ENDINGS = (".prt", ".asm")
SESSION_STARTED = "Started Creo"
SESSION_END = "Calling ProEngineerEnd() and exiting."
COMM_ERROR_RECORD = "Comm error status="
TRAVERSAL_SCOPE = "TraverseModel"
SANITIZER_REPORT = re.compile(r"(ERROR|WARNING): \w*Sanitizer|runtime error:")
EXIT_LINE = re.compile(r"translator exit code (-?\d+) \(process status \d+\)")
SIGNAL_LINE = re.compile(r"translator ended by signal (\d+)")


@dataclasses.dataclass(frozen=True)
class Case:
    example: Path
    call: str = ""  # no planned fault when empty
    status: int = 0
    nth: int = 0

    def describe(self):
        if not self.call:
            return f"{self.example.name} without faults"
        return f"{self.example.name}: {self.call} fails with {self.status} at call {self.nth}"

    def settings(self):
        faults = [{"call": self.call, "status": self.status, "nth": self.nth}] if self.call else []
        return {"faults": faults}


@dataclasses.dataclass
class Record:
    kind: str  # "message", "scope" or "endScope"
    level: int = 0
    text: str = ""


@dataclasses.dataclass
class Outcome:
    exit_code: int = None
    signal: int = None
    timed_out: bool = False
    records: list = dataclasses.field(default_factory=list)
    errors: str = ""
    described: bool = False  # an XML description was written
    well_formed: bool = False
    journal: list = dataclasses.field(default_factory=list)
    calls: list = dataclasses.field(default_factory=list)


def parse_records(data):
    """The records of the log pipe; a line that starts no record continues
    the text of the message before it."""
    lines = data.decode("utf-8", "replace").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    records = []
    expect = None
    for line in lines:
        if expect == "scope":
            records.append(Record("scope", text=line))
            expect = None
        elif expect is not None:
            records.append(Record("message", level=int(expect), text=line))
            expect = None
        elif line == "scope":
            expect = "scope"
        elif line == "endScope":
            records.append(Record("endScope"))
        elif line.isdigit():
            expect = line
        elif records and records[-1].kind == "message":
            records[-1].text += "\n" + line
        else:
            records.append(Record("message", text=line))
    return records


def read_lines(path):
    try:
        return path.read_text("utf-8", "replace").splitlines()
    except FileNotFoundError:
        return []


class Translator:
    """Runs one translation through the caller in a folder of its own."""

    def __init__(self, options, scratch):
        self.options = options
        self.scratch = scratch
        self.environment = {
            name: value for name, value in os.environ.items()
            if not name.startswith(("VELKOR_", "STANDIN_"))
        }
        self.environment["TMPDIR"] = str(scratch)

    def run(self, case, list_calls=False):
        work = Path(tempfile.mkdtemp(dir=self.scratch, prefix="run-"))
        environment = dict(self.environment)
        environment["STANDIN_JOURNAL"] = str(work / "journal.txt")
        settings = work / "session.json"
        settings.write_text(json.dumps(case.settings()))
        environment["STANDIN_SESSION"] = str(settings)
        if list_calls:
            environment["STANDIN_CALLS"] = str(work / "calls.txt")
        argv = [str(self.options.caller), "--raw", str(self.options.translator),
                "-i", str(case.example), "-o", str(work / "model.stp"),
                "-e", str(self.options.creo), "-p", "/opt/creo", "-appVersion", PROGRAM_VERSION] + LEVEL_OPTIONS
        outcome = Outcome()
        process = subprocess.Popen(argv, cwd=work, env=environment, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, start_new_session=True)
        try:
            records, errors = process.communicate(timeout=self.options.timeout)
        except subprocess.TimeoutExpired:
            # The caller and the translator form a process group of their own.
            os.killpg(process.pid, signal.SIGKILL)
            records, errors = process.communicate()
            outcome.timed_out = True
        outcome.records = parse_records(records)
        outcome.errors = errors.decode("utf-8", "replace")
        exit_line = EXIT_LINE.search(outcome.errors)
        if exit_line:
            outcome.exit_code = int(exit_line.group(1))
        signal_line = SIGNAL_LINE.search(outcome.errors)
        if signal_line:
            outcome.signal = int(signal_line.group(1))
        description = work / "model.xml"
        outcome.described = description.exists()
        outcome.well_formed = well_formed(description)
        outcome.journal = read_lines(work / "journal.txt")
        outcome.calls = read_lines(work / "calls.txt")
        shutil.rmtree(work, ignore_errors=True)
        return outcome


def well_formed(path):
    try:
        ElementTree.parse(path)
        return True
    except (OSError, ElementTree.ParseError):
        return False


def failed_after_description(records):
    """True when the first comm error came after the scope "TraverseModel",
    which saves the description, had ended."""
    open_scopes = []
    description_end = None
    for index, record in enumerate(records):
        if record.kind == "scope":
            open_scopes.append(record.text)
        elif record.kind == "endScope" and open_scopes:
            if open_scopes.pop() == TRAVERSAL_SCOPE and description_end is None:
                description_end = index
        elif record.kind == "message" and record.level == 4 and record.text.startswith(COMM_ERROR_RECORD):
            return description_end is not None
    return False


def problems(case, outcome, timeout):
    """What the run did wrong; empty when it ended in order."""
    if outcome.timed_out:
        return [f"did not end within {timeout} s"]
    found = []
    if SANITIZER_REPORT.search(outcome.errors):
        found.append("sanitizer report")
    if outcome.signal is not None:
        found.append(f"ended by signal {outcome.signal}")
    elif outcome.exit_code is None:
        found.append("no exit code")
    allowed = {0, case.status} if case.call else {0}
    if outcome.exit_code is not None and outcome.exit_code not in allowed:
        found.append(f"exit code {outcome.exit_code}, expected one of {sorted(allowed)}")
    messages = [r for r in outcome.records if r.kind == "message"]
    if any(m.level == 4 and m.text.startswith(COMM_ERROR_RECORD) for m in messages) \
            and outcome.exit_code != COMM_ERROR:
        found.append(f"logged a comm error but exit code {outcome.exit_code}, expected {COMM_ERROR}")
    if outcome.exit_code == 0 and not outcome.well_formed:
        found.append("exit code 0 without a well-formed description")
    if outcome.exit_code != 0 and outcome.described and not failed_after_description(outcome.records):
        found.append(f"exit code {outcome.exit_code} with a description")
    if outcome.described and not outcome.well_formed:
        found.append("a description that is not well-formed")
    if any(m.level == 2 and m.text == SESSION_STARTED for m in messages):
        last = outcome.records[-1] if outcome.records else Record("none")
        if last.kind != "message" or last.level != 2 or last.text != SESSION_END:
            found.append(f'the session started but the log does not end with "{SESSION_END}"')
    depth = 0
    for record in outcome.records:
        depth += {"scope": 1, "endScope": -1}.get(record.kind, 0)
        if depth < 0:
            found.append("a scope ended that was never opened")
            break
    if depth > 0:
        found.append(f"{depth} scope(s) never ended")
    if case.call and f"fault {case.call} {case.status}" not in outcome.journal:
        found.append("the planned fault was never reached")
    return found


def report(case, outcome, found):
    settings = json.dumps(case.settings())
    lines = [f"FAIL {case.describe()}: " + "; ".join(found),
             f"  settings: {settings}",
             f"  exit code {outcome.exit_code}"]
    tail = outcome.records[-8:]
    for record in tail:
        shown = record.text.replace("\n", "\\n")
        lines.append(f"  log: {record.kind} {record.level if record.kind == 'message' else ''} {shown}".rstrip())
    error_lines = outcome.errors.strip().splitlines()[-15:]
    lines += [f"  stderr: {line}" for line in error_lines]
    return "\n".join(lines)


def examples_in(folder, wanted):
    found = sorted(p for p in folder.rglob("*") if p.is_file() and p.suffix.lower() in MODEL_ENDINGS)
    return [p for p in found if not wanted or p.name in wanted]


def fault_cases(example, calls, wanted_calls):
    counts = collections.Counter(calls)
    cases = []
    for call in dict.fromkeys(calls):  # in the order of first use
        if wanted_calls and call not in wanted_calls:
            continue
        for status in PLANNED_STATUSES:
            for nth in sorted({1, counts[call]}):
                cases.append(Case(example, call, status, nth))
    return cases


def absolute(path):
    # Every run works in a folder of its own.
    return Path(path).resolve()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--translator", required=True, type=absolute, help="the translator program")
    parser.add_argument("--caller", required=True, type=absolute, help="nimbus-caller, which serves the log pipe")
    parser.add_argument("--examples", required=True, type=absolute, nargs="+",
                        help="the folders of example models (and of fixtures the sweep should take in)")
    parser.add_argument("--creo", required=True, type=absolute, help="the session executable given with -e")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2, help="runs at once")
    parser.add_argument("--timeout", type=float, default=60, help="seconds one run may take")
    parser.add_argument("--example", action="append", default=[], help="only this example (file name)")
    parser.add_argument("--call", action="append", default=[], help="only faults of this call")
    options = parser.parse_args()

    started = time.monotonic()
    scratch = Path(tempfile.mkdtemp(prefix="fault-sweep-"))
    failures = []
    runs = 0
    try:
        translator = Translator(options, scratch)
        examples = [e for folder in options.examples for e in examples_in(folder, set(options.example))]
        if not examples:
            print(f"no example models in {' '.join(map(str, options.examples))}", file=sys.stderr)
            return 1
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, options.jobs)) as pool:
            learned = {e: pool.submit(translator.run, Case(e), True) for e in examples}
            pending = {}
            for example, future in learned.items():
                outcome = future.result()
                runs += 1
                found = problems(Case(example), outcome, options.timeout)
                if not outcome.calls:
                    found.append("the session listed no calls")
                if found:
                    failures.append(report(Case(example), outcome, found))
                    continue
                for case in fault_cases(example, outcome.calls, set(options.call)):
                    pending[pool.submit(translator.run, case)] = case
            for future in concurrent.futures.as_completed(pending):
                case = pending[future]
                outcome = future.result()
                runs += 1
                found = problems(case, outcome, options.timeout)
                if found:
                    failures.append(report(case, outcome, found))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)

    for failure in sorted(failures):
        print(failure)
    seconds = time.monotonic() - started
    print(f"fault sweep: {len(examples)} examples, {runs} runs, {len(failures)} failed, {seconds:.0f} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
