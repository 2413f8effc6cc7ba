#!/usr/bin/env python3
"""Fault sweep: every place in the translator's code that receives the status
of a toolkit call is made to receive a failure, and every such run must still
end in order.

For each model file in the examples folders the sweep first translates it
without faults, in each of a few settings (every level option at "All";
then also with quilts, text envelopes and dimension locations; then in a
session of an older release), and the models of the roads that only they
lead to (roads.py: a named simplified representation, a family instance by
name and in the dialog, the Windchill import by login and by the task
application, fixtures that reach what no example does), and learns from the
stand-in session which toolkit calls the run made and from where
(STANDIN_CALLS names the return addresses of each call's whole stack). A
call site is a call and the chain its failure is handed along in the
translator's own code (core/, writer/, driver/): the function that receives
its status, then each caller that receives what the one before gave back,
up to the first that gives back nothing or the top of the translator's code,
as the source names them (file, function and line of each call) whatever the
optimiser inlined or turned into jumps. A planned fault names a site by the
start of a stack that reaches it, up to the frame that acts on the failure.
Then it fails each call site once with -1 (PRO_TK_GENERAL_ERROR), once with
-11 (PRO_TK_COMM_ERROR) and once with each failure status a function of its
chain compares by name (acted_statuses.py), at its first call there, in the
translation that reaches the site with the fewest calls; with "--matrix
wide" it fails every site in every model that reaches it. Each run must:

- end by itself within the timeout, by no signal and with no sanitizer report;
- exit 0 or with the planned status (on a road also with a status that a
  later call of the road gives when the failed call left it nothing to work
  with, for the faults that lead there, roads.py);
- on a road without faults, show that it took the road: the journal lines
  and the call sites the road names;
- exit -11 whenever its log records "Comm error status=";
- exit -11 after a lost session at a site whose status reaches the comm
  error check, and go on where the translator lets a lost session go on
  (the chains listed in lost_session_goes_on.txt);
- exit 0 with a well-formed XML description, and otherwise write none,
  unless it failed only after the description was complete (the STEP export
  and the preparations for it run once TraverseModel has saved it);
- once the session started, end its log with the exit handler's record
  "Calling ProEngineerEnd() and exiting.";
- close every log scope it opened;
- have reached the planned fault (the journal notes it).

New calls, sites and examples are taken in by themselves; a full sweep fails
on a line of lost_session_goes_on.txt that names no site a run reached, and
on a site whose chain the stand-in's listing of the stack cut short. At
its end the sweep counts the call sites of the program that no model
reaches. Standard library only; binutils' objdump and LLVM's llvm-symbolizer
find and name the sites.
"""

import argparse
import collections
import concurrent.futures
import os
import shutil
import sys
import tempfile
import time
from pathlib import Path

import acted_statuses
import call_sites
import lost_sessions
import roads
import run_checks
from translation_runs import Case, Setting, Translator

PLANNED_STATUSES = (-1, run_checks.COMM_ERROR)
# The stand-in's last word for a stack it stopped listing.
CUT_SHORT = "..."
# Each model is translated in each setting: the levels at "All", and then
# what reaches the places those leave out: quilts with the text envelopes and
# dimension locations, and the tolerance data of the older releases.
SETTINGS = (
    Setting(),
    Setting(options=("-importQuilts", "true", "-qip")),
    Setting(release=40),
)
MODEL_ENDINGS = (".prt", ".asm")
SOURCE_FOLDER = Path(__file__).resolve().parents[2]


def examples_in(folder, wanted):
    found = sorted(p for p in folder.rglob("*") if p.is_file() and p.suffix.lower() in MODEL_ENDINGS)
    return [p for p in found if not wanted or p.name in wanted]


class Sites:
    """The program's call sites, those the learning runs reached, and the
    source place of each. A site the runs reached is a call and the chain
    its failure is handed along, named by the source places of that chain
    (Place.source_chain); a planned fault names it by the start of a stack
    that reaches it, up to the frame that acts on the failure."""

    def __init__(self, translator):
        self.translator = translator
        names = call_sites.toolkit_call_names(SOURCE_FOLDER / "platform" / "standin")
        self.resolver = call_sites.Resolver(translator, SOURCE_FOLDER)
        self.acted = acted_statuses.ActedStatuses(SOURCE_FOLDER, self.resolver.source_text)
        program = self.resolver.code.toolkit_sites(names)
        places = self.resolver.static_places(offset for _, offset in program)
        self.program = {(call, offset): places[offset] for call, offset in program if places[offset].own}
        self.uses = {}  # (example, setting) -> {(call, chain): number of calls there}
        self.stacks = {}  # (example, setting) -> {(call, chain): the start of its first stack there}
        self.places = {}  # (call, chain) -> Place
        self.cut_short = {}  # (call, chain) -> Place, for chains the stand-in's listing cut short

    def learn(self, learned):
        stacks = {}  # (call, frames as listed) -> (call, offsets into the program, listing cut short)
        for outcome in learned.values():
            for call, frames in outcome.calls:
                if (call, frames) not in stacks:
                    offsets = [call_sites.site_offset(frame, self.translator) for frame in frames]
                    inside = offsets.index(None) if None in offsets else len(offsets)
                    cut = frames[inside:] == (CUT_SHORT,)
                    stacks[(call, frames)] = (call, tuple(offsets[:inside]), cut)
        places = self.resolver.places(stack for stack in stacks.values() if stack[1])
        sites = {}
        for (call, frames), stack in stacks.items():
            place = places.get(stack, call_sites.UNKNOWN_PLACE)
            key = (call, place.source_chain())
            sites[(call, frames)] = (key, " ".join(frames[:place.site_depth()]))
            self.places.setdefault(key, place)
            if place.own and place.cut_short():
                self.cut_short.setdefault(key, place)
        for run, outcome in learned.items():
            self.uses[run] = collections.Counter(sites[listed][0] for listed in outcome.calls)
            self.stacks[run] = {}
            for listed in outcome.calls:
                self.stacks[run].setdefault(*sites[listed])

    def own(self, key):
        return self.places[key].own

    def reached(self):
        return {key for key in self.places if self.own(key)}

    def unreached(self):
        reached = {(key[0], self.places[key].origin) for key in self.reached()}
        return sorted((key, place) for key, place in self.program.items() if key not in reached)

    def table_key(self, key):
        return lost_sessions.site_key(key[0], self.places[key])

    def receiver_name(self, key):
        """"CALL FILE FUNCTION" of the function that receives the status."""
        return f"{key[0]} {self.places[key].functions()[0]}"

    def goes_on(self, table, key):
        return self.table_key(key) in table

    def statuses(self, key):
        """The statuses the site is failed with: the planned ones and each
        failure status the code on its chain acts on by name."""
        return sorted(set(PLANNED_STATUSES) | self.acted.of(self.places[key]), reverse=True)


def cut_short_reports(sites):
    return [f"FAIL {key[0]} from {place.describe()}: the stand-in's listing of its stack stopped while the "
            f"failure was still handed on, so the site is not named whole" for key, place in sorted(
                sites.cut_short.items(), key=lambda item: item[1].describe())]


def roads_not_taken(sites, learned):
    """The reports of the roads whose run without faults reached not every
    call site the road exists for."""
    reports = []
    for run, outcome in learned.items():
        road = run[1].road
        if road is None:
            continue
        reached = {sites.receiver_name(key) for key in sites.uses[run] if sites.own(key)}
        missing = [f'the road was not taken: no call {site}' for site in road.reaches if site not in reached]
        if missing:
            reports.append(run_checks.report(Case(run[0], setting=run[1]), outcome, missing))
    return reports


def plan(sites, learned, matrix, wanted_calls):
    """The fault cases: each own call site with each status, at its first
    call in the translation (model and setting) that reaches it with the
    fewest toolkit calls, a measure of its length that does not vary from
    one sweep to the next; with "wide", in every model that reaches it."""
    def length(run):
        example, setting = run
        return len(learned[run].calls), str(example), setting.describe()

    cases = []
    covered = set()
    for example, setting in sorted(sites.uses, key=length):
        for key in sites.uses[(example, setting)]:
            call = key[0]
            if not sites.own(key) or (wanted_calls and call not in wanted_calls):
                continue
            unit = key if matrix == "sites" else (example,) + key
            if unit in covered:
                continue
            covered.add(unit)
            stack = sites.stacks[(example, setting)][key]
            cases += [Case(example, call, status, 1, stack, setting, key) for status in sites.statuses(key)]
    # The longest runs first, so that none is left alone at the end.
    return sorted(cases, key=lambda case: length((case.example, case.setting)), reverse=True)


def absolute(path):
    # Every run works in a folder of its own.
    return Path(path).resolve()


def parse_options():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--translator", required=True, type=absolute, help="the translator program")
    parser.add_argument("--caller", required=True, type=absolute, help="nimbus-caller, which serves the log pipe")
    parser.add_argument("--examples", required=True, type=absolute, nargs="+",
                        help="the folders of example models (and of fixtures the sweep should take in)")
    parser.add_argument("--creo", required=True, type=absolute, help="the session executable given with -e")
    parser.add_argument("--account-tool", type=absolute,
                        help="standin-account, which makes the Windchill roads' account (default: beside the caller)")
    parser.add_argument("--matrix", choices=("sites", "wide"), default="sites",
                        help="each call site once (sites) or in every model that reaches it (wide)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2, help="runs at once")
    parser.add_argument("--timeout", type=float, default=60, help="seconds one run may take")
    parser.add_argument("--example", action="append", default=[], help="only this example (file name)")
    parser.add_argument("--call", action="append", default=[], help="only faults of this call")
    parser.add_argument("--list-unreached", action="store_true", help="name the call sites no model reaches")
    parser.add_argument("--list-sites", action="store_true",
                        help="name each call site the learning runs reach, by its chain, and fail none")
    parser.add_argument("--record-goes-on", type=absolute, metavar="FILE",
                        help="check no lost-session outcomes; add to FILE the sites where -11 let the run go on")
    return parser.parse_args()


def main():
    options = parse_options()
    missing = [tool for tool in call_sites.TOOLS if shutil.which(tool) is None]
    if missing:
        print(f"the sweep needs {' and '.join(missing)} (scripts/setup.sh installs them)", file=sys.stderr)
        return 1
    started = time.monotonic()
    scratch = Path(tempfile.mkdtemp(prefix="fault-sweep-"))
    failures = []
    runs = 0
    goes_on_table = lost_sessions.read_table(lost_sessions.TABLE)
    lost_session_ends = collections.defaultdict(set)  # site key -> whether -11 ended its runs
    try:
        translator = Translator(options, scratch)
        examples = [e for folder in options.examples for e in examples_in(folder, set(options.example))]
        try:
            road_runs = roads.road_runs(scratch, options.account_tool or options.caller.with_name("standin-account"),
                                        set(options.example))
        except RuntimeError as error:
            print(error, file=sys.stderr)
            return 1
        if not examples and not road_runs:
            print(f"no example models in {' '.join(map(str, options.examples))}", file=sys.stderr)
            return 1
        learning_runs = [(e, setting) for e in examples for setting in SETTINGS] + road_runs
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, options.jobs)) as pool:
            # Reading the program's sites takes seconds; the learning runs go on meanwhile.
            sites = pool.submit(Sites, options.translator)
            learning = {(e, setting): pool.submit(translator.run, Case(e, setting=setting), True)
                        for e, setting in learning_runs}
            learned = {}
            for (example, setting), future in learning.items():
                outcome = future.result()
                runs += 1
                case = Case(example, setting=setting)
                found = run_checks.problems(case, outcome, options.timeout)
                if not outcome.calls:
                    found.append("the session listed no calls")
                if found:
                    failures.append(run_checks.report(case, outcome, found))
                else:
                    learned[(example, setting)] = outcome
            sites = sites.result()
            sites.learn(learned)
            failures += roads_not_taken(sites, learned) + cut_short_reports(sites)
            if learned and not sites.reached():
                failures.append("FAIL the learning runs reached no call site in the translator's own code: "
                                "its debugging information names no file of this source folder")
            if not options.example and not options.call:
                reached = {sites.table_key(key) for key in sites.reached()}
                failures += [f"FAIL {lost_sessions.TABLE.name} names \"{lost_sessions.describe(line)}\", which no "
                             "learning run reached" for line in sorted(lost_sessions.unmatched(goes_on_table, reached))]
            cases = [] if options.list_sites else plan(sites, learned, options.matrix, set(options.call))
            pending = {pool.submit(translator.run, case): case for case in cases}
            for future in concurrent.futures.as_completed(pending):
                case = pending[future]
                outcome = future.result()
                runs += 1
                key = case.site_key
                place = sites.places[key]
                goes_on = sites.goes_on(goes_on_table, key)
                if options.record_goes_on:
                    goes_on = None
                    if case.status == run_checks.COMM_ERROR:
                        lost_session_ends[sites.table_key(key)].add(outcome.exit_code == run_checks.COMM_ERROR)
                later = case.setting.road.statuses_after(case.call, place) if case.setting.road else []
                found = run_checks.problems(case, outcome, options.timeout, goes_on, later)
                if found:
                    failures.append(run_checks.report(case, outcome, found, place.describe()))
    except call_sites.ToolFailed as error:
        print(f"the sweep cannot name its call sites: {error}", file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(scratch, ignore_errors=True)

    for failure in sorted(failures):
        print(failure)
    if options.record_goes_on:
        lost_sessions.record(options.record_goes_on, lost_session_ends)
    unreached = sites.unreached()
    if options.list_sites:
        for key in sorted(sites.reached(), key=sites.table_key):
            print(f"site: {lost_sessions.describe(sites.table_key(key))}   "
                  f"[{' '.join(map(str, sites.statuses(key)))}]")
    if options.list_unreached:
        for (call, _), place in unreached:
            print(f"unreached: {call} from {place.describe()}")
    seconds = time.monotonic() - started
    print(f"fault sweep: {len(examples)} models in {len(SETTINGS)} settings and {len(road_runs)} roads, "
          f"{len(sites.reached())} call sites, {runs} runs, "
          f"{len(unreached)} call sites that no model reaches, {len(failures)} failed, {seconds:.0f} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
