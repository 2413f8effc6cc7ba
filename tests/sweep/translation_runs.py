"""One translation of a model through the caller, with or without a planned
fault, and what it left behind: exit code, log records, description,
journal and call list. Standard library only.
"""

import dataclasses
import json
import os
import re
import shutil
import signal
import subprocess
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

PROGRAM_VERSION = "4.6.6.27031"
LEVEL_OPTIONS = ["-attribLevel", "All", "-gdtLevel", "All", "-suppGeomLevel", "All"]
EXIT_LINE = re.compile(r"translator exit code (-?\d+) \(process status \d+\)")
SIGNAL_LINE = re.compile(r"translator ended by signal (\d+)")


@dataclasses.dataclass(frozen=True)
class LaterStatus:
    """A status that a later call of a road gives when a failed call left it
    nothing to work with: accepted only for faults whose status the
    `receivers` ("FILE FUNCTION", the function that receives it) take,
    where `within` names a function, on their way through it, and where
    `calls` names toolkit calls, only for faults of those."""
    status: int
    receivers: tuple
    within: str = ""
    calls: tuple = ()

    def follows(self, call, place):
        """Whether a fault of `call` at a site of this place may lead to the status."""
        functions = place.functions()
        return functions[0] in self.receivers and (not self.within or self.within in functions) \
            and (not self.calls or call in self.calls)


@dataclasses.dataclass(frozen=True)
class Road:
    """How a model that only a road of its own leads to reaches the
    translator: what the user types, the files and environment the run
    needs, and what shows that the road was taken."""
    name: str
    # Lines on standard input (the dialog's actions, the Windchill login);
    # kept out of every report, as they may hold a password.
    stdin: tuple = dataclasses.field(default=(), repr=False)
    environment: tuple = ()  # (NAME, VALUE) pairs
    files: tuple = ()  # (PATH, TEXT) written into the run's folder before it starts
    input: str = ""  # the path given with -i, in the run's folder, instead of the model's own
    marks: tuple = ()  # journal lines a run without faults must write
    # The call sites a run without faults must reach, "CALL FILE FUNCTION"
    # as the lost-session table names them: what the road exists for.
    reaches: tuple = ()
    # The LaterStatus of each status a fault run may end with besides the
    # planned one.
    later_statuses: tuple = ()

    def statuses_after(self, call, place):
        """The later statuses a fault of `call` at a site of this place may lead to."""
        return [later.status for later in self.later_statuses if later.follows(call, place)]


@dataclasses.dataclass(frozen=True)
class Setting:
    """What a translation asks for beside the model and the levels at "All":
    further options, the release the session reports (its default when
    None), and the road the model takes when it needs one of its own."""
    options: tuple = ()
    release: int = None
    road: Road = None

    def describe(self):
        if self.road is not None:
            return f" ({self.road.name})"
        parts = list(self.options) + ([f"release {self.release}"] if self.release is not None else [])
        return f" ({' '.join(parts)})" if parts else ""


@dataclasses.dataclass(frozen=True)
class Case:
    example: Path
    call: str = ""  # no planned fault when empty
    status: int = 0
    nth: int = 0
    # "MODULE+0xOFFSET ...": the return addresses a call came from,
    # innermost first; only the calls whose stack starts with them count.
    site: str = ""
    setting: Setting = Setting()
    # The sweep's name for the site: the call and its chain's source places.
    site_key: tuple = ()

    def describe(self, place=""):
        model = self.example.name + self.setting.describe()
        if not self.call:
            return f"{model} without faults"
        where = f" from {place or self.site}" if self.site else ""
        return f"{model}: {self.call}{where} fails with {self.status} at call {self.nth}"

    def settings(self):
        settings = {"faults": []}
        if self.setting.release is not None:
            settings["release"] = self.setting.release
        if self.call:
            fault = {"call": self.call, "status": self.status, "nth": self.nth}
            if self.site:
                fault["site"] = self.site
            settings["faults"].append(fault)
        return settings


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
    # (call, the sites of its stack's frames, innermost first), in order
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
        road = case.setting.road or Road("")
        environment.update(road.environment)
        for path, text in road.files:
            (work / path).parent.mkdir(parents=True, exist_ok=True)
            (work / path).write_text(text, "utf-8")
        argv = [str(self.options.caller), "--raw", str(self.options.translator),
                "-i", road.input or str(case.example), "-o", str(work / "model.stp"),
                "-e", str(self.options.creo), "-p", "/opt/creo", "-appVersion", PROGRAM_VERSION] + LEVEL_OPTIONS \
            + list(case.setting.options)
        outcome = Outcome()
        # Without lines the input is empty from the start: a dialog sees it end and closes.
        stdin = "".join(line + "\n" for line in road.stdin).encode("utf-8") if road.stdin else None
        process = subprocess.Popen(argv, cwd=work, env=environment,
                                   stdin=subprocess.PIPE if stdin else subprocess.DEVNULL,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, start_new_session=True)
        try:
            records, errors = process.communicate(stdin, timeout=self.options.timeout)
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
        outcome.calls = [(fields[0], tuple(fields[1:]))
                         for fields in map(str.split, read_lines(work / "calls.txt")) if fields]
        shutil.rmtree(work, ignore_errors=True)
        return outcome


def well_formed(path):
    try:
        ElementTree.parse(path)
        return True
    except (OSError, ElementTree.ParseError):
        return False
