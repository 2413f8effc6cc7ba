{
  "id": 63,
  "features": [
    {"id": 2, "name": "BLOCK-1", "type": 1000, "typeName": "COMPONENT", "model": "gauge_block.prt"},
    {"id": 3, "name": "CLAMP-1", "type": 1000, "typeName": "COMPONENT", "model": "clamp.prt"}
  ]
}
