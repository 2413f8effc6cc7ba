"""What a lost session (-11, PRO_TK_COMM_ERROR) at a call site must do: end
the run with -11 where the site's status reaches the comm error check, or let
the run go on where the translator only compares or ignores that status.

lost_session_goes_on.txt lists the sites that go on, one per line:
"CALL FILE FUNCTION", where FILE and FUNCTION name the translator's function
that receives the status (Place.receiving in call_sites.py: found on the
call's whole stack, by its bare name, so that it reads the same whatever the
compiler inlined or turned into jumps). Where one
function makes the same call at several places that differ, a fourth field N
names the N-th of them in the order of their lines; a fourth field "any"
marks a function that hands the status on to several callers, some of which
check it and some not, so that either outcome is in order. "#" starts a
comment.
Standard library only.
"""

import collections
import sys
from pathlib import Path

import call_sites

TABLE = Path(__file__).resolve().with_name("lost_session_goes_on.txt")


def read_table(path):
    table = set()
    for line in Path(path).read_text("utf-8").splitlines():
        fields = line.split("#", 1)[0].split()
        if fields:
            table.add(tuple(fields))
    return table


class Receivers:
    """Names each call site as the table does, numbering the places where one
    function makes the same call among those the program's machine code
    shows (where its frames alone name the receiver) and those the runs
    reached."""

    def __init__(self, places):
        lines = collections.defaultdict(set)
        for call, place in places:
            lines[self.function_key(call, place)].add(place.receiver().line)
        self.lines = {key: sorted(found) for key, found in lines.items()}

    @staticmethod
    def function_key(call, place):
        receiver = place.receiver()
        return call, receiver.file, call_sites.bare_name(receiver.function)

    def site_key(self, call, place):
        """(CALL, FILE, FUNCTION, N): N counts from 1 in line order."""
        key = self.function_key(call, place)
        lines = self.lines.get(key, [])
        line = place.receiver().line
        return key + (str(lines.index(line) + 1 if line in lines else 0),)

    def goes_on(self, table, call, place):
        """True or False, or None where the callers decide."""
        key = self.site_key(call, place)
        if key[:3] + ("any",) in table:
            return None
        return key[:3] in table or key in table


def unmatched(table, keys):
    """The lines of the table that name none of the site keys."""
    functions = {key[:3] for key in keys}
    return {line for line in table
            if not (line[:3] in functions if len(line) == 3 or line[3] == "any" else line in keys)}


def record(path, lost_session_ends):
    """Adds to the table the sites where -11 let the run go on:
    `lost_session_ends` maps each site key to the set of whether -11 ended
    its runs."""
    path = Path(path)
    known = read_table(path) if path.exists() else set()
    by_function = collections.defaultdict(dict)
    for key, ended in lost_session_ends.items():
        by_function[key[:3]][key[3]] = ended
    with open(path, "a", encoding="utf-8") as table:
        for function, places in sorted(by_function.items()):
            going_on = sorted((n for n, ended in places.items() if ended == {False}), key=int)
            if any(len(ended) > 1 for ended in places.values()):
                print(f"the runs of {' '.join(function)} differ on -11: its callers decide", file=sys.stderr)
                lines = [function + ("any",)]
            elif len(going_on) == len(places):
                lines = [function]
            else:
                lines = [function + (n,) for n in going_on]
            for line in lines:
                if line not in known and line[:3] not in known and line[:3] + ("any",) not in known:
                    table.write(" ".join(line) + "\n")
