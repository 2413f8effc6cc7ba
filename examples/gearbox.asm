{
  "id": 1,
  "units": {"length": "in", "mass": "lbm"},
  "appearance": [0.8, 0.8, 0.8],
  "commonName": "Gearbox, two shafts",
  "parameters": [
    {"name": "DESCRIPTION", "type": 51, "value": "Two-shaft gearbox"},
    {"name": "REVISION", "type": 52, "value": 3}
  ],
  "combinedStates": [
    {"id": 1, "name": "ALL_PARTS", "isDefault": false},
    {"id": 2, "name": "DEFAULT", "isDefault": true}
  ],
  "simplifiedReps": [
    {"id": 1, "name": "Master Rep", "type": 0},
    {"id": 2, "name": "NO_COVER"}
  ],
  "exploded": true,
  "features": [
    {"id": 1, "name": "ASM_RIGHT", "type": 923, "typeName": "DATUM PLANE"},
    {"id": 2, "name": "ASM_DEF_CSYS", "type": 979, "typeName": "COORDINATE SYSTEM"},
    {"id": 10, "name": "HOUSING", "type": 1000, "typeName": "COMPONENT", "model": "housing.prt",
     "parameters": [{"name": "MOUNTING", "type": 51, "value": "fixed"}]},
    {"id": 11, "name": "INPUT_SHAFT", "type": 1000, "typeName": "COMPONENT", "model": "shaft.prt",
     "placement": [[1, 0, 0, 0], [0, 1, 0, 0], [0, 0, 1, 0], [2, 1, 0, 1]]},
    {"id": 12, "name": "OUTPUT_SHAFT", "type": 1000, "typeName": "COMPONENT", "model": "shaft.prt", "hidden": true,
     "placement": [[0, -1, 0, 0], [1, 0, 0, 0], [0, 0, 1, 0], [4, 1, 0, 1]]},
    {"id": 13, "name": "COVER", "type": 1000, "typeName": "COMPONENT", "model": "cover.prt", "placed": false},
    {"id": 14, "name": "SPARE_SEAL", "type": 1000, "typeName": "COMPONENT", "model": "seal.prt", "status": 5},
    {"id": 15, "name": "GREASE", "type": 1000, "typeName": "COMPONENT", "bulkItem": true, "modelName": "GREASE_EP2",
     "parameters": [{"name": "QUANTITY", "type": 50, "value": 0.25, "unit": "kg"}]}
  ],
  "occurrenceColors": [
    {"path": [12], "color": [0.9, 0.2, 0.1]}
  ]
}
