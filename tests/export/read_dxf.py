#!/usr/bin/python3
"""Reads a DXF file with ezdxf's strict loader and audits it; prints what it
read, one item a line, for the C++ tests to compare with the drawing:

  HEADER <name> <x> <y>
  LAYER <name> <colour>
  POLYLINE <layer> <colour> <vertex count>, then VERTEX <x> <y> per vertex
  LINE <layer> <colour> <x1> <y1> <x2> <y2>
  CIRCLE <layer> <colour> <x> <y> <radius>

Exits 1 (after printing the auditor's report) on any error or fix, and on
an entity of another kind. Uses Debian's python3-ezdxf."""
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
if auditor.has_errors or auditor.has_fixes:
    for entry in auditor.errors + auditor.fixes:
        print("AUDIT", entry.message)
    sys.exit(1)
print("VERSION", doc.dxfversion)
for name in ("$EXTMIN", "$EXTMAX", "$LIMMIN", "$LIMMAX"):
    value = doc.header[name]
    print("HEADER", name, repr(float(value[0])), repr(float(value[1])))
for layer in doc.layers:
    print("LAYER", layer.dxf.name, layer.dxf.color)
for entity in doc.modelspace():
    kind = entity.dxftype()
    head = f"{kind} {entity.dxf.layer} {entity.dxf.color}"
    if kind == "POLYLINE":
        vertices = list(entity.vertices)
        print(head, len(vertices))
        for v in vertices:
            print("VERTEX", repr(v.dxf.location.x), repr(v.dxf.location.y))
    elif kind == "LINE":
        s, e = entity.dxf.start, entity.dxf.end
        print(head, repr(s.x), repr(s.y), repr(e.x), repr(e.y))
    elif kind == "CIRCLE":
        c = entity.dxf.center
        print(head, repr(c.x), repr(c.y), repr(entity.dxf.radius))
    else:
        print("UNEXPECTED", kind)
        sys.exit(1)
