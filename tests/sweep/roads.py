"""The roads that only particular models and inputs lead to, for the fault
sweep to learn from beside its settings: a simplified representation named
on the command line (found, and not found), a family instance chosen by name
and in the dialog, the model brought from a stand-in Windchill server by a
workspace login and by the J-Link task application, and fixtures that reach
what no example does (harness meshes, a datum-tagged axis in a layer state,
note graphics shown only in the default state). Each is a model, its
options, the lines the user types and the files and environment its run
needs. Standard library only.
"""

import json
import secrets
import subprocess
from pathlib import Path

from translation_runs import LaterStatus, Road, Setting

SOURCE_FOLDER = Path(__file__).resolve().parents[2]
EXAMPLES = SOURCE_FOLDER / "examples"
FIXTURES = SOURCE_FOLDER / "tests" / "fixtures"
FAMILY_TABLE = FIXTURES / "family_table"

# The Windchill roads bring this example from the server (or the task
# application) into a run whose input is its copy in a staging folder.
WINDCHILL_MODEL = EXAMPLES / "bracket.prt"
STAGED_MODEL = "stage/" + WINDCHILL_MODEL.name
WORKSPACE = "Design"
USER = "wcuser"
# A failed parse or listing of the staging folder on the login's way
# leaves its texts empty (workspace, model name and URL), which the server
# calls refuse with -2.
SERVER_REFUSES_EMPTY_TEXT = LaterStatus(-2, (
    "driver/windchill_import.cpp ParseStagingFolder", "driver/windchill_import.cpp ListParameterFiles"),
    within="driver/windchill_credentials.cpp ImportWithCredentials")
# A task output that cannot be looked up counts as missing, and a task
# without a success "status" as failed: the import ends with the task's
# failure, -3.
TASK_REPORTS_FAILURE = LaterStatus(-3, ("driver/windchill_jlink.cpp FindOutput",))
# A task whose input path could not be given it cannot find the model: its
# run fails with -2.
TASK_WITHOUT_INPUT = LaterStatus(-2, ("driver/windchill_jlink.cpp ImportWithJlinkTask",),
                                 calls=("ValuedataWstringAssign",))
# A family-instance dialog that cannot be shown or cannot wait for the user
# counts as cancelled: the run's exit code is 999.
USER_CANCEL = LaterStatus(999, ("driver/family_instance_dialog.cpp ShowFamilyInstanceDialog",))


def representation_roads():
    gearbox = EXAMPLES / "gearbox.asm"
    return [
        # Another letter case finds the representation all the same.
        (gearbox, Setting(options=("-simplifiedRepName", "no_cover"), road=Road(
            "representation by name", marks=("ProSimprepActivate gearbox NO_COVER",)))),
        # No representation of that name, and no default envelope to retrieve.
        (gearbox, Setting(options=("-simplifiedRepName", "Default Envelope Rep"), road=Road(
            "representation not found", marks=("ProSimprepMdlnameRetrieve gearbox 6 not found",)))),
    ]


def family_instance_roads():
    generic = FAMILY_TABLE / "bolt.prt"
    return [
        (generic, Setting(options=("-familyInstanceName", "m8"), road=Road(
            "family instance by name", marks=("ProFaminstanceRetrieve M8 bolt_m8",)))),
        # The user moves to the third entry, the second instance, and presses OK.
        (generic, Setting(options=("-familyInstanceName", ""), road=Road(
            "family instance in the dialog", stdin=("down", "down", "ok"),
            marks=("ProFaminstanceRetrieve M8 bolt_m8",), later_statuses=(USER_CANCEL,)))),
    ]


def fixture_roads():
    """Fixtures that lead where no example does."""
    harness = "writer/harness_meshes.cpp"
    graphics = "writer/annotations/annotation_graphics.cpp"
    return [
        # Tessellated whole, in the colour of the first cable of its first harness.
        (FIXTURES / "harness_meshes" / "colored_loom.prt", Setting(road=Road("harness meshed whole", reaches=(
            f"ProHarnessTessellationGet {harness} TessellateHarness",
            f"ProCableColorGet {harness} GetCableColor")))),
        # Cable by cable, one of them in the colour of its appearance.
        (FIXTURES / "harness_meshes" / "cable_by_cable.prt", Setting(road=Road("cables meshed one by one", reaches=(
            f"ProCableTessellationGet {harness} TessellateHarnessCables",
            f"ProSurfaceSideAppearancepropsGet {harness} GetCableColor")))),
        # A combined state's layer state shows a datum axis on none of its
        # layers because a set datum tag of the state names it.
        (FIXTURES / "layer_states" / "datum_tagged_axis_on_no_layer.prt",
         Setting(road=Road("datum-tagged axis", reaches=(
             "ProSetdatumtagReferenceGet writer/annotations/annotation_lookups.cpp IsFeatureSetDatumTagged",)))),
        # The note's graphics come only once the default combined state is
        # active again, after the walk of the states left another one active.
        (FIXTURES / "combined_states" / "note_drawn_only_in_default_state.prt",
         Setting(road=Road("graphics in the default state", reaches=(
             f"ProCombstateActivate {graphics} WriteAnnotationGraphics",
             f"ProGraphicentityTypeGet {graphics} WriteEntity")))),
    ]


def staging_files(server):
    """The staging folder: the model's copy as the input file, and the
    parameter file naming the workspace, the model and the server."""
    parameters = "\n".join(["WTPart", "0000012345", WORKSPACE, WINDCHILL_MODEL.name, f"file://{server}", ""])
    return ((STAGED_MODEL, WINDCHILL_MODEL.read_text("utf-8")), ("stage/VELKOR_WC.TXT", parameters))


def make_server(folder, account_tool):
    """A stand-in Windchill server whose workspace holds the model, with one
    account of a password made now; gives the login's standard input lines."""
    password = secrets.token_urlsafe(18)
    try:
        made = subprocess.run([str(account_tool), USER], input=password + "\n", capture_output=True, text=True)
    except OSError as error:
        raise RuntimeError(f"cannot run {account_tool}: {error.strerror}") from None
    if made.returncode != 0:
        raise RuntimeError(f"{account_tool} could not make an account: {made.stderr.strip()}")
    workspace = folder / "workspaces" / WORKSPACE
    workspace.mkdir(parents=True)
    (workspace / WINDCHILL_MODEL.name).write_text(WINDCHILL_MODEL.read_text("utf-8"), "utf-8")
    (folder / "server.json").write_text(json.dumps({"accounts": [json.loads(made.stdout)]}), "utf-8")
    return (USER, password)


def windchill_roads(scratch, account_tool):
    server = scratch / "windchill-server"
    login = make_server(server, account_tool)
    task = {"model": str(WINDCHILL_MODEL), "log": "Connector started\nWorkspace Design\n"}
    return [
        (WINDCHILL_MODEL, Setting(road=Road(
            "Windchill login", stdin=login, input=STAGED_MODEL, files=staging_files(server),
            environment=(("VELKOR_WC_CREDENTIALS_INPUT_FILE", "credentials.txt"),),
            marks=("ProServerActivate VELKOR", f"ProMdlnameRetrieve {WINDCHILL_MODEL.name} 2"),
            later_statuses=(SERVER_REFUSES_EMPTY_TEXT,)))),
        (WINDCHILL_MODEL, Setting(road=Road(
            "Windchill task application", input=STAGED_MODEL,
            files=staging_files(server) + (("stage/connector.json", json.dumps(task)),),
            environment=(("VELKOR_NIMBUS_WC_CONNECTOR", "stage/connector.json"),),
            marks=("ProJlinkApplicationStop",), later_statuses=(TASK_REPORTS_FAILURE, TASK_WITHOUT_INPUT)))),
    ]


def road_runs(scratch, account_tool, wanted):
    """(model, setting) of each road, only those of the wanted model file
    names when any are named."""
    runs = representation_roads() + family_instance_roads() + fixture_roads()
    if not wanted or WINDCHILL_MODEL.name in wanted:
        runs += windchill_roads(scratch, account_tool)
    return [(model, setting) for model, setting in runs if not wanted or model.name in wanted]
