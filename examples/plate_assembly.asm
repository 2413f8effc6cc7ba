{
  "id": 41,
  "features": [
    {"id": 2, "name": "MOUNTING_PLATE", "type": 1000, "typeName": "COMPONENT", "model": "mounting_plate.prt"},
    {"id": 20, "name": "EXPLODE_LINE_1", "type": 1083, "typeName": "EXPLODE LINE", "geomitems": [{"curve": 701}]},
    {"id": 21, "name": "EXPLODE_LINE_2", "type": 1083, "typeName": "EXPLODE LINE", "geomitems": [{"curve": 702}]},
    {"id": 30, "name": "SHRINKWRAP_1", "type": 1084, "typeName": "SHRINKWRAP", "copyGeoms": [31, 32]},
    {"id": 31, "name": "COPY_GEOM_1", "type": 1201, "typeName": "COPY GEOMETRY", "visible": false,
     "geomitems": [{"curve": 703}]},
    {"id": 32, "name": "COPY_GEOM_2", "type": 1201, "typeName": "COPY GEOMETRY", "visible": false,
     "geomitems": [{"curve": 704}, {"curve": 705}]}
  ],
  "curves": [
    {"id": 701, "points": [[40, 20, 8], [40, 20, 60]]},
    {"id": 702, "points": [[5, 5, 0], [5, 5, -40]]},
    {"id": 703, "name": "OUTLINE", "points": [[0, 0, 0], [80, 0, 0], [80, 60, 0], [0, 60, 0], [0, 0, 0]]},
    {"id": 704, "points": [[0, 0, 8], [80, 0, 8]]},
    {"id": 705, "curveType": 41, "points": [[80, 0, 8], [80, 60, 8]]}
  ],
  "layers": [
    {"id": 1, "name": "ASM_PARTS", "display": 1,
     "items": [{"type": 3, "id": 2}, {"type": 21, "id": 201, "path": {"root": "plate_assembly.asm", "componentIds": [2]}}]}
  ]
}
