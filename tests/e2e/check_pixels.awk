# Checks the canvas of the end-to-end screenshot against the points of the run.
#
# Input: first the points file written by check_script.awk, then the canvas's
# inner area as ImageMagick's txt: dump ("c,r: (...)  #RRGGBB ...").
# Variables (-v): W, H: inner size of the canvas; ref_left, ref_right: x range
# of the horizontal reference line through O2.
#
# A point (x, y) in canvas units is the pixel (x, H - y), give or take the
# rounding, so lines and circles are looked for within a pixel or so.

function fail(msg) {
  if (++failures <= 15) print "  " msg
}

function col(x) { return int(x + 0.5) }

function row(y) { return int(H - y + 0.5) }

function inside(x, y, margin) { return col(x) >= margin && col(x) < W - margin && row(y) >= margin && row(y) < H - margin }

function at(c, r) { return ((c "," r) in pix) ? pix[c "," r] : "outside" }

# Does the box of half-width rad around the pixel of (x, y) hold colour?
function box_has(x, y, rad, colour,   c, r, i, j) {
  c = col(x); r = row(y)
  for (i = -rad; i <= rad; i++) for (j = -rad; j <= rad; j++) if (at(c + i, r + j) == colour) return 1
  return 0
}

# Is every pixel of that box colour? Names the first other one in `other`.
function box_is(x, y, rad, colour,   c, r, i, j) {
  c = col(x); r = row(y)
  for (i = -rad; i <= rad; i++) for (j = -rad; j <= rad; j++) if (at(c + i, r + j) != colour) {
    other = (c + i) "," (r + j) " is " at(c + i, r + j)
    return 0
  }
  return 1
}

function has(what, x, y, rad, colour) {
  checks++
  if (!box_has(x, y, rad, colour)) fail(what " at (" x ", " y ") = pixel " col(x) "," row(y) ": no " colour " within " rad " pixel(s)")
}

function is(what, x, y, rad, colour) {
  checks++
  if (!box_is(x, y, rad, colour)) fail(what " at (" x ", " y ") = pixel " col(x) "," row(y) ": expected " colour ", pixel " other)
}

# Distance from (x, y) to the segment (x1, y1)-(x2, y2).
function seg_dist(x, y, x1, y1, x2, y2,   dx, dy, t, l2) {
  dx = x2 - x1; dy = y2 - y1; l2 = dx * dx + dy * dy
  t = l2 > 0 ? ((x - x1) * dx + (y - y1) * dy) / l2 : 0
  if (t < 0) t = 0
  if (t > 1) t = 1
  return sqrt((x1 + t * dx - x) ^ 2 + (y1 + t * dy - y) ^ 2)
}

# Points of link `name` of the final pose, at a fraction f from its first end.
function link(name, f, colour, x1, y1, x2, y2) {
  has("final pose: " name " at " f, x1 + f * (x2 - x1), y1 + f * (y2 - y1), 1, colour)
}

# Far from everything that the run leaves on the canvas?
function clear_of_drawing(x, y,   k, s) {
  if (!inside(x, y, 3)) return 0
  for (k = 0; k <= n; k++) for (s = 1; s <= 3; s++)
    if ((s, k) in tx && seg_dist(x, y, tx[s, k], ty[s, k], tx[s, k], ty[s, k]) < 7) return 0
  for (s = 1; s <= 5; s++) if (seg_dist(x, y, lx1[s], ly1[s], lx2[s], ly2[s]) < 3) return 0
  if (seg_dist(x, y, ref_left, o2y, ref_right, o2y) < 3) return 0
  if (seg_dist(x, y, o2x, o2y, o2x, o2y) < 8 || seg_dist(x, y, o4x, o4y, o4x, o4y) < 8) return 0
  return 1
}

FNR == NR {
  if ($1 == "SLOT") { slot[$2] = $3; if ($2 > n) n = $2 }
  else if ($1 ~ /^T[123]$/) { s = substr($1, 2) + 0; tx[s, $2] = $3 + 0; ty[s, $2] = $4 + 0 }
  else if ($1 == "POSE") pose = $2
  else if ($1 == "O2") { o2x = $2 + 0; o2y = $3 + 0 }
  else if ($1 == "O4") { o4x = $2 + 0; o4y = $3 + 0 }
  next
}

/^#/ { next }

{
  split($1, cr, /[,:]/)
  pix[cr[1] "," cr[2]] = substr($3, 1, 7)
  seen++
}

END {
  if (seen != W * H) { print "  the canvas dump holds " seen " pixels, not " W "x" H; exit 1 }
  GREEN = "#00FF00"; CYAN = "#00FFFF"; RED = "#FF0000"; MAGENTA = "#FF00FF"; YELLOW = "#FFFF00"
  WHITE = "#FFFFFF"; BLACK = "#000000"

  # The final pose: the chain E, A, D, C, B.
  p1x = tx[1, pose]; p1y = ty[1, pose]; p2x = tx[2, pose]; p2y = ty[2, pose]; p3x = tx[3, pose]; p3y = ty[3, pose]
  split("E A D C B", names, " ")
  split(YELLOW " " GREEN " " RED " " CYAN " " MAGENTA, colours, " ")
  lx1[1] = p3x; ly1[1] = p3y; lx2[1] = p1x; ly2[1] = p1y
  lx1[2] = p1x; ly1[2] = p1y; lx2[2] = o2x; ly2[2] = o2y
  lx1[3] = o2x; ly1[3] = o2y; lx2[3] = o4x; ly2[3] = o4y
  lx1[4] = o4x; ly1[4] = o4y; lx2[4] = p2x; ly2[4] = p2y
  lx1[5] = p2x; ly1[5] = p2y; lx2[5] = p1x; ly2[5] = p1y
  for (s = 1; s <= 5; s++) {
    link(names[s], 0.25, colours[s], lx1[s], ly1[s], lx2[s], ly2[s])
    link(names[s], 0.5, colours[s], lx1[s], ly1[s], lx2[s], ly2[s])
    link(names[s], 0.75, colours[s], lx1[s], ly1[s], lx2[s], ly2[s])
  }

  # Pivot rings of radius 5, white, above and below each pivot.
  has("O2 ring", o2x, o2y + 5, 1, WHITE); has("O2 ring", o2x, o2y - 5, 1, WHITE)
  has("O4 ring", o4x, o4y + 5, 1, WHITE); has("O4 ring", o4x, o4y - 5, 1, WHITE)

  # The reference line of the last frame stays: horizontal through O2, exact.
  is("reference line", o2x + 0.9 * (ref_right - o2x), o2y, 0, WHITE)
  is("reference line", o2x + 0.6 * (ref_right - o2x), o2y, 0, WHITE)

  # Every trail dot inside the canvas shows its colour.
  split(GREEN " " CYAN " " YELLOW, dot, " ")
  for (k = 0; k <= n; k++) for (s = 1; s <= 3; s++)
    if ((s, k) in tx && inside(tx[s, k], ty[s, k], 4)) has("trail dot of P" s " at slot " slot[k], tx[s, k], ty[s, k], 4, dot[s])

  # The frames were erased: midpoints of the other poses' links, away from
  # anything drawn later, are black.
  erased = 0
  for (k = 0; k <= n; k++) {
    if (slot[k] == slot[pose]) continue
    split("", mx); split("", my)
    mx[1] = (tx[1, k] + o2x) / 2; my[1] = (ty[1, k] + o2y) / 2
    mx[2] = (tx[1, k] + tx[2, k]) / 2; my[2] = (ty[1, k] + ty[2, k]) / 2
    mx[3] = (o4x + tx[2, k]) / 2; my[3] = (o4y + ty[2, k]) / 2
    mx[4] = (tx[1, k] + tx[3, k]) / 2; my[4] = (ty[1, k] + ty[3, k]) / 2
    for (s = 1; s <= 4; s++) if (clear_of_drawing(mx[s], my[s])) { is("erased frame of slot " slot[k], mx[s], my[s], 1, BLACK); erased++ }
  }
  if (erased < 20) fail("only " erased " points of erased frames could be checked")

  # Background far from the linkage.
  is("background", 700, 40, 2, BLACK)

  # The pen is solid: outside the theta caption and the analysis caption
  # (bottom left) every pixel has a drawing colour.
  odd = 0
  for (key in pix) {
    v = pix[key]
    if (v == BLACK || v == WHITE || v == GREEN || v == CYAN || v == RED || v == MAGENTA || v == YELLOW) continue
    split(key, cr, ",")
    if (cr[1] < 200 && cr[2] < 70) continue
    if (cr[1] >= 10 && cr[1] < 460 && cr[2] >= 560 && cr[2] < 630) continue
    if (++odd <= 3) fail("pixel " key " has " v ", no colour the canvas draws with")
  }
  if (odd > 3) fail("... " odd " such pixels in all")

  printf "  %d pixel checks, %d of them on erased frames\n", checks, erased
  if (failures > 15) print "  ... and " failures - 15 " more"
  exit failures > 0 ? 1 : 0
}
