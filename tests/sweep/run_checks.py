"""What a translation must show whatever call failed where: the checks the
fault sweep puts to every run. Standard library only.
"""

import json
import re

from translation_runs import Record

COMM_ERROR = -11
SESSION_STARTED = "Started Creo"
SESSION_END = "Calling ProEngineerEnd() and exiting."
COMM_ERROR_RECORD = "Comm error status="
TRAVERSAL_SCOPE = "TraverseModel"
SANITIZER_REPORT = re.compile(r"(ERROR|WARNING): \w*Sanitizer|runtime error:")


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


def lost_session_outcome(case, outcome, goes_on):
    """A lost session at a site whose status reaches the comm error check
    ends the run with -11; at a site the translator lets go on, the run ends
    as it would without the fault. `goes_on` is None where the sweep keeps no
    expectation for the site."""
    if case.status != COMM_ERROR or goes_on is None or outcome.exit_code is None:
        return []
    if goes_on and outcome.exit_code == COMM_ERROR:
        return ["a lost session that this site lets go on ended the run with -11"]
    if not goes_on and outcome.exit_code != COMM_ERROR:
        return [f"a lost session at this site let the run go on to exit code {outcome.exit_code}"]
    return []


def problems(case, outcome, timeout, goes_on=None, later_statuses=()):
    """What the run did wrong; empty when it ended in order. A fault run may
    also end with one of `later_statuses`, which its road's later calls give
    when the failure left them nothing to work with."""
    if outcome.timed_out:
        return [f"did not end within {timeout} s"]
    found = []
    if SANITIZER_REPORT.search(outcome.errors):
        found.append("sanitizer report")
    if outcome.signal is not None:
        found.append(f"ended by signal {outcome.signal}")
    elif outcome.exit_code is None:
        found.append("no exit code")
    road = case.setting.road
    allowed = {0}
    if case.call:
        allowed |= {case.status, *later_statuses}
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
    if road and not case.call:
        found += [f'the road was not taken: no journal line "{mark}"' for mark in road.marks
                  if mark not in outcome.journal]
    if case.call and f"fault {case.call} {case.status}" not in outcome.journal:
        found.append("the planned fault was never reached")
    elif case.call:
        found += lost_session_outcome(case, outcome, goes_on)
    return found


def report(case, outcome, found, place=""):
    settings = json.dumps(case.settings())
    lines = [f"FAIL {case.describe(place)}: " + "; ".join(found),
             f"  settings: {settings}",
             f"  exit code {outcome.exit_code}"]
    tail = outcome.records[-8:]
    for record in tail:
        shown = record.text.replace("\n", "\\n")
        lines.append(f"  log: {record.kind} {record.level if record.kind == 'message' else ''} {shown}".rstrip())
    error_lines = outcome.errors.strip().splitlines()[-15:]
    lines += [f"  stderr: {line}" for line in error_lines]
    return "\n".join(lines)
