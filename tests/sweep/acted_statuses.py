"""The failure statuses the translator's code acts on by name: where a
function on a site's chain compares a status with one of the toolkit's
named statuses ("status == PRO_TK_BAD_INPUTS", "case PRO_TK_E_NOT_FOUND:"),
the sweep fails the site with that status too, so that the branch it takes
is run. Found in the source, by the text of each function's body. Standard
library only.
"""

import re

import call_sites

# The toolkit's named statuses and their values, as our toolkit header
# declares them.
STATUS_HEADER = "platform/toolkit/ProTypes.h"
STATUS_VALUE = re.compile(r"\b(PRO_TK_\w+)\s*=\s*(-?\d+)")
COMPARED = re.compile(r"[=!]=\s*(PRO_TK_\w+)|(PRO_TK_\w+)\s*[=!]=|\bcase\s+(PRO_TK_\w+)")
# What a brace count must not see: comments, texts and characters.
NOT_CODE = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)


def status_values(header_text):
    return {name: int(value) for name, value in STATUS_VALUE.findall(header_text)}


def function_body(lines, start_line):
    """The text of the function declared at `start_line` (from 1), up to
    the brace that closes its body; empty when no body follows."""
    code = NOT_CODE.sub(lambda found: " " * len(found.group(0)), "\n".join(lines[start_line - 1:]))
    opening = code.find("{")
    if opening < 0:
        return ""
    depth = 0
    for index in range(opening, len(code)):
        depth += {"{": 1, "}": -1}.get(code[index], 0)
        if depth == 0:
            return code[:index + 1]
    return code


class ActedStatuses:
    """The statuses each site's chain acts on. `source_text(file)` gives a
    file of the source folder as a list of lines."""

    def __init__(self, source_folder, source_text):
        self.source_text = source_text
        self.values = status_values((source_folder / STATUS_HEADER).read_text("utf-8"))
        self.compared = {}  # (file, start line) -> statuses compared in that function

    def of(self, place):
        """The failure statuses compared by name in the functions of the
        translator's code from the call out to the frame that acts on it."""
        found = set()
        for frame in place.frames[:place.acting() + 1]:
            if call_sites.is_own(frame.file) and frame.start_line > 0:
                found |= self.in_function(frame.file, frame.start_line)
        return found

    def in_function(self, file, start_line):
        key = (file, start_line)
        if key not in self.compared:
            body = function_body(self.source_text(file), start_line)
            names = {name for match in COMPARED.finditer(body) for name in match.groups() if name}
            self.compared[key] = {self.values[name] for name in names if self.values.get(name, 0) < 0}
        return self.compared[key]
