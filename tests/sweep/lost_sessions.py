"""What a lost session (-11, PRO_TK_COMM_ERROR) at a call site must do: end
the run with -11 where the site's status reaches the comm error check, or let
the run go on where the translator only compares or ignores that status.

lost_session_goes_on.txt lists the sites that go on, one per line, each
named by the chain its failure is handed along (Place.chain in
call_sites.py): "CALL FILE FUNCTION+N", the function that receives the
status, then "< FILE FUNCTION+N" for each caller it is handed on to. N is the
line of the function's call inward, counted from the line the function is
declared at, as the debugging information gives it in every build type.
Every site not listed must end the run with -11. "#" starts a comment.
Standard library only.
"""

import sys
from pathlib import Path

TABLE = Path(__file__).resolve().with_name("lost_session_goes_on.txt")
HANDED_ON = "<"


def read_table(path):
    table = set()
    for line in Path(path).read_text("utf-8").splitlines():
        fields = line.split("#", 1)[0].split()
        if fields:
            table.add(tuple(fields))
    return table


def site_key(call, place):
    """The site's line in the table, as a tuple of its words."""
    key = [call]
    for index, name in enumerate(place.chain_names()):
        key += ([HANDED_ON] if index else []) + name.split()
    return tuple(key)


def describe(key):
    return " ".join(key)


def unmatched(table, keys):
    """The lines of the table that name none of the site keys."""
    return set(table) - set(keys)


def record(path, lost_session_ends):
    """Adds to the table the sites where -11 let every run go on;
    `lost_session_ends` maps each site key to the set of whether -11 ended
    its runs. A site whose runs differ is named on standard error: its
    verdict must be one, so the code there wants reading."""
    path = Path(path)
    known = read_table(path) if path.exists() else set()
    with open(path, "a", encoding="utf-8") as table:
        for key, ended in sorted(lost_session_ends.items()):
            if len(ended) > 1:
                print(f"the runs of {describe(key)} differ on -11", file=sys.stderr)
            elif ended == {False} and key not in known:
                table.write(describe(key) + "\n")
