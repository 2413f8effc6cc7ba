{
  "id": 60,
  "units": {"length": "mm", "mass": "kg"},
  "features": [
    {"id": 11, "name": "CASING", "type": 1000, "typeName": "COMPONENT", "model": "pump_casing.prt"},
    {"id": 12, "name": "ROTOR", "type": 1000, "typeName": "COMPONENT", "model": "pump_rotor.prt",
     "placement": [[1, 0, 0, 0], [0, 1, 0, 0], [0, 0, 1, 0], [0, 0, 40, 1]]},
    {"id": 13, "name": "A_PUMP", "type": 926, "typeName": "DATUM AXIS", "geomitems": [{"axis": 301}]},
    {"id": 14, "name": "CS_FLANGE", "type": 979, "typeName": "COORDINATE SYSTEM", "geomitems": [{"csys": 401}]},
    {"id": 15, "name": "PNT_DRAIN", "type": 931, "typeName": "DATUM POINT", "geomitems": [{"point": 501}]},
    {"id": 16, "name": "DRAIN_HOLE", "type": 911, "typeName": "HOLE", "geomitems": [{"axis": 302}]}
  ],
  "surfaces": [
    {"id": 101, "name": "MID_PLANE", "origin": [0, 0, 20], "e1": [1, 0, 0], "e2": [0, 1, 0], "e3": [0, 0, 1]}
  ],
  "axes": [
    {"id": 301, "name": "A_PUMP", "end1": [0, 0, 0], "end2": [0, 0, 80]},
    {"id": 302, "name": "A_DRAIN", "end1": [30, 0, 0], "end2": [30, 0, 10]}
  ],
  "csys": [{"id": 401, "name": "CS_FLANGE", "origin": [0, 0, 80]}],
  "points": [{"id": 501, "name": "PNT_DRAIN", "point": [30, 0, 0]}],
  "layers": [
    {"id": 1, "name": "PUMP_DATUMS", "display": 2, "items": [{"type": 3, "id": 13}]},
    {"id": 2, "name": "FLANGE_CSYS", "display": 3, "items": [{"type": 3, "id": 14}]},
    {"id": 3, "name": "DRAIN_AXES", "display": 1, "items": [{"type": 62, "id": 302}]},
    {"id": 4, "name": "CASING_DATUMS", "display": 1, "items": [
      {"type": 62, "id": 201, "model": "pump_casing.prt"},
      {"type": 62, "id": 601, "path": {"root": "sectioned_pump.asm", "componentIds": [11]}}
    ]}
  ],
  "layerStates": [
    {"id": 9, "name": "CASING_DATUMS_HIDDEN", "layers": [1, 2, 3, 4], "displays": [2, 3, 1, 5],
     "hiddenItems": [
       {"type": 21, "id": 201, "model": "pump_casing.prt"},
       {"type": 62, "id": 601, "path": {"root": "sectioned_pump.asm", "componentIds": [11]}}
     ]}
  ],
  "displayedEntities": [{"path": [11], "quilts": [51], "curves": []}],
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
    {"id": 4, "name": "CASING_DATUMS_HIDDEN", "supplGeomState": 1, "references": [{"type": 465, "id": 9}]},
    {"id": 3, "name": "EXPLODED", "explode": true, "references": [{"type": 500, "id": 7}]}
  ]
}
