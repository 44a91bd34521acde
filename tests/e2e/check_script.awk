# Checks an AutoCAD script saved by the end-to-end run, line by line.
#
# Variables (-v): bx, by: base pivot (the click point); D, A, B, C, E: link
# lengths; delta, alpha: angles in degrees; step: sweep step; theta: set angle;
# points: file that receives the points read, for the pixel check.
#
# Every line is expected exactly. P1 and O4 follow from the inputs alone and
# are computed here; P2 and P3 come from the solver, so their lines are taken
# from the file, checked for the 15-digit form and for the geometry they must
# satisfy (link lengths, the angle alpha, the one assembly mode), and then
# expected again wherever the pose repeats them.

function fail(msg) {
  if (++failures <= 12) print "  " msg
}

function fmt15(v) { return sprintf("%.15g", v) }

function fmt7(v) { return sprintf("%.7g", v) }

# Slot of an angle: the nearest whole number, halves to the even neighbour.
function slot_of(v,   r) {
  r = int(v + 0.5)
  if (r > v + 0.5) r--
  if (r - v == 0.5 && r % 2 != 0) r--
  return r
}

function hypot(x, y) { return sqrt(x * x + y * y) }

# Angle difference reduced to (-pi, pi].
function wrap(a) {
  while (a > PI) a -= 2 * PI
  while (a <= -PI) a += 2 * PI
  return a
}

function is_point(s) { return s ~ /^-?[0-9]+(\.[0-9]+)?,-?[0-9]+(\.[0-9]+)?$/ }

# Takes a solver point from line ln of the file into xs[k], ys[k].
# Returns its text, or a placeholder when the line holds no point.
function take_point(ln, which, k,   s, parts) {
  s = got[ln]
  if (!is_point(s)) {
    fail("line " ln ": " which " point " k " is \"" s "\", not x,y")
    return "<" which " point x,y>"
  }
  split(s, parts, ",")
  px[which, k] = parts[1] + 0
  py[which, k] = parts[2] + 0
  if (fmt15(px[which, k]) "," fmt15(py[which, k]) != s)
    fail("line " ln ": \"" s "\" is not written with 15 significant digits, trailing zeros dropped")
  have[which, k] = 1
  return s
}

function expect(s) { exp_line[++ne] = s }

function expect_path(colour, which, first_ln,   k) {
  expect("COLOR"); expect(colour); expect("PLINE")
  for (k = 0; k <= n; k++) {
    if (which == "P1") expect(fmt15(px["P1", k]) "," fmt15(py["P1", k]))
    else expect(take_point(first_ln + k, which, k))
  }
  expect("")
}

BEGIN {
  PI = atan2(0, -1)
  Pi = 3.1415926
  dpr = 180 / Pi
  failures = 0
}

{
  raw = $0
  if (raw !~ /\r$/) fail("line " NR " does not end in CR LF")
  sub(/\r$/, "", raw)
  if (index(raw, "\r")) fail("line " NR " holds a CR inside the line")
  if (raw ~ /[^ -~]/) fail("line " NR " holds a character that is not printable ASCII")
  got[NR] = raw
}

END {
  total = NR
  d = delta / dpr
  # Alpha is held as a 32-bit float; within 1e-7 rad of this, plenty for the check.
  a = alpha / dpr

  # Loop angles of the paths: step, 2 step, ... while not above 360.
  n = 0
  for (t = step; t <= 360; t += step) slots[++n] = slot_of(t)
  slots[0] = 0
  pose = int(theta); if (pose > theta) pose--
  pose_k = -1
  for (k = 0; k <= n; k++) if (slots[k] == pose) pose_k = k
  if (pose_k < 0) { print "  set angle " theta " is no slot of the sweep; the test needs one"; exit 2 }

  if (total != 3 * n + 77) fail("the file has " total " lines, expected 3*" n "+77 = " 3 * n + 77)

  # P1 of each slot, as the solver computes it: base + A (cos, sin)(slot / DegPerRad + delta).
  for (k = 0; k <= n; k++) {
    px["P1", k] = bx + A * cos(slots[k] / dpr + d)
    py["P1", k] = by + A * sin(slots[k] / dpr + d)
  }
  o4x = bx + D * cos(d); o4y = by + D * sin(d)
  o2 = fmt7(bx) "," fmt7(by)
  o4 = fmt15(o4x) "," fmt15(o4y)

  ne = 0
  expect("OSNAP"); expect("OFF"); expect("LIMITS"); expect("0,0"); expect("729,640"); expect("ZOOM"); expect("A")
  expect_path("3", "P1", 0)
  expect_path("4", "P2", 16 + n)
  expect_path("2", "P3", 21 + 2 * n)

  p1 = fmt15(px["P1", pose_k]) "," fmt15(py["P1", pose_k])
  p2 = exp_line[16 + n + pose_k]
  p3 = exp_line[21 + 2 * n + pose_k]
  expect("COLOR"); expect("2"); expect("LINE"); expect(p3); expect(p1); expect("")
  expect("COLOR"); expect("3"); expect("LINE"); expect(p1); expect(o2); expect("")
  expect("COLOR"); expect("7"); expect("LINE"); expect(o2); expect(o4); expect("")
  expect("COLOR"); expect("4"); expect("LINE"); expect(o4); expect(p2); expect("")
  expect("COLOR"); expect("6"); expect("LINE"); expect(p2); expect(p1); expect("")
  expect("COLOR"); expect("3"); expect("CIRCLE"); expect(p1); expect("5")
  expect("COLOR"); expect("4"); expect("CIRCLE"); expect(p2); expect("5")
  expect("COLOR"); expect("2"); expect("CIRCLE"); expect(p3); expect("5")
  expect("COLOR"); expect("7"); expect("CIRCLE"); expect(o2); expect("5")
  expect("COLOR"); expect("7"); expect("CIRCLE"); expect(o4); expect("5")

  if (ne != 3 * n + 77) { print "  internal: built " ne " expected lines"; exit 2 }
  last = ne > total ? ne : total
  for (i = 1; i <= last; i++) {
    e = (i <= ne) ? exp_line[i] : "<no line>"
    g = (i <= total) ? got[i] : "<no line>"
    if (e != g) fail("line " i ": expected \"" e "\", got \"" g "\"")
  }

  # Geometry of the solver's points, slot by slot.
  for (k = 0; k <= n; k++) {
    if (!have["P2", k] || !have["P3", k]) continue
    x1 = px["P1", k]; y1 = py["P1", k]
    x2 = px["P2", k]; y2 = py["P2", k]
    x3 = px["P3", k]; y3 = py["P3", k]
    s = "slot " slots[k] ": "
    if ((r = hypot(x2 - o4x, y2 - o4y) - C) > 1e-4 || r < -1e-4) fail(s "|O4 P2| is " r + C ", not C = " C)
    if ((r = hypot(x2 - x1, y2 - y1) - B) > 1e-4 || r < -1e-4) fail(s "|P1 P2| is " r + B ", not B = " B)
    if ((r = hypot(x3 - x1, y3 - y1) - E) > 1e-4 || r < -1e-4) fail(s "|P1 P3| is " r + E ", not E = " E)
    r = wrap(atan2(y3 - y1, x3 - x1) - atan2(y2 - y1, x2 - x1) - a)
    if (r > 1e-6 || r < -1e-6) fail(s "angle from P1->P2 to P1->P3 is off alpha by " r " rad")
    # The rocker lies clockwise of the diagonal O4->P1.
    if ((x1 - o4x) * (y2 - o4y) - (y1 - o4y) * (x2 - o4x) >= 0) fail(s "P2 is not clockwise of O4->P1 (other assembly mode)")
  }

  if (points != "") {
    for (k = 0; k <= n; k++) {
      print "SLOT", k, slots[k] > points
      print "T1", k, fmt15(px["P1", k]), fmt15(py["P1", k]) > points
      if (have["P2", k]) print "T2", k, fmt15(px["P2", k]), fmt15(py["P2", k]) > points
      if (have["P3", k]) print "T3", k, fmt15(px["P3", k]), fmt15(py["P3", k]) > points
    }
    print "POSE", pose_k > points
    print "O2", bx, by > points
    print "O4", fmt15(o4x), fmt15(o4y) > points
    close(points)
  }

  if (failures > 12) print "  ... and " failures - 12 " more"
  exit failures > 0 ? 1 : 0
}
