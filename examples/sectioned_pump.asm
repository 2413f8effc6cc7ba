{
  "id": 60,
  "units": {"length": "mm", "mass": "kg"},
  "features": [
    {"id": 11, "name": "CASING", "type": 1000, "typeName": "COMPONENT", "model": "pump_casing.prt"},
    {"id": 12, "name": "ROTOR", "type": 1000, "typeName": "COMPONENT", "model": "pump_rotor.prt",
     "placement": [[1, 0, 0, 0], [0, 1, 0, 0], [0, 0, 1, 0], [0, 0, 40, 1]]}
  ],
  "surfaces": [
    {"id": 101, "name": "MID_PLANE", "origin": [0, 0, 20], "e1": [1, 0, 0], "e2": [0, 1, 0], "e3": [0, 0, 1]}
  ],
  "crossSections": [
    {"id": 1, "name": "XSEC_MID", "plane": 101, "flip": -1},
    {"id": 2, "name": "XSEC_ZONE", "zonePlanes": [
      {"origin": [0, 0, 10], "e3": [0, 0, 1], "operation": 0},
      {"origin": [0, 0, 60], "e3": [0, 0, -1], "operation": 1}
    ]}
  ],
  "simplifiedReps": [
    {"id": 8, "name": "SERVICE_REP", "data": {"defaultAction": 3, "items": [
      {"path": [11], "action": 2},
      {"path": [12], "action": 4, "substitute": 5}
    ]}}
  ],
  "explodeStates": [
    {"id": 7, "name": "ROTOR_OUT", "components": [
      {"path": [12], "exploded": [[1, 0, 0, 0], [0, 1, 0, 0], [0, 0, 1, 0], [0, 0, 150, 1]]}
    ]}
  ],
  "combinedStates": [
    {"id": 1, "name": "SECTIONED", "clipOption": 1,
     "references": [{"type": 18, "id": 1}, {"type": 18, "id": 2, "zone": true}]},
    {"id": 2, "name": "SERVICE", "references": [{"type": 309, "id": 8}]},
    {"id": 3, "name": "EXPLODED", "explode": true, "references": [{"type": 500, "id": 7}]}
  ]
}
