{
  "units": {"length": "mm", "mass": "kg"},
  "appearance": [0.7, 0.7, 0.7],
  "harnesses": ["cabinet_loom.prt"],
  "features": [
    {"id": 1, "name": "ASM_DEF_CSYS", "type": 979, "typeName": "COORDINATE SYSTEM"},
    {"id": 10, "name": "SHELL", "type": 1000, "typeName": "COMPONENT", "model": "cabinet_shell.prt"},
    {"id": 11, "name": "DOOR", "type": 1000, "typeName": "COMPONENT", "model": "cabinet_door.prt",
     "placement": [[1, 0, 0, 0], [0, 1, 0, 0], [0, 0, 1, 0], [0, -5, 0, 1]]},
    {"id": 12, "name": "TOP_COVER", "type": 1000, "typeName": "COMPONENT", "model": "cover_skin.prt",
     "placement": [[1, 0, 0, 0], [0, 1, 0, 0], [0, 0, 1, 0], [200, 150, 400, 1]]},
    {"id": 13, "name": "LOOM", "type": 1000, "typeName": "COMPONENT", "model": "cabinet_loom.prt"}
  ]
}
